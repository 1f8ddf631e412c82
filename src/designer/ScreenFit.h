#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Every window the program opens (the main window, its dialogs and forms,
// also one made later or placed and sized by the settings file) opens with
// its title bar and frame inside the available area of its screen: a place
// or size that would leave it partly outside, such as one stored on a larger
// screen, is moved and shrunk to fit. In the compact layout, made for a
// screen of 1024 x 600 pixels, no window is larger than such a screen either,
// so that no button lies below its edge. The one watcher on the application
// sees each window as it is shown.
class TScreenFit : public QObject
{
    Q_OBJECT

public:
    static constexpr int Width = 1024;
    static constexpr int Height = 600;
    // The room a window manager's title bar and frame take, at least; a
    // window shown for the first time does not know its frame yet.
    static constexpr int FrameRoom = 32;

    // Watches every window of the application for as long as it lives.
    explicit TScreenFit(QObject* parent);

    // Where a window's frame goes inside the area: its size no larger than
    // largest nor the area and no smaller than least; a frame that shrinks
    // keeps its centre, and one partly outside the area moves just inside.
    // Across or down where the area cannot hold it (least is larger), the
    // frame starts where the area does, its title bar and left edge in it.
    static QRect FrameInside(const QRect& frame, const QSize& least, const QSize& largest, const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
