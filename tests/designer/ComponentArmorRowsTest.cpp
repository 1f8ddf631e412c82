// The component-armor rows that a recalculation keeps and changes are the
// rows that building them all anew gives, control by control.

#include "DesignerWindow.h"

#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/widgets/WidgetUtils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>

namespace {

// What one control of a row shows, as text to compare and print.
QString Described(const QWidget* control)
{
    // Every property a rebuild could set differently goes into one line: class and object name,
    // the Tag, position and size, whether the control is hidden, tooltip and cursor shape. Two
    // lists of these lines therefore differ wherever a single control does.
    QString text = QStringLiteral("%1 %2 tag %3 at %4,%5 %6x%7 shown %8 hint '%9' cursor %10")
                       .arg(QLatin1String(control->metaObject()->className()), control->objectName())
                       .arg(Tag(control))
                       .arg(control->x())
                       .arg(control->y())
                       .arg(control->width())
                       .arg(control->height())
                       .arg(!control->isHidden())
                       .arg(control->toolTip())
                       .arg(int(control->cursor().shape()));
    // The type-specific parts follow: a label adds its caption, any button (check box and tool
    // button alike) its text and checked state, a spin box its value and range.
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text += QStringLiteral(" text '%1'").arg(label->text());
    if (const auto* box = qobject_cast<const QAbstractButton*>(control))
        text += QStringLiteral(" text '%1' checked %2").arg(box->text()).arg(box->isChecked());
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        text += QStringLiteral(" value %1 of %2 to %3").arg(spin->value()).arg(spin->minimum()).arg(spin->maximum());
    return text;
}

class ComponentArmorRowsTest : public DesignerWindowTest
{
protected:
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        // The window is shown and made active because focus only lands in the active window, and
        // the tests set focus and read QApplication::focusWidget after every edit.
        W = &Start();
        W->show();
        QApplication::setActiveWindow(W);
        QApplication::processEvents();
    }

    // The rows as they show: every control from top to bottom and left to
    // right, the content's size, and the order in which Tab visits them.
    QStringList Rows() const { return Rows(W->scrCA); }

    QStringList Rows(const QScrollArea* box) const
    {
        // Only direct children of the scroll area's content count, which are the row controls
        // themselves.
        QWidget* content = box->widget();
        QList<QWidget*> controls = content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // Controls are ordered by y rounded down to a band of 20 pixels, then by x, so controls of
        // one row that sit a few pixels apart in height still sort left to right: y 41 and y 45
        // both fall in band 40 and x decides.
        std::sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
            return std::pair(a->y() - a->y() % 20, a->x()) < std::pair(b->y() - b->y() % 20, b->x());
        });
        QStringList rows;
        for (const QWidget* control : controls)
            rows << Described(control);
        rows << QStringLiteral("content %1x%2").arg(content->width()).arg(content->height());
        QStringList tabOrder;
        // The focus chain is walked once from the window round to itself; keeping only the
        // focusable children of the content gives the order in which Tab visits the rows.
        for (QWidget* w = W->nextInFocusChain(); w != W; w = w->nextInFocusChain()) {
            if (w->parentWidget() == content && w->focusPolicy() != Qt::NoFocus)
                tabOrder << w->objectName();
        }
        rows << QStringLiteral("tab order ") + tabOrder.join(QLatin1Char(' '));
        return rows;
    }

    // The rows that releasing them all and building them anew gives.
    QStringList RebuiltRows()
    {
        // Every row is released and the list emptied before FillCA, so FillCA builds each row from
        // nothing instead of reusing one; the rows it gives are the reference the kept rows are
        // compared with.
        W->scrCA->ReleaseRows();
        W->CARows.clear();
        W->FillCA();
        QApplication::processEvents();
        return Rows();
    }

    void AddWeapon(const QString& entry)
    {
        // Page 0 of the weapon selector is made active first, so the choice and the first add
        // button act on the same page.
        W->pcWeaponSelect->SetActivePageIndex(0);
        Choose(W->cbWeapon, entry);
        W->btnAddWeapon[0]->click();
        QApplication::processEvents();
    }

    template <typename T>
    T* WeaponRow(const char* prefix, int tag) const
    {
        // The weapon row's control is found by its name prefix and the row tag; the cast gives
        // null if that control is not of type T.
        return qobject_cast<T*>(W->WeaponRows.Find(QLatin1String(prefix), tag));
    }

    TfrmMain* W = nullptr;
};

TEST_F(ComponentArmorRowsTest, EveryKindOfEditLeavesTheRowsThatARebuildGives)
{
    // The component-armor tab is made current so its rows are laid out on screen while the edits
    // run.
    W->pcArmor->setCurrentWidget(W->tsCA);
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    AddWeapon(QStringLiteral("Autocannon (AC)"));
    AddWeapon(QStringLiteral("Light Rocket (LtR)"));
    QApplication::processEvents();
    // Three weapons give four rows; the edits below use the front row as the driver's and the back
    // row as the weapon added last.
    ASSERT_EQ(W->CARows.size(), 4u) << Rows().join(QLatin1Char('\n')).toStdString();

    // Each edit with the control it is made with, which has the focus.
    const struct {
        // Edit names the step in the trace; Make performs it and returns the control expected to
        // hold the focus afterwards.
        const char* Edit;
        std::function<QWidget*()> Make;
    } edits[] = {
        {"armor", [this] { W->edArmorFront->stepBy(3); return W->edArmorFront; }},
        {"part", [this] { Choose(W->cbChassis, W->cbChassis->itemText(W->cbChassis->count() - 1)); return W->cbChassis; }},
        {"engine",
         [this] {
             Choose(W->cbCEngine, W->cbCEngine->itemText(W->cbCEngine->count() - 1));
             return W->cbCEngine;
         }},
        {"seat taken", [this] { W->cbGunnerSeat->setChecked(true); return W->cbGunnerSeat; }},
        {"weapon added",
         [this] {
             AddWeapon(QStringLiteral("Recoilless Rifle (RR)"));
             return W->btnAddWeapon[0];
         }},
        {"weapon moved",
         [this] {
             // The weapon row with tag 1 is moved to the last position its combo box offers.
             auto* where = WeaponRow<QComboBox>("cbWeaponPosition", 1);
             Choose(where, where->itemText(where->count() - 1));
             return where;
         }},
        {"component armor of a weapon set by its own row",
         [this] {
             // The back row belongs to the weapon added last; its spin box is focused first, so
             // the change comes from inside the row the recalculation touches.
             auto* spin = qobject_cast<QSpinBox*>(W->CARows.back().Spin);
             spin->setFocus();
             spin->setValue(7);
             return spin;
         }},
        {"first weapon deleted",
         [this] {
             // After the delete button's click the focus is checked on the front-armor edit, not
             // on the button of the removed row.
             auto* remove = WeaponRow<QToolButton>("cbWeaponDelete", 0);
             remove->click();
             return W->edArmorFront;
         }},
        {"seat given up", [this] { W->cbGunnerSeat->setChecked(false); return W->cbGunnerSeat; }},
        {"component armor of the driver set by its own row",
         [this] {
             auto* box = W->CARows.front().Box;
             box->setFocus();
             box->setChecked(true);
             return box;
         }},
        {"last weapon deleted",
         [this] {
             // The last row's tag is the weapon count minus one, read at the click, since earlier
             // steps have added and deleted weapons.
             WeaponRow<QToolButton>("cbWeaponDelete", W->Vehicle().WeaponCount() - 1)->click();
             return W->edArmorFront;
         }},
        {"a sample opened", [this] {
             EXPECT_EQ(W->FileLoad(Path(QStringLiteral("Designs/Thunderwagon.vx")), false), TfrmMain::TFileLoad::Opened);
             return W->edArmorFront;
         }},
    };
    // The edits run in this order and each builds on the design the ones before left, so the tags
    // and rows they reach depend on that order.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.Edit);
        // Each edit starts with the focus on the front-armor edit, a control outside the rows.
        W->edArmorFront->setFocus();
        // A QPointer turns null if the edit deletes the control, which the check below reports.
        const QPointer<QWidget> edited = e.Make();
        edited->setFocus();
        QApplication::processEvents();
        const QStringList kept = Rows();
        // The control being edited keeps the focus, also in its own row.
        EXPECT_FALSE(edited.isNull());
        EXPECT_EQ(QApplication::focusWidget(), edited.data());
        // Each label as large as its caption, also where another row's
        // label of the same caption gave the size.
        for (const TCARow& row : W->CARows)
            EXPECT_EQ(row.Label->size(), row.Label->sizeHint()) << row.Label->text().toStdString();
        // RebuiltRows releases and rebuilds every row, so each following edit starts from freshly
        // built rows rather than from those the previous edit kept.
        EXPECT_EQ(kept, RebuiltRows());
    }
}

// Opening a sample releases the many rows of the design before: the weapon
// and component-armor rows are those that opening it at once gives.
TEST_F(ComponentArmorRowsTest, ASampleOpenedAfterManyWeaponsShowsTheRowsOfAFreshOpen)
{
    W->pcArmor->setCurrentWidget(W->tsCA);
    const QString sample = Path(QStringLiteral("Designs/Thunderwagon.vx"));
    ASSERT_EQ(W->FileLoad(sample, false), TfrmMain::TFileLoad::Opened);
    QApplication::processEvents();
    // The hidden placement message keeps the width it last showed with,
    // which the box fits again when it shows.
    const auto shownRows = [this] {
        // Weapon rows and component-armor rows are compared together, leaving out the controls
        // reported hidden, " shown 0 ".
        QStringList rows = Rows(W->scrInstalledWeapons) + Rows();
        rows.removeIf([](const QString& row) { return row.contains(QLatin1String(" shown 0 ")); });
        return rows.join(QLatin1Char('\n')).toStdString();
    };
    const std::string fresh = shownRows();

    // A copy of the open design with its first weapon added 300 more times is saved and opened,
    // giving over 300 rows for the sample to replace.
    TVehicle many = W->Vehicle();
    const TWeaponType weapon = many.Weapons.Items.first();
    for (int i = 0; i < 300; ++i) {
        int index = 0;
        many.AddWeapon(weapon, index);
    }
    const QString manyFile = Path(QStringLiteral("Many.vx"));
    ASSERT_TRUE(many.Save(manyFile));
    ASSERT_EQ(W->FileLoad(manyFile, false), TfrmMain::TFileLoad::Opened);
    QApplication::processEvents();
    ASSERT_GT(W->CARows.size(), 300u);
    for (const TCARow& row : W->CARows)
        EXPECT_EQ(row.Label->size(), row.Label->sizeHint()) << row.Label->text().toStdString();

    // The focus sits on the front-armor edit before the sample opens again and must still be there
    // once the many rows are gone.
    W->edArmorFront->setFocus();
    ASSERT_EQ(W->FileLoad(sample, false), TfrmMain::TFileLoad::Opened);
    QApplication::processEvents();
    EXPECT_EQ(shownRows(), fresh);
    EXPECT_EQ(QApplication::focusWidget(), W->edArmorFront);
}

TEST_F(ComponentArmorRowsTest, AnEditThatChangesNoRowKeepsEveryControl)
{
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    // QPointers record each row control, so a deletion during the edit shows as null instead of a
    // dangling pointer.
    QList<QPointer<QWidget>> before;
    for (QWidget* control : W->scrCA->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        before << control;
    // One step of front armor changes no row, so every control must survive and their count stay
    // the same.
    W->edArmorFront->stepBy(1);
    QApplication::processEvents();
    for (const QPointer<QWidget>& control : before)
        EXPECT_FALSE(control.isNull());
    EXPECT_EQ(W->scrCA->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), before.size());
}

} // namespace
