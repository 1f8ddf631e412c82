#include "platform/widgets/LongLineEdit.h"

#include "platform/widgets/WidgetUtils.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <limits>

TLongLineEdit::TLongLineEdit()
{
    setMaxLength(std::numeric_limits<int>::max());
    // Connected before any other receiver: a text set by anyone else than
    // this edit is the whole text from then on.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!Showing)
            Whole.clear();
    });
}

QString TLongLineEdit::WholeText() const
{
    return Whole.isNull() ? text() : Whole;
}

void TLongLineEdit::SetWholeText(const QString& text)
{
    Showing = true;
    const QString start = ShownStart(text);
    Whole = start.size() < text.size() ? text : QString();
    setText(start);
    if (!Whole.isNull())
        setCursorPosition(0);
    Showing = false;
}

void TLongLineEdit::TakeWholeText()
{
    if (Whole.isNull())
        return;
    const bool all = selectionLength() == text().size() && !text().isEmpty();
    const int caret = cursorPosition();
    const int anchor = hasSelectedText() && selectionStart() == caret ? selectionEnd() : selectionStart();
    Showing = true;
    const QString whole = Whole;
    Whole.clear();
    setText(whole);
    Showing = false;
    if (all)
        selectAll();
    else if (anchor >= 0 && anchor != caret)
        setSelection(anchor, caret - anchor);
    else
        setCursorPosition(caret);
}

void TLongLineEdit::keyPressEvent(QKeyEvent* event)
{
    TakeWholeText();
    QLineEdit::keyPressEvent(event);
}

void TLongLineEdit::mousePressEvent(QMouseEvent* event)
{
    TakeWholeText();
    QLineEdit::mousePressEvent(event);
}

void TLongLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    TakeWholeText();
    QLineEdit::contextMenuEvent(event);
}

void TLongLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    TakeWholeText();
    QLineEdit::inputMethodEvent(event);
}

void TLongLineEdit::dropEvent(QDropEvent* event)
{
    TakeWholeText();
    QLineEdit::dropEvent(event);
}

void TLongLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu and another window take the focus for a while only;
    // the edit keeps its whole text and selection for the user's return.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // Setting a text clears the edit's undo history, so a text that its start
    // holds whole is left as it is.
    if (ShownStart(text()).size() < text().size())
        SetWholeText(text());
}
