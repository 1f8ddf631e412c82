#include "platform/widgets/PiecedMemo.h"

#include "platform/widgets/WidgetUtils.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QScrollBar>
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


// The text as the memo's paragraphs, joined by "\n", each piece of a line
// its own paragraph; `before` gets each paragraph's user state, 0 for a
// line after "\n" (and for the first), which Qt's own -1 stands for.
QString Pieced(const QString& text, std::vector<int>& before)
{
    QString shown;
    shown.reserve(text.size() + text.size() / LongestPiece + 1);
    qsizetype lineStart = 0;
    int lineEnd = 0;
    const size_t first = before.size();
    for (;;) {
        qsizetype end = lineStart;
        int nextEnd = -1;
        while (end < text.size() && (nextEnd = LineEndAt(text, end)) < 0)
            ++end;
        for (qsizetype start = lineStart;;) {
            const qsizetype pieceEnd = PieceEnd(text, start, end);
            if (before.size() > first)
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
    return shown;
}

// Gives the paragraphs from `block` on the states, Qt's -1 for 0.
void MarkParagraphs(QTextBlock block, const std::vector<int>& before)
{
    for (const int state : before) {
        block.setUserState(state != 0 ? state : -1);
        block = block.next();
    }
}

bool HoldsLineEnd(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c.unicode() == 0xfdd0 ||
               c.unicode() == 0xfdd1;
    });
}

} // namespace

void TPiecedMemo::SetText(const QString& text)
{
    ShowAll({text});
    emit textChanged();
}

void TPiecedMemo::ShowAll(const QStringList& parts)
{
    QString shown;
    std::vector<int> before;
    FParts.clear();
    bool holdsLongRun = false;
    for (const QString& part : parts) {
        if (!before.empty())
            shown += QLatin1Char('\n');
        const size_t blocks = before.size();
        shown += Pieced(part, before);
        FParts.push_back({part, int(before.size() - blocks), HoldsRunLongerThanALine(part)});
        holdsLongRun = holdsLongRun || FParts.back().HoldsLongRun;
    }
    ChooseMemoWrap(this, holdsLongRun);
    // The text is not this memo's text until its paragraphs are marked.
    const QSignalBlocker quiet(this);
    setPlainText(shown);
    MarkParagraphs(document()->begin(), before);
    FRevision = document()->revision();
}

void TPiecedMemo::SetParts(const QStringList& parts)
{
    // A part that ends in "\r" makes one line end with the "\n" after it:
    // such parts are shown as one.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].endsWith(QLatin1Char('\r'))) {
            ShowAll({parts.join(QLatin1Char('\n'))});
            emit textChanged();
            return;
        }
    }
    if (parts.size() != qsizetype(FParts.size()) || document()->revision() != FRevision) {
        ShowAll(parts);
        emit textChanged();
        return;
    }
    bool changed = false;
    int firstBlock = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        TPart& part = FParts[i];
        if (!parts[i].isSharedWith(part.Text) && parts[i] != part.Text) {
            ChangePart(part, firstBlock, parts[i]);
            changed = true;
        }
        firstBlock += part.Blocks;
    }
    if (!changed)
        return;
    const bool holdsLongRun =
        std::any_of(FParts.begin(), FParts.end(), [](const TPart& part) { return part.HoldsLongRun; });
    if (holdsLongRun != MemoWrapsAnywhere(this))
        ChooseMemoWrap(this, holdsLongRun);
    FRevision = document()->revision();
    emit textChanged();
}

void TPiecedMemo::ChangePart(TPart& part, int firstBlock, const QString& text)
{
    const QSignalBlocker quiet(this);
    // Like setPlainText, a change made here is nothing the user could undo.
    document()->setUndoRedoEnabled(false);
    const TTextEdit edit = EditBetween(part.Text, text);
    const QStringView removed = QStringView(part.Text).mid(edit.Start, edit.BeforeEnd - edit.Start);
    const QStringView added = QStringView(text).mid(edit.Start, edit.AfterEnd - edit.Start);
    const int blocks = document()->blockCount();
    QTextCursor cursor(document());
    bool done = false;
    if (!HoldsLineEnd(removed) && !HoldsLineEnd(added) && added.size() <= LongestPiece) {
        // An edit within a line: only the pieces it falls in change.
        cursor.setPosition(PositionInPart(firstBlock, edit.Start));
        // Paragraphs joined by a deletion keep the state of the last one.
        const int state = cursor.block().userState();
        cursor.setPosition(PositionInPart(firstBlock, edit.BeforeEnd), QTextCursor::KeepAnchor);
        cursor.insertText(added.toString());
        cursor.block().setUserState(state);
        part.HoldsLongRun = HoldsRunAfterEdit(part.Text, part.HoldsLongRun, text, edit);
        done = cursor.block().length() <= 2 * LongestPiece;
    }
    // A piece that grew past twice its length, or an edit of whole lines:
    // the part is pieced anew.
    if (!done) {
        std::vector<int> before;
        const QString shown = Pieced(text, before);
        const int lastBlock = firstBlock + part.Blocks + document()->blockCount() - blocks - 1;
        cursor.setPosition(document()->findBlockByNumber(firstBlock).position());
        const QTextBlock last = document()->findBlockByNumber(lastBlock);
        cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
        cursor.insertText(shown);
        MarkParagraphs(document()->findBlockByNumber(firstBlock), before);
        part.HoldsLongRun = HoldsRunLongerThanALine(text);
    }
    document()->setUndoRedoEnabled(true);
    part.Blocks += document()->blockCount() - blocks;
    part.Text = text;
    // As after a text shown anew, the caret and the view are at its start.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

int TPiecedMemo::PositionInPart(int firstBlock, qsizetype at) const
{
    QTextBlock block = document()->findBlockByNumber(firstBlock);
    qsizetype start = 0;
    for (;;) {
        const qsizetype length = block.length() - 1;
        if (at <= start + length || !block.next().isValid())
            return block.position() + int(std::min(at - start, length));
        start += length;
        block = block.next();
        start += Before(block).size();
    }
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
