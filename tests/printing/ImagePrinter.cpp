/*
 * Notes down each text the canvas writes and then draws it. TImagePrinter paints its page into an
 * image through a painter shifted so that Window's top-left corner is pixel (0,0). It is the
 * program's printer from construction until destruction. FitPage puts the fitted scaling in front
 * of that shift, and Inked reads pixels back in page coordinates.
 */
#include "ImagePrinter.h"

#include "printing/PrintUtils.h"

void TNotingCanvas::TextOut(int x, int y, const QString& text)
{
    // The note is taken before drawing, with the canvas's font size at that moment.
    Texts.append(TDrawnText{x, y, text, Font.Size, TextInk(text)});
    TPainterCanvas::TextOut(x, y, text);
}

TImagePrinter::TImagePrinter(int pageWidth, int pageHeight, int pixelsPerInch, const QRect& window)
    : Page(window.size(), QImage::Format_RGB32), Window(window), FPageWidth(pageWidth), FPageHeight(pageHeight),
      FPixelsPerInch(pixelsPerInch)
{
    Page.fill(Qt::white);
    FPainter.begin(&Page);
    // A window at (100, 50) puts page pixel (100, 50) at image pixel (0, 0).
    FPainter.translate(-window.left(), -window.top());
    FCanvas = std::make_unique<TNotingCanvas>(FPainter);
    SetPrinter(this);
}

// The printer is withdrawn first, and the canvas, which draws with FPainter, goes before the
// painter ends.
TImagePrinter::~TImagePrinter()
{
    SetPrinter(nullptr);
    FCanvas.reset();
    FPainter.end();
}

bool TImagePrinter::BeginDoc()
{
    return true;
}

void TImagePrinter::EndDoc() {}

void TImagePrinter::Abort() {}

void TImagePrinter::FitPage(int width, int height)
{
    FFitted = FittedPage(width, height, FPageWidth, FPageHeight);
    // This replaces the constructor's shift: points are fitted first, then moved by the window
    // offset.
    FPainter.setWorldTransform(FFitted * QTransform::fromTranslate(-Window.left(), -Window.top()));
}

bool TImagePrinter::Inked(int x, int y) const
{
    const QPoint p(x - Window.left(), y - Window.top());
    // Pixels outside Window are never inked.
    return Page.rect().contains(p) && qGray(Page.pixel(p)) < 128;
}
