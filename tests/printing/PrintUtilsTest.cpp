#include "ImagePrinter.h"
#include "RecordingPrinter.h"

#include "model/Global.h"
#include "platform/gui/Bitmap32.h"
#include "printing/PrintUtils.h"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

// Every test prints on a recording printer whose page it chooses; the
// resolution settings start as the program's defaults.
class PrintUtilsTest : public ::testing::Test
{
protected:
    PrintUtilsTest()
    {
        PrinterRes = false;
        PrinterResX = 4761;
        PrinterResY = 6780;
    }

    void UsePage(int width, int height, int pixelsPerInch = 600)
    {
        // The old printer withdraws itself before the new one takes its place.
        Page.reset();
        Page = std::make_unique<TRecordingPrinter>(width, height, pixelsPerInch);
        ReadPrinterMetrics();
    }

    // A page of that many pixels set by hand, the only page the sheet is
    // laid out on in other pixels than the layout's.
    void UseHandSetPage(int width, int height)
    {
        UsePage(4761, 6780);
        PrinterRes = true;
        PrinterResX = width;
        PrinterResY = height;
        ReadPrinterMetrics();
    }

    ~PrintUtilsTest() override { PrinterRes = false; }

    QStringList& Log() { return Page->Recorder.Log; }

    std::unique_ptr<TRecordingPrinter> Page;
};

TEST_F(PrintUtilsTest, LayoutUnitsAreThePixelsOfTheDefaultPage)
{
    UsePage(4761, 6780);
    for (int v : {0, 1, 160, 2380, 4761, 6780})
        EXPECT_EQ(ScaleX(v), v);
    EXPECT_EQ(ScaleY(6780), 6780);
}

TEST_F(PrintUtilsTest, EveryPrintersSheetIsLaidOutOnTheLayoutSpaceAtItsOwnResolution)
{
    // A4 at 300, 600 and 1200 dots per inch, a landscape page, a page of
    // another shape: the sheet is laid out alike on each, and the printer
    // scales it onto its paper.
    const struct {
        int Width, Height, PixelsPerInch;
    } printers[] = {{2380, 3390, 300}, {4761, 6780, 600}, {9522, 13560, 1200}, {6780, 4761, 600}, {5100, 6600, 600},
                    {4761, 6780, 720}};
    for (const auto& p : printers) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 at %3").arg(p.Width).arg(p.Height).arg(p.PixelsPerInch).toStdString());
        UsePage(p.Width, p.Height, p.PixelsPerInch);
        EXPECT_EQ(PageWidth, 4761);
        EXPECT_EQ(PageHeight, 6780);
        EXPECT_EQ(PagePixelsPerInch, 600);
        PlaceSheetPage();
        EXPECT_EQ(Page->Jobs, QStringList{QStringLiteral("FitPage 4761x6780")});
        PrintText(QStringLiteral("Notes:"), 1, 2760, 10, fsBold, false);
        EXPECT_EQ(Log(), QStringList{QStringLiteral("Text 1,2760 10b Notes:")});
        EXPECT_EQ(Page->Recorder.Texts[0].Font.PixelsPerInch, 600);
    }
}

TEST_F(PrintUtilsTest, AHandSetPageIsPrintedPixelForPixelAtThePrintersResolution)
{
    UsePage(2380, 3390, 300);
    PrinterRes = true;
    PrinterResX = 2380;
    PrinterResY = 3390;
    ReadPrinterMetrics();
    EXPECT_EQ(PagePixelsPerInch, 300);
    PlaceSheetPage();
    EXPECT_TRUE(Page->Jobs.isEmpty());
}

TEST_F(PrintUtilsTest, AHandSet300DpiPageHalvesTheLayoutAndKeepsNegativeCoordinates)
{
    UseHandSetPage(2380, 3390);
    EXPECT_EQ(ScaleX(4761), 2380);
    EXPECT_EQ(ScaleY(6780), 3390);
    EXPECT_EQ(ScaleX(-160), -80);
    // 3 / 4761 * 2380 is just below 1.5, 3 / 6780 * 3390 exactly 1.5: even.
    EXPECT_EQ(ScaleX(3), 1);
    EXPECT_EQ(ScaleY(3), 2);
    EXPECT_EQ(ScaleY(1), 0);
}

TEST_F(PrintUtilsTest, AnExactHalfPixelGoesToTheEvenPixel)
{
    UseHandSetPage(2380, 3390);
    // In floating point 7 / 6780 * 3390 comes out just below 3.5 and
    // 113 / 6780 * 3390 just above 56.5.
    const struct {
        int Y;
        int Expected;
    } cases[] = {{1, 0}, {5, 2}, {7, 4}, {113, 56}, {-7, -4}, {-113, -56}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleY(c.Y), c.Expected) << c.Y;
}

TEST_F(PrintUtilsTest, MetricsComeFromTheSettingsWhenTheResolutionIsSetByHand)
{
    UsePage(2380, 3390);
    EXPECT_EQ(ScaleFontSize(10), 10);
    PrinterRes = true;
    ReadPrinterMetrics();
    EXPECT_EQ(PageWidth, 4761);
    EXPECT_EQ(PageHeight, 6780);
    EXPECT_EQ(ScaleFontSize(10), 20);
    PrinterResY = 3390;
    ReadPrinterMetrics();
    EXPECT_EQ(ScaleFontSize(10), 10);
    EXPECT_EQ(ScaleFontSize(7), 7);
}

TEST_F(PrintUtilsTest, HandSetResolutionPrintsASizeTenTextWithATwentyPointFont)
{
    UsePage(2380, 3390);
    PrinterRes = true;
    ReadPrinterMetrics();
    PrintText(QStringLiteral("Notes:"), 1, 2760, 10, fsBold, false);
    EXPECT_EQ(Log(), QStringList{QStringLiteral("Text 1,2760 20b Notes:")});
    EXPECT_EQ(Page->Recorder.Texts[0].Font.PixelsPerInch, 600);
}

TEST_F(PrintUtilsTest, TextIsWrittenAtItsTopLeftOrCentredWithTheHalfWidthTruncated)
{
    UseHandSetPage(2380, 3390);
    Page->Recorder.Font.Name = QStringLiteral("MS Sans Serif");
    PrintText(QStringLiteral("Weapon"), 1900, 2770, 10, fsBold, false);
    // "abc" at size 10 and 600 pixels per inch measures 125 pixels: the left
    // edge is 62, not 62.5 or 63, pixels left of the centre.
    PrintText(QStringLiteral("abc"), 1000, 100, 10, 0, true);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("Text 950,1385 10b Weapon"), QStringLiteral("Text 438,50 10 abc")}));
    EXPECT_EQ(Page->Recorder.Texts[1].Font.Name, QStringLiteral("MS Sans Serif"));
}

TEST_F(PrintUtilsTest, AFittedTextKeepsItsSizeIsPrintedSmallerOrIsCut)
{
    UsePage(4761, 6780);
    // 420 pixels hold ten characters of size 10, eleven of size 9 and
    // sixteen of size 6, the smallest. A smaller text stands on the baseline
    // of size 10, 66 below the top: 6 lower at size 9, 26 at size 6.
    const struct {
        const char* Text;
        const char* Printed;
    } cases[] = {
        {"abcdefghij", "Text 0,0 10 abcdefghij"},
        {"abcdefghijk", "Text 0,6 9 abcdefghijk"},
        {"abcdefghijklmnop", "Text 0,26 6 abcdefghijklmnop"},
        {"abcdefghijklmnopqrst", "Text 0,26 6 abcdefghijklmno\u2026"},
        // A cut word leaves no blank before the ellipsis.
        {"abcdefghijklmn pqrst", "Text 0,26 6 abcdefghijklmn\u2026"},
    };
    for (const auto& c : cases) {
        Log().clear();
        PrintPlacedText(PlaceFittedText(QString::fromLatin1(c.Text), 0, 0, 420, 10, 0, false));
        EXPECT_EQ(Log(), QStringList{QString::fromUtf8(c.Printed)});
    }
}

// The cut as the sheets made it before: one character off the end at a
// time, each shorter start measured again, until it fits with the ellipsis.
QString CutOneAtATime(const QString& text, int width)
{
    TPageCanvas& canvas = Printer().Canvas();
    QString kept = text;
    while (!kept.isEmpty() && canvas.TextWidth(kept + Ellipsis) > width) {
        kept.chop(1);
        while (kept.endsWith(QLatin1Char(' ')))
            kept.chop(1);
    }
    return kept + Ellipsis;
}

// Texts the sheets cut: names, authors, weapon entries and description
// lines, with blanks in runs and at the ends, pairs of letters that kern,
// narrow and wide letters; and what tests expect cut.
const char* const CutTexts[] = {
    "abcdefghijklmnopqrst",
    "abcdefghijklmn pqrst",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "ATG, rocket platform (HRSWC)",
    "Infrared Pulse Heavy Laser, turret (SWC)(12 pt FP CA) ",
    "AVAVAVAV To Ty Yo Te LT P. W. Fa",
    "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiil1l1l1l1",
    "Lightbringer   Mk  II    ",
    "  leading blanks and a last word",
    "Van, Extra Heavy Chassis, Heavy Suspension, 4 Heavy-Duty Radial Tires, Driver, Gunner, 2 Machine Guns",
    "Jürgen Öztürk-Ñúñez, Straße 12, Čeština",
    "12345678901234567890, $ 12,345.67 - 3,400 lbs.",
};

// On the program's own canvas, with every face and style the sheets use
// and sizes from the smallest to the name's, the cut keeps the start the
// one-at-a-time cut kept, at every width from none to the whole text's.
TEST_F(PrintUtilsTest, ACutKeepsTheStartTheOneAtATimeCutKept)
{
    TImagePrinter page(4761, 6780, 600, QRect(0, 0, 10, 10));
    ReadPrinterMetrics();
    TPageCanvas& canvas = page.Canvas();
    int cut = 0;
    for (const char* face : {"StopD", "Courier New", "MS Sans Serif", "DejaVu Sans"}) {
        canvas.Font.Name = QString::fromLatin1(face);
        for (const int size : {6, 10, 30}) {
            for (const TFontStyles style : {TFontStyles(0), fsBold}) {
                SetPrintFont(size, style);
                for (const char* source : CutTexts) {
                    const QString text = QString::fromUtf8(source);
                    const int whole = canvas.TextWidth(text + Ellipsis);
                    for (int width = -1; width <= whole + 2; width += 1 + whole / 41) {
                        const QString expected = CutOneAtATime(text, width);
                        ASSERT_EQ(CutText(text, width), expected)
                            << face << " " << size << (style ? "b " : " ") << width << " " << source;
                        cut += expected.size() > 1 && expected.size() <= text.size();
                    }
                }
            }
        }
    }
    EXPECT_GT(cut, 1000);
}

// The same on the tests' recording canvas, whose widths the sheets' tests
// expect their cut texts by.
TEST_F(PrintUtilsTest, ACutKeepsTheStartTheOneAtATimeCutKeptOnTheRecordingCanvas)
{
    UsePage(4761, 6780);
    for (const int size : {6, 10, 30}) {
        SetPrintFont(size, 0);
        for (const char* source : CutTexts) {
            const QString text = QString::fromUtf8(source);
            for (int width = 0; width <= Page->Recorder.TextWidth(text) + 60; width += 7)
                ASSERT_EQ(CutText(text, width), CutOneAtATime(text, width)) << size << " " << width << " " << source;
        }
    }
}

// A cut falls between letters: not inside a letter of two code units nor
// between a letter and its accent, where cutting one character off at a
// time left half a letter.
TEST_F(PrintUtilsTest, ACutNeverSplitsALetter)
{
    UsePage(4761, 6780);
    SetPrintFont(10, 0);
    const QString text = QStringLiteral("Car \U0001F697\U0001F697 Ce\u0301sar \U0001F3CE\uFE0F fast");
    for (int width = 0; width <= Page->Recorder.TextWidth(text) + 60; ++width) {
        const QString cut = CutText(text, width);
        ASSERT_TRUE(cut.endsWith(Ellipsis));
        const QString kept = cut.chopped(1);
        ASSERT_TRUE(text.startsWith(kept)) << width;
        if (kept.size() < text.size()) {
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
            letters.setPosition(kept.size());
            EXPECT_TRUE(letters.isAtBoundary()) << width << " " << kept.toStdString();
        }
    }
}

TEST_F(PrintUtilsTest, APictureIsDrawnUnderAPlaceOnlyWhereItPutsMoreThanWhitePaper)
{
    UsePage(4761, 6780);
    // A 10 x 10 picture enlarged 6 times from (-160, 500): its pixel (5, 5)
    // covers the page from (-130, 530) to (-124, 536).
    TBitmap32 picture(10, 10);
    picture.Clear(clWhite32);
    picture.SetPixel(5, 5, clBlack32);
    EXPECT_TRUE(DrawnUnder(picture, -160, 500, 6, TRect{-130, 530, -124, 536}));
    EXPECT_TRUE(DrawnUnder(picture, -160, 500, 6, TRect{-200, 400, -129, 531}));
    EXPECT_FALSE(DrawnUnder(picture, -160, 500, 6, TRect{-124, 530, -100, 560}));
    EXPECT_FALSE(DrawnUnder(picture, -160, 500, 6, TRect{0, 0, 100, 100}));
    // Transparent pixels print white when the picture blends.
    picture.Clear(0u);
    picture.DrawMode = TDrawMode::dmBlend;
    EXPECT_FALSE(DrawnUnder(picture, -160, 500, 6, TRect{-160, 500, -100, 560}));
    // A field reaches FieldMargin beyond the text's ends, not above or below.
    Log().clear();
    PrintField(TRect{100, 200, 300, 250});
    EXPECT_EQ(Log(), QStringList{QStringLiteral("Fill 92,200,308,250")});
}

TEST_F(PrintUtilsTest, BoxesScaleTheirSizeOnTheirOwn)
{
    UseHandSetPage(2380, 3390);
    PrintRect(1900, 2760, 2855, 1100);
    PrintBox(1900, 2760, 2855, 1100);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("Rect 950,1380,2377,1930"), QStringLiteral("MoveTo 950,1380"),
                                  QStringLiteral("LineTo 2377,1380"), QStringLiteral("LineTo 2377,1930"),
                                  QStringLiteral("LineTo 950,1930"), QStringLiteral("LineTo 950,1380")}));
}

TEST_F(PrintUtilsTest, LinesEndOnePixelLeftOfTheirOffset)
{
    UsePage(4761, 6780);
    PrintLine(1, 2860, 1857, 0);
    PrintLine(1900, 2860, 0, 100);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("MoveTo 1,2860"), QStringLiteral("LineTo 1857,2860"),
                                  QStringLiteral("MoveTo 1900,2860"), QStringLiteral("LineTo 1899,2960")}));
}

TEST(FitRectTest, TheLargestRectangleOfTheSourceShapeIsCentred)
{
    struct Case {
        TRect Src, Dst, Expected;
    };
    const Case cases[] = {
        {{0, 0, 50, 100}, {151, 6450, 776, 6750}, {388, 6450, 538, 6750}},
        {{0, 0, 2000, 3000}, {0, 0, 4000, 4000}, {666, 0, 3333, 4000}},
        {{0, 0, 100, 10}, {0, 0, 100, 100}, {0, 45, 100, 55}},
        {{0, 0, 30, 30}, {-80, 250, -20, 310}, {-80, 250, -20, 310}},
    };
    for (const Case& c : cases) {
        TRect r;
        FitRect(c.Src, c.Dst, r);
        EXPECT_EQ(r, c.Expected) << c.Dst.Left << "," << c.Dst.Top;
    }
}

TEST(FitRectTest, AnEmptySourceLeavesTheResultAlone)
{
    const TRect untouched{1, 2, 3, 4};
    for (const TRect& src : {TRect{0, 0, 0, 10}, TRect{0, 0, 10, 0}}) {
        TRect r = untouched;
        FitRect(src, TRect{0, 0, 100, 100}, r);
        EXPECT_EQ(r, untouched);
    }
}

TEST_F(PrintUtilsTest, ACounterPictureIsFittedIntoItsBoxInOneTile)
{
    UsePage(4761, 6780);
    TBitmap32 counter(50, 100);
    counter.Clear(clBlack32);
    PrintBitmapTiled(counter, TRect{151, 6450, 776, 6750}, 1024);
    EXPECT_EQ(Log(), QStringList{QStringLiteral("Draw 388,6450 150x300")});
}

TEST_F(PrintUtilsTest, ALargePictureGoesOutInTilesTheLastColumnAndRowNarrower)
{
    UsePage(4761, 6780);
    TBitmap32 picture(2000, 3000);
    picture.Clear(clBlack32);
    PrintBitmapTiled(picture, TRect{0, 0, 4000, 4000}, 1024);
    QStringList expected;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            expected << QStringLiteral("Draw %1,%2 %3x%4")
                            .arg(666 + 1024 * i)
                            .arg(1024 * j)
                            .arg(i < 2 ? 1024 : 619)
                            .arg(j < 3 ? 1024 : 928);
    EXPECT_EQ(Log(), expected);
}

TEST_F(PrintUtilsTest, AnEmptyPicturePrintsNothing)
{
    UsePage(4761, 6780);
    PrintBitmapTiled(TBitmap32(), TRect{0, 0, 100, 100}, 1024);
    PrintImage(TBitmap32(), 0, 0, 4);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(PrintUtilsTest, AnImageIsEnlargedByItsFactorFromItsLayoutPosition)
{
    UseHandSetPage(2380, 3390);
    TBitmap32 plan(365, 373);
    plan.Clear(clBlack32);
    // The layout plan at (-160, 500) with factor 6 spans x -160 to 2030 and
    // y 500 to 2738: (-80, 250) to (1015, 1369) on this page, in 2 x 2 tiles.
    PrintImage(plan, -160, 500, 6);
    EXPECT_EQ(Log(), (QStringList{QStringLiteral("Draw -80,250 1024x1024"), QStringLiteral("Draw -80,1274 1024x95"),
                                  QStringLiteral("Draw 944,250 71x1024"), QStringLiteral("Draw 944,1274 71x95")}));
}

TEST_F(PrintUtilsTest, TransparentPixelsPrintWhite)
{
    UsePage(4761, 6780);
    TBitmap32 logo(2, 1);
    logo.DrawMode = TDrawMode::dmBlend;
    logo.SetPixel(0, 0, 0x00000000u);
    logo.SetPixel(1, 0, 0xFF102030u);
    PrintBitmapTiled(logo, TRect{0, 0, 2, 1}, 1);
    EXPECT_EQ(Page->Recorder.DrawnCorners, (QVector<unsigned>{clWhite32, 0xFF102030u}));
}

} // namespace
