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
#include <iterator>
#include <vector>

namespace {

// The longest piece: laid out in about a millisecond, and long enough that
// the early end of a wrapped row where one piece gives way to the next is
// rare.
constexpr qsizetype LongestPiece = 4096;

// What ends a line of the text, as Qt's plain text begins a new paragraph
// there ("\r\n" first, as Qt takes it for one). A paragraph's user state
// tells what came before it: its index in this list, GoesOnWithLine for a
// piece after the first of its line, and Qt's own -1 (that of a paragraph
// the memo did not make, and of the first) for "\n".
const QString LineEnds[] = {QStringLiteral("\n"),        QStringLiteral("\r\n"),     QStringLiteral("\r"),
                            QString(QChar::ParagraphSeparator), QString(QChar(0xfdd0)), QString(QChar(0xfdd1))};
constexpr int GoesOnWithLine = -2;

// The index in LineEnds of the line end at the place, or -1.
int LineEndAt(const QString& text, qsizetype at)
{
    const char16_t c = text.at(at).unicode();
    if (c != u'\n' && c != u'\r' && c != QChar::ParagraphSeparator && c != 0xfdd0 && c != 0xfdd1)
        return -1;
    for (int end = 0; end < int(std::size(LineEnds)); ++end) {
        if (QStringView(text).mid(at).startsWith(LineEnds[end]))
            return end;
    }
    return -1;
}

// What comes before a paragraph in the memo's text.
QStringView Before(const QTextBlock& block)
{
    const int state = block.userState();
    if (state == GoesOnWithLine)
        return QStringView();
    return state > 0 && state < int(std::size(LineEnds)) ? LineEnds[state] : LineEnds[0];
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
    // For each paragraph, the user state that tells what comes before it.
    std::vector<int> before;
    qsizetype lineStart = 0;
    int lineEnd = 0;
    for (;;) {
        qsizetype end = lineStart;
        int nextEnd = -1;
        while (end < text.size() && (nextEnd = LineEndAt(text, end)) < 0)
            ++end;
        for (qsizetype start = lineStart;;) {
            const qsizetype pieceEnd = PieceEnd(text, start, end);
            if (!before.empty())
                shown += QLatin1Char('\n');
            before.push_back(start != lineStart ? GoesOnWithLine : lineEnd);
            shown += QStringView(text).mid(start, pieceEnd - start);
            if (pieceEnd == end)
                break;
            start = pieceEnd;
        }
        if (end == text.size())
            break;
        lineEnd = nextEnd;
        lineStart = end + LineEnds[nextEnd].size();
    }

    ChooseMemoWrap(this, text);
    {
        // The text is not this memo's text until its paragraphs are marked.
        const QSignalBlocker quiet(this);
        setPlainText(shown);
        QTextBlock block = document()->begin();
        for (const int state : before) {
            if (state != 0)
                block.setUserState(state);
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
        if (block.position() > start)
            text += Before(block);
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
