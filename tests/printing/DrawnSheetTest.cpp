#include "ImagePrinter.h"
#include "SheetFixture.h"

#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/RuleTables.h"
#include "printing/PrintUtils.h"
#include "printing/SheetTexts.h"

#include <functional>

namespace {

// The printer row a rule of the layout's row y came out on, looked for
// within a pixel of where the page's scale puts it, at column x.
int RuleRow(const TImagePrinter& page, int y, int x)
{
    const int expected = page.OnPageY(y);
    for (const int row : {expected, expected - 1, expected + 1})
        if (page.Inked(x, row))
            return row;
    return expected;
}

// Sheets drawn with the program's own canvas, in the system's fonts, and
// read from the pixels.
class DrawnSheetTest : public SheetTest
{
protected:
    // A printer of a page at that resolution drawing the part window (layout
    // units) of it: an A4 page unless another page size is given, in
    // pixels of 600 to the inch.
    TImagePrinter& UseImagePrinter(int pixelsPerInch, const QRect& window, QSize page = QSize(4761, 6780))
    {
        const int width = page.width() * pixelsPerInch / 600;
        const int height = page.height() * pixelsPerInch / 600;
        const QRect pixels = FittedPage(4761, 6780, width, height).mapRect(window).adjusted(0, 0, 1, 1);
        FImage.reset();
        FImage = std::make_unique<TImagePrinter>(width, height, pixelsPerInch, pixels);
        ReadPrinterMetrics();
        PlaceSheetPage();
        return *FImage;
    }
    ~DrawnSheetTest() override { FImage.reset(); }

    std::unique_ptr<TImagePrinter> FImage;
};

TEST_F(DrawnSheetTest, EachSheetIsLaidOutAlikeAtEveryResolutionAndOnEveryPageShape)
{
    // The design with the most to lay out: every note, the widest weapon
    // entries, the longest component-armor list, a name to fit and a
    // description to break.
    Open("Thunderwagon.vx");
    AddEveryNote();
    MountMostWeapons();
    FitWheelGuardsAndHubcaps();
    GiveLongestName();
    V().Comment = QStringLiteral("Built for the long night runs between the fortified truck stops, with armor "
                                     "where the raiders aim and a crew compartment that keeps its gunner alive. ")
                          .repeated(4);
    DrawPlan();
    const struct {
        int Width, Height, PixelsPerInch;
    } printers[] = {{4761, 6780, 600}, {2380, 3390, 300}, {9522, 13560, 1200}, {6780, 4761, 600}, {5100, 6600, 600}};
    for (const int kind : {0, 1}) {
        QStringList first;
        for (const auto& p : printers) {
            SCOPED_TRACE(QStringLiteral("sheet %1 on %2 x %3 at %4").arg(kind).arg(p.Width).arg(p.Height).arg(p.PixelsPerInch).toStdString());
            FImage.reset();
            FImage = std::make_unique<TImagePrinter>(p.Width, p.Height, p.PixelsPerInch, QRect(0, 0, 1, 1));
            Form->PrintSheet(kind, nullptr);
            QStringList texts;
            for (const TDrawnText& text : FImage->Noted().Texts)
                texts << QStringLiteral("%1,%2 %3 %4").arg(text.X).arg(text.Y).arg(text.Size).arg(text.Text);
            ASSERT_GT(texts.size(), 200);
            if (first.isEmpty())
                first = texts;
            EXPECT_EQ(texts, first);
        }
    }
}

TEST_F(DrawnSheetTest, EveryTextOfTheWeaponTablesKeepsAPixelOfPaperFromTheRules)
{
    // Each weapon of the tables, ten to a table, in each column with every
    // mark its entry can carry; the headings over the rule under them.
    struct TTable {
        int X, Y, W;
        QVector<int> Rules;
        std::function<void()> Print;
    };
    QVector<int> recordRules{3900};
    QVector<int> duelRules{2760};
    for (int i = 0; i <= 10; ++i) {
        recordRules << 3900 + 120 + 100 * i;
        duelRules << 2760 + 100 + 100 * i;
    }
    const TTable tables[] = {
        {1, 3900, 4755, recordRules, [this] { Form->PrintWeaponTable(1, 3900, 4755); }},
        {1, 2760, 1857, duelRules, [this] { Form->PrintDuelWeaponTable(1, 2760, 1857); }},
    };
    for (int first = 0; first < WeaponTypes.Items.size(); first += 10) {
        V().Weapons.Items.clear();
        for (int t = first; t < std::min<int>(first + 10, WeaponTypes.Items.size()); ++t) {
            TWeaponType w = WeaponTypes.Items[t];
            w.Location = TLocation(t % 6);
            w.SWC = true;
            w.CA = 12;
            w.ExtraAmmo = true;
            int index = 0;
            V().AddWeapon(w, index);
        }
        for (const bool place : {false, true}) {
            for (const TTable& table : tables) {
                // A4 at every resolution; A5 and A4 landscape, which print
                // the sheet at seven tenths, at the lowest.
                const struct {
                    int PixelsPerInch;
                    QSize Page;
                } printers[] = {{300, {4761, 6780}}, {600, {4761, 6780}}, {1200, {4761, 6780}},
                                {300, {3366, 4794}}, {300, {6780, 4761}}};
                for (const auto& [dpi, paper] : printers) {
                    SCOPED_TRACE(QStringLiteral("table at %1, weapons from %2, place %3, %4 dpi on %5 x %6")
                                     .arg(table.Y).arg(first).arg(place).arg(dpi).arg(paper.width()).arg(paper.height())
                                     .toStdString());
                    PrinterWeaponLoc = place;
                    TImagePrinter& page = UseImagePrinter(
                        dpi, QRect(0, table.Y, table.X + table.W + 2, table.Rules.last() - table.Y + 2), paper);
                    table.Print();
                    PrinterWeaponLoc = false;
                    for (int r = 0; r + 1 < table.Rules.size(); ++r) {
                        const int end = page.OnPageX(table.X + table.W) - 4;
                        const int above = RuleRow(page, table.Rules[r], end);
                        const int below = RuleRow(page, table.Rules[r + 1], end);
                        for (int y = above + 1; y < below; ++y)
                            for (int x = page.OnPageX(table.X) + 2; x < page.OnPageX(table.X + table.W) - 2; ++x) {
                                if (page.Inked(x, y)) {
                                    ASSERT_TRUE(y > above + 1 && y < below - 1)
                                        << "ink at " << x << "," << y << " between rules at " << above << " and " << below;
                                }
                            }
                    }
                }
            }
        }
    }
}

TEST_F(DrawnSheetTest, ATwentyCharacterNameThatFitsPrintsAtThirtyPointsBetweenTheBoxAndTheAuthorLine)
{
    // The sheet font's stand-in, a sans face, holds twenty letters across
    // the box; the fixed face of the other setting eighteen.
    const struct {
        bool SheetFont;
        const char* Name;
    } cases[] = {{true, "Lightbringer Mark II"}, {false, "Lightbringer Mk II"}};
    for (const auto& c : cases) {
        for (const int dpi : {300, 600, 1200}) {
            SCOPED_TRACE(QStringLiteral("%1 %2 dpi").arg(QLatin1String(c.Name)).arg(dpi).toStdString());
            V().Name = QString::fromLatin1(c.Name);
            PrintFont = c.SheetFont;
            TImagePrinter& page = UseImagePrinter(dpi, QRect(1900, 7, 2856, 515));
            Form->PrintTitleBlock(1900, 7, 2855);
            PrintFont = false;
            const QVector<TDrawnText>& texts = page.Noted().Texts;
            ASSERT_GE(texts.size(), 2);
            EXPECT_EQ(texts[0].Text, V().Name);
            EXPECT_EQ(texts[0].Size, 30);
            // Its letters keep below the box's top edge and above the author's.
            EXPECT_GT(texts[0].Y + texts[0].Ink.Top, ScaleY(7) + 1);
            EXPECT_LE(texts[0].Y + texts[0].Ink.Bottom, texts[1].Y + texts[1].Ink.Top);
        }
    }
}

TEST_F(DrawnSheetTest, EveryDuelEntryKeepsItsAbbreviationWholeThenEveryMarkBetweenItsRules)
{
    constexpr int X = 1;
    constexpr int Y = 2760;
    const QString prefixes[] = {QString(), QStringLiteral("p"), QStringLiteral("IR "), QStringLiteral("IR p")};
    // Blanks and the line break aside, so that a mark split from the
    // previous text by the break still reads as itself.
    const auto letters = [](QString text) { return text.remove(QLatin1Char(' ')).remove(QLatin1Char('\n')); };
    for (const int dpi : {300, 600, 1200}) {
        for (const bool place : {false, true}) {
            for (int marks = 0; marks < 12; ++marks) {
                for (int t = 0; t < WeaponTypes.Items.size(); ++t) {
                    for (int laser = 0; laser < 4; ++laser) {
                        TWeaponType w = WeaponTypes.Items[t];
                        w.LaserPulse = laser % 2 == 1;
                        w.LaserIR = laser >= 2;
                        w.Location = locRocketPlatform;
                        w.SWC = marks % 2 == 1;
                        w.HRSWC = marks / 2 % 2 == 1;
                        w.CA = marks / 4 > 0 ? 3 : 0;
                        w.CA_FP = marks / 4 == 2;
                        const QString name = prefixes[laser] + w.Abbreviation;
                        SCOPED_TRACE(QStringLiteral("%1 dpi %2 place %3 marks %4").arg(dpi).arg(name).arg(place).arg(marks).toStdString());
                        V().Weapons.Items.clear();
                        int index = 0;
                        V().AddWeapon(w, index);
                        PrinterWeaponLoc = place;
                        TImagePrinter& page = UseImagePrinter(dpi, QRect(0, Y, 1860, 210));
                        Form->PrintDuelWeaponTable(X, Y, 1857);
                        const TWeaponEntry entry = WeaponEntry(name, w);
                        PrinterWeaponLoc = false;
                        QStringList lines;
                        for (const TDrawnText& text : page.Noted().Texts)
                            if (text.X < ScaleX(X + 500) && text.Y > ScaleY(Y + 100) - 20)
                                lines << text.Text;
                        ASSERT_FALSE(lines.isEmpty());
                        const QString printed = lines.join(QLatin1Char('\n'));
                        // The name stays whole, and every mark, in its own
                        // form or its shorter one; only the place may be cut.
                        ASSERT_TRUE(lines[0].startsWith(name)) << printed.toStdString();
                        QString rest = letters(printed.mid(name.size()));
                        const QString placeLetters = letters(entry.Place);
                        if (!placeLetters.isEmpty()) {
                            qsizetype p = 0;
                            while (p < rest.size() && p < placeLetters.size() && rest[p] == placeLetters[p])
                                ++p;
                            if (p < rest.size() && rest[p] == Ellipsis)
                                ++p;
                            rest.remove(0, p);
                        }
                        const QString full = letters(entry.Marks.join(QString()));
                        const QString shorter = letters(entry.ShortMarks.join(QString()));
                        EXPECT_TRUE(rest == full || rest == shorter) << printed.toStdString();
                        if (!place && marks < 4) {
                            EXPECT_EQ(rest, full) << printed.toStdString();
                        }
                        // The letters keep inside the column and off the
                        // row's rules, with a row of paper next to each
                        // from 600 dpi on (at 300 dpi two lines fill the row).
                        const int air = 1;
                        const int left = page.OnPageX(X + 10);
                        const int right = page.OnPageX(X + 475);
                        const int ruleAbove = RuleRow(page, Y + 100, page.OnPageX(X + 1800));
                        const int ruleBelow = RuleRow(page, Y + 200, page.OnPageX(X + 1800));
                        for (int x = page.OnPageX(X) + 2; x < page.OnPageX(X + 500) - 1; ++x) {
                            for (int y = ruleAbove + 1; y < ruleBelow; ++y) {
                                if (!page.Inked(x, y))
                                    continue;
                                ASSERT_TRUE(x >= left - 1 && x <= right) << "column " << x << " of " << left << " to " << right;
                                ASSERT_TRUE(y > ruleAbove + air && y < ruleBelow - air)
                                    << "row " << y << " between rules at " << ruleAbove << " and " << ruleBelow;
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace
