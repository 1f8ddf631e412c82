/*
 * Tests the widget helpers, each on widgets it builds itself, with no state shared between tests.
 * FindControlByPrefix is checked against children that AddControl has named and tagged.
 * FitPlainLabel is checked against a twin label sized by adjustSize. ScrollMemoToEnd is checked on
 * a memo that is shown, so its scroll bar has a range. HoldsRunAfterEdit and EditBetween are
 * checked against results found from the whole texts.
 */
#include "platform/widgets/WidgetUtils.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The control is owned by its parent and deleted with it. SetTag gives it the tag that
// FindControlByPrefix compares.
QWidget* AddControl(QWidget* parent, const char* name, int tag)
{
    auto* control = new QWidget(parent);
    control->setObjectName(QString::fromLatin1(name));
    SetTag(control, tag);
    return control;
}

TEST(FindControlByPrefix, MatchesPrefixExactlyAndTagAmongDirectChildren)
{
    // The children are added in this order, so "edtWeapon_1" comes before "edtWeapon_2" among the
    // container's children, and the first of the two matches is the one expected.
    QWidget container;
    QWidget* first = AddControl(&container, "edtWeapon_1", 3);
    AddControl(&container, "edtWeapon_2", 3);
    QWidget* other = AddControl(&container, "edtWeapon_3", 4);
    QWidget* plain = AddControl(&container, "lblTitle", 3);
    QWidget* twoParts = AddControl(&container, "cbx_Weapon_7", 2);
    auto* untagged = new QWidget(&container);
    untagged->setObjectName(QStringLiteral("btn_9"));
    QWidget* frame = AddControl(&container, "pnlRow_1", 5);
    AddControl(frame, "spnCount_1", 6);

    const struct {
        const char* prefix;
        int tag;
        QWidget* expected;
    } cases[] = {
        {"edtWeapon", 3, first}, // the first of two matches, in child order
        {"edtWeapon", 4, other},
        {"edtWeapon", 5, nullptr}, // right prefix, other tag
        {"edtWeap", 3, nullptr},
        {"edtweapon", 3, nullptr},
        {"", 3, plain}, // a name without "_" has the empty prefix
        {"lblTitle", 3, nullptr},
        {"cbx", 2, twoParts}, // cut at the first "_"
        {"btn", 0, untagged}, // no tag given reads as 0
        {"spnCount", 6, nullptr}, // only direct children count
    };
    // On a failure, the prefix and tag are streamed so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(FindControlByPrefix(&container, QString::fromLatin1(c.prefix), c.tag), c.expected)
            << c.prefix << " " << c.tag;
}

TEST(FindControlByPrefix, EmptyContainerGivesNone)
{
    QWidget container;
    // A container with no children has nothing to match, even with the empty prefix and tag 0 that
    // an untagged, unparted name would give.
    EXPECT_EQ(FindControlByPrefix(&container, QString(), 0), nullptr);
}

// A label sized by FitPlainLabel has the size adjustSize gives its twin, in
// every font and with every setting that changes how QLabel measures.
TEST(FitPlainLabel, GivesTheSizeAdjustSizeGives)
{
    const QStringList texts = {
        QStringLiteral(" 0: MG"), QStringLiteral("12: HMG"), QStringLiteral("4999: VFRP"), QStringLiteral("WWWWWWWWWW"),
        QStringLiteral("iiiiiiiiii"), QString(), QStringLiteral(" "), QStringLiteral("Tab\there"),
        QStringLiteral("Two\nlines"), QStringLiteral("&Mnemonic"), QStringLiteral("<b>rich</b> text"),
        QStringLiteral("Caf\u00e9 \u540d\u524d"), QStringLiteral("\u05e9\u05dc\u05d5\u05dd 42"),
        QStringLiteral("e\u0301\u0301 x"), QString(300, QLatin1Char('m')),
    };
    QFont bold;
    bold.setBold(true);
    QFont small;
    small.setPixelSize(7);
    QFont fractional;
    fractional.setPointSizeF(13.5);
    // Each setting is applied alike to both twins before either is sized, so any size difference
    // comes from FitPlainLabel alone.
    const std::vector<std::function<void(QLabel&)>> settings = {
        [](QLabel&) {},
        [bold](QLabel& l) { l.setFont(bold); },
        [small](QLabel& l) { l.setFont(small); },
        [fractional](QLabel& l) { l.setFont(fractional); },
        [](QLabel& l) { l.setAlignment(Qt::AlignRight | Qt::AlignBottom); },
        [](QLabel& l) { l.setAlignment(Qt::AlignCenter); },
        [](QLabel& l) { l.setLayoutDirection(Qt::RightToLeft); },
        [](QLabel& l) { l.setMargin(3); },
        [](QLabel& l) { l.setIndent(5); },
        [](QLabel& l) { l.setFrameStyle(QFrame::Box); },
        [](QLabel& l) { l.setWordWrap(true); },
        [](QLabel& l) { l.setTextFormat(Qt::PlainText); },
        [](QLabel& l) { l.setMinimumSize(40, 30); },
        [](QLabel& l) { l.setContentsMargins(1, 2, 3, 4); },
    };
    QWidget parent;
    for (size_t setting = 0; setting < settings.size(); ++setting) {
        for (const QString& text : texts) {
            // Both labels have a parent, so neither is a window. They are deleted at the end of
            // each pass, so the 14 settings by 15 texts never pile up 210 pairs under the parent.
            auto* fitted = new QLabel(text, &parent);
            auto* adjusted = new QLabel(text, &parent);
            settings[setting](*fitted);
            settings[setting](*adjusted);
            FitPlainLabel(fitted);
            adjusted->adjustSize();
            EXPECT_EQ(fitted->size(), adjusted->size()) << "setting " << setting << ", text " << text.toStdString();
            delete fitted;
            delete adjusted;
        }
    }
    // A label of its own, a window, is sized as a window is.
    QLabel window(QStringLiteral("12: HMG"));
    QLabel twin(QStringLiteral("12: HMG"));
    FitPlainLabel(&window);
    twin.adjustSize();
    EXPECT_EQ(window.size(), twin.size());
}

TEST(ScrollMemo, PutsCaretAtTheEndAndScrollsThere)
{
    QPlainTextEdit memo;
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Shot %1 hits").arg(i);
    memo.setPlainText(lines.join(QLatin1Char('\n')));
    // The widget is sized and shown so the layout runs; 200 lines cannot fit in 100 pixels, and
    // the assertion below checks that the bar has room to move.
    memo.resize(200, 100);
    memo.show();
    QScrollBar* bar = memo.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    ScrollMemoToEnd(&memo);
    // characterCount counts the closing paragraph separator, so the last place a caret can stand
    // is one less.
    EXPECT_EQ(memo.textCursor().position(), memo.document()->characterCount() - 1);
    // cursorRect is in viewport coordinates, so containment means the caret is in view.
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect()));
    EXPECT_GT(bar->value(), 0);
}

} // namespace

namespace {

// Whether a memo showing the text after the edit wraps anywhere, found from
// the edit alone, is what looking at the whole text finds.
TEST(HoldsRunAfterEdit, FindsWhatTheWholeTextHolds)
{
    // Runs without blanks of 300, or of two 200 halves joined into 400, are set against the same
    // runs cut at 150 by a blank.
    const QString run(300, QLatin1Char('r'));
    const QString half(200, QLatin1Char('h'));
    const QString words = QStringLiteral("word ").repeated(2000);
    const struct {
        const char* Edit;
        QString Before, After;
    } cases[] = {
        {"a key among words", words, words.left(5000) + QLatin1Char('k') + words.mid(5000)},
        {"two halves joined", words + half + QLatin1Char(' ') + half + words, words + half + half + words},
        {"a run parted", words + run + words, words + run.left(150) + QLatin1Char(' ') + run.mid(150) + words},
        {"one of two runs parted", run + words + run,
         run + words + run.left(150) + QLatin1Char(' ') + run.mid(150)},
        {"a key far from the run", run + words, run + words.left(9000) + QLatin1Char('k') + words.mid(9000)},
        {"a run pasted", words, words.left(10) + run + words.mid(10)},
        {"the run deleted", words + run, words},
        {"a run grown past the line", words + QString(250, QLatin1Char('g')), words + QString(251, QLatin1Char('g'))},
        {"nothing changed", run, run},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Edit);
        // The answer for the text before the edit is worked out from the whole text. It is handed
        // in as known, so HoldsRunAfterEdit can judge from the edit span alone, and it must agree
        // with a full scan of the text after.
        const bool before = HoldsRunLongerThanALine(c.Before);
        EXPECT_EQ(HoldsRunAfterEdit(c.Before, before, c.After, EditBetween(c.Before, c.After)),
                  HoldsRunLongerThanALine(c.After));
    }
}

TEST(EditBetween, NamesWhereTwoTextsDifferWithoutPartingACharacter)
{
    // One character beyond the basic plane, taking two UTF-16 units.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\x97");
    const QString line = QStringLiteral("x").repeated(1000);
    const struct {
        QString Before, After;
        // Start is where the texts begin to differ; BeforeEnd and AfterEnd end the differing span
        // in each text, and the rest after them is common.
        qsizetype Start, BeforeEnd, AfterEnd;
    } cases[] = {
        {line, line, 1000, 1000, 1000},
        {line + QStringLiteral("ab") + line, line + QStringLiteral("aXb") + line, 1001, 1001, 1002},
        {QStringLiteral("ab"), QString(), 0, 2, 0},
        // The pair of surrogates and the line end are taken whole.
        {QStringLiteral("a") + emoji, QStringLiteral("a") + emoji.left(1) + QChar(0xdc00), 1, 3, 3},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\rb"), 1, 3, 2},
    };
    // Example: "a\r\nb" against "a\rb" share "a\r", but Start backs up to 1 so the "\r\n" is not
    // split. The common tail "b" leaves BeforeEnd 3 and AfterEnd 2. Likewise the altered low
    // surrogate moves Start from 2 back to 1.
    for (const auto& c : cases) {
        const TTextEdit edit = EditBetween(c.Before, c.After);
        EXPECT_EQ(edit.Start, c.Start);
        EXPECT_EQ(edit.BeforeEnd, c.BeforeEnd);
        EXPECT_EQ(edit.AfterEnd, c.AfterEnd);
    }
}

} // namespace
