/*
 * Keeps the memo's text on one line: Enter and Return keystrokes are swallowed, and pasted or
 * dropped text has its line breaks turned into blanks before it goes in.
 */
#include "designer/OneLineMemo.h"

#include <QKeyEvent>
#include <QMimeData>

TOneLineMemo::TOneLineMemo(QWidget* parent) : TPiecedMemo(parent)
{
    setTabChangesFocus(true);
}

void TOneLineMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    TPiecedMemo::keyPressEvent(event);
}

void TOneLineMemo::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    // A CR LF pair becomes one blank, not two, before the single break characters are replaced.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    insertPlainText(text);
}
