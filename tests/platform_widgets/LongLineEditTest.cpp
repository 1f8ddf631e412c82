#include "platform/widgets/LongLineEdit.h"
#include "platform/widgets/WidgetUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Two long line edits in a shown, active window.
struct TTwoEdits {
    TTwoEdits()
    {
        auto* layout = new QVBoxLayout(&Window);
        First = new TLongLineEdit;
        Second = new TLongLineEdit;
        layout->addWidget(First);
        layout->addWidget(Second);
        Window.show();
        Window.activateWindow();
        Active = QTest::qWaitForWindowActive(&Window);
        Second->setFocus();
    }
    QWidget Window;
    TLongLineEdit* First = nullptr;
    TLongLineEdit* Second = nullptr;
    bool Active = false;
};

// Texts up to the start an edit holds out of focus and past it, a pair of
// surrogates across that place, and a text of megabytes.
QStringList Texts()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\x97");
    return {QStringLiteral(""), QString(4095, QLatin1Char('n')), QString(4096, QLatin1Char('n')),
            QString(4097, QLatin1Char('n')), QString(4095, QLatin1Char('n')) + emoji + QStringLiteral("end"),
            QStringLiteral("a b ").repeated(500000)};
}

// Until the user acts on it the edit holds the start of a long text, also in
// focus, and gives the whole one, also to a receiver of textChanged; a key
// or a click gives it the whole text, which the user then copies and edits
// whole; losing the focus, it holds the start again.
TEST(LongLineEdit, TheWholeTextIsKeptAsideUntilTheUserActsOnItAndIsEditedWhole)
{
    TTwoEdits edits;
    ASSERT_TRUE(edits.Active);
    TLongLineEdit& edit = *edits.First;
    QStringList seen;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { seen += edit.WholeText(); });
    const auto holdsTheStart = [&edit](const QString& text) {
        EXPECT_EQ(edit.WholeText(), text);
        EXPECT_TRUE(text.startsWith(edit.text()));
        EXPECT_GE(edit.text().size(), std::min<qsizetype>(text.size(), LongestShownStart - 1));
        EXPECT_LE(edit.text().size(), LongestShownStart);
        EXPECT_FALSE(edit.text().endsWith(QChar(0xd83d))) << "a surrogate pair is parted";
    };
    for (const bool focused : {false, true}) {
        for (const QString& text : Texts()) {
            SCOPED_TRACE(std::to_string(text.size()) + (focused ? " focused" : ""));
            (focused ? edit : *edits.Second).setFocus(Qt::TabFocusReason);
            seen.clear();
            const QString before = edit.text();
            edit.SetWholeText(text);
            holdsTheStart(text);
            EXPECT_EQ(seen, edit.text() != before ? QStringList({text}) : QStringList());

            // Tab selects the whole text, which Ctrl+C copies.
            edits.Second->setFocus(Qt::TabFocusReason);
            edit.setFocus(Qt::TabFocusReason);
            holdsTheStart(text);
            QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
            if (!text.isEmpty()) {
                EXPECT_EQ(QApplication::clipboard()->text(), text);
            }
            EXPECT_EQ(edit.text(), text);
            QTest::keyClick(&edit, Qt::Key_End);
            QTest::keyClicks(&edit, QStringLiteral("!"));
            edits.Second->setFocus(Qt::TabFocusReason);
            holdsTheStart(text + QLatin1Char('!'));
            EXPECT_EQ(seen.back(), text + QLatin1Char('!'));

            // A click places the caret in the start as shown; typing goes there.
            QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() / 3, edit.height() / 2));
            const int caret = edit.cursorPosition();
            QTest::keyClicks(&edit, QStringLiteral("Z"));
            EXPECT_EQ(edit.WholeText(), QString(text + QLatin1Char('!')).insert(caret, QLatin1Char('Z')));

            // Tab selects the whole text, and typing replaces it whole.
            edits.Second->setFocus(Qt::TabFocusReason);
            edit.setFocus(Qt::TabFocusReason);
            QTest::keyClicks(&edit, QStringLiteral("New"));
            EXPECT_EQ(edit.WholeText(), QStringLiteral("New"));
        }
    }
}

// A text set by anyone but the edit is its whole text from then on, also
// while it held only the start of a longer one.
TEST(LongLineEdit, ATextSetFromOutsideIsTheWholeText)
{
    TTwoEdits edits;
    ASSERT_TRUE(edits.Active);
    TLongLineEdit& edit = *edits.First;
    edit.SetWholeText(QString(100000, QLatin1Char('n')));
    edit.setText(QStringLiteral("Hornet"));
    EXPECT_EQ(edit.WholeText(), QStringLiteral("Hornet"));
    edit.SetWholeText(QString(100000, QLatin1Char('n')));
    edit.clear();
    EXPECT_EQ(edit.WholeText(), QString());
}

} // namespace
