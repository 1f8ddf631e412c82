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

// Out of focus the edit holds the start of a long text and gives the whole
// one, also to a receiver of textChanged; in focus it holds the whole text,
// which the user edits and copies whole.
TEST(LongLineEdit, TheWholeTextIsKeptOutOfFocusAndEditedWholeInFocus)
{
    TTwoEdits edits;
    ASSERT_TRUE(edits.Active);
    TLongLineEdit& edit = *edits.First;
    QStringList seen;
    QObject::connect(&edit, &QLineEdit::textChanged, [&] { seen += edit.WholeText(); });
    for (const QString& text : Texts()) {
        SCOPED_TRACE(text.size());
        seen.clear();
        const QString before = edit.text();
        edit.SetWholeText(text);
        EXPECT_EQ(edit.WholeText(), text);
        EXPECT_TRUE(text.startsWith(edit.text()));
        EXPECT_GE(edit.text().size(), std::min<qsizetype>(text.size(), LongestShownStart - 1));
        EXPECT_LE(edit.text().size(), LongestShownStart);
        EXPECT_FALSE(edit.text().endsWith(QChar(0xd83d))) << "a surrogate pair is parted";
        EXPECT_EQ(seen, edit.text() != before ? QStringList({text}) : QStringList());

        edit.setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(edit.text(), text);
        edit.selectAll();
        edit.copy();
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClicks(&edit, QStringLiteral("!"));
        edits.Second->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit.WholeText(), text + QLatin1Char('!'));
        EXPECT_EQ(seen.back(), text + QLatin1Char('!'));

        // Tab selects the whole text, and typing replaces it whole.
        edit.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&edit, QStringLiteral("New"));
        edits.Second->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit.WholeText(), QStringLiteral("New"));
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
