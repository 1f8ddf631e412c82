#include "platform/widgets/PiecedMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString Emoji = QString::fromUtf8("\xF0\x9F\x9A\x97"); // one surrogate pair

// A line of the given length, its characters telling their place apart.
QString Counting(qsizetype length)
{
    QString line;
    for (qsizetype i = 0; i < length; ++i)
        line += QChar(static_cast<char16_t>(u'a' + i % 26));
    return line;
}

// Texts of every shape the memo parts: empty, up to a piece and just past
// it, without blanks, in words, with blanks just inside either half of a
// piece, characters beyond the basic plane across each place it parts, and
// lines ended every way Qt reads.
QStringList Texts()
{
    QStringList texts = {QString(), QStringLiteral("x"), Counting(4095), Counting(4096), Counting(4097),
                         Counting(100003), QStringLiteral("word ").repeated(30000),
                         (QString(250, QLatin1Char('w')) + QLatin1Char(' ')).repeated(100)};
    for (const qsizetype blank : {2047, 2048, 2049, 4095, 4096})
        texts += Counting(blank) + QLatin1Char(' ') + Counting(9000);
    texts += Emoji.repeated(5000);
    texts += QLatin1Char('a') + Emoji.repeated(5000);
    return texts;
}

qsizetype LongestParagraph(const TPiecedMemo& memo)
{
    qsizetype longest = 0;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        longest = std::max<qsizetype>(longest, block.text().size());
    return longest;
}

// Every text, alone and as lines between others ended each way, comes back
// whole, each line end as it was; no paragraph Qt lays out is longer than a
// piece; textChanged comes once, with the text whole already.
TEST(PiecedMemo, EveryTextComesBackWholeInParagraphsOfBoundedLength)
{
    TPiecedMemo memo;
    QStringList seen;
    QObject::connect(&memo, &QPlainTextEdit::textChanged, [&] { seen += memo.Text(); });
    for (const QString& line : Texts()) {
        for (const QString& text :
             {line,
              QStringLiteral("top\r\n") + line + QStringLiteral("\nmiddle\r") + line + QChar::ParagraphSeparator + line +
                  QChar(0xfdd0) + QStringLiteral("\r\r\n") + QChar(0xfdd1),
              line + QStringLiteral("\n\n") + line + QStringLiteral("\n")}) {
            SCOPED_TRACE(text.left(12).toStdString() + " " + std::to_string(text.size()));
            seen.clear();
            memo.SetText(text);
            EXPECT_EQ(memo.Text(), text);
            EXPECT_EQ(seen, QStringList({text}));
            EXPECT_LE(LongestParagraph(memo), 4096);
            // Each piece of a line in words ends after a blank.
            if (text == line && line.startsWith(QLatin1String("word "))) {
                for (QTextBlock block = memo.document()->begin(); block.next().isValid(); block = block.next())
                    EXPECT_TRUE(block.text().endsWith(QLatin1Char(' '))) << block.text().right(10).toStdString();
            }
        }
    }
}

// The memo's paragraphs with their states, as text to compare.
QStringList Paragraphs(const TPiecedMemo& memo)
{
    QStringList paragraphs;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
        paragraphs += QString::number(block.userState()) + QLatin1Char(' ') + block.text();
    return paragraphs;
}

// Parts shown one after the other, each time with some part changed, show
// what the whole text shown at once shows: the same text, the same wrap and
// (where no piece grew by an edit inside it) the same paragraphs; nothing
// changed, no textChanged comes.
TEST(PiecedMemo, PartsChangedOneAtATimeShowWhatTheWholeTextShows)
{
    const QString words = QStringLiteral("word ").repeated(3000);
    const QString run = QString(9000, QLatin1Char('x'));
    const QList<QStringList> steps = {
        {QStringLiteral("Name, designed by me"), words, QStringLiteral("Figures\r\nmore")},
        // A key typed inside the long middle part, then deleted again.
        {QStringLiteral("Name, designed by me"), words.left(7000) + QLatin1Char('k') + words.mid(7000),
         QStringLiteral("Figures\r\nmore")},
        {QStringLiteral("Name, designed by me"), words, QStringLiteral("Figures\r\nmore")},
        // The figures change, the long part stays.
        {QStringLiteral("Name, designed by me"), words, QStringLiteral("Figures changed\r\nmore\nand more")},
        // A long run comes and goes: the memo wraps anywhere while it is there.
        {QStringLiteral("Name, designed by me"), words.left(100) + run + words.mid(100), QStringLiteral("F")},
        {QStringLiteral("Name, designed by me"), words, QStringLiteral("F")},
        // Lines come into a part and go; a part empties and fills.
        {QStringLiteral("Name\nover two lines"), QString(), QStringLiteral("F\r\n") + words},
        {QStringLiteral("Name"), QStringLiteral("a\rb"), Emoji.repeated(3000)},
        {QStringLiteral("Name"), QStringLiteral("a\rb"), Emoji.repeated(2999) + QLatin1Char('e') + Emoji},
        // A part ending in "\r", which the "\n" after it would join.
        {QStringLiteral("Name\r"), QStringLiteral("b"), QStringLiteral("c")},
        {QStringLiteral("Name"), QStringLiteral("b"), QStringLiteral("c")},
    };
    TPiecedMemo memo;
    TPiecedMemo whole;
    int changes = 0;
    QObject::connect(&memo, &QPlainTextEdit::textChanged, [&] { ++changes; });
    QStringList shown;
    for (const QStringList& parts : steps) {
        const QString text = parts.join(QLatin1Char('\n'));
        SCOPED_TRACE(text.left(30).toStdString());
        changes = 0;
        memo.SetParts(parts);
        EXPECT_EQ(changes, parts == shown ? 0 : 1);
        whole.SetText(text);
        EXPECT_EQ(memo.Text(), text);
        EXPECT_EQ(memo.Text(), whole.Text());
        EXPECT_EQ(memo.wordWrapMode(), whole.wordWrapMode());
        EXPECT_EQ(memo.toPlainText().size(), whole.toPlainText().size());
        EXPECT_LE(LongestParagraph(memo), 2 * 4096);
        shown = parts;
    }
    // Shown again anew, the parts make the paragraphs the whole text makes.
    for (const QStringList& parts : steps) {
        memo.SetText(QString());
        memo.SetParts(parts);
        whole.SetText(parts.join(QLatin1Char('\n')));
        EXPECT_EQ(Paragraphs(memo), Paragraphs(whole));
    }
}

// The memo's caret at either side of the place between two pieces, and
// its logical place in the text.
struct TBreak {
    int Before; // the end of the first piece
    int After;  // the start of the next
    qsizetype Offset;
};

QList<TBreak> Breaks(const TPiecedMemo& memo)
{
    QList<TBreak> breaks;
    for (QTextBlock block = memo.document()->begin().next(); block.isValid(); block = block.next())
        breaks += {block.position() - 1, block.position(), block.position() - block.blockNumber()};
    return breaks;
}

void PutCaret(TPiecedMemo& memo, int position)
{
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(position);
    memo.setTextCursor(cursor);
}

// At a place between two pieces, from either side of it, every step and
// deletion does to the text what it does at any place inside a line.
TEST(PiecedMemo, StepsAndDeletionsAtTheCutBetweenTwoPiecesActOnTheTextAsAnywhereElse)
{
    const QString text = Counting(10000);
    const struct {
        const char* Name;
        Qt::Key Key;
        // The text after the key and then "Z" typed, for the cut at offset.
        QString (*Result)(const QString&, qsizetype);
    } keys[] = {
        {"Backspace", Qt::Key_Backspace, [](const QString& t, qsizetype at) { return QString(t).remove(at - 1, 1).insert(at - 1, QLatin1Char('Z')); }},
        {"Delete", Qt::Key_Delete, [](const QString& t, qsizetype at) { return QString(t).remove(at, 1).insert(at, QLatin1Char('Z')); }},
        {"Left", Qt::Key_Left, [](const QString& t, qsizetype at) { return QString(t).insert(at - 1, QLatin1Char('Z')); }},
        {"Right", Qt::Key_Right, [](const QString& t, qsizetype at) { return QString(t).insert(at + 1, QLatin1Char('Z')); }},
        {"no key", Qt::Key_unknown, [](const QString& t, qsizetype at) { return QString(t).insert(at, QLatin1Char('Z')); }},
    };
    TPiecedMemo memo;
    memo.SetText(text);
    const QList<TBreak> breaks = Breaks(memo);
    ASSERT_EQ(breaks.size(), 2);
    for (const TBreak& cut : breaks) {
        for (const auto& key : keys) {
            for (const int side : {cut.Before, cut.After}) {
                SCOPED_TRACE(std::string(key.Name) + " at " + std::to_string(side));
                memo.SetText(text);
                PutCaret(memo, side);
                if (key.Key != Qt::Key_unknown)
                    QTest::keyClick(&memo, key.Key);
                QTest::keyClicks(&memo, QStringLiteral("Z"));
                EXPECT_EQ(memo.Text(), key.Result(text, cut.Offset));
            }
        }
    }
    // A memo the user cannot edit keeps its text whatever the keys.
    memo.SetText(text);
    memo.setReadOnly(true);
    PutCaret(memo, breaks.front().After);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.Text(), text);
}

// What is copied out of the memo is the selected text, pieces joined, lines
// apart; a selection may begin and end at either side of a cut.
TEST(PiecedMemo, ACopyHoldsTheSelectedTextWhole)
{
    const QString line = Counting(10000);
    TPiecedMemo memo;
    memo.setReadOnly(true);
    memo.SetText(line + QLatin1Char('\n') + line);
    memo.selectAll();
    memo.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), line + QLatin1Char('\n') + line);

    memo.SetText(line);
    const QList<TBreak> breaks = Breaks(memo);
    for (const TBreak& from : breaks) {
        for (const TBreak& to : breaks) {
            for (const int start : {from.Before - 1, from.Before, from.After}) {
                for (const int end : {to.Before, to.After, to.After + 1}) {
                    if (end <= start)
                        continue;
                    SCOPED_TRACE(std::to_string(start) + " to " + std::to_string(end));
                    QTextCursor cursor = memo.textCursor();
                    cursor.setPosition(start);
                    cursor.setPosition(end, QTextCursor::KeepAnchor);
                    memo.setTextCursor(cursor);
                    memo.copy();
                    // A document position counts one place for each cut before it.
                    const auto offset = [&](int position) {
                        return position - memo.document()->findBlock(position).blockNumber();
                    };
                    EXPECT_EQ(QApplication::clipboard()->text(), line.mid(offset(start), offset(end) - offset(start)));
                }
            }
        }
    }
}

} // namespace
