#include "DesignerWindow.h"
#include "common/ControlInput.h"

#include "designer/RowScrollBox.h"
#include "model/Global.h"
#include "model/Vehicle.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Every list and spin among the rows of the three row boxes, with a design
// of every kind of weapon, enough of them that every box scrolls.
class RowWheelTest : public DesignerWindowTest
{
protected:
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        W = &Start();
        QSet<int> classes;
        for (const TWeaponType& rule : WeaponTypes.Items) {
            if (!classes.contains(rule.Class)) {
                classes.insert(rule.Class);
                AddWeapon(rule);
            }
        }
        while (W->Vehicle().WeaponCount() < 24)
            AddWeapon(WeaponTypes.Items.first());
        W->LoadGUI();
        W->show();
        W->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(W));
        QApplication::processEvents();
    }

    void AddWeapon(TWeaponType weapon)
    {
        weapon.Location = locFront;
        int index = 0;
        W->Vehicle().AddWeapon(weapon, index);
    }

    struct TRowBox {
        TRowScrollBox* Box;
        TPageControl* Pages;

        // The box's page comes to the front.
        void Show() const
        {
            QWidget* page = Box;
            while (page && Pages->indexOf(page) < 0)
                page = page->parentWidget();
            Pages->setCurrentWidget(page);
            QApplication::processEvents();
        }
    };

    QList<TRowBox> RowBoxes() const
    {
        return {{W->scrInstalledWeapons, W->pcInstalled}, {W->scrInstalledEquipment, W->pcInstalled},
                {W->scrCA, W->pcArmor}};
    }

    // The names of the box's controls that the wheel would step.
    static QStringList SteppedControls(const TRowScrollBox* box)
    {
        QStringList names;
        for (QWidget* control : box->widget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isHidden() && (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control)))
                names << control->objectName();
        }
        return names;
    }

    // Turns the wheel over the control's centre, which the window shows
    // there. The wheel reaches the control itself: the text part of a spin
    // passes it on.
    void TurnWheelOver(QWidget* control, int notches)
    {
        const QPoint centre = control->rect().center();
        QWidget* under = W->childAt(control->mapTo(W, centre));
        ASSERT_TRUE(under == control || control->isAncestorOf(under)) << control->objectName().toStdString();
        TurnWheel(control, notches);
    }

    int Cost() const
    {
        TVehicle copy = W->Vehicle();
        QStringList list;
        return copy.GetCost(list);
    }

    TfrmMain* W = nullptr;
};

TEST_F(RowWheelTest, TheWheelOverAnUnfocusedRowControlScrollsItsBoxAndChangesNothing)
{
    for (const TRowBox& row : RowBoxes()) {
        row.Show();
        QScrollBar* scroll = row.Box->verticalScrollBar();
        ASSERT_GT(scroll->maximum(), 0) << row.Box->objectName().toStdString();
        const QStringList names = SteppedControls(row.Box);
        ASSERT_FALSE(names.isEmpty()) << row.Box->objectName().toStdString();
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            auto* control = row.Box->widget()->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr);
            W->setFocus();
            row.Box->ensureWidgetVisible(control, 0, 0);
            QApplication::processEvents();
            const int scrolled = scroll->value();
            const QString shown = Shown(control);
            const int cost = Cost();
            // Down the box, or up where it has scrolled to its end.
            TurnWheelOver(control, scrolled < scroll->maximum() ? -1 : 1);
            EXPECT_EQ(Shown(control), shown);
            EXPECT_EQ(Cost(), cost);
            EXPECT_NE(scroll->value(), scrolled);
            EXPECT_FALSE(control->hasFocus());
        }
    }
}

TEST_F(RowWheelTest, TheWheelStepsARowControlThatHasTheFocus)
{
    for (const TRowBox& row : RowBoxes()) {
        row.Show();
        for (const QString& name : SteppedControls(row.Box)) {
            SCOPED_TRACE(name.toStdString());
            auto* control = row.Box->widget()->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr);
            const int notches = NotchesToStep(control);
            if (notches == 0)
                continue;
            row.Box->ensureWidgetVisible(control, 0, 0);
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            ASSERT_TRUE(control->hasFocus());
            const int scrolled = row.Box->verticalScrollBar()->value();
            const QString shown = Shown(control);
            TurnWheelOver(control, notches);
            EXPECT_NE(Shown(control), shown);
            EXPECT_EQ(row.Box->verticalScrollBar()->value(), scrolled);
        }
    }
}

// However a list comes into a box (built inside it, or polished elsewhere
// and then put in), the wheel over it scrolls the box until it has the focus.
TEST(RowScrollBoxWheelTest, EveryListPutInTheBoxTakesTheWheelOnlyWithTheFocus)
{
    TRowScrollBox box;
    box.resize(200, 100);
    auto* builtInside = new QComboBox(box.widget());
    auto* polishedElsewhere = new QComboBox;
    polishedElsewhere->ensurePolished();
    polishedElsewhere->setParent(box.widget());
    for (QComboBox* list : {builtInside, polishedElsewhere}) {
        list->addItems({QStringLiteral("first"), QStringLiteral("second")});
        list->move(0, list == builtInside ? 0 : 400);
    }
    box.show();
    box.FitToRows();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (QComboBox* list : {builtInside, polishedElsewhere}) {
        SCOPED_TRACE(list == builtInside ? "built inside" : "polished elsewhere");
        box.ensureWidgetVisible(list, 0, 0);
        const int scrolled = box.verticalScrollBar()->value();
        // Down from the top list, up from the bottom one; the entries the
        // other way round.
        const int notch = list == builtInside ? -120 : 120;
        list->setCurrentIndex(list == builtInside ? 0 : 1);
        // The window gives its first control the focus when it shows.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        const auto turn = [list, notch] {
            const QPoint centre = list->rect().center();
            QWheelEvent wheel(centre, list->mapToGlobal(centre), QPoint(), QPoint(0, notch), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list, &wheel);
        };
        turn();
        EXPECT_EQ(list->currentIndex(), list == builtInside ? 0 : 1);
        EXPECT_NE(box.verticalScrollBar()->value(), scrolled);
        list->setFocus(Qt::TabFocusReason);
        turn();
        EXPECT_EQ(list->currentIndex(), list == builtInside ? 1 : 0);
    }
}

} // namespace

// Many released rows leave the box at once with the font they showed with (a
// list told of a new font builds its drop-down), out of every window; they
// are destroyed a slice at a time while the program waits, or with the box.
// A few rows are destroyed at once.
TEST(RowScrollBoxReleaseTest, ManyReleasedRowsLeaveAtOnceAndAreDestroyedWhileTheProgramWaitsOrWithTheBox)
{
    QWidget window;
    QFont font = window.font();
    font.setPointSize(font.pointSize() + 3);
    window.setFont(font);
    auto* box = new TRowScrollBox(&window);
    auto* kept = new QLabel(QStringLiteral("kept"), box->widget());
    const auto fill = [box](int count) {
        QList<QPointer<QWidget>> rows;
        for (int i = 0; i < count; ++i) {
            auto* list = new QComboBox(box->widget());
            list->addItems({QStringLiteral("front"), QStringLiteral("back")});
            list->move(0, 20 * i);
            list->show();
            rows << list;
        }
        return rows;
    };
    // The rows follow the window's font as it changes.
    font.setPointSize(font.pointSize() + 2);
    window.setFont(font);
    QList<QPointer<QWidget>> rows = fill(2000);
    ASSERT_EQ(rows.first()->font(), font);
    window.show();
    box->FitToRows();
    QApplication::processEvents();
    QWidget* released = box->widget();

    box->ReleaseRows({kept});
    EXPECT_NE(box->widget(), released);
    EXPECT_EQ(kept->parentWidget(), box->widget());
    EXPECT_FALSE(TRowScrollBox::IsReleasedRows(box->widget()));
    EXPECT_TRUE(TRowScrollBox::IsReleasedRows(released));
    EXPECT_EQ(released->parentWidget(), nullptr);
    EXPECT_FALSE(released->isVisible());
    for (const QPointer<QWidget>& row : rows) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->font(), font);
        EXPECT_FALSE(window.isAncestorOf(row));
    }
    int waits = 0;
    while (std::any_of(rows.begin(), rows.end(), [](const auto& row) { return !row.isNull(); }) && waits < 10000) {
        QApplication::processEvents();
        ++waits;
    }
    for (const QPointer<QWidget>& row : rows)
        EXPECT_FALSE(row);
    // Destroyed a slice at a time: two thousand lists take longer than one.
    EXPECT_GT(waits, 1);

    rows = fill(10);
    box->ReleaseRows({kept});
    for (const QPointer<QWidget>& row : rows)
        EXPECT_FALSE(row);

    rows = fill(2000);
    box->ReleaseRows({kept});
    ASSERT_TRUE(rows.first());
    delete box;
    for (const QPointer<QWidget>& row : rows)
        EXPECT_FALSE(row);
}
