/*
 * Tests of CheckWeaponPlacement and CheckValid on one TVehicle V, which the fixture builds fresh
 * for each test. The fixture saves the global decimal separator and the Div/DivUse and
 * Year/YearUse limits, forces '.' and turns both limits off, then restores all of them in
 * TearDown. This keeps messages formatted alike and stops globals leaking between tests.
 * Placement() seeds the message with a non-empty value, so an empty result proves the check
 * cleared it. Reason() starts from empty. The tests pin each failure message, which failure wins
 * when several apply, and the figures CheckValid refreshes on V.
 */
#include "RulesFixture.h"

#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class VehicleValidityTest : public ::testing::Test
{
protected:
    // Each global is read before it is overwritten, so TearDown can put back whatever an earlier
    // test or the application had set.
    void SetUp() override
    {
        FSeparator = DecimalSeparator();
        SetDecimalSeparator(QLatin1Char('.'));
        FDiv = Div;
        FDivUse = DivUse;
        FYear = Year;
        FYearUse = YearUse;
        DivUse = false;
        YearUse = false;
    }
    void TearDown() override
    {
        SetDecimalSeparator(FSeparator);
        Div = FDiv;
        DivUse = FDivUse;
        Year = FYear;
        YearUse = FYearUse;
    }

    // The optional callback edits the weapon before AddWeapon sees it. The index that AddWeapon
    // reports is not used.
    void Mount(const char* abbreviation, TLocation location,
               const std::function<void(TWeaponType&)>& options = {})
    {
        TWeaponType w = TRulesFixture::Weapon(QString::fromLatin1(abbreviation));
        w.Location = location;
        if (options)
            options(w);
        int index;
        V.AddWeapon(w, index);
    }

    // A weapon of no space that counts against the dischargers' limits.
    void MountDischarger(TLocation location)
    {
        Mount("SS", location, [](TWeaponType& w) {
            w.Class = wcDischargers;
            w.Space = 0;
        });
    }

    // An empty return means the check wrote an empty message, not that it left the argument alone.
    QString Placement()
    {
        QString message = QStringLiteral("unchanged");
        V.CheckWeaponPlacement(message);
        return message;
    }

    QString Reason()
    {
        QString reason;
        V.CheckValid(reason);
        return reason;
    }

    TRulesFixture Rules;
    // The new design: a subcompact (7 spaces, 2 per side) with the small
    // power plant (range 150), 1770 of 2300 lbs, 2 spaces left.
    TVehicle V;

private:
    // These hold the globals as they were before SetUp, for TearDown to restore.
    QChar FSeparator;
    int FDiv = 0;
    bool FDivUse = false;
    int FYear = 0;
    bool FYearUse = false;
};

// Used as a Mount option. It makes an MG take 2 spaces, as the 3.00 in
// SideAllowanceNeedsTwoWeapons shows.
void WithExtraAmmo(TWeaponType& w)
{
    w.ExtraAmmo = true;
}

} // namespace

TEST_F(VehicleValidityTest, NewDesignIsValid)
{
    EXPECT_EQ(Placement(), QString());
    EXPECT_EQ(Reason(), QString());
}

TEST_F(VehicleValidityTest, SideAllowanceNeedsTwoWeapons)
{
    Mount("RR", locLeft, WithExtraAmmo);
    // A lone weapon may exceed the side allowance of 2: the RR with extra ammo takes 3 here and
    // still passes.
    EXPECT_EQ(Placement(), QString());

    V.Weapons.Items.clear();
    Mount("MG", locLeft, WithExtraAmmo);
    Mount("MG", locLeft);
    EXPECT_EQ(Placement(), QStringLiteral("Space used (left): 3.00, allowed: 2"));
}

TEST_F(VehicleValidityTest, SideAllowanceCountsCargoSpace)
{
    // Cargo space raises the side allowance from 2 to 3.
    V.Body.CargoSpace = 2; // (7 + 2) div 3
    Mount("MG", locRight, WithExtraAmmo);
    Mount("MG", locRight);
    EXPECT_EQ(Placement(), QString());
    Mount("MG", locRight);
    EXPECT_EQ(Placement(), QStringLiteral("Space used (right): 4.00, allowed: 3"));
}

TEST_F(VehicleValidityTest, LastFailingPlacementRuleWins)
{
    Mount("MG", locRight, WithExtraAmmo);
    Mount("MG", locRight);
    // Every later rule that fails overwrites the message, so each new fault below replaces the one
    // before.
    EXPECT_EQ(Placement(), QStringLiteral("Space used (right): 3.00, allowed: 2"));
    // Of the two sides only the first failing one writes.
    Mount("RR", locLeft);
    Mount("MG", locLeft);
    EXPECT_EQ(Placement(), QStringLiteral("Space used (left): 3.00, allowed: 2"));
    Mount("RR", locFront);
    Mount("MG", locFront);
    EXPECT_EQ(Placement(), QStringLiteral("Space used (front): 3.00, allowed: 2"));
    Mount("RR", locBack);
    Mount("RR", locBack);
    EXPECT_EQ(Placement(), QStringLiteral("Space used (back): 4.00, allowed: 2"));
    Mount("MG", locTurret);
    // With no turret the turret capacity is 0.
    EXPECT_EQ(Placement(), QStringLiteral("Space used in turret: 1.00, allowed: 0"));
    V.EWP = ewpOneSpaceTop;
    Mount("RR", locEWP);
    // A one-space top pod holds 1, and the RR takes 2.
    EXPECT_EQ(Placement(), QStringLiteral("Space used in EWP: 2.00, allowed: 1"));
    // Discharger counts are checked after all space allowances, so their message replaces the pod
    // one.
    MountDischarger(locFront);
    MountDischarger(locFront);
    EXPECT_EQ(Placement(), QStringLiteral("2 Dischargers in front - only one allowed"));
    for (int i = 0; i < 3; ++i)
        MountDischarger(locLeft);
    EXPECT_EQ(Placement(), QStringLiteral("3 Dischargers on the left - only two allowed"));
    for (int i = 0; i < 3; ++i)
        MountDischarger(locRight);
    EXPECT_EQ(Placement(), QStringLiteral("3 Dischargers on the right - only two allowed"));
    MountDischarger(locBack);
    MountDischarger(locBack);
    EXPECT_EQ(Placement(), QStringLiteral("2 Dischargers in back - only one allowed"));
    V.PowerCellEngine = TRulesFixture::CEngine("None");
    // The range minimum is checked last. Removing the power plant leaves range 0 and overrides
    // every other message.
    EXPECT_EQ(Placement(), QStringLiteral("Range is 0 - a minimum of 150 is required"));
}

TEST_F(VehicleValidityTest, TurretCapacityByKind)
{
    const struct {
        TTurretKind Kind;
        int Capacity;
    } turrets[] = {{tkNone, 0},        {tkZeroSpace, 0},     {tkOneSpace, 1},
                   {tkOneSpacePopUp, 1}, {tkTwoSpace, 2},    {tkTwoSpacePopUp, 2},
                   {tkThreeSpace, 3},  {tkThreeSpacePopUp, 3}};
    for (const auto& t : turrets) {
        // Only the weapons are cleared between rows; V otherwise carries over.
        V.Weapons.Items.clear();
        V.Turret = t.Kind;
        for (int i = 0; i < t.Capacity; ++i)
            Mount("MG", locTurret);
        EXPECT_EQ(Placement(), QString()) << t.Kind;
        Mount("MG", locTurret);
        // Filling a turret to capacity passes, and one more MG fails with capacity + 1 used.
        EXPECT_EQ(Placement(), QStringLiteral("Space used in turret: %1.00, allowed: %2")
                                   .arg(t.Capacity + 1)
                                   .arg(t.Capacity))
            << t.Kind;
    }
}

TEST_F(VehicleValidityTest, SidePodsHoldTheSideWeapons)
{
    V.EWP = ewpOneSpaceSide;
    Mount("MG", locLeft);
    Mount("MG", locRight);
    // Each side pod holds its own side's weapons, one space each here.
    EXPECT_EQ(Placement(), QString());
    Mount("MG", locRight);
    EXPECT_EQ(Placement(), QStringLiteral("Space used in right EWP: 2.00, allowed: 1"));
    Mount("MG", locLeft);
    EXPECT_EQ(Placement(), QStringLiteral("Space used in left EWP: 2.00, allowed: 1"));
    // A weapon at locEWP changes neither side pod's figure, so the left message stands.
    Mount("RR", locEWP);
    EXPECT_EQ(Placement(), QStringLiteral("Space used in left EWP: 2.00, allowed: 1"));

    V.EWP = ewpTwoSpaceSide;
    // Two-space side pods fit the two MGs now on each side.
    EXPECT_EQ(Placement(), QString());
    V.EWP = ewpThreeSpaceSide;
    Mount("RR", locLeft, WithExtraAmmo);
    // The left pod now holds two MGs plus an RR with extra ammo: 1 + 1 + 3 = 5 against 3.
    EXPECT_EQ(Placement(), QStringLiteral("Space used in left EWP: 5.00, allowed: 3"));
}

TEST_F(VehicleValidityTest, TopPodLeavesTheSidesToTheBody)
{
    V.EWP = ewpTwoSpaceTop;
    Mount("RR", locEWP);
    Mount("MG", locLeft);
    Mount("MG", locLeft);
    // The top pod holds the RR's 2 spaces, and the two left MGs use the body's side allowance of
    // 2.
    EXPECT_EQ(Placement(), QString());
    Mount("MG", locEWP);
    EXPECT_EQ(Placement(), QStringLiteral("Space used in EWP: 3.00, allowed: 2"));
    Mount("MG", locLeft);
    V.EWP = ewpThreeSpaceTop;
    // The three-space top pod now fits 3, so the third left MG's overflow is the remaining
    // message.
    EXPECT_EQ(Placement(), QStringLiteral("Space used (left): 3.00, allowed: 2"));
}

TEST_F(VehicleValidityTest, DischargerLimitsPerSide)
{
    for (TLocation side : {locLeft, locRight})
        for (int i = 0; i < 2; ++i)
            MountDischarger(side);
    MountDischarger(locFront);
    MountDischarger(locBack);
    for (int i = 0; i < 5; ++i) {
        MountDischarger(locTurret);
        MountDischarger(locRocketPlatform);
    }
    // Two dischargers per side and one each front and back are allowed. Any number is allowed in
    // the turret and on the rocket platform.
    EXPECT_EQ(Placement(), QString());

    MountDischarger(locRight);
    EXPECT_EQ(Placement(), QStringLiteral("3 Dischargers on the right - only two allowed"));
}

TEST_F(VehicleValidityTest, RangeMinimum)
{
    V.PowerCellEngine = TRulesFixture::CEngine("None");
    V.GasEngine = TRulesFixture::GEngine("30 cid"); // 60 mpg
    V.TankSize = 2;
    // Range is miles per gallon times gallons: 60 × 2 = 120 fails, and 60 × 3 = 180 passes.
    EXPECT_EQ(Placement(), QStringLiteral("Range is 120 - a minimum of 150 is required"));
    V.TankSize = 3;
    EXPECT_EQ(Placement(), QString());
}

TEST_F(VehicleValidityTest, CostLimitOfTheDivision)
{
    DivUse = true;
    Div = 1; // the new design costs exactly $1000
    EXPECT_EQ(Reason(), QString());
    V.Rollcage = true;
    // CheckValid stores Cost even when the cost rule fails.
    EXPECT_EQ(Reason(), QStringLiteral("Cost to high for Div 1"));
    EXPECT_EQ(V.Cost, 1900);
    DivUse = false;
    // With DivUse off, the division limit is not applied at all.
    EXPECT_EQ(Reason(), QString());
}

TEST_F(VehicleValidityTest, EachRuleInItsOrder)
{
    EXPECT_EQ(Reason(), QString());

    // Laser-armed gas-engined design, every other rule kept.
    V.Body = TRulesFixture::Body("Mid-sized");
    V.PowerCellEngine = TRulesFixture::CEngine("None");
    V.GasEngine = TRulesFixture::GEngine("250 cid");
    V.TankSize = 8;
    Mount("L", locFront);
    // The laser rule fires first here; every later block adds a fault that replaces the current
    // message.
    EXPECT_EQ(Reason(), QStringLiteral("Laser requires a battery"));

    YearUse = true;
    Year = 2030; // every fixture item is older than the base year 2031
    EXPECT_EQ(Reason(), QStringLiteral("Vehicle date exceeds 2030"));
    // The year check writes its trail to the global YearList.
    EXPECT_EQ(YearList, QStringList{QStringLiteral("Entire Vehicle: 2031")});

    V.Turret = tkZeroSpace;
    Mount("MG", locTurret);
    EXPECT_EQ(Reason(), QStringLiteral("Space used in turret: 1.00, allowed: 0"));

    V.GasEngine = TRulesFixture::GEngine("None");
    EXPECT_EQ(Reason(), QStringLiteral("Cannot accelerate"));

    // Nine back MGs also break the back allowance, but the space total is checked later and its
    // message wins.
    for (int i = 0; i < 9; ++i)
        Mount("MG", locBack);
    EXPECT_EQ(Reason(), QStringLiteral("Amount of available space exceeded"));

    V.Armor.Front = 200; // 1600 lbs of plastic armor
    EXPECT_EQ(Reason(), QStringLiteral("Max Weight exceeded"));

    DivUse = true;
    Div = 2;
    // The division cost limit is the last rule and wins over the weight failure.
    EXPECT_EQ(Reason(), QStringLiteral("Cost to high for Div 2"));
}

TEST_F(VehicleValidityTest, LaserBatteryRule)
{
    V.Body = TRulesFixture::Body("Mid-sized");
    Mount("L", locFront);
    // A large power cell satisfies the laser without any battery equipment.
    V.PowerCellEngine = TRulesFixture::CEngine("Large");
    EXPECT_EQ(Reason(), QString());

    V.PowerCellEngine = TRulesFixture::CEngine("None");
    V.GasEngine = TRulesFixture::GEngine("250 cid");
    V.TankSize = 8;
    EXPECT_EQ(Reason(), QStringLiteral("Laser requires a battery"));
    // Equipment index 13, reported as Battery in the space tests, satisfies the laser on a gas
    // engine.
    V.SetEquipment(13, 1, QString());
    EXPECT_EQ(Reason(), QString());
}

TEST_F(VehicleValidityTest, HeavyDesignCannotAccelerate)
{
    V.Body = TRulesFixture::Body("Van"); // 2770 lbs against 800 power factors
    EXPECT_EQ(Reason(), QStringLiteral("Cannot accelerate"));
    // A failed acceleration still stores 0 in Acceleration.
    EXPECT_EQ(V.Acceleration, 0);
}

TEST_F(VehicleValidityTest, RefreshesTheStoredFigures)
{
    V.Armor.Front = 10; // 50 lbs
    Mount("MG", locFront); // 200 lbs with its shots, one space
    V.Chassis = TRulesFixture::Chassis("Heavy");
    ScratchList = QStringList{QStringLiteral("stale")};
    YearList = QStringList{QStringLiteral("stale")};
    EXPECT_EQ(Reason(), QString());
    // 1770 + 50 + 200 = 2020. The heavy chassis raises the 2300 limit by 10 % to 2530, and the
    // MG's space leaves 2 - 1 = 1.
    EXPECT_EQ(V.Weight, 2020);
    EXPECT_EQ(V.MaxWeight, 2530);
    EXPECT_EQ(V.SpaceLeft, 1);
    EXPECT_EQ(V.Acceleration, 5);
    // ScratchList is rebuilt on every call, so no stale content survives.
    EXPECT_NE(ScratchList, QStringList{QStringLiteral("stale")});
    // Without the year limit the year trail is left alone.
    EXPECT_EQ(YearList, QStringList{QStringLiteral("stale")});
}

TEST_F(VehicleValidityTest, WeightLimitIsTheFreshOne)
{
    // CheckValid recomputes the limit instead of trusting the stored one.
    V.MaxWeight = 0; // left by an earlier design
    EXPECT_EQ(Reason(), QString());
    EXPECT_EQ(V.MaxWeight, 2300);

    V.Chassis = TRulesFixture::Chassis("Heavy");
    V.Armor.Front = 153; // 765 lbs: 2535 of 2530
    V.MaxWeight = 1000000;
    // 1770 + 765 = 2535 exceeds the fresh 2530 even though the stored limit is far higher.
    EXPECT_EQ(Reason(), QStringLiteral("Max Weight exceeded"));
}

TEST_F(VehicleValidityTest, ReasonUnknownWhenACalculationFails)
{
    DivUse = true;
    Div = 3000000; // times 1000 leaves the 32-bit range
    QString reason;
    // The placeholder reason is written before the failing calculation, so a caller that catches
    // EOverflow still reads it.
    EXPECT_THROW(V.CheckValid(reason), EOverflow);
    EXPECT_EQ(reason, QStringLiteral("<Reason unknown>"));
}

// Pods carry the weapons of their kind alone: rocket pods one-shot rockets,
// other pods the rest; the place a weapon sits in is the place the rows'
// lists offer it. Any limit of the places that fails names that instead.
TEST_F(VehicleValidityTest, APodCarriesOnlyTheWeaponsOfItsKind)
{
    const struct {
        TEWPKind Pods;
        bool Rockets;
        const char* Weapon;
        TLocation Location;
        const char* Message;
    } cases[] = {
        {ewpOneSpaceSide, true, "HR", locLeft, ""},
        {ewpOneSpaceSide, true, "MG", locRight, "Location right not allowed for MG"},
        {ewpOneSpaceSide, false, "HR", locLeft, "Location left not allowed for HR"},
        {ewpOneSpaceSide, false, "MG", locLeft, ""},
        {ewpOneSpaceTop, true, "MG", locEWP, "Location EWP not allowed for MG"},
        {ewpOneSpaceTop, false, "HR", locEWP, "Location EWP not allowed for HR"},
        // A top pod leaves the sides to the body.
        {ewpOneSpaceTop, true, "MG", locLeft, ""},
    };
    for (const auto& c : cases) {
        // The expected message labels each row in failure output.
        SCOPED_TRACE(c.Message);
        V.Weapons.Items.clear();
        V.EWP = c.Pods;
        // EWPR marks the pods as rocket pods.
        V.EWPR = c.Rockets;
        Mount(c.Weapon, c.Location);
        EXPECT_EQ(Placement(), QString::fromLatin1(c.Message));
    }
    // V keeps the last row's top pod, rocket flag and left MG. Switching to rocket side pods makes
    // two right MGs overflow their pod, and that space failure is reported instead of the kind
    // mismatch.
    Mount("MG", locRight);
    Mount("MG", locRight);
    V.EWP = ewpOneSpaceSide;
    V.EWPR = true;
    EXPECT_EQ(Placement(), QStringLiteral("Space used in right EWP: 2.00, allowed: 1"));
}
