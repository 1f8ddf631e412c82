#include "designer/ScreenFit.h"

#include "model/Global.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The windows a player places and closes: dialogs and forms, not the
// drop-downs, menus and hints that belong to a control. A window shown
// maximized, full screen or minimized is placed by the window manager.
bool IsPlacedWindow(const QWidget* window)
{
    return (window->windowType() == Qt::Dialog || window->windowType() == Qt::Window)
        && !(window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The window's frame around its inside. Until the window manager has framed
// the window once (and where there is none) it is not known: a title bar's
// room is kept above the window all the same.
QMargins FrameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    QMargins margins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                     frame.bottom() - inside.bottom());
    margins.setTop(std::max(margins.top(), TScreenFit::FrameRoom - margins.bottom()));
    return margins;
}

// The available area of the screen that holds the frame's centre; a frame
// on no screen (placed on one that is gone) goes to the window's own.
QRect AreaOf(const QWidget* window, const QRect& frame)
{
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    return (screen != nullptr ? screen : window->screen())->availableGeometry();
}

// The position of a span inside the area's span: moved just inside, or at
// the area's start where it is longer.
int Inside(int start, int length, int areaStart, int areaLength)
{
    return std::max(std::min(start, areaStart + areaLength - length), areaStart);
}

void FitOnScreen(QWidget* window)
{
    const QMargins margins = FrameOf(window);
    // A top-level window's position is its frame's.
    const QRect frame(window->pos(), window->size().grownBy(margins));
    const QSize largest =
        Res600 ? QSize(TScreenFit::Width, TScreenFit::Height) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QRect fitted = TScreenFit::FrameInside(frame, window->minimumSize().grownBy(margins), largest,
                                                 AreaOf(window, frame));
    if (fitted.size() != frame.size())
        window->resize(fitted.size().shrunkBy(margins));
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

} // namespace

TScreenFit::TScreenFit(QObject* parent) : QObject(parent)
{
    QApplication::instance()->installEventFilter(this);
}

QRect TScreenFit::FrameInside(const QRect& frame, const QSize& least, const QSize& largest, const QRect& area)
{
    const QSize size = frame.size().boundedTo(largest).boundedTo(area.size()).expandedTo(least);
    const QPoint centred = frame.topLeft() + QPoint(frame.width() - size.width(), frame.height() - size.height()) / 2;
    return QRect(QPoint(Inside(centred.x(), size.width(), area.left(), area.width()),
                        Inside(centred.y(), size.height(), area.top(), area.height())),
                 size);
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // A window is fitted as the program shows it, before it appears and once
    // more after its own handler of the showing, which may have sized it to
    // its content; the window system showing it again (restored from the
    // task bar) leaves it where the player put it.
    const bool shown =
        (event->type() == QEvent::Show && !event->spontaneous()) || event->type() == QEvent::ShowToParent;
    if (shown && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && IsPlacedWindow(window))
            FitOnScreen(window);
    }
    return QObject::eventFilter(watched, event);
}
