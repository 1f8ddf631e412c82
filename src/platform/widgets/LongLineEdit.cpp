#include "platform/widgets/LongLineEdit.h"

#include "platform/widgets/WidgetUtils.h"

#include <QFocusEvent>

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
    if (hasFocus() || text.size() <= LongestShownStart) {
        Whole.clear();
        setText(text);
    } else {
        Whole = text;
        setText(ShownStart(text));
        setCursorPosition(0);
    }
    Showing = false;
}

void TLongLineEdit::focusInEvent(QFocusEvent* event)
{
    if (!Whole.isNull()) {
        // The caret stays where it was in the text's start, and with it
        // what the edit shows; a click then places it as the user saw.
        const int caret = cursorPosition();
        Showing = true;
        const QString whole = Whole;
        Whole.clear();
        setText(whole);
        setCursorPosition(caret);
        Showing = false;
    }
    QLineEdit::focusInEvent(event);
}

void TLongLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A context menu and another window take the focus for a while only;
    // the edit keeps its whole text and selection for the user's return.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        SetWholeText(text());
}
