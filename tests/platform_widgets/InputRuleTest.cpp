#include "platform/widgets/Application.h"

#include "common/ControlInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <functional>

namespace {

void SelectAll(QWidget* box)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
}

// Controls holding text made after the program started, as any window may
// make one, each with its text and a text that it takes: a paste of data
// that holds no text, by key or by the middle button, leaves the text as it
// was (Qt's multi-line boxes would end the program on data without any
// format, and a spin or list hands the key to its text part itself); a
// paste with text goes in as ever.
TEST(InputRuleTest, AnyControlHoldingTextIgnoresAPasteWithoutTextAndTakesOneWithText)
{
    ASSERT_NE(dynamic_cast<TApplication*>(QCoreApplication::instance()), nullptr);
    struct TCase {
        std::function<QWidget*()> Make;
        QString Text;
        QString Pasted;
    };
    const TCase cases[] = {
        {[] { return new QLineEdit(QStringLiteral("Hornet")); }, QStringLiteral("Hornet"), QStringLiteral("Gadfly")},
        {[] { return new QPlainTextEdit(QStringLiteral("Hornet")); }, QStringLiteral("Hornet"),
         QStringLiteral("Gadfly")},
        {[] { return new QTextEdit(QStringLiteral("Hornet")); }, QStringLiteral("Hornet"), QStringLiteral("Gadfly")},
        {[] {
             auto* spin = new QSpinBox;
             spin->setValue(15);
             return spin;
         },
         QStringLiteral("15"), QStringLiteral("42")},
        {[] {
             auto* spin = new QDoubleSpinBox;
             spin->setValue(1.5);
             return spin;
         },
         QStringLiteral("1.50"), QStringLiteral("2.25")},
        {[] {
             auto* list = new QComboBox;
             list->setEditable(true);
             list->addItems({QStringLiteral("Hornet"), QStringLiteral("Wasp")});
             return list;
         },
         QStringLiteral("Hornet"), QStringLiteral("Gadfly")},
    };
    QClipboard* clipboard = QApplication::clipboard();
    for (const TCase& c : cases) {
        QWidget window;
        QWidget* box = c.Make();
        (new QVBoxLayout(&window))->addWidget(box);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        SCOPED_TRACE(box->metaObject()->className());
        ASSERT_EQ(TextOf(box), c.Text);
        const auto noFormat = [] { return new QMimeData; };
        const auto otherFormat = [] {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("application/x-rigsmith-picture"), QByteArray("\x89PNG"));
            return data;
        };
        const auto emptyText = [] {
            auto* data = new QMimeData;
            data->setText(QString());
            return data;
        };
        for (const auto& data : {std::function<QMimeData*()>(noFormat), std::function<QMimeData*()>(otherFormat),
                                 std::function<QMimeData*()>(emptyText)}) {
            // Where the system keeps a selection, selecting the text would
            // make it the selection: the data is put there after it.
            SelectAll(box);
            clipboard->setMimeData(data());
            clipboard->setMimeData(data(), QClipboard::Selection);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(TextOf(box), c.Text);
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(TextOf(box), c.Text);
            QTest::mouseClick(MouseTarget(box), Qt::MiddleButton);
            EXPECT_EQ(TextOf(box), c.Text);
        }
        clipboard->setText(c.Pasted);
        SelectAll(box);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(TextOf(box), c.Pasted);
    }
    clipboard->clear();
}

// Lists and spins in a scrolling page, one of them a level deeper, and one
// in a window without a scrolling parent.
struct TWheelPage {
    TWheelPage()
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        for (QWidget* control : {static_cast<QWidget*>(List), static_cast<QWidget*>(Spin)})
            column->addWidget(control);
        auto* deeper = new QWidget;
        (new QVBoxLayout(deeper))->addWidget(DeeperSpin);
        column->addWidget(deeper);
        column->addSpacing(800);
        List->addItems({QStringLiteral("Subcompact"), QStringLiteral("Compact"), QStringLiteral("Mid-sized")});
        for (QSpinBox* spin : {Spin, DeeperSpin})
            spin->setRange(0, 99);
        Page->setWidget(content);
        (new QVBoxLayout(&Window))->addWidget(Page);
        (new QVBoxLayout(&Plain))->addWidget(PlainSpin);
        Window.resize(200, 150);
    }
    QWidget Window;
    QScrollArea* Page = new QScrollArea;
    QComboBox* List = new QComboBox;
    QSpinBox* Spin = new QSpinBox;
    QSpinBox* DeeperSpin = new QSpinBox;
    QWidget Plain;
    QSpinBox* PlainSpin = new QSpinBox;
};

// A list or spin takes the wheel only while it has the focus; without it,
// the wheel scrolls the nearest scrolling parent and the control takes
// neither the focus nor a new value.
TEST(InputRuleTest, AListOrSpinTakesTheWheelOnlyWithTheFocus)
{
    TWheelPage page;
    for (QWidget* window : {&page.Window, &page.Plain}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    QScrollBar* scroll = page.Page->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0);
    for (QWidget* control : {static_cast<QWidget*>(page.List), static_cast<QWidget*>(page.Spin),
                             static_cast<QWidget*>(page.DeeperSpin), static_cast<QWidget*>(page.PlainSpin)}) {
        SCOPED_TRACE(control == page.PlainSpin ? "without a scrolling parent" : control->metaObject()->className());
        const bool scrolls = control != page.PlainSpin;
        if (scrolls)
            page.Page->ensureWidgetVisible(control, 0, 0);
        QApplication::processEvents();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        const QString shown = Shown(control);
        const int scrolled = scroll->value();
        // Down the page, or up where it has scrolled to its end.
        TurnWheel(control, scrolled < scroll->maximum() ? -1 : 1);
        EXPECT_EQ(Shown(control), shown);
        EXPECT_FALSE(control->hasFocus());
        if (scrolls) {
            EXPECT_NE(scroll->value(), scrolled);
        }
        control->window()->activateWindow();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
        const int kept = scroll->value();
        // Up a spin from 0; down a list from its first entry.
        TurnWheel(control, qobject_cast<QComboBox*>(control) ? -1 : 1);
        EXPECT_NE(Shown(control), shown);
        EXPECT_EQ(scroll->value(), kept);
    }
}

} // namespace
