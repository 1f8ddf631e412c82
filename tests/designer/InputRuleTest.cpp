#include "CommandForms.h"
#include "DesignerWindow.h"
#include "ModalAnswers.h"

#include "common/ControlInput.h"
#include "designer/OneLineMemo.h"
#include "designer/RowScrollBox.h"
#include "model/Vehicle.h"
#include "platform/widgets/LongLineEdit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace {

// A control that holds text the player edits: a text box, a spin, a list
// whose entry is typed.
bool HoldsEditableText(const QWidget* widget)
{
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->isEditable();
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Every change that the control tells its handlers of: of its value or
// text, and of the text of its text part.
class TChangeSpies
{
public:
    explicit TChangeSpies(const QWidget* control)
    {
        Watch(control);
        for (const QLineEdit* part : control->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            Watch(part);
    }

    qsizetype Count() const
    {
        qsizetype count = 0;
        for (const auto& spy : FSpies)
            count += spy->count();
        return count;
    }

private:
    void Watch(const QObject* control)
    {
        const QMetaProperty shown = control->metaObject()->userProperty();
        ASSERT_TRUE(shown.hasNotifySignal()) << control->metaObject()->className();
        FSpies.push_back(std::make_unique<QSignalSpy>(control, shown.notifySignal()));
    }

    std::vector<std::unique_ptr<QSignalSpy>> FSpies;
};

// Every control of the kind in every window of the program that is open.
template <typename TKeep>
QList<QWidget*> EveryControl(TKeep keep)
{
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Rows released by an open are no window: they wait to be destroyed.
        if (TRowScrollBox::IsReleasedRows(window))
            continue;
        if (keep(window))
            found << window;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (keep(control))
                found << control;
        }
    }
    return found;
}

QString NameOf(const QWidget* control)
{
    const QString name = control->objectName().isEmpty() ? QLatin1String(control->metaObject()->className())
                                                         : control->objectName();
    return name + QStringLiteral(" in ") + control->window()->objectName();
}

bool StepsByWheel(const QWidget* control)
{
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
}

// Brings the pages that hold the control to the front.
void ShowPagesOf(QWidget* control)
{
    for (QWidget* page = control; page != nullptr && !page->isWindow(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        if (auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
            pages->setCurrentWidget(page);
    }
    QApplication::processEvents();
}

// The nearest scrolling parent whose page can move, else null.
QScrollBar* ScrollingParentBar(const QWidget* control)
{
    for (QWidget* w = control->parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (area && area->verticalScrollBar()->maximum() > 0)
            return area->verticalScrollBar();
    }
    return nullptr;
}

class InputRuleTest : public DesignerWindowTest
{
protected:
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        W = &StartShown();
    }

    void TearDown() override
    {
        QApplication::clipboard()->clear();
        DesignerWindowTest::TearDown();
    }

    // Turns the wheel over each list and spin of the window, first without
    // the focus and then, where the player can put the focus on it, with it.
    void ExpectTheWheelStepsOnlyWhatHasTheFocus(QWidget* window)
    {
        // A step may rebuild the rows of the component armor, whose controls
        // then go.
        QList<QPointer<QWidget>> controls;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (StepsByWheel(control))
                controls << control;
        }
        ASSERT_FALSE(controls.isEmpty()) << window->objectName().toStdString();
        int stepped = 0;
        for (QWidget* control : controls) {
            if (control == nullptr)
                continue;
            SCOPED_TRACE(NameOf(control).toStdString());
            ShowPagesOf(control);
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
            QScrollBar* bar = control->isVisible() ? ScrollingParentBar(control) : nullptr;
            const int scrolled = bar ? bar->value() : 0;
            const QString shown = Shown(control);
            const QString design = W->edRecordSheet->toPlainText();
            TurnWheel(control, bar && scrolled == bar->maximum() ? 1 : -1);
            EXPECT_EQ(Shown(control), shown);
            EXPECT_FALSE(control->hasFocus());
            EXPECT_EQ(W->edRecordSheet->toPlainText(), design);
            if (bar) {
                EXPECT_NE(bar->value(), scrolled) << "the page under the control does not scroll";
            }

            if (!control->isVisible() || !control->isEnabled())
                continue;
            control->setFocus(Qt::TabFocusReason);
            if (!control->hasFocus())
                continue;
            const int notches = NotchesToStep(control);
            if (notches == 0)
                continue;
            TurnWheel(control, notches);
            EXPECT_NE(Shown(control), shown);
            ++stepped;
        }
        EXPECT_GT(stepped, 0);
    }

    TfrmMain* W = nullptr;
};

// Every control holding text of every window and dialog, read-only or not
// (text boxes, spins, typed lists), its text selected: a paste of data
// without text (none at all, another format only, or an empty text) by
// Ctrl+V, by Shift+Insert or by the middle button leaves its text and value
// as they were and runs no handler. Where the system keeps a selection, it
// has no owner or holds no text.
TEST_F(InputRuleTest, EveryControlHoldingTextOfEveryWindowIgnoresAPasteWithoutText)
{
    TCommandForms forms;
    const QList<QWidget*> controls = EveryControl(HoldsEditableText);
    for (const QWidget* known : std::initializer_list<const QWidget*>{
             W->edTextName, W->edTextDescription, forms.Options.edUser, forms.Limits.edDivision, forms.Limits.edMaxHC,
             forms.Options.edPrinterResX})
        EXPECT_TRUE(controls.contains(known)) << NameOf(known).toStdString();
    EXPECT_FALSE(frmImport->findChildren<QPlainTextEdit*>().isEmpty());
    W->edTextName->SetWholeText(QStringLiteral("Hornet"));
    W->edTextDescription->SetText(QStringLiteral("A fast car"));
    const QString design = W->edRecordSheet->toPlainText();
    // Data for the clipboard without text, or null where it has no owner.
    const auto noText = [](int kind) -> QMimeData* {
        if (kind == 0)
            return nullptr;
        auto* data = new QMimeData;
        if (kind == 2)
            data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
        else if (kind == 3)
            data->setText(QString());
        return data;
    };
    QClipboard* clipboard = QApplication::clipboard();
    for (QWidget* control : controls) {
        SCOPED_TRACE(NameOf(control).toStdString());
        const QString text = TextOf(control);
        const QVariant value = control->metaObject()->userProperty().read(control);
        for (int kind = 0; kind < 4; ++kind) {
            // Selecting the text would make it the selection: the data goes
            // there after it.
            QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
            for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
                if (QMimeData* data = noText(kind))
                    clipboard->setMimeData(data, mode);
                else
                    clipboard->clear(mode);
            }
            const TChangeSpies changes(control);
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
            QTest::mouseClick(MouseTarget(control), Qt::MiddleButton);
            EXPECT_EQ(TextOf(control), text);
            EXPECT_EQ(control->metaObject()->userProperty().read(control), value);
            EXPECT_EQ(changes.Count(), 0);
        }
    }
    EXPECT_EQ(W->Vehicle().Name, QStringLiteral("Hornet"));
    EXPECT_EQ(W->Vehicle().Comment, QStringLiteral("A fast car"));
    EXPECT_EQ(W->edRecordSheet->toPlainText(), design);
}

// Every list and spin of the main window in both layouts and of the options
// and limits dialogs: an unfocused wheel changes nothing and scrolls the page
// under the control where that page scrolls; a focused one steps the control.
TEST_F(InputRuleTest, EveryListAndSpinTakesTheWheelOnlyWithTheFocus)
{
    TModalAnswers answers;
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact layout" : "normal layout");
        W->SetUpResolution(compact);
        QApplication::processEvents();
        ExpectTheWheelStepsOnlyWhatHasTheFocus(W);
    }
    TfrmDesign options(W);
    TfrmConfig limits(W);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&options, &limits}) {
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        ExpectTheWheelStepsOnlyWhatHasTheFocus(dialog);
        dialog->hide();
    }
}

// In the compact layout the armor page scrolls under its spins, and the
// wheel over a spin there changes no armor.
TEST_F(InputRuleTest, TheWheelOverTheCompactArmorPageScrollsItAndChangesNoArmor)
{
    W->SetUpResolution(true);
    ShowPagesOf(W->edArmorTop);
    auto* page = qobject_cast<QScrollArea*>(W->gbArmor->parentWidget()->parentWidget());
    ASSERT_NE(page, nullptr);
    page->resize(page->width(), 120);
    QApplication::processEvents();
    ASSERT_GT(page->verticalScrollBar()->maximum(), 0);
    page->ensureWidgetVisible(W->edArmorTop, 0, 0);
    const int scrolled = page->verticalScrollBar()->value();
    TurnWheel(W->edArmorTop, scrolled < page->verticalScrollBar()->maximum() ? -1 : 1);
    EXPECT_EQ(W->edArmorTop->value(), 0);
    EXPECT_EQ(W->Vehicle().Armor.Top, 0);
    EXPECT_NE(page->verticalScrollBar()->value(), scrolled);
}

// Tab in the description moves on and writes nothing; Shift+Tab comes back.
TEST_F(InputRuleTest, TabLeavesTheDescriptionAndWritesNoTab)
{
    W->edTextDescription->SetText(QStringLiteral("A fast car"));
    W->edTextDescription->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(W->edTextDescription->hasFocus());
    QTest::keyClick(W->edTextDescription, Qt::Key_Tab);
    EXPECT_FALSE(W->edTextDescription->hasFocus());
    EXPECT_EQ(W->edTextDescription->Text(), QStringLiteral("A fast car"));
    EXPECT_EQ(W->Vehicle().Comment, QStringLiteral("A fast car"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(W->edTextDescription->hasFocus());
}

// Typed over, left and come back to, Name and Author undo as a line edit
// does.
TEST_F(InputRuleTest, NameAndAuthorUndoAfterTheFocusLeftThem)
{
    for (TLongLineEdit* edit : {W->edTextName, W->edTextAuthor}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->SetWholeText(QStringLiteral("Hornet"));
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, QStringLiteral("Gadfly"));
        ASSERT_EQ(edit->WholeText(), QStringLiteral("Gadfly"));
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_FALSE(edit->hasFocus());
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->WholeText(), QStringLiteral("Hornet"));
    }
    EXPECT_EQ(W->Vehicle().Name, QStringLiteral("Hornet"));
    EXPECT_EQ(W->Vehicle().Author, QStringLiteral("Hornet"));
}

} // namespace
