#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

// The player's input to controls, for the tests of the input rule.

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

// What a list or spin shows: the list's entry or the spin's text.
inline QString Shown(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return list->currentText();
    return qobject_cast<const QAbstractSpinBox*>(control)->text();
}

// The notches that step a list or spin to another value: a notch down goes
// to a list's next entry and a notch up raises a spin. 0 for a control that
// has no other value.
inline int NotchesToStep(const QWidget* control)
{
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        if (list->count() < 2)
            return 0;
        return list->currentIndex() + 1 < list->count() ? -1 : 1;
    }
    const auto* spin = qobject_cast<const QSpinBox*>(control);
    if (spin == nullptr || spin->minimum() == spin->maximum())
        return 0;
    return spin->value() < spin->maximum() ? 1 : -1;
}

// The text of a control that holds text: a one-line or a multi-line box, a
// spin or a list.
inline QString TextOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return Shown(box);
}

// Where the mouse over the control's centre lands: in the text part of a
// spin or list, in the text area of a multi-line box.
inline QWidget* MouseTarget(QWidget* control)
{
    QWidget* under = control->childAt(control->rect().center());
    return under != nullptr ? under : control;
}
