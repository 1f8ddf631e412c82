/*
 * Tests that each part handler of the main window writes the chosen record or option into the
 * window's design and refreshes the cost, weight, speed, year and tire labels. The expected values
 * come from the model, computed on a copy of the design. Beyond the plain writes, the tests check
 * the cross-rules the handlers enforce: wheel counts forced by body and chassis, and tire options
 * locked by Plasticore. They also cover the supercharger's engine limit, checkbox sets that untick
 * each other, armor carried from left to right within the spin's range, and one-line text fields.
 * The last tests tick every box and every hand-weapon entry and ask the model's clash table for
 * leftovers.
 */
#include "DesignerWindow.h"
#include "ModalAnswers.h"

#include "model/DesignChoices.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Vehicle.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>

namespace {

class PartHandlersTest : public DesignerWindowTest
{
protected:
    // Each test starts from a freshly started window, held in W; tests that must change data files
    // first, such as the ChoiceListTest one, start their own window instead.
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        W = &Start();
    }

    // The cost the model gives the window's design, computed on a copy.
    int ModelCost() const
    {
        // GetCost takes a non-const object and a list to fill, so the call is made on a copy and
        // cannot alter the design the window holds.
        TVehicle copy = W->Vehicle();
        QStringList list;
        return copy.GetCost(list);
    }

    static bool IsWarning(const QLabel* label)
    {
        // A warning label is both bold and drawn in plain red; bold alone is not enough, since the
        // cost value stays bold when the warning is lifted.
        return label->font().bold() && label->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }

    TfrmMain* W = nullptr;
};

TEST_F(PartHandlersTest, EveryPartChoiceTakesTheRecordOfThatNameAndRecalculates)
{
    // The cost text before the change proves the label moved, and the later compare proves it
    // moved to the model's figure, formatted as "$ " and the number.
    const QString before = W->lblCostVal->text();
    Choose(W->cbBodyType, QStringLiteral("Van"));
    EXPECT_EQ(W->Vehicle().Body.Name, QStringLiteral("Van"));
    EXPECT_NE(W->lblCostVal->text(), before);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));

    Choose(W->cbChassis, QStringLiteral("Heavy"));
    // The last record of each lookup table is chosen by its name, so the test holds whatever that
    // table's final entry is called.
    Choose(W->cbSuspension, SuspensionTypes.Items.last().Name);
    Choose(W->cbGEngine, QStringLiteral("300 cid"));
    Choose(W->cbGasTank, GasTankTypes.Items.last().Name);
    Choose(W->cbTireFront, QStringLiteral("Solid"));
    Choose(W->cbTireRear, QStringLiteral("Heavy-Duty"));
    const TVehicle& V = W->Vehicle();
    EXPECT_EQ(V.Chassis.Name, QStringLiteral("Heavy"));
    EXPECT_EQ(V.Suspension.Name, SuspensionTypes.Items.last().Name);
    EXPECT_EQ(V.GasEngine.Name, QStringLiteral("300 cid"));
    EXPECT_EQ(V.GasTank.Name, GasTankTypes.Items.last().Name);
    EXPECT_EQ(V.TiresFront.Name, QStringLiteral("Solid"));
    EXPECT_EQ(V.TiresRear.Name, QStringLiteral("Heavy-Duty"));
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
    // Weight, speed and year are computed on a copy for the same reason as ModelCost; the weights
    // list filled by GetWeight is then passed on to GetYear.
    TVehicle copy = V;
    QStringList weights;
    const int weight = copy.GetWeight(weights);
    EXPECT_EQ(W->lblWeightVal->text(), QStringLiteral("%1/%2").arg(weight).arg(copy.MaxWeight));
    EXPECT_EQ(W->lblMaxSpeedVal->text(), QString::number(copy.GetTopSpeed()));
    EXPECT_EQ(W->lblVehicleYearVal->text(), QString::number(copy.GetYear(weights)));
    EXPECT_EQ(W->lblTiresFrontDP->text(), QStringLiteral("%1 DP").arg(V.GetTireDP(V.TiresFront)));
    QStringList list;
    EXPECT_EQ(W->lblTiresRearCost->text(), QStringLiteral("$ %1").arg(V.GetTireCost(V.TiresRear, list, false)));
}

TEST_F(PartHandlersTest, OptionsReachTheDesignAndItsCost)
{
    Choose(W->cbGEngine, QStringLiteral("300 cid"));
    const QString plain = W->lblCostVal->text();
    // The engine is switched to 300 cid first so the turbocharger box applies to a known engine
    // before it is ticked.
    W->cbTurboCharger->click();
    EXPECT_TRUE(W->Vehicle().GasEngine.TC);
    EXPECT_NE(W->lblCostVal->text(), plain);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
    // A change of engine keeps the options the boxes show.
    Choose(W->cbGEngine, QStringLiteral("400 cid"));
    EXPECT_TRUE(W->Vehicle().GasEngine.TC);
}

TEST_F(PartHandlersTest, ACostAboveTheDivisionTurnsRedAndBoldAndBack)
{
    // Division 1 with the division in use makes the cost label compare against the division limit
    // on each recalculation.
    Div = 1;
    DivUse = true;
    Choose(W->cbBodyType, QStringLiteral("Van"));
    // The light chassis takes a fifth off the van's price: a cost of exactly
    // the division, which is within it.
    Choose(W->cbChassis, QStringLiteral("Light"));
    // A van on the light chassis costs exactly 1000, the boundary, and is asserted so that the
    // unwarned state is really tested at the edge.
    ASSERT_EQ(ModelCost(), 1000);
    EXPECT_FALSE(IsWarning(W->lblCostVal));
    // Streamlining adds cost, pushing the total past the boundary, so both the caption and the
    // value turn to the warning style and the title gains the division.
    W->chkStreamlining->click();
    ASSERT_GT(ModelCost(), 1000);
    EXPECT_TRUE(IsWarning(W->lblCost));
    EXPECT_TRUE(IsWarning(W->lblCostVal));
    EXPECT_TRUE(W->windowTitle().endsWith(QStringLiteral(" (Div 1)"))) << W->windowTitle().toStdString();

    // Turning the division off takes effect only on the next recalculation, which
    // ClickRecalcVehicle forces.
    DivUse = false;
    W->ClickRecalcVehicle();
    EXPECT_FALSE(IsWarning(W->lblCost));
    EXPECT_FALSE(W->lblCost->font().bold());
    EXPECT_FALSE(IsWarning(W->lblCostVal));
    EXPECT_TRUE(W->lblCostVal->font().bold());
    QStringList list;
    // With no division in use the title ends with the design's year and a space, with no division
    // suffix.
    EXPECT_EQ(W->windowTitle(), QStringLiteral("Rigsmith 0.6.2\u00DF for %1 ").arg(W->Vehicle().GetYear(list)));
}

TEST_F(PartHandlersTest, SixWheelsFollowTheBody)
{
    Choose(W->cbBodyType, QStringLiteral("Pickup"));
    EXPECT_TRUE(W->rb63Wheels->isEnabled());
    W->rb63Wheels->click();
    EXPECT_EQ(W->Vehicle().Axis, wl6Wheels3Axis);

    // Subcompact disables both six-wheel radios, so the chosen 6-wheel 3-axis layout falls back to
    // four wheels in both the radios and the design.
    Choose(W->cbBodyType, QStringLiteral("Subcompact"));
    EXPECT_FALSE(W->rb62Wheels->isEnabled());
    EXPECT_FALSE(W->rb63Wheels->isEnabled());
    EXPECT_TRUE(W->rb4Wheels->isChecked());
    EXPECT_EQ(W->Vehicle().Axis, wl4Wheels);
}

TEST_F(PartHandlersTest, ABodyThatForcesSixWheelsOnASixWheelChassisTakesThemEitherWay)
{
    // A heavy chassis with a van body forces six wheels on two axles and locks out four.
    Choose(W->cbChassis, QStringLiteral("Heavy"));
    Choose(W->cbBodyType, QStringLiteral("Van"));
    EXPECT_FALSE(W->rb4Wheels->isEnabled());
    EXPECT_TRUE(W->rb62Wheels->isChecked());
    EXPECT_EQ(W->Vehicle().Axis, wl6Wheels2Axis);

    // Back to a chassis without six wheels: four wheels may be chosen again.
    Choose(W->cbChassis, QStringLiteral("Light"));
    EXPECT_TRUE(W->rb4Wheels->isEnabled());

    // And the chassis change alone forces them as well.
    W->rb4Wheels->click();
    // Four wheels are ticked on the light chassis, then the extra-heavy chassis alone must force 6
    // wheels on 2 axles again.
    Choose(W->cbChassis, QStringLiteral("Extra Heavy"));
    EXPECT_FALSE(W->rb4Wheels->isEnabled());
    EXPECT_TRUE(W->rb62Wheels->isChecked());
    EXPECT_EQ(W->Vehicle().Axis, wl6Wheels2Axis);
}

// Plasticore tires take no tire option but fireproofing: a chosen off-road
// option is cleared from the radios and the design, neither held nor paid
// for, and the player is told once.
TEST_F(PartHandlersTest, PlasticoreLocksTheTireOptionsAndClearsOffRoad)
{
    TModalAnswers answers;
    // Radial and steelbelt are set on the front tires first, so the switch to Plasticore has
    // options to clear.
    W->rbTiresFrontRadial->click();
    W->chkTiresFrontSteelbelt->click();
    ASSERT_TRUE(W->Vehicle().TiresFront.Radial);
    Choose(W->cbTireFront, QStringLiteral("Plasticore"));
    EXPECT_TRUE(W->rbTiresFrontNone->isChecked());
    EXPECT_FALSE(W->rbTiresFrontRadial->isEnabled());
    EXPECT_FALSE(W->chkTiresFrontSteelbelt->isChecked());
    EXPECT_FALSE(W->Vehicle().TiresFront.Radial);
    EXPECT_FALSE(W->Vehicle().TiresFront.Steelbelt);

    // Clearing radial and steelbelt on the front raises no message; only the cleared off-road
    // option is reported.
    EXPECT_EQ(answers.Messages, QStringList());

    W->rbTiresRearOffRoad->click();
    Choose(W->cbTireRear, QStringLiteral("Plasticore"));
    EXPECT_TRUE(W->rbTiresRearNone->isChecked());
    EXPECT_FALSE(W->rbTiresRearOffRoad->isChecked());
    EXPECT_FALSE(W->rbTiresRearOffRoad->isEnabled());
    EXPECT_FALSE(W->Vehicle().TiresRear.OffRoad);
    // The rear cost label must equal the cost of the bare Plasticore record, which shows no
    // off-road surcharge is still paid.
    TTireType plain;
    ASSERT_TRUE(FindTireType(QStringLiteral("Plasticore"), plain));
    QStringList list;
    EXPECT_EQ(W->lblTiresRearCost->text(),
              QStringLiteral("$ %1").arg(W->Vehicle().GetTireCost(plain, list, false)));
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
    EXPECT_EQ(answers.Messages,
              QStringList{"Plasticore tires cannot be off-road: the off-road option of the rear tires was cleared."});

    Choose(W->cbTireFront, QStringLiteral("Standard"));
    EXPECT_TRUE(W->rbTiresFrontRadial->isEnabled());
    EXPECT_TRUE(W->chkTiresFrontSteelbelt->isEnabled());
}

TEST_F(PartHandlersTest, OnlyLargeGasEnginesTakeASupercharger)
{
    Choose(W->cbGEngine, QStringLiteral("400 cid"));
    // The asserts pin the two engines on either side of the limit: 400 cid has number 5 or more
    // and takes the supercharger, 100 cid has number 4 and does not.
    ASSERT_GE(W->Vehicle().GasEngine.Nr, 5);
    ASSERT_TRUE(W->cbSupercharger->isEnabled());
    W->cbSupercharger->click();
    EXPECT_TRUE(W->Vehicle().GasEngine.SC);

    Choose(W->cbGEngine, QStringLiteral("100 cid"));
    ASSERT_EQ(W->Vehicle().GasEngine.Nr, 4);
    EXPECT_FALSE(W->cbSupercharger->isEnabled());
    // The box keeps its tick while disabled, yet the design drops the supercharger.
    EXPECT_TRUE(W->cbSupercharger->isChecked());
    EXPECT_FALSE(W->Vehicle().GasEngine.SC);
}

TEST_F(PartHandlersTest, OptionsThatExcludeEachOther)
{
    struct Case {
        QCheckBox* Box;
        std::vector<QCheckBox*> Partners;
    };
    const std::vector<Case> cases = {
        {W->cbCarburetor, {W->cbMultibarrelCarburetor}},
        {W->cbVPTurboCharger, {W->cbTurboCharger}},
        {W->cbDriverImprovedBodyArmor, {W->cbDriverBodyArmor, W->cbDriverImpactArmor}},
        {W->cbGunnerImpactArmor, {W->cbGunnerBodyArmor, W->cbGunnerImprovedBodyArmor}},
        {W->cbDriverITC, {W->cbDriverTC}},
        {W->cbGunnerTC, {W->cbGunnerITC}},
    };
    // Partners are ticked with setChecked, then a click on the box must untick them; a second
    // click unticks the box and must not bring the partners back.
    for (const Case& c : cases) {
        for (QCheckBox* partner : c.Partners)
            partner->setChecked(true);
        c.Box->click();
        EXPECT_TRUE(c.Box->isChecked()) << c.Box->objectName().toStdString();
        for (QCheckBox* partner : c.Partners)
            EXPECT_FALSE(partner->isChecked()) << partner->objectName().toStdString();
        c.Box->click();
        for (QCheckBox* partner : c.Partners)
            EXPECT_FALSE(partner->isChecked()) << partner->objectName().toStdString();
    }
    // The improved body armor box was clicked twice in the loop and is now unticked, so this click
    // ticks it and the design holds only the improved armor.
    W->cbDriverImprovedBodyArmor->click();
    EXPECT_TRUE(W->Vehicle().Crew[0].ImprovedBodyArmor);
    EXPECT_FALSE(W->Vehicle().Crew[0].BodyArmor);
}

TEST_F(PartHandlersTest, LeftArmorCarriesOverToTheRightWithinItsRange)
{
    // Left and right start equal, so each left change moves the right by the same step: 0 to 3,
    // then 3 to 5.
    W->edArmorLeft->setValue(3);
    EXPECT_EQ(W->edArmorRight->value(), 3);
    W->edArmorLeft->setValue(5);
    EXPECT_EQ(W->edArmorRight->value(), 5);
    // A change on the right is not carried back to the left.
    W->edArmorRight->setValue(1);
    EXPECT_EQ(W->edArmorLeft->value(), 5);
    EXPECT_EQ(W->Vehicle().Armor.Left, 5);
    EXPECT_EQ(W->Vehicle().Armor.Right, 1);

    // The left moves from its last value 5 to 10, a step of +5, which would take the right from 98
    // to 103; the spin's range holds it at 99, and LastArmorLeft records 10.
    W->edArmorRight->setValue(98);
    W->edArmorLeft->setValue(10);
    EXPECT_EQ(W->edArmorRight->value(), 99);
    EXPECT_EQ(LastArmorLeft, 10);

    // Metal armor carries over from left to right in the same way.
    W->edArmorMLeft->setValue(4);
    EXPECT_EQ(W->edArmorMRight->value(), 4);
    EXPECT_EQ(W->Vehicle().Armor.RightM, 4);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
}

TEST_F(PartHandlersTest, PodArmorIsHeldAtTen)
{
    // The pod armor spin is limited to 10, so 25 is clipped before the design receives it.
    W->edArmorEWP->setValue(25);
    EXPECT_EQ(W->edArmorEWP->value(), 10);
    EXPECT_EQ(W->Vehicle().Armor.EWP, 10);
}

TEST_F(PartHandlersTest, ClearButtonsEmptyTheirSides)
{
    W->edArmorFront->setValue(7);
    W->edArmorEWP->setValue(4);
    W->edArmorMTop->setValue(3);
    // The plastic button empties front and pod armor but leaves metal top armor, which only the
    // metal button clears.
    W->btnRemovePlasticArmor->click();
    EXPECT_EQ(W->Vehicle().Armor.Front, 0);
    EXPECT_EQ(W->Vehicle().Armor.EWP, 0);
    EXPECT_EQ(W->Vehicle().Armor.TopM, 3);
    W->btnRemoveMetalArmor->click();
    EXPECT_EQ(W->Vehicle().Armor.TopM, 0);
}

TEST_F(PartHandlersTest, TheBlankHandWeaponIsNoHandWeapon)
{
    ASSERT_GT(W->cbDriverHandgun->count(), 1);
    // A real hand weapon is chosen first, so the blank entry must replace a name rather than leave
    // an empty one.
    Choose(W->cbDriverHandgun, HandGunTypes.Items[0].Name);
    EXPECT_EQ(W->Vehicle().Crew[0].HandGun, HandGunTypes.Items[0].Name);
    Choose(W->cbDriverHandgun, QStringLiteral(" "));
    EXPECT_EQ(W->Vehicle().Crew[0].HandGun, QString());
    // The blank entry clears the weapon both in the design and in CrewBuffer.
    EXPECT_EQ(CrewBuffer[0].HandGun, QString());
}

TEST_F(PartHandlersTest, TheGunnerSeatAndEquipmentReachTheCrew)
{
    W->cbGunnerSeat->click();
    W->cbGunnerGasMask->click();
    EXPECT_TRUE(W->Vehicle().Crew[1].Seat);
    EXPECT_TRUE(W->Vehicle().Crew[1].GasMask);
    // The driver's seat is checked as still set after the gunner's boxes change.
    EXPECT_TRUE(W->Vehicle().Crew[0].Seat);
}

TEST_F(PartHandlersTest, TheTextEditsWriteNameAuthorAndDescription)
{
    // The edits show the start design's texts, as after New.
    EXPECT_EQ(W->edTextName->text(), W->Vehicle().Name);
    EXPECT_EQ(W->edTextAuthor->text(), W->Vehicle().Author);
    W->edTextName->selectAll();
    QTest::keyClicks(W->edTextName, QStringLiteral("Hornet"));
    W->edTextAuthor->setText(QStringLiteral("Ann"));
    EXPECT_EQ(W->Vehicle().Name, QStringLiteral("Hornet"));
    EXPECT_EQ(W->Vehicle().Author, QStringLiteral("Ann"));
}

TEST_F(PartHandlersTest, TheDescriptionStaysOnOneLine)
{
    EXPECT_EQ(W->edTextDescription->toPlainText(), W->Vehicle().Comment);
    W->edTextDescription->selectAll();
    QTest::keyClicks(W->edTextDescription, QStringLiteral("fast"));
    // Return writes no line break, so "fast" and " car" join into "fast car".
    QTest::keyClick(W->edTextDescription, Qt::Key_Return);
    QTest::keyClicks(W->edTextDescription, QStringLiteral(" car"));
    EXPECT_EQ(W->Vehicle().Comment, QStringLiteral("fast car"));

    // "\r\n" and "\n" each become one space on paste, giving " for the road" after "fast car".
    QApplication::clipboard()->setText(QStringLiteral("\r\nfor\nthe road"));
    W->edTextDescription->paste();
    EXPECT_EQ(W->Vehicle().Comment, QStringLiteral("fast car for the road"));
}

TEST_F(PartHandlersTest, LeftArmorCarriedBelowZeroStopsAtZeroAndMetalKeepsItsOwnLastValue)
{
    // Left 5 and right 2, then left to 0: a step of −5 would take the right to −3, and the spin
    // stops it at 0.
    W->edArmorLeft->setValue(5);
    W->edArmorRight->setValue(2);
    W->edArmorLeft->setValue(0);
    EXPECT_EQ(W->edArmorRight->value(), 0);
    EXPECT_EQ(LastArmorLeft, 0);
    // The plastic side's history does not move the metal side.
    W->edArmorMLeft->setValue(2);
    EXPECT_EQ(W->edArmorMRight->value(), 2);
    EXPECT_EQ(LastMetalArmorLeft, 2);
    EXPECT_EQ(W->edArmorRight->value(), 0);
}

TEST_F(PartHandlersTest, SpinsAndBoxesWriteTheirFields)
{
    W->edN2O->setValue(2);
    W->edGasTankSize->setValue(14);
    W->edTireFWheelguard->setValue(3);
    W->edTireRWheelHub->setValue(4);
    W->chkRollcage->click();
    W->chkCAFrame->click();
    W->chkArmorSloped->click();
    W->chkArmorFP->click();
    W->rbTiresRearSlicks->click();
    W->chkTiresRearFireProof->click();
    const TVehicle& V = W->Vehicle();
    EXPECT_EQ(V.GasEngine.NO, 2);
    EXPECT_EQ(V.TankSize, 14);
    EXPECT_EQ(V.GuardsFront, 3);
    EXPECT_EQ(V.HubsRear, 4);
    EXPECT_TRUE(V.Rollcage);
    EXPECT_TRUE(V.CAFrame);
    EXPECT_TRUE(V.Sloped);
    EXPECT_TRUE(V.Armor.FP);
    EXPECT_TRUE(V.TiresRear.Racing);
    EXPECT_FALSE(V.TiresRear.Radial);
    EXPECT_TRUE(V.TiresRear.Fireproof);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
}

using ChoiceListTest = DesignerWindowTest;

// A list that leaves records out: the entry's name, not its position, picks
// the record.
TEST_F(ChoiceListTest, AListWithoutTheOversizeBodiesChoosesTheBodyByItsName)
{
    // The data file is edited before the window starts: the first "Oversize=0", 10 characters
    // long, becomes "Oversize=1", so that body is left out of the list.
    QFile bodies(Path(QStringLiteral("Data/BodyTypes.txt")));
    ASSERT_TRUE(bodies.open(QIODevice::ReadOnly));
    QByteArray content = bodies.readAll();
    bodies.close();
    const qsizetype first = content.indexOf("Oversize=0");
    ASSERT_GE(first, 0);
    content.replace(first, 10, "Oversize=1");
    ASSERT_TRUE(bodies.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bodies.write(content);
    bodies.close();

    TfrmMain& window = Start();
    ASSERT_TRUE(BodyTypes.Items[0].Oversize);
    EXPECT_EQ(window.cbBodyType->findText(BodyTypes.Items[0].Name), -1);
    // With record 0 left out, record 2 sits at list position 1; choosing by position would pick
    // record 1, so the name check catches that mistake.
    Choose(window.cbBodyType, BodyTypes.Items[2].Name);
    EXPECT_EQ(window.cbBodyType->currentIndex(), 1);
    EXPECT_EQ(window.Vehicle().Body.Name, BodyTypes.Items[2].Name);
}

} // namespace

// Whatever boxes of the window the player ticks, in whichever order, the
// design holds no choices that the model's table excludes: a box of a set
// unticks the others of its set.
TEST_F(PartHandlersTest, TickingEveryBoxLeavesNoChoicesTheTableExcludes)
{
    TModalAnswers answers;
    Choose(W->cbGEngine, QStringLiteral("300 cid"));
    QList<QCheckBox*> boxes;
    // Only boxes enabled after the 300 cid engine is chosen are collected; more than 20 are
    // required for the test to mean anything.
    for (QCheckBox* box : W->findChildren<QCheckBox*>())
        if (box->isEnabled())
            boxes << box;
    ASSERT_GT(boxes.size(), 20);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        for (QCheckBox* box : boxes)
            box->setChecked(false);
        QList<QCheckBox*> order = boxes;
        if (reversed)
            std::reverse(order.begin(), order.end());
        // Each box is rechecked for being enabled before it is ticked, since an earlier tick can
        // disable it.
        for (QCheckBox* box : order)
            if (box->isEnabled())
                box->setChecked(true);
        QStringList held;
        // Every clash the model's table finds in the design is collected as text; the list must
        // stay empty.
        ForEachChoiceClash(W->Vehicle(), [&held](TChoiceClash& c) { held << c.Text(); });
        EXPECT_EQ(held, QStringList());
        // The last ticked of each set stands.
        EXPECT_TRUE(W->Vehicle().GasEngine.C != W->Vehicle().GasEngine.MC);
        EXPECT_TRUE(W->Vehicle().Crew[0].TC != W->Vehicle().Crew[0].ITC);
    }
}

// Both seats' hand-weapon lists offer no hand weapon but those the model
// says a seat may hold, after the blank entry of none; each chosen leaves
// the design without a set of the table.
TEST_F(PartHandlersTest, TheHandWeaponListsOfferWhatTheModelAllows)
{
    // The gunner seat is ticked first, before the gunner's list is read and each of its entries
    // chosen.
    W->cbGunnerSeat->click();
    for (QComboBox* list : {W->cbDriverHandgun, W->cbGunnerHandgun}) {
        SCOPED_TRACE(list->objectName().toStdString());
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        // Each list must be the blank entry " " followed by exactly the offered hand weapons, in
        // the model's order.
        EXPECT_EQ(entries, QStringList{QStringLiteral(" ")} + OfferedHandGuns());
        for (const QString& entry : entries) {
            Choose(list, entry);
            ForEachChoiceClash(W->Vehicle(), [](TChoiceClash& c) { ADD_FAILURE() << c.Text().toStdString(); });
        }
    }
    // The loop ends on the gunner list's last entry, so the gunner holds the last offered hand
    // weapon.
    EXPECT_EQ(W->Vehicle().Crew[1].HandGun, OfferedHandGuns().last());
}
