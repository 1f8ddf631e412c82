/*
 * Stands in for the program's printer and page canvas in tests. The canvas writes one Log line per
 * drawing call, and for each text it also stores the page rectangle and ink rows it covers,
 * computed with fixed font metrics. The printer appends its document calls to Jobs and is the
 * program's printer from construction to destruction.
 */
#include "RecordingPrinter.h"

#include "platform/Numbers.h"
#include "platform/gui/Bitmap32.h"
#include "printing/PrintUtils.h"

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Log << QStringLiteral("Rect %1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
}

void TRecordingCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    Log << QStringLiteral("Fill %1,%2,%3,%4").arg(x1).arg(y1).arg(x2).arg(y2);
}

void TRecordingCanvas::MoveTo(int x, int y)
{
    Log << QStringLiteral("MoveTo %1,%2").arg(x).arg(y);
}

void TRecordingCanvas::LineTo(int x, int y)
{
    Log << QStringLiteral("LineTo %1,%2").arg(x).arg(y);
}

void TRecordingCanvas::TextOut(int x, int y, const QString& text)
{
    // The style suffix is "b" for bold, then "R" for right-aligned; either may be empty.
    const QString style = QString((Font.Style & fsBold) ? QStringLiteral("b") : QString())
                          + (FAlign == TTextAlign::taRight ? QStringLiteral("R") : QString());
    Log << QStringLiteral("Text %1,%2 %3%4 %5").arg(x).arg(y).arg(Font.Size).arg(style, text);
    const int width = TextWidth(text);
    // A right-aligned text ends at x. For example, width 100 at x 500 gives left 400.
    const int left = FAlign == TTextAlign::taRight ? x - width : x;
    const TTextInk ink = TextInk(text);
    Texts.append(TRecordedText{x, y, text, Font, FAlign, QRect(left, y, width, TextHeight(text)),
                               QRect(left, y + ink.Top, width, ink.Height())});
}

// A font's size times its pixels per inch; too large a font raises the
// overflow error, as the program's canvas does.
namespace {

int EmTimes72(const TCanvasFont& font)
{
    return CheckedMul(font.Size, font.PixelsPerInch);
}

} // namespace

int TRecordingCanvas::TextWidth(const QString& text)
{
    // At size 10 and 600 ppi the em product is 6000, so five characters give 30000 / 144 = 208
    // after truncation.
    return CheckedMul(int(text.length()), EmTimes72(Font)) / 144;
}

int TRecordingCanvas::TextHeight(const QString&)
{
    // 6000 / 72 = 83 pixels high.
    return EmTimes72(Font) / 72;
}

int TRecordingCanvas::TextBaseline()
{
    // 6000 * 4 / 360 = 66 below the top.
    return CheckedMul(EmTimes72(Font), 4) / (72 * 5);
}

TTextInk TRecordingCanvas::TextInk(const QString& text)
{
    // An empty text inks no rows, so it overlaps nothing in the tests' checks.
    if (text.isEmpty())
        return {};
    const int height = TextHeight(text);
    // A height of 83 puts the ink's top 16 rows below the text's top.
    return {height / 5, height};
}

void TRecordingCanvas::Draw(int x, int y, const TBitmap32& bitmap)
{
    if (KeepPictures)
        Pictures.append(TRecordedPicture{x, y, bitmap, Log.size()});
    Log << QStringLiteral("Draw %1,%2 %3x%4").arg(x).arg(y).arg(bitmap.Width()).arg(bitmap.Height());
    DrawnCorners.append(bitmap.Pixel(0, 0));
}

TRecordingPrinter::TRecordingPrinter(int pageWidth, int pageHeight, int pixelsPerInch)
    : FPageWidth(pageWidth), FPageHeight(pageHeight), FPixelsPerInch(pixelsPerInch)
{
    // The destructor resets the printer to null, so a test must not outlive or nest printers.
    SetPrinter(this);
}

TRecordingPrinter::~TRecordingPrinter()
{
    SetPrinter(nullptr);
}

bool TRecordingPrinter::BeginDoc()
{
    Jobs << QStringLiteral("BeginDoc ") + Title;
    // Starting a document always succeeds.
    return true;
}

void TRecordingPrinter::EndDoc()
{
    Jobs << QStringLiteral("EndDoc");
}

void TRecordingPrinter::Abort()
{
    Jobs << QStringLiteral("Abort");
}

void TRecordingPrinter::FitPage(int width, int height)
{
    Jobs << QStringLiteral("FitPage %1x%2").arg(width).arg(height);
}

QStringList Matching(const QStringList& log, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : log)
        if (line.startsWith(prefix))
            lines << line;
    return lines;
}

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
