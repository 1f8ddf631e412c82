#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// Turns the wheel by notches over the control's centre as the window system
// does: the event is spontaneous, so Qt hands it on and gives the focus by
// the wheel as it would for the player's mouse.
inline void TurnWheel(QWidget* control, int notches)
{
    const QPoint centre = control->rect().center();
    QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(control, &wheel);
    QApplication::processEvents();
}
