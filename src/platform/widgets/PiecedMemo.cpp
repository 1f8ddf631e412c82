#include "platform/widgets/PiecedMemo.h"

#include "platform/widgets/WidgetUtils.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace {

// The longest piece: laid out in about a millisecond, and long enough that
// the early end of a wrapped row where one piece gives way to the next is
// rare. Qt marks no paragraph by itself, so a marked one is one of ours.
constexpr qsizetype LongestPiece = 4096;
constexpr int GoesOnWithLine = 1;

// The characters at which Qt's plain text begins a new paragraph ("\r\n"
// counts once): the memo's lines must be the paragraphs Qt makes.
bool EndsALine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// Where the piece of a line starting at start ends, for a line going on to
// lineEnd: after the last blank of the piece's second half, so that worded
// text parts between words, else at the longest piece; never inside a
// surrogate pair.
qsizetype PieceEnd(const QString& text, qsizetype start, qsizetype lineEnd)
{
    if (lineEnd - start <= LongestPiece)
        return lineEnd;
    qsizetype end = start + LongestPiece;
    for (qsizetype at = end; at > start + LongestPiece / 2; --at) {
        if (text.at(at - 1).isSpace())
            return at;
    }
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

bool GoesOn(const QTextBlock& block)
{
    return block.isValid() && block.userState() == GoesOnWithLine;
}

} // namespace

void TPiecedMemo::SetText(const QString& text)
{
    QString shown;
    shown.reserve(text.size() + text.size() / LongestPiece + 1);
    // One entry for each paragraph: whether it goes on with the line before.
    std::vector<bool> goesOn;
    qsizetype lineStart = 0;
    for (;;) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && !EndsALine(text.at(lineEnd)))
            ++lineEnd;
        for (qsizetype start = lineStart;;) {
            const qsizetype end = PieceEnd(text, start, lineEnd);
            if (!goesOn.empty())
                shown += QLatin1Char('\n');
            goesOn.push_back(start != lineStart);
            shown += QStringView(text).mid(start, end - start);
            if (end == lineEnd)
                break;
            start = end;
        }
        if (lineEnd == text.size())
            break;
        const bool crLf = text.at(lineEnd) == QLatin1Char('\r') && lineEnd + 1 < text.size() &&
                          text.at(lineEnd + 1) == QLatin1Char('\n');
        lineStart = lineEnd + (crLf ? 2 : 1);
    }

    ChooseMemoWrap(this, text);
    {
        // The text is not this memo's text until its pieces are marked.
        const QSignalBlocker quiet(this);
        setPlainText(shown);
        QTextBlock block = document()->begin();
        for (const bool piece : goesOn) {
            if (piece)
                block.setUserState(GoesOnWithLine);
            block = block.next();
        }
    }
    emit textChanged();
}

QString TPiecedMemo::Text() const
{
    return TextBetween(0, document()->characterCount() - 1);
}

QString TPiecedMemo::TextBetween(int start, int end) const
{
    QString text;
    text.reserve(end - start);
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (block.position() > start && !GoesOn(block))
            text += QLatin1Char('\n');
        const int from = std::max(start - block.position(), 0);
        const int to = std::min(end - block.position(), block.length() - 1);
        text += QStringView(block.text()).mid(from, to - from);
    }
    return text;
}

QMimeData* TPiecedMemo::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(TextBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

void TPiecedMemo::keyPressEvent(QKeyEvent* event)
{
    // Between two pieces the caret has two places, one at each side of the
    // paragraph break; a step or a deletion across the break takes it to the
    // other first, so that it passes or deletes the character beyond.
    QTextCursor cursor = textCursor();
    if (!isReadOnly() && !cursor.hasSelection()) {
        const bool back = event->matches(QKeySequence::MoveToPreviousChar) ||
                          (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier));
        const bool forth = event->matches(QKeySequence::MoveToNextChar) || event->matches(QKeySequence::Delete);
        if (back && cursor.atBlockStart() && GoesOn(cursor.block())) {
            cursor.movePosition(QTextCursor::PreviousCharacter);
            setTextCursor(cursor);
        } else if (forth && cursor.atBlockEnd() && GoesOn(cursor.block().next())) {
            cursor.movePosition(QTextCursor::NextCharacter);
            setTextCursor(cursor);
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
