/*
 * Tests check that a canvas over a QPainter turns its Font settings into the painter's font and
 * draws text where its own measures say. Each test makes an image, a painter on it and a canvas
 * over that painter. It then sets Font, writes or measures text, and reads back the painter's font
 * or scans the image for dark pixels. Writing happens inside inner blocks so the painter has ended
 * before pixels are read. GivenFont measures a word first so that the canvas has handed its font
 * to the painter before it is read.
 */
#include "platform/gui/PainterCanvas.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The font the painter was given after the canvas wrote with Font.
QFont GivenFont(const QString& name)
{
    QImage page(200, 100, QImage::Format_ARGB32);
    QPainter painter(&page);
    TPainterCanvas canvas(painter);
    canvas.Font.Name = name;
    canvas.Font.Size = 10;
    canvas.Font.PixelsPerInch = 600;
    canvas.TextWidth(QStringLiteral("Gadfly"));
    return painter.font();
}

// The family the painter really uses after the canvas wrote with Font.
QFontInfo UsedFont(const QString& name)
{
    return QFontInfo(GivenFont(name));
}

TEST(PainterCanvasTest, MissingFamiliesAreSubstitutedBySansOrFixedFaces)
{
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList fixed{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    EXPECT_TRUE(sans.contains(UsedFont(QStringLiteral("StopD")).family()));
    EXPECT_TRUE(sans.contains(UsedFont(QStringLiteral("MS Sans Serif")).family()));
    EXPECT_TRUE(fixed.contains(UsedFont(QStringLiteral("Courier New")).family()));
    EXPECT_TRUE(fixed.contains(UsedFont(QStringLiteral("Courier")).family()));
}

// A letter a fixed face lacks is looked for in every face a sans text
// looks in, so that the vehicle's name prints what its author line prints.
TEST(PainterCanvasTest, AFixedFaceFallsBackAsTheSansFacesDo)
{
    // The first family is the face asked for or its substitute; the rest are the fallbacks, and
    // every fixed or missing face must end its own list with these same ones.
    const QStringList sans = GivenFont(QStringLiteral("MS Sans Serif")).families().mid(1);
    ASSERT_FALSE(sans.isEmpty());
    for (const char* name : {"Courier New", "Courier", "StopD"}) {
        const QStringList families = GivenFont(QString::fromLatin1(name)).families();
        EXPECT_EQ(families.mid(families.size() - sans.size()), sans) << name;
    }
}

// 10 points is 10/72 of an inch, and at 600 pixels per inch that is 83.3 pixels, expected as the
// whole 83.
TEST(PainterCanvasTest, APointSizeBecomesAPixelHeightByThePixelsPerInch)
{
    // 10 points at 600 pixels per inch: 83 pixels.
    EXPECT_EQ(UsedFont(QStringLiteral("StopD")).pixelSize(), 83);
}

TEST(PainterCanvasTest, RightAlignedTextEndsAtItsX)
{
    QImage page(300, 100, QImage::Format_ARGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        TPainterCanvas canvas(painter);
        canvas.Font.Size = 20;
        canvas.Font.PixelsPerInch = 96;
        canvas.SetTextAlign(TTextAlign::taRight);
        canvas.TextOut(150, 10, QStringLiteral("1275"));
    }
    // It stays -1 if nothing dark was drawn, which the check below then fails.
    int rightmost = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                rightmost = std::max(rightmost, x);
    // Ink past 100 shows the four digits were drawn just left of 150 rather than clipped or drawn
    // starting at it.
    EXPECT_GT(rightmost, 100);
    EXPECT_LE(rightmost, 150);
}

TEST(PainterCanvasTest, TextLiesWithinItsWidthAndHeightFromItsTopLeft)
{
    QImage page(400, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    const QString text = QStringLiteral("Jgy|Q");
    int width = 0;
    int height = 0;
    {
        QPainter painter(&page);
        TPainterCanvas canvas(painter);
        canvas.Font.Size = 30;
        canvas.Font.PixelsPerInch = 96;
        canvas.TextOut(50, 40, text);
        width = canvas.TextWidth(text);
        height = canvas.TextHeight(text);
    }
    int top = page.height();
    int bottom = -1;
    int right = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
    EXPECT_GE(top, 40);
    EXPECT_LT(bottom, 40 + height);
    // Two pixels are allowed for letters whose shading spills past their advance width.
    EXPECT_LT(right, 50 + width + 2);
    // Ink below the middle of the height shows the text hangs down from y instead of sitting on it
    // as a baseline.
    EXPECT_GT(bottom, 40 + height / 2);
}

} // namespace

namespace {

TEST(PainterCanvasTest, TheInkOfATextIsTheRowsItsLettersDraw)
{
    for (const QString& text : {QStringLiteral("Jgy|Q"), QStringLiteral("(SWC)"), QStringLiteral("ooo")}) {
        SCOPED_TRACE(text.toStdString());
        QImage page(400, 200, QImage::Format_ARGB32);
        page.fill(Qt::white);
        TTextInk ink;
        {
            QPainter painter(&page);
            TPainterCanvas canvas(painter);
            canvas.Font.Size = 30;
            canvas.Font.PixelsPerInch = 96;
            canvas.TextOut(50, 40, text);
            ink = canvas.TextInk(text);
        }
        int top = page.height();
        int bottom = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 250) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // The letters' edges may be shaded a pixel beyond their outline.
        EXPECT_NEAR(40 + ink.Top, top, 1);
        // Bottom is one past the last inked row, hence the -1.
        EXPECT_NEAR(40 + ink.Bottom - 1, bottom, 1);
    }
    QImage page(10, 10, QImage::Format_ARGB32);
    QPainter painter(&page);
    TPainterCanvas canvas(painter);
    // An empty text has no ink rows at all.
    EXPECT_EQ(canvas.TextInk(QString()).Height(), 0);
}

} // namespace
