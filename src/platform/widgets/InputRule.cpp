#include "platform/widgets/InputRule.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWheelEvent>

namespace {

// The parent of the widget inside its window; null for a window.
QWidget* ParentInWindow(const QWidget* widget)
{
    return widget->isWindow() ? nullptr : widget->parentWidget();
}

// The list or spin that the widget is or belongs to (the text part of a spin
// or of an editable list), else null.
QWidget* SteppedByWheel(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = ParentInWindow(w)) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    }
    return nullptr;
}

// Gives the wheel to the scrolling parents of the control, the nearest
// first, until one of them scrolls; as Qt passes a wheel on that a control
// has no use for.
void ScrollParents(const QWidget* control, const QWheelEvent& wheel)
{
    for (QWidget* w = ParentInWindow(control); w != nullptr; w = ParentInWindow(w)) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (area == nullptr)
            continue;
        QWidget* viewport = area->viewport();
        QWheelEvent scroll(viewport->mapFromGlobal(wheel.globalPosition()), wheel.globalPosition(),
                           wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(), wheel.modifiers(), wheel.phase(),
                           wheel.inverted(), wheel.source());
        scroll.ignore();
        QCoreApplication::sendEvent(viewport, &scroll);
        if (scroll.isAccepted())
            return;
    }
}

bool TakeWheel(QObject* receiver, QEvent* event)
{
    // While a drop-down is open, Qt gives the wheel to it alone.
    if (!receiver->isWidgetType() || QApplication::activePopupWidget() != nullptr)
        return false;
    QWidget* control = SteppedByWheel(static_cast<QWidget*>(receiver));
    if (control == nullptr || control->hasFocus())
        return false;
    ScrollParents(control, *static_cast<QWheelEvent*>(event));
    return true;
}

// Whether the control holds text the player edits: a text box, a spin, or
// a list whose entry is typed.
bool HoldsEditableText(QWidget* widget)
{
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->isEditable();
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget)
        || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget);
}

// The control holding text that the receiver is, or whose text area it is,
// else null. A spin or a list hands the keys it receives to its text part
// itself, which they then never reach through the application.
QWidget* TextHolderOf(QObject* receiver)
{
    if (!receiver->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(receiver);
    if (HoldsEditableText(widget))
        return widget;
    // A multi-line box takes the mouse in its text area.
    auto* box = qobject_cast<QAbstractScrollArea*>(ParentInWindow(widget));
    return box != nullptr && box->viewport() == widget && HoldsEditableText(box) ? box : nullptr;
}

bool HoldsText(QClipboard::Mode mode)
{
    const QMimeData* data = QApplication::clipboard()->mimeData(mode);
    return data != nullptr && data->hasText() && !data->text().isEmpty();
}

bool IsPasteKey(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Paste);
}

// The middle button pastes the selection where the system keeps one.
bool IsMiddleButton(const QEvent* event)
{
    return (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
}

bool TakeEmptyPaste(QObject* receiver, QEvent* event)
{
    const bool key = IsPasteKey(event);
    if ((!key && !IsMiddleButton(event)) || TextHolderOf(receiver) == nullptr)
        return false;
    if (HoldsText(key ? QClipboard::Clipboard : QClipboard::Selection))
        return false;
    event->accept();
    return true;
}

} // namespace

bool InputRuleTakes(QObject* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        return TakeWheel(receiver, event);
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return TakeEmptyPaste(receiver, event);
    default:
        return false;
    }
}
