/*
 * Tests of the designer window's weapon rows, starting from the weapon panel and its class lists.
 * They cover the row of controls each added weapon gets, how a row's choices go into its weapon
 * and the cost label, and deletion, where the clicked button is parked and later released by a
 * timer. They also cover location lists that turret, pods and rocket platform widen or narrow, and
 * the compact and normal layouts. Each test starts the window through StartWith, which keeps it in
 * W, and finds row controls through Row by name prefix and row number. The figures are checked
 * against a copy of the vehicle's own GetCost, and sample designs against their own saved bytes.
 */
#include "DesignerWindow.h"
#include "ModalAnswers.h"

#include "designer/ScreenFit.h"
#include "model/DesignChoices.h"
#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Vehicle.h"
#include "platform/widgets/WidgetUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// Fixture whose W is set only by StartWith, so every test calls StartWith before touching the
// window; a test that shuts down and starts again gets W pointed at the new window.
class WeaponRowsTest : public DesignerWindowTest
{
protected:
    // Writes the settings text before the window starts, so the window reads them on start; an
    // empty argument skips WriteSettings altogether.
    TfrmMain& StartWith(const QByteArray& settings = {})
    {
        if (!settings.isEmpty())
            WriteSettings(settings);
        W = &Start();
        return *W;
    }

    // Picks the weapon on the "All" tab and presses its add button.
    void AddWeapon(const QString& entry)
    {
        // The "All" tab is page 0 and its add button is btnAddWeapon[0]; making that page active
        // first matters because the active tab's list decides which weapon the panel and button
        // use.
        W->pcWeaponSelect->SetActivePageIndex(0);
        Choose(W->cbWeapon, entry);
        W->btnAddWeapon[0]->click();
    }

    // Looks the control up in the window's weapon rows by name prefix and row tag; a null result
    // is how the tests tell that a row lacks an option's control.
    QWidget* Row(const char* prefix, int tag) const
    {
        return W->WeaponRows.Find(QLatin1String(prefix), tag);
    }
    // Typed lookup through qobject_cast, so a control of another type also comes back null.
    template <typename T>
    T* Row(const char* prefix, int tag) const
    {
        return qobject_cast<T*>(Row(prefix, tag));
    }

    // Entry texts in list order, for comparing a whole combo box with an expected list at once.
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // Runs GetCost on a copy so the window's own vehicle is left out of the call; the list
    // argument only takes whatever GetCost adds to it and is dropped.
    int ModelCost() const
    {
        TVehicle copy = W->Vehicle();
        QStringList list;
        return copy.GetCost(list);
    }

    // The design as its file writes it.
    QByteArray Saved(TVehicle& vehicle, const QString& name)
    {
        // EXPECT rather than ASSERT here because gtest's ASSERT macros only work in functions
        // returning void, and this one returns the file's bytes.
        const QString path = Path(name);
        EXPECT_TRUE(vehicle.Save(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    TfrmMain* W = nullptr;
};

// Right after start the panel's labels follow cbWeapon; the cost label shows the weapon loaded
// with a full magazine.
TEST_F(WeaponRowsTest, ThePanelShowsTheWeaponOfTheActiveTabsList)
{
    StartWith();
    Choose(W->cbWeapon, QStringLiteral("Machine Gun (MG)"));
    EXPECT_EQ(W->lblWeaponToHit->text(), QStringLiteral("To Hit: 7"));
    EXPECT_EQ(W->lblWeaponDamage->text(), QStringLiteral("Damage: 1d6"));
    EXPECT_EQ(W->lblWeaponShots->text(), QStringLiteral("Shots: 20"));
    // Loaded: the weapon with a full magazine.
    EXPECT_EQ(W->lblWeaponCost->text(), QStringLiteral("Cost: $1500"));
    EXPECT_EQ(W->lblWeaponWeight->text(), QStringLiteral("Weight: 200"));
    EXPECT_EQ(W->lblWeaponSpace->text(), QStringLiteral("Space: 1"));
    EXPECT_EQ(W->lblWeaponDP->text(), QStringLiteral("DP: 3"));
    EXPECT_EQ(W->lblWeaponEffect->text(), QStringLiteral("Effect: -"));
    EXPECT_EQ(W->lblWeaponClass->text(), QStringLiteral("Small-Bore Projectile Weapons"));
    EXPECT_EQ(W->lblWeaponYear->text(), QStringLiteral("Available from: 2030"));
    EXPECT_EQ(W->edWeaponComment->toPlainText(), QStringLiteral("The classic: cheap, reliable, 20 shots."));
    // A head and three range fields of a fixed width each.
    EXPECT_EQ(W->lblWeaponSpaceEff->text(), QStringLiteral("Space;  0-1\": 117.60; 1-4\":  70.80; 4-8\":  50.40"));
    // Each efficiency line is a padded head and three range fields; the padding keeps the three
    // lines' columns aligned.
    EXPECT_EQ(W->lblWeaponCostEff->text(), QStringLiteral("Cost;   0-1\":  39.20; 1-4\":  23.60; 4-8\":  16.80"));
    EXPECT_EQ(W->lblWeaponWeightEff->text(), QStringLiteral("Weight; 0-1\": 147.00; 1-4\":  88.50; 4-8\":  63.00"));

    // The active tab's list decides; a laser has no shots to count.
    W->pcWeaponSelect->SetActivePageIndex(4);
    // Tab 4 has its own list, cbWeaponLasers, and once that tab is active the panel follows it
    // rather than cbWeapon.
    Choose(W->cbWeaponLasers, QStringLiteral("Laser (L)"));
    EXPECT_EQ(W->lblWeaponShots->text(), QStringLiteral("Shots: -"));
    EXPECT_EQ(W->lblWeaponClass->text(), QStringLiteral("Lasers"));
}

TEST_F(WeaponRowsTest, ListsHoldEachWeaponUnderAllAndItsClassAndTheTankGunOnlyUnderItsSetting)
{
    StartWith();
    // With no TankGun setting the Tank Gun is left out of the All list.
    EXPECT_EQ(W->cbWeapon->findText(QStringLiteral("Tank Gun (TG)")), -1);
    int inClasses = 0;
    // Tabs 1 to 9 are the class tabs: a tab's index minus one equals the Class of every weapon it
    // lists, as the inner check asserts per entry.
    for (int tab = 1; tab < 10; ++tab) {
        const QComboBox* list = W->WeaponList(tab);
        // Each class list starts on its first entry.
        EXPECT_EQ(list->currentIndex(), 0);
        inClasses += list->count();
        for (const QString& entry : Items(list)) {
            TWeaponType weapon;
            ASSERT_TRUE(FindWeaponType(ParenthesisText(entry), weapon));
            EXPECT_EQ(int(weapon.Class), tab - 1) << entry.toStdString();
        }
    }
    // The All list holds every weapon type but the tank gun, hence one less than the types table.
    EXPECT_EQ(W->cbWeapon->count(), WeaponTypes.Items.size() - 1);
    // Together the class lists hold as many entries as All, and each of their entries was checked
    // above to belong to its tab's class.
    EXPECT_EQ(inClasses, W->cbWeapon->count());
    EXPECT_EQ(W->cbWeapon->itemText(0), QStringLiteral("Machine Gun (MG)"));
    // Without ShowEff the class shows instead of the efficiencies.
    EXPECT_FALSE(W->lblWeaponClass->isHidden());
    EXPECT_TRUE(W->lblWeaponSpaceEff->isHidden());
    // Shutdown closes the first window so the next start reads the settings written for it.
    Shutdown();

    // INI text with CRLF line ends: [AA] TankGun=1 lets the tank gun into the lists, and [Options]
    // ShowEff=1 swaps the class label for the three efficiency labels.
    StartWith("[AA]\r\nTankGun=1\r\n[Options]\r\nShowEff=1\r\n");
    EXPECT_GE(W->cbWeapon->findText(QStringLiteral("Tank Gun (TG)")), 0);
    EXPECT_GE(W->cbWeaponLargeBore->findText(QStringLiteral("Tank Gun (TG)")), 0);
    // With the tank gun allowed, All lists every weapon type.
    EXPECT_EQ(W->cbWeapon->count(), WeaponTypes.Items.size());
    EXPECT_TRUE(W->lblWeaponClass->isHidden());
    for (const QLabel* label : {W->lblWeaponSpaceEff, W->lblWeaponCostEff, W->lblWeaponWeightEff})
        EXPECT_FALSE(label->isHidden());
}

TEST_F(WeaponRowsTest, AnAddedWeaponGetsARowAtTheFirstLocationItOffers)
{
    StartWith();
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    const TVehicle& V = W->Vehicle();
    // The weapon takes the first location its list offers, front here.
    ASSERT_EQ(V.WeaponCount(), 1);
    EXPECT_EQ(V.Weapons.Items[0].Location, locFront);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));

    auto* label = Row<QLabel>("lblWeapon", 0);
    ASSERT_NE(label, nullptr);
    // The row label is the row index padded to two characters and the weapon's abbreviation, so
    // row 0 reads " 0: MG".
    EXPECT_EQ(label->text(), QStringLiteral(" 0: MG"));
    // A row made by the Add button carries a running number from 1 in its name, not its row index;
    // the deletion test below sees the fourth made row named lblWeapon_4.
    EXPECT_EQ(label->objectName(), QStringLiteral("lblWeapon_1"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Machine Gun: Shots: 20, ToHit: 7, Damage: 1d6, DP: 3"));
    // Rows are 20 pixels apart: the first label sits at y 20, the second at 40.
    EXPECT_EQ(label->y(), 20);
    auto* where = Row<QComboBox>("cbWeaponPosition", 0);
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(Items(where), QStringList({"front", "back", "left", "right"}));
    EXPECT_EQ(where->currentText(), QStringLiteral("front"));
    // The location list stands 4 pixels above its label's y, at the row top, which starts at 16.
    EXPECT_EQ(where->geometry().topLeft(), QPoint(53, 16));
    auto* computer = Row<QComboBox>("cbWeaponSWC", 0);
    ASSERT_NE(computer, nullptr);
    EXPECT_EQ(Items(computer), QStringList({"-", "SWC", "HRSWC"}));
    EXPECT_EQ(computer->currentIndex(), 0);
    auto* extra = Row<QCheckBox>("chkWeaponExtraAmmo", 0);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->toolTip(), QStringLiteral("Add an extra ammo magazine to the Machine Gun"));
    auto* ammo = Row<QComboBox>("cbWeaponAmmo", 0);
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->itemText(0), QStringLiteral("Normal"));
    EXPECT_EQ(ammo->itemText(1), QStringLiteral("Armor-Piercing (AP)"));
    EXPECT_EQ(ammo->currentIndex(), 0);
    // The delete control is a tool button even though its name carries the cb prefix.
    ASSERT_NE(Row("cbWeaponDelete", 0), nullptr);
    EXPECT_EQ(Row("cbWeaponDelete", 0)->toolTip(), QStringLiteral("Remove this weapon from the vehicle"));

    // A second identical weapon gets its own row 20 pixels lower.
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    ASSERT_NE(Row<QLabel>("lblWeapon", 1), nullptr);
    EXPECT_EQ(Row<QLabel>("lblWeapon", 1)->text(), QStringLiteral(" 1: MG"));
    EXPECT_EQ(Row<QLabel>("lblWeapon", 1)->y(), 40);
}

// Each case names a weapon and whether its row has a computer list, extra-ammo box, ammo list, IR
// box and pulse box.
TEST_F(WeaponRowsTest, EachKindOfWeaponGetsTheOptionsItCanTake)
{
    StartWith();
    const struct {
        const char* Entry;
        bool Computer, Extra, Ammo, IR, Pulse;
    } cases[] = {
        {"Laser (L)", true, false, false, true, true},
        {"Targeting Laser (TL)", true, false, false, true, false},
        {"Smoke Discharger (SmD)", false, false, false, false, false},
        {"Light Rocket (LtR)", true, false, true, false, false},
        {"Flamethrower (FT)", true, true, false, false, false},
        {"Minedropper (MD)", false, true, false, false, false},
    };
    // Counts the weapons added so far, so each case checks the row it has just added.
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Entry);
        // The entry must exist in All; the ASSERT stops the test there rather than checking a row
        // that adding nothing would leave missing.
        const int found = W->cbWeapon->findText(QLatin1String(c.Entry));
        ASSERT_GE(found, 0) << "no such weapon";
        AddWeapon(QLatin1String(c.Entry));
        EXPECT_EQ(Row("cbWeaponSWC", row) != nullptr, c.Computer);
        EXPECT_EQ(Row("chkWeaponExtraAmmo", row) != nullptr, c.Extra);
        EXPECT_EQ(Row("cbWeaponAmmo", row) != nullptr, c.Ammo);
        EXPECT_EQ(Row("chkWeaponIR", row) != nullptr, c.IR);
        EXPECT_EQ(Row("chkWeaponPulse", row) != nullptr, c.Pulse);
        ++row;
    }
}

// Every weapon of the rules gets the row the choices' table allows it, with
// a turret and rocket side pods and with a top pod: an option's control is
// there exactly when the weapon takes the option, the location list offers
// the places the design offers it and the ammunition list its loads.
TEST_F(WeaponRowsTest, EveryWeaponsRowOffersExactlyWhatTheTableAllows)
{
    StartWith();
    // The van body, as the other add-on tests choose before setting a turret.
    Choose(W->cbBodyType, QStringLiteral("Van"));
    // Compares every row with the choices' table: each option's control exists exactly when
    // WeaponTakes says so, the location list equals OfferedPlaces and the ammo list's
    // abbreviations equal OfferedAmmo.
    const auto check = [this] {
        const TVehicle& V = W->Vehicle();
        for (int row = 0; row < V.WeaponCount(); ++row) {
            const TWeaponType& weapon = V.Weapons.Items[row];
            SCOPED_TRACE(weapon.Abbreviation.toStdString());
            EXPECT_EQ(Row("cbWeaponSWC", row) != nullptr, WeaponTakes(weapon, &TWeaponType::SWC));
            EXPECT_EQ(Row("chkWeaponExtraAmmo", row) != nullptr, WeaponTakes(weapon, &TWeaponType::ExtraAmmo));
            EXPECT_EQ(Row("chkWeaponIR", row) != nullptr, WeaponTakes(weapon, &TWeaponType::LaserIR));
            EXPECT_EQ(Row("chkWeaponPulse", row) != nullptr, WeaponTakes(weapon, &TWeaponType::LaserPulse));
            QStringList places;
            for (const TLocation place : OfferedPlaces(V, weapon))
                places << LocationToStr(place);
            EXPECT_EQ(Items(Row<QComboBox>("cbWeaponPosition", row)), places);
            QStringList loads;
            for (const TAmmoType& ammo : OfferedAmmo(V, weapon))
                loads << ammo.Abbreviation;
            // A row without an ammo list must have at most one load on offer, so no choice is lost
            // by leaving the list out.
            if (const auto* list = Row<QComboBox>("cbWeaponAmmo", row)) {
                QStringList shown;
                for (const QString& entry : Items(list))
                    shown << ParenthesisTextOrDash(entry);
                EXPECT_EQ(shown, loads);
            } else {
                EXPECT_LE(loads.size(), 1);
            }
        }
    };
    // A one-space turret and one-space side pods with the rocket box checked, so the turret, side
    // and rocket-pod rules are all in play.
    Choose(W->cbAddOnTurret, QStringLiteral("One-space"));
    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Side"));
    W->chkAddOnEWPRocket->setChecked(true);
    // Adds every weapon the All list holds, one row each.
    for (int i = 0; i < W->cbWeapon->count(); ++i)
        AddWeapon(W->cbWeapon->itemText(i));
    ASSERT_EQ(W->Vehicle().WeaponCount(), W->cbWeapon->count());
    ASSERT_TRUE(W->Vehicle().HasSidePods() && W->Vehicle().EWPR && W->Vehicle().Turret == tkOneSpace);
    check();
    // The answers object takes the message boxes the pod change shows, so the test keeps running
    // and their texts can be read.
    TModalAnswers answers;
    // Swapping side pods for a top pod changes the offered places, and check runs again on every
    // row.
    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Top"));
    ASSERT_TRUE(W->Vehicle().HasTopPod());
    check();
}

TEST_F(WeaponRowsTest, ARowsChoicesGoIntoItsWeaponAndTheFiguresFollow)
{
    StartWith();
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    AddWeapon(QStringLiteral("Laser (L)"));
    const TVehicle& V = W->Vehicle();

    Choose(Row<QComboBox>("cbWeaponPosition", 0), QStringLiteral("back"));
    EXPECT_EQ(V.Weapons.Items[0].Location, locBack);
    Choose(Row<QComboBox>("cbWeaponSWC", 0), QStringLiteral("HRSWC"));
    // SWC and HRSWC exclude each other: picking one clears the other in the weapon.
    EXPECT_FALSE(V.Weapons.Items[0].SWC);
    EXPECT_TRUE(V.Weapons.Items[0].HRSWC);
    Choose(Row<QComboBox>("cbWeaponSWC", 0), QStringLiteral("SWC"));
    EXPECT_TRUE(V.Weapons.Items[0].SWC);
    EXPECT_FALSE(V.Weapons.Items[0].HRSWC);
    Row<QCheckBox>("chkWeaponExtraAmmo", 0)->click();
    EXPECT_TRUE(V.Weapons.Items[0].ExtraAmmo);
    Choose(Row<QComboBox>("cbWeaponAmmo", 0), QStringLiteral("Armor-Piercing (AP)"));
    // The ammo entry is stored as its abbreviation in parentheses, and Normal is stored as "-".
    EXPECT_EQ(V.Weapons.Items[0].Ammo, QStringLiteral("AP"));
    // After the ammo change the cost label agrees with the model's own cost.
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
    Choose(Row<QComboBox>("cbWeaponAmmo", 0), QStringLiteral("Normal"));
    EXPECT_EQ(V.Weapons.Items[0].Ammo, QStringLiteral("-"));

    const QString before = W->lblCostVal->text();
    // The pulse box on the laser's row changes the cost label at once.
    Row<QCheckBox>("chkWeaponPulse", 1)->click();
    EXPECT_TRUE(V.Weapons.Items[1].LaserPulse);
    EXPECT_NE(W->lblCostVal->text(), before);
    Row<QCheckBox>("chkWeaponIR", 1)->click();
    EXPECT_TRUE(V.Weapons.Items[1].LaserIR);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));
    // The first weapon kept its choices.
    EXPECT_EQ(V.Weapons.Items[0].Location, locBack);
    EXPECT_TRUE(V.Weapons.Items[0].SWC);
}

TEST_F(WeaponRowsTest, DeletingTheFirstOfThreeRowsMovesTheOthersUpAndRenumbersThem)
{
    StartWith();
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    AddWeapon(QStringLiteral("Laser (L)"));
    AddWeapon(QStringLiteral("Flamethrower (FT)"));
    QPointer<QWidget> button = Row("cbWeaponDelete", 0);
    QPointer<QWidget> label = Row("lblWeapon", 0);
    ASSERT_TRUE(button);
    // Clicks the first row's delete button while three rows exist.
    static_cast<QToolButton*>(button.data())->click();

    // The label goes at once, so its QPointer reads null.
    EXPECT_FALSE(label);
    // The clicked button outlives its own click; it is hidden and parked instead of destroyed
    // within its handler.
    EXPECT_TRUE(button) << "released only after its click";
    EXPECT_TRUE(button->isHidden());
    // The remaining rows move up a row: row 0's delete button is now the former second row's, at y
    // 18.
    EXPECT_EQ(Row("cbWeaponDelete", 0)->y(), 18);
    EXPECT_NE(Row("cbWeaponDelete", 0), button.data());
    const TVehicle& V = W->Vehicle();
    ASSERT_EQ(V.WeaponCount(), 2);
    EXPECT_EQ(V.Weapons.Items[0].Abbreviation, QStringLiteral("L"));
    EXPECT_EQ(Row<QLabel>("lblWeapon", 0)->text(), QStringLiteral(" 0: L"));
    // Labels are renumbered by their new index, " 0: L" and " 1: FT", and take the places 20 and
    // 40.
    EXPECT_EQ(Row<QLabel>("lblWeapon", 0)->y(), 20);
    EXPECT_EQ(Row<QLabel>("lblWeapon", 1)->text(), QStringLiteral(" 1: FT"));
    EXPECT_EQ(Row<QLabel>("lblWeapon", 1)->y(), 40);
    EXPECT_EQ(Row("chkWeaponIR", 0)->y(), 18);
    EXPECT_EQ(Row("lblWeapon", 2), nullptr);
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));

    // Waits 250 ms so the release timer fires; only then does the parked button's QPointer turn
    // null.
    QTest::qWait(250);
    EXPECT_FALSE(button) << "the timer releases the button";

    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    ASSERT_NE(Row<QLabel>("lblWeapon", 2), nullptr);
    EXPECT_EQ(Row<QLabel>("lblWeapon", 2)->text(), QStringLiteral(" 2: MG"));
    // The fourth row made by the Add button gets lblWeapon_4 although it is row 2.
    EXPECT_EQ(Row<QLabel>("lblWeapon", 2)->objectName(), QStringLiteral("lblWeapon_4"));
    EXPECT_EQ(V.WeaponCount(), 3);
}

TEST_F(WeaponRowsTest, TwoDeletionsBeforeTheTimerReleaseBothButtonsOnce)
{
    StartWith();
    for (int i = 0; i < 3; ++i)
        AddWeapon(QStringLiteral("Machine Gun (MG)"));
    // Clicks row 1's delete twice: the second click hits the button that moved up from row 2.
    QPointer<QWidget> first = Row("cbWeaponDelete", 1);
    static_cast<QToolButton*>(first.data())->click();
    QPointer<QWidget> second = Row("cbWeaponDelete", 1);
    ASSERT_NE(second.data(), first.data());
    static_cast<QToolButton*>(second.data())->click();
    // A parked button is never taken for a row's control.
    EXPECT_EQ(Row("cbWeaponDelete", 1), nullptr);
    // Only row 0 remains, the parked buttons being hidden from Row's lookup.
    ASSERT_NE(Row("cbWeaponDelete", 0), nullptr);
    EXPECT_EQ(W->Vehicle().WeaponCount(), 1);
    // The next row top is 16 plus 20 per remaining row: with one weapon, 36.
    EXPECT_EQ(W->WeaponRowTop, 36);
    QTest::qWait(250);
    // After the timer both parked buttons are gone, each released once.
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(WeaponRowsTest, OpeningADesignRightAfterADeletionReleasesThePendingButtonOnce)
{
    StartWith();
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    QPointer<QWidget> button = Row("cbWeaponDelete", 0);
    static_cast<QToolButton*>(button.data())->click();
    // Opens a design while a deleted row's button is still parked; the open clears PendingDelete.
    W->FileLoad(Path(QStringLiteral("Designs/Gadfly.vx")), false);
    EXPECT_EQ(W->PendingDelete, nullptr);
    QTest::qWait(250);
    // The parked button is still released after the timer, and the error log stays empty.
    EXPECT_FALSE(button);
    // Gadfly's own two weapons, SD and SmD, replace the two machine guns.
    EXPECT_EQ(W->Vehicle().WeaponCount(), 2);
    EXPECT_EQ(Row<QLabel>("lblWeapon", 0)->text(), QStringLiteral(" 0: SD"));
    EXPECT_EQ(Row<QLabel>("lblWeapon", 1)->text(), QStringLiteral(" 1: SmD"));
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(WeaponRowsTest, SidePodsTakeOnlyTheWeaponsOfTheirKind)
{
    StartWith();
    TVehicle& V = W->Vehicle();
    TWeaponType rocket;
    TWeaponType gun;
    ASSERT_TRUE(FindWeaponType(QStringLiteral("LtR"), rocket));
    ASSERT_TRUE(FindWeaponType(QStringLiteral("MG"), gun));
    // The light rocket is a one-shot weapon, the kind the rocket pods take in place of ordinary
    // weapons.
    ASSERT_EQ(rocket.Shots, 1);
    // AvailableLocations returns one place per line with CRLF ends, so left and right next to each
    // other read "left\r\nright\r\n".
    const QString sides = QStringLiteral("left\r\nright\r\n");
    const struct {
        int EWP;
        bool Rockets;
        bool RocketSides, GunSides;
    } cases[] = {
        {ewpNone, false, true, true},
        {ewpOneSpaceSide, false, false, true},
        {ewpOneSpaceSide, true, true, false},
    };
    for (const auto& c : cases) {
        // Puts both fields in one number so a failure shows which case ran.
        SCOPED_TRACE(c.EWP * 10 + c.Rockets);
        // Sets the vehicle's fields directly; AvailableLocations reads the vehicle, not the add-on
        // controls.
        V.EWP = c.EWP;
        V.EWPR = c.Rockets;
        // No pods: both weapons get the sides; plain side pods: only the gun; rocket side pods:
        // only the rocket.
        EXPECT_EQ(W->AvailableLocations(rocket).contains(sides), c.RocketSides);
        EXPECT_EQ(W->AvailableLocations(gun).contains(sides), c.GunSides);
    }
    // A roof pod of ordinary kind takes the gun, not the one-shot rocket.
    V.EWP = ewpOneSpaceTop;
    V.EWPR = false;
    // A top pod adds EWP after the four sides for the gun.
    EXPECT_EQ(W->AvailableLocations(gun), QStringLiteral("front\r\nback\r\nleft\r\nright\r\nEWP\r\n"));
    EXPECT_FALSE(W->AvailableLocations(rocket).contains(QStringLiteral("EWP")));
}

TEST_F(WeaponRowsTest, TurretAndRocketPlatformNeedTheirAddOn)
{
    StartWith();
    Choose(W->cbBodyType, QStringLiteral("Van"));
    TVehicle& V = W->Vehicle();
    ASSERT_GE(V.Body.Nr, 1);
    TWeaponType gun;
    TWeaponType rocket;
    TWeaponType discharger;
    ASSERT_TRUE(FindWeaponType(QStringLiteral("MG"), gun));
    ASSERT_TRUE(FindWeaponType(QStringLiteral("RL"), rocket));
    ASSERT_TRUE(FindWeaponType(QStringLiteral("SmD"), discharger));
    // A zero-space turret offers the gun no turret place; a one-space turret does.
    V.Turret = tkZeroSpace;
    EXPECT_FALSE(W->AvailableLocations(gun).contains(QStringLiteral("turret")));
    V.Turret = tkOneSpace;
    EXPECT_TRUE(W->AvailableLocations(gun).contains(QStringLiteral("turret")));
    // The smoke discharger gets no turret place even with a one-space turret, and the rocket
    // launcher gets no rocket platform without one.
    EXPECT_FALSE(W->AvailableLocations(discharger).contains(QStringLiteral("turret")));
    EXPECT_FALSE(W->AvailableLocations(rocket).contains(QStringLiteral("rocket platform")));
    // The roof takes one of them.
    V.Turret = tkNone;
    // With the rocket platform in place of the turret, the rocket launcher's list ends with the
    // platform while the gun's does not.
    V.RocketPlatform = 1;
    EXPECT_EQ(W->AvailableLocations(rocket), QStringLiteral("front\r\nback\r\nleft\r\nright\r\nrocket platform\r\n"));
    EXPECT_FALSE(W->AvailableLocations(gun).contains(QStringLiteral("rocket platform")));
}

TEST_F(WeaponRowsTest, AWeaponWithoutAPlaceGetsAnEmptyListAndSitsInFront)
{
    StartWith();
    // Gives the first weapon type, the machine gun, only a turret mount point, and this vehicle
    // has no turret.
    WeaponTypes.Items[0].MountPoints = QStringLiteral(";TURRET;");
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    ASSERT_EQ(W->Vehicle().WeaponCount(), 1);
    // The row's location list is left empty, while the weapon itself keeps the front location.
    EXPECT_EQ(Row<QComboBox>("cbWeaponPosition", 0)->count(), 0);
    EXPECT_EQ(W->Vehicle().Weapons.Items[0].Location, locFront);
}

TEST_F(WeaponRowsTest, ATopPodRefillsTheLocationsAndTheWeaponKeepsItsPlace)
{
    StartWith();
    Choose(W->cbBodyType, QStringLiteral("Van"));
    TVehicle& V = W->Vehicle();
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    Choose(Row<QComboBox>("cbWeaponPosition", 0), QStringLiteral("right"));
    EXPECT_EQ(V.Weapons.Items[0].Location, locRight);
    // Adds a top pod directly in the vehicle, then RefreshWeaponWhere rebuilds the location lists
    // from it.
    V.EWP = ewpOneSpaceTop;
    TModalAnswers answers;
    W->RefreshWeaponWhere();
    auto* where = Row<QComboBox>("cbWeaponPosition", 0);
    // The new list appends EWP; "right" is still offered, so the weapon keeps it and no message
    // comes.
    EXPECT_EQ(Items(where), QStringList({"front", "back", "left", "right", "EWP"}));
    EXPECT_EQ(where->currentText(), QStringLiteral("right"));
    EXPECT_EQ(V.Weapons.Items[0].Location, locRight);
    EXPECT_EQ(answers.Messages, QStringList());
}

// The player's own add-on choices: a weapon whose place goes takes the first
// place its list offers, and one message names each weapon moved.
TEST_F(WeaponRowsTest, AWeaponWhosePlaceGoesTakesTheFirstOneAndThePlayerIsTold)
{
    StartWith();
    Choose(W->cbBodyType, QStringLiteral("Van"));
    // A one-space turret, so two of the three weapons can be put in it.
    Choose(W->cbAddOnTurret, QStringLiteral("One-space"));
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    AddWeapon(QStringLiteral("Rocket Launcher (RL)"));
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    Choose(Row<QComboBox>("cbWeaponPosition", 0), QStringLiteral("turret"));
    Choose(Row<QComboBox>("cbWeaponPosition", 1), QStringLiteral("turret"));
    Choose(Row<QComboBox>("cbWeaponPosition", 2), QStringLiteral("back"));
    TModalAnswers answers;
    // Choosing the top pod leaves the turret at 0, and the two turret weapons lose their place.
    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Top"));
    const TVehicle& V = W->Vehicle();
    EXPECT_EQ(V.Turret, 0);
    // Both move to front, the first place their lists offer; the back weapon stays and the message
    // leaves it out.
    EXPECT_EQ(V.Weapons.Items[0].Location, locFront);
    EXPECT_EQ(V.Weapons.Items[1].Location, locFront);
    EXPECT_EQ(V.Weapons.Items[2].Location, locBack);
    EXPECT_EQ(Row<QComboBox>("cbWeaponPosition", 0)->currentText(), QStringLiteral("front"));
    // One box names both moved weapons, each line with its padded row, abbreviation and the places
    // before and after.
    EXPECT_EQ(answers.Messages.join(QLatin1Char('|')).toStdString(), "The add-on change moved these weapons:\n"
                                                                     " 0: MG from turret to front\n"
                                                                     " 1: RL from turret to front");
}

// Every step between turret, side pods, rocket pods, top pod and rocket
// platform, each weapon first put in the last place its list offers: a
// weapon keeps its place while the new list offers it, else it takes the
// list's first place, and the message of the step names exactly those.
TEST_F(WeaponRowsTest, EveryAddOnStepKeepsEachWeaponsPlaceWhileItIsOffered)
{
    StartWith();
    Choose(W->cbBodyType, QStringLiteral("Van"));
    // Five weapons: a gun, three kinds of rocket and a second gun, so the turret, pods and
    // platform split them differently.
    for (const char* weapon : {"Machine Gun (MG)", "Rocket Launcher (RL)", "Light Rocket (LtR)", "Heavy Rocket (HR)",
                               "Machine Gun (MG)"})
        AddWeapon(QLatin1String(weapon));
    // One choice of the player each: a list and its entry, or the rocket
    // pods' box when the list is null.
    struct TStep {
        QComboBox* List;
        const char* Entry;
        bool RocketPods;
    };
    // Steps in the order the player takes them; a null list means the rocket-pod box is set to the
    // step's flag.
    const TStep steps[] = {
        {W->cbAddOnTurret, "One-space", false},    {W->cbAddOnEWP, "One-Space Side", false},
        {nullptr, nullptr, true},                  {W->cbAddOnTurret, "None", true},
        {W->cbAddOnEWP, "One-Space Top", true},    {nullptr, nullptr, false},
        {W->cbRocketPlatform, "One-Space", false}, {W->cbAddOnEWP, "One-Space Side", false},
        {nullptr, nullptr, true},                  {W->cbAddOnTurret, "One-space", true},
        {W->cbAddOnEWP, "One-Space Top", true},    {W->cbAddOnTurret, "One-space", true},
        {W->cbRocketPlatform, "One-Space", true},  {W->cbAddOnEWP, "None", true},
    };
    TVehicle& V = W->Vehicle();
    TModalAnswers answers;
    for (const TStep& step : steps) {
        // Puts every weapon in the last place its list offers, the one most likely to go with the
        // next step; a row with an empty list is left alone.
        for (int row = 0; row < V.WeaponCount(); ++row) {
            auto* where = Row<QComboBox>("cbWeaponPosition", row);
            if (where->count() > 0)
                Choose(where, where->itemText(where->count() - 1));
        }
        QStringList placesBefore;
        for (const TWeaponType& weapon : V.Weapons.Items)
            placesBefore << LocationToStr(weapon.Location);
        // Clears earlier boxes so only this step's message is compared.
        answers.Messages.clear();
        if (step.List) {
            SCOPED_TRACE(step.Entry);
            Choose(step.List, QLatin1String(step.Entry));
        } else {
            W->chkAddOnEWPRocket->setChecked(step.RocketPods);
        }
        SCOPED_TRACE(step.List ? step.Entry : step.RocketPods ? "rocket pods" : "no rocket pods");
        QStringList moved;
        for (int row = 0; row < V.WeaponCount(); ++row) {
            SCOPED_TRACE(row);
            const QStringList offered = Items(Row<QComboBox>("cbWeaponPosition", row));
            const QString now = LocationToStr(V.Weapons.Items[row].Location);
            // A weapon whose old place is still offered keeps it; else, when anything is offered,
            // it takes the list's first place.
            if (offered.contains(placesBefore[row])) {
                EXPECT_EQ(now, placesBefore[row]);
            } else if (!offered.isEmpty()) {
                EXPECT_EQ(now, offered.first());
            }
            // The list shows the weapon's place as its current text, or nothing at all when the
            // list offers no place.
            EXPECT_EQ(Row<QComboBox>("cbWeaponPosition", row)->currentText(), offered.isEmpty() ? QString() : now);
            // Row 1 moving from turret to front reads " 1: RL from turret to front", the row
            // padded to two characters as in the label.
            if (now != placesBefore[row])
                moved << QStringLiteral("%1: %2 from %3 to %4")
                             .arg(row, 2)
                             .arg(V.Weapons.Items[row].Abbreviation, placesBefore[row], now);
        }
        // The box shows each line break as one.
        const QString told = moved.isEmpty()
            ? QString()
            : QStringLiteral("The add-on change moved these weapons:\n") + moved.join(QLatin1Char('\n'));
        // Boxes are joined with '|' so two boxes in one step cannot pass for one box of two lines.
        EXPECT_EQ(answers.Messages.join(QLatin1Char('|')).toStdString(), told.toStdString());
    }
}

TEST_F(WeaponRowsTest, ThePlacementMessageShowsUnderTheRows)
{
    StartWith();
    // A design with the range the rules ask for.
    W->FileLoad(Path(QStringLiteral("Designs/Gadfly.vx")), false);
    EXPECT_TRUE(W->lblInvalidWeaponLoad->isHidden());
    AddWeapon(QStringLiteral("Smoke Discharger (SmD)"));
    EXPECT_TRUE(W->lblInvalidWeaponLoad->isHidden());
    AddWeapon(QStringLiteral("Smoke Discharger (SmD)"));
    // Two smoke dischargers in front break the one-per-side rule, and the message shows under the
    // rows.
    EXPECT_EQ(W->lblInvalidWeaponLoad->text(), QStringLiteral("2 Dischargers in front - only one allowed"));
    EXPECT_FALSE(W->lblInvalidWeaponLoad->isHidden());
    // Row 3 is the second added discharger after Gadfly's two weapons; moving it back clears the
    // message.
    Choose(Row<QComboBox>("cbWeaponPosition", 3), QStringLiteral("back"));
    EXPECT_TRUE(W->lblInvalidWeaponLoad->isHidden()) << W->lblInvalidWeaponLoad->text().toStdString();
}

TEST_F(WeaponRowsTest, ClickingARowsLabelShowsItsWeaponOnTheAllTab)
{
    StartWith();
    W->pcWeaponSelect->SetActivePageIndex(4);
    Choose(W->cbWeaponLasers, QStringLiteral("Heavy Laser (HL)"));
    // Adds with the Lasers tab's own button, btnAddWeapon[4].
    W->btnAddWeapon[4]->click();
    ASSERT_EQ(W->Vehicle().WeaponCount(), 1);
    Choose(W->cbWeapon, QStringLiteral("Machine Gun (MG)"));
    W->pcWeaponSelect->SetActivePageIndex(2);
    // Clicking the row's label switches to the All tab and selects the row's weapon there,
    // whatever tab was active.
    QTest::mouseClick(Row("lblWeapon", 0), Qt::LeftButton);
    EXPECT_EQ(W->pcWeaponSelect->ActivePageIndex(), 0);
    EXPECT_EQ(W->cbWeapon->currentText(), QStringLiteral("Heavy Laser (HL)"));
    EXPECT_EQ(W->lblWeaponClass->text(), QStringLiteral("Lasers"));
}

// Every sample design fills the controls and rows, and a recalculation of
// what was loaded leaves the design as its file has it.
TEST_F(WeaponRowsTest, ASampleDesignFillsTheWindowAndRecalculatingChangesNothing)
{
    StartWith();
    for (const char* name : {"Brickhouse", "Gadfly", "Lightbringer", "Thunderwagon", "VezeRidiv"}) {
        SCOPED_TRACE(name);
        const QString file = Path(QStringLiteral("Designs/%1.vx").arg(QLatin1String(name)));
        TVehicle loaded;
        QString err;
        // Loads the sample straight into a vehicle and saves it, giving the bytes the window's
        // design must match.
        loaded.Load(file, err);
        ASSERT_TRUE(err.isEmpty()) << err.toStdString();
        const QByteArray expected = Saved(loaded, QStringLiteral("expected.vx"));

        W->FileLoad(file, false);
        TVehicle& V = W->Vehicle();
        EXPECT_EQ(W->edTextName->text(), V.Name);
        // The gas engine list has a selection exactly when it holds the design's engine name.
        EXPECT_EQ(W->cbGEngine->currentIndex() >= 0, W->cbGEngine->findText(V.GasEngine.Name) >= 0);
        EXPECT_EQ(W->edArmorFront->value(), V.Armor.Front);
        // Rows start at 16 and take 20 pixels each: a design of three weapons leaves the next row
        // at 76.
        EXPECT_EQ(W->WeaponRowTop, 16 + 20 * V.WeaponCount());
        for (int i = 0; i < V.WeaponCount(); ++i) {
            const TWeaponType& weapon = V.Weapons.Items[i];
            SCOPED_TRACE(i);
            auto* label = Row<QLabel>("lblWeapon", i);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QStringLiteral("%1: %2").arg(i, 2).arg(weapon.Abbreviation));
            // Rows filled by opening a design are named by their index, starting at 0.
            EXPECT_EQ(label->objectName(), QStringLiteral("lblWeapon_%1").arg(i));
            // A place the list does not offer leaves it without a choice.
            auto* where = Row<QComboBox>("cbWeaponPosition", i);
            EXPECT_EQ(where->currentIndex(), where->findText(LocationToStr(weapon.Location)));
            if (auto* computer = Row<QComboBox>("cbWeaponSWC", i)) {
                // The computer list's index is 1 for SWC, 2 for HRSWC and 0 for none.
                EXPECT_EQ(computer->currentIndex(), weapon.SWC ? 1 : weapon.HRSWC ? 2 : 0);
            }
            if (auto* extra = Row<QCheckBox>("chkWeaponExtraAmmo", i)) {
                EXPECT_EQ(extra->isChecked(), weapon.ExtraAmmo);
            }
            if (auto* ir = Row<QCheckBox>("chkWeaponIR", i)) {
                EXPECT_EQ(ir->isChecked(), weapon.LaserIR);
            }
            if (auto* pulse = Row<QCheckBox>("chkWeaponPulse", i)) {
                EXPECT_EQ(pulse->isChecked(), weapon.LaserPulse);
            }
            if (auto* ammo = Row<QComboBox>("cbWeaponAmmo", i)) {
                // An empty ammo field counts the same as "-", Normal's stored value.
                EXPECT_EQ(ParenthesisTextOrDash(ammo->currentText()), weapon.Ammo.isEmpty() ? "-" : weapon.Ammo);
            }
        }
        // No row control exists beyond the design's last weapon.
        EXPECT_EQ(Row("lblWeapon", V.WeaponCount()), nullptr);
        EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));

        // A full recalculation of the loaded design, then the saved file compared as text so a
        // difference prints readably.
        W->RecalcVehicle(true);
        EXPECT_EQ(QString::fromUtf8(Saved(V, QStringLiteral("shown.vx"))).toStdString(), QString::fromUtf8(expected).toStdString());
    }
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(WeaponRowsTest, TheCompactLayoutHidesTheStatusBarAndTheNormalOneRestoresEveryBox)
{
    StartWith();
    // Keeps the normal layout's geometry to compare after switching back.
    const QRect installed = W->gbInstalled->geometry();
    const QRect selection = W->gbSelection->geometry();
    // The compact layout fits a 600-pixel screen: the window height is 600 less the frame room,
    // the status bar and info box hide, and the pc600 tabs show.
    W->SetUpResolution(true);
    EXPECT_TRUE(W->statusBar()->isHidden());
    EXPECT_TRUE(W->gbInfo->isHidden());
    EXPECT_FALSE(W->pc600->isHidden());
    EXPECT_EQ(W->height(), 600 - TScreenFit::FrameRoom);
    // Below the selection box the installed box takes the rest of the window.
    EXPECT_EQ(W->gbInstalled->geometry(), QRect(380, 404, 634, W->centralWidget()->height() - 404));
    // The body controls move onto the compact layout's ts600Body page.
    EXPECT_EQ(W->pcBody->parentWidget()->objectName(), QStringLiteral("ts600Body"));
    W->SetUpResolution(false);
    EXPECT_FALSE(W->statusBar()->isHidden());
    EXPECT_TRUE(W->pc600->isHidden());
    EXPECT_EQ(W->height(), 800 - TScreenFit::FrameRoom);
    // Switching back restores the boxes' geometry, the 800-pixel height and every moved control's
    // parent.
    EXPECT_EQ(W->gbInstalled->geometry(), installed);
    EXPECT_EQ(W->gbSelection->geometry(), selection);
    EXPECT_EQ(W->pcBody->parentWidget(), W->gbBody);
    EXPECT_EQ(W->gbArmor->parentWidget(), W->centralWidget());
}

TEST_F(WeaponRowsTest, TheCompactLayoutScrollsTheArmorBoxAndHidesTheEmptiedBoxes)
{
    StartWith();
    W->SetUpResolution(true);
    EXPECT_TRUE(W->gbBody->isHidden());
    EXPECT_TRUE(W->gbEngine->isHidden());
    // The armor box's parent is the scroll area's viewport, so the scroll area itself is two
    // parents up.
    auto* scroller = qobject_cast<QScrollArea*>(W->gbArmor->parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->widget(), W->gbArmor);
    EXPECT_EQ(scroller->parentWidget()->objectName(), QStringLiteral("ts600Armor"));
    // Switching twice reuses the one scroller.
    W->SetUpResolution(false);
    W->SetUpResolution(true);
    EXPECT_EQ(scroller->widget(), W->gbArmor);
    W->SetUpResolution(false);
    EXPECT_FALSE(W->gbBody->isHidden());
    EXPECT_FALSE(W->gbEngine->isHidden());
    EXPECT_EQ(W->gbArmor->parentWidget(), W->centralWidget());
    // In the normal layout the armor box returns to the central widget at its own place and size.
    EXPECT_EQ(W->gbArmor->geometry(), QRect(824, 0, 190, 281));
}

// Every control of a row box's rows lies within the box's view, and the
// box shows a scroll bar only for rows it cannot show at once.
void ExpectRowsFitTheirBox(QScrollArea* box)
{
    SCOPED_TRACE(box->objectName().toStdString());
    // Lets pending layout and show events run before sizes are read.
    QApplication::processEvents();
    const QWidget* content = box->widget();
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    // The rows are as wide as the view, so no horizontal scroll bar is needed.
    EXPECT_EQ(content->width(), box->viewport()->width());
    int bottom = 0;
    for (const QWidget* control : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden controls, such as the delete glyph kept in the rows, neither count for the height
        // nor need to fit.
        if (control->isHidden())
            continue;
        // QRect::bottom() is the last pixel row, so a control at y 16 with height 22 gives 37 and
        // needs 38 pixels of content.
        bottom = std::max(bottom, control->geometry().bottom() + 1);
        EXPECT_LE(control->geometry().right(), box->viewport()->width() - 1) << control->objectName().toStdString();
    }
    // The content is exactly as tall as its lowest visible control.
    EXPECT_EQ(content->height(), bottom);
    // The vertical bar shows exactly when the content is taller than the view.
    EXPECT_EQ(box->verticalScrollBar()->isVisible(), bottom > box->viewport()->height());
}

TEST_F(WeaponRowsTest, TheRowBoxesFitTheirRowsSoNoArrowHidesAndNoScrollBarShowsWithoutNeed)
{
    StartWith();
    W->show();
    // A tab page's parent is the tab widget's internal stack, so the tab widget is two parents up;
    // walking up makes every enclosing tab show the page.
    const auto showPage = [](QWidget* page) {
        for (QWidget* p = page; p; p = p->parentWidget()) {
            if (auto* pages = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                pages->setCurrentWidget(p);
        }
    };
    showPage(W->scrInstalledWeapons);
    ExpectRowsFitTheirBox(W->scrInstalledWeapons);
    // A row with every list, the ammunition's drop-down the last.
    AddWeapon(QStringLiteral("Machine Gun (MG)"));
    ExpectRowsFitTheirBox(W->scrInstalledWeapons);
    auto* ammo = Row<QComboBox>("cbWeaponAmmo", 0);
    ASSERT_NE(ammo, nullptr);
    // The ammo list is the last column and gets more than its minimum width.
    EXPECT_GT(ammo->width(), ammo->minimumSizeHint().width());
    // More rows than the box shows at once.
    for (int i = 0; i < 12; ++i)
        AddWeapon(QStringLiteral("Machine Gun (MG)"));
    // Thirteen rows are checked in both layouts, and in each layout the equipment and
    // component-armor boxes too.
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "normal");
        W->SetUpResolution(compact);
        showPage(W->scrInstalledWeapons);
        ExpectRowsFitTheirBox(W->scrInstalledWeapons);
        showPage(W->scrInstalledEquipment);
        ExpectRowsFitTheirBox(W->scrInstalledEquipment);
        showPage(W->scrCA);
        ExpectRowsFitTheirBox(W->scrCA);
    }
}

// The columns of the weapon rows: the same place and width in every row, a
// control never reaching into the next, and the location and computer lists
// wide enough for every entry they may ever hold in the rows' font, so that
// a closed list shows its choice whole.
TEST_F(WeaponRowsTest, ARowsControlsKeepTheirColumnsAndShowEveryEntryWhole)
{
    StartWith();
    W->show();
    // Every rocket of the sample stands on its rocket platform, the longest
    // entry a location list offers.
    W->FileLoad(Path(QStringLiteral("Designs/Thunderwagon.vx")), false);
    QApplication::processEvents();
    // Every location a list may hold, the rocket platform the longest of them.
    QStringList places;
    for (TLocation place : {locFront, locLeft, locRight, locBack, locTurret, locEWP, locRocketPlatform})
        places << LocationToStr(place);
    const struct {
        const char* Prefix;
        QStringList Entries;
    } columns[] = {{"cbWeaponPosition", places}, {"cbWeaponDelete", {}}, {"cbWeaponSWC", {"-", "SWC", "HRSWC"}}};
    // The width the style gives a closed, non-editable list for its current text.
    const auto shownWidth = [](const QComboBox* list) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    };
    int rockets = 0;
    for (int row = 0; row < W->Vehicle().WeaponCount(); ++row) {
        SCOPED_TRACE(row);
        auto* where = Row<QComboBox>("cbWeaponPosition", row);
        ASSERT_NE(where, nullptr);
        // Counts rows placed on the rocket platform, so the longest entry is known to be in use.
        rockets += where->currentText() == QLatin1String("rocket platform");
        // The first column starts at least 53 pixels right of the label's x.
        int right = Row("lblWeapon", row)->x() + 53;
        for (const auto& column : columns) {
            SCOPED_TRACE(column.Prefix);
            QWidget* control = Row(column.Prefix, row);
            ASSERT_NE(control, nullptr);
            QWidget* first = Row(column.Prefix, 0);
            // Each column has the same x and width as in row 0.
            EXPECT_EQ(control->x(), first->x());
            EXPECT_EQ(control->width(), first->width());
            // A control starts at or after the previous column's right edge, so none reaches into
            // the next.
            EXPECT_GE(control->x(), right);
            right = control->geometry().right() + 1;
            if (auto* list = qobject_cast<QComboBox*>(control)) {
                for (const QString& entry : column.Entries)
                    EXPECT_LE(list->fontMetrics().horizontalAdvance(entry), shownWidth(list)) << entry.toStdString();
            }
        }
    }
    EXPECT_GT(rockets, 0);
}

// A row's ammo list gives way in a narrow box down to what a list that
// adjusts to no contents needs, whatever its entries, in the rows' font.
TEST_F(WeaponRowsTest, AnAmmoListAsksForTheSizeOfAListThatAdjustsToNoContents)
{
    StartWith();
    W->show();
    W->FileLoad(Path(QStringLiteral("Designs/Thunderwagon.vx")), false);
    QApplication::processEvents();
    int lists = 0;
    for (int row = 0; row < W->Vehicle().WeaponCount(); ++row) {
        const auto* ammo = Row<QComboBox>("cbWeaponAmmo", row);
        if (!ammo)
            continue;
        SCOPED_TRACE(row);
        ++lists;
        // A reference list with the same font and entries whose size policy uses a minimum
        // contents length, 0 by Qt's default, so its hints ignore the entries.
        QComboBox adjusting;
        adjusting.setFont(ammo->font());
        adjusting.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        for (int i = 0; i < ammo->count(); ++i)
            adjusting.addItem(ammo->itemText(i));
        adjusting.setCurrentIndex(ammo->currentIndex());
        // The row's ammo list asks for the same minimum and preferred sizes as that reference.
        EXPECT_EQ(ammo->minimumSizeHint(), adjusting.minimumSizeHint());
        EXPECT_EQ(ammo->sizeHint(), adjusting.sizeHint());
    }
    EXPECT_GT(lists, 0);
}

// Rows rebuilt in the shown window: the box's own controls stay in it, the
// new rows show once the program waits again, and a box whose rows a
// recalculation rebuilds keeps its scroll position.
TEST_F(WeaponRowsTest, RebuiltRowsShowAndTheirBoxesKeepTheirOwnControlsAndScrollPosition)
{
    StartWith();
    W->show();
    // Twenty dischargers make the placement message show before the rebuilds.
    for (int i = 0; i < 20; ++i)
        AddWeapon(QStringLiteral("Smoke Discharger (SmD)"));
    QApplication::processEvents();
    ASSERT_FALSE(W->lblInvalidWeaponLoad->isHidden());
    // Opening a design and adding twenty guns rebuilds the rows twice.
    W->FileLoad(Path(QStringLiteral("Designs/Thunderwagon.vx")), false);
    for (int i = 0; i < 20; ++i)
        AddWeapon(QStringLiteral("Machine Gun (MG)"));
    QApplication::processEvents();
    QWidget* rows = W->scrInstalledWeapons->widget();
    // The message label and the delete glyph stay children of the rows' content through the
    // rebuilds.
    EXPECT_EQ(W->lblInvalidWeaponLoad->parentWidget(), rows);
    EXPECT_EQ(W->btnDeleteGlyph->parentWidget(), rows);
    EXPECT_TRUE(W->btnDeleteGlyph->isHidden());
    // The message label's tag is -1, so no row lookup takes it for a row's control.
    EXPECT_EQ(Tag(W->lblInvalidWeaponLoad), -1);
    ASSERT_NE(Row("lblWeapon", 0), nullptr);
    EXPECT_TRUE(Row("lblWeapon", 0)->isVisible());

    // Brings the component-armor page forward, by the same walk up through the tab widgets as
    // showPage.
    for (QWidget* p = W->scrCA; p; p = p->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            pages->setCurrentWidget(p);
    }
    QApplication::processEvents();
    QScrollBar* bar = W->scrCA->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    // Scrolls partway down, then a row choice makes the recalculation rebuild the component-armor
    // rows.
    bar->setValue(100);
    Choose(Row<QComboBox>("cbWeaponSWC", 0), QStringLiteral("SWC"));
    QApplication::processEvents();
    // The scroll position survives the rebuild, and the rebuilt spins are visible.
    EXPECT_EQ(bar->value(), 100);
    ASSERT_NE(FindControlByPrefix(W->scrCA->widget(), QStringLiteral("seWeaponCA"), 0), nullptr);
    EXPECT_TRUE(FindControlByPrefix(W->scrCA->widget(), QStringLiteral("seWeaponCA"), 0)->isVisible());
}

// The rows of the design before leave the window with the open that replaces
// them, and are all destroyed while the program waits.
TEST_F(WeaponRowsTest, AnOpenTakesTheRowsOfTheDesignBeforeOutOfTheWindowAndTheyAreDestroyed)
{
    StartWith();
    W->show();
    // Enough weapons that their rows wait to be destroyed, while their
    // component-armor rows go at once.
    TVehicle design = W->Vehicle();
    TWeaponType gun;
    ASSERT_TRUE(FindWeaponType(QStringLiteral("MG"), gun));
    gun.Location = locFront;
    for (int i = 0; i < 250; ++i) {
        int index = 0;
        design.AddWeapon(gun, index);
    }
    ASSERT_TRUE(design.Save(Path(QStringLiteral("Many.vx"))));
    W->FileLoad(Path(QStringLiteral("Many.vx")), false);
    QApplication::processEvents();
    // Guards on the last weapon's row and component-armor controls, to watch them after the next
    // open.
    const QList<QPointer<QWidget>> before = {
        Row("lblWeapon", 249), Row("cbWeaponPosition", 249), Row("cbWeaponSWC", 249),
        FindControlByPrefix(W->scrCA->widget(), QStringLiteral("seWeaponCA"), 249),
        FindControlByPrefix(W->scrCA->widget(), QStringLiteral("lblWeaponCA"), 249)};
    for (const QPointer<QWidget>& control : before)
        ASSERT_TRUE(control);

    // The next open replaces the rows; whatever old control still exists must already be out of
    // the window and not visible.
    W->FileLoad(Path(QStringLiteral("Designs/Gadfly.vx")), false);
    const QList<QWidget*> shown = W->findChildren<QWidget*>();
    for (const QPointer<QWidget>& control : before) {
        if (control) {
            EXPECT_FALSE(W->isAncestorOf(control));
            EXPECT_FALSE(shown.contains(control.data()));
            EXPECT_FALSE(control->isVisible());
        }
    }
    // Gadfly's rows stand in their place, and no row 249 remains.
    EXPECT_EQ(Row<QLabel>("lblWeapon", 0)->text(), QStringLiteral(" 0: SD"));
    EXPECT_EQ(Row("lblWeapon", 249), nullptr);
    // Gives the event loop up to 1000 passes, stopping once every old control is destroyed.
    for (int i = 0; i < 1000 && std::any_of(before.begin(), before.end(), [](const auto& c) { return !c.isNull(); });
         ++i)
        QApplication::processEvents();
    for (const QPointer<QWidget>& control : before)
        EXPECT_FALSE(control);
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(WeaponRowsTest, AComponentArmorSpinKeepsItsWidthWhateverItsMaximumAndItsRow)
{
    StartWith();
    W->show();
    W->FileLoad(Path(QStringLiteral("Designs/Thunderwagon.vx")), false);
    QApplication::processEvents();
    QWidget* content = W->scrCA->widget();
    int spins = 0;
    QList<QRect> places;
    for (auto* spin : content->findChildren<QSpinBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(spin->objectName().toStdString());
        // Every component-armor spin sits at x 104 with width 41, whatever its maximum.
        EXPECT_EQ(spin->geometry().left(), 104);
        EXPECT_EQ(spin->width(), 41);
        // No spin covers the next row's.
        for (const QRect& other : std::as_const(places))
            EXPECT_FALSE(spin->geometry().intersects(other));
        places << spin->geometry();
        ++spins;
    }
    // The driver's, the gunner's, the engine's (the one with the most
    // points) and one per weapon.
    EXPECT_NE(FindControlByPrefix(content, QStringLiteral("seObjectCA"), 102), nullptr);
    // One spin each for the driver, the gunner and the engine, and one per weapon.
    EXPECT_EQ(spins, 3 + W->Vehicle().WeaponCount());
}

} // namespace
