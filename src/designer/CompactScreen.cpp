#include "designer/CompactScreen.h"

#include "model/Global.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// The windows a player places and closes: dialogs and forms, not the
// drop-downs, menus and hints that belong to a control.
bool IsDialogOrForm(const QWidget* window)
{
    return window->windowType() == Qt::Dialog || window->windowType() == Qt::Window;
}

void FitCompactScreen(QWidget* window)
{
    const int frameHeight = std::max(window->frameGeometry().height() - window->height(), TCompactScreen::FrameRoom);
    const int frameWidth = window->frameGeometry().width() - window->width();
    const QSize room(TCompactScreen::Width - frameWidth, TCompactScreen::Height - frameHeight);
    const QSize size = window->size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return;
    window->resize(size.boundedTo(room));
    // A dialog was centred with its size before; it stays centred.
    window->move(window->pos() + QPoint(size.width() - window->width(), size.height() - window->height()) / 2);
}

} // namespace

TCompactScreen::TCompactScreen(QWidget* mainWindow) : QObject(mainWindow), FMainWindow(mainWindow)
{
    QApplication::instance()->installEventFilter(this);
}

bool TCompactScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && Res600 && watched->isWidgetType() && watched != FMainWindow) {
        auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && IsDialogOrForm(window))
            FitCompactScreen(window);
    }
    return QObject::eventFilter(watched, event);
}
