/*
 * Tests of the vehicle's space accounting. GetSpace fills the shared List from the AccountingTest
 * fixture with a report of body options, power plant, weapons, equipment and crew. It returns the
 * space left and also stores it in SpaceLeft. Each test builds a TVehicle from TRulesFixture
 * items, mounts weapons through the fixture's Mount and switches equipment on with
 * SetEquipment(index, count, ...). The expected figures show that fractions are summed within each
 * section before rounding, and that weapons, equipment and crew are rounded once together. The
 * helper getters for tank, engine and crew space are also checked on their own.
 */
#include "AccountingTestBase.h"

namespace {

using VehicleSpaceTest = AccountingTest;

// Copies a fixture weapon by abbreviation and sets its Location before mounting, because whether a
// weapon is counted in the body depends on where it sits.
TWeaponType Placed(const char* abbreviation, TLocation location)
{
    TWeaponType w = TRulesFixture::Weapon(QString::fromLatin1(abbreviation));
    w.Location = location;
    return w;
}

TEST_F(VehicleSpaceTest, WholeBreakdownWithFractionsSummedBeforeRounding)
{
    TVehicle v;
    v.Body = TRulesFixture::Body("Compact");
    v.Streamlined = true;
    v.Sloped = true;
    v.Rollcage = true;
    v.PowerCellEngine = TRulesFixture::CEngine("None");
    v.GasEngine = TRulesFixture::GEngine("30 cid");
    v.GasEngine.SC = true;
    v.GasEngine.NO = 3;
    v.TankSize = 16;
    // The weapon sum is MG 1 + SS 2 + MD 2 + HR 0.5 + Turret 1 = 6.5. The turret's own RR is shown
    // in parentheses and left out of it.
    Mount(v, Placed("MG", locFront));
    TWeaponType ss = Placed("SS", locBack);
    ss.ExtraAmmo = true;
    Mount(v, ss);
    Mount(v, Placed("RR", locTurret));
    Mount(v, Placed("MD", locLeft));
    TWeaponType hr = Placed("HR", locRight);
    hr.Space = 0.5;
    Mount(v, hr);
    // The turret is set after the weapons are mounted; only its kind at GetSpace time decides the
    // turret line.
    v.Turret = tkOneSpace;
    // Index 0 takes no space and prints no line. The report names 4 the fire extinguisher, 8 three
    // safety seats at 0.5 and 13 two batteries at 1, so 1 + 1.5 + 2 = 4.5.
    v.SetEquipment(0, 1, QString());
    v.SetEquipment(4, 1, QString());
    v.SetEquipment(8, 3, QString());
    v.SetEquipment(13, 2, QString());
    // A second seat with one portable fire extinguisher makes crew space 2 + 2 + 0.5 = 4.5.
    v.Crew[1].Seat = true;
    v.Crew[1].PFE = true;

    // 10 - 2 - 1 - 7 - Round(6.5 + 4.5 + 4.5): the space may run negative.
    EXPECT_EQ(v.GetSpace(List), -16);
    // The engine block adds 1 + 1 + 3 + 2 = 7. The 16-gallon tank takes 2 spaces, as the TankSpace
    // table requires.
    EXPECT_EQ(List, QStringList({
                        "* Basic Vehicle Space *",
                        "Available: 10",
                        "",
                        "Streamlined, Sloped Armor: 2",
                        "Rollcage: 1",
                        "30 cid Gas Engine: 1",
                        "    +Supercharger:  1",
                        "    +3x Nitrous Oxide: 3",
                        "    +16 gal Economy Tank:  2",
                        "    =Sum:  7",
                        "",
                        "* Weapons *",
                        "MG:  1",
                        "SS:  2",
                        "MD:  2",
                        "HR: 0.50",
                        "Turret: 1",
                        "    (RR:  2)",
                        "---------------------",
                        "Sum: 6.50",
                        "",
                        "* Equipment *",
                        "Fire Extinguisher:  1",
                        "Safety Seat: 3x0.50=1.50",
                        "Battery: 2x1.00= 2",
                        "---------------------",
                        "Sum: 4.50",
                        "",
                        "2 Crew: 4.5",
                        "",
                        "Space remains: -16",
                    }));
    // GetSpace also stores its result in SpaceLeft.
    EXPECT_EQ(v.SpaceLeft, -16);

    // A roof pod in the turret's place leaves the side weapons in the body.
    v.Turret = tkNone;
    // A top pod does not claim the side weapons, so the left MD stays a body weapon and keeps its
    // line.
    v.EWP = ewpOneSpaceTop;
    v.GetSpace(List);
    EXPECT_TRUE(List.contains(QStringLiteral("MD:  2")));
}

TEST_F(VehicleSpaceTest, PowerPlantSidePodsAndOutsideAccessories)
{
    TVehicle v;
    v.Streamlined = true;
    v.PowerCellEngine.EPC = true;
    v.PowerCellEngine.ISC = 1;
    Mount(v, Placed("MG", locFront));
    // With one-space side pods the left RR counts against the pod and is missing from the Weapons
    // section.
    Mount(v, Placed("RR", locLeft)); // in the side pods
    v.EWP = ewpOneSpaceSide;
    // Indexes 0 and 1 take no space, so the report has no Equipment section at all.
    v.SetEquipment(0, 1, QString());
    v.SetEquipment(1, 1, QString());

    // 7 - 1 - 5 - Round(1 + 2) = -2.
    EXPECT_EQ(v.GetSpace(List), -2);
    EXPECT_EQ(List, QStringList({
                        "* Basic Vehicle Space *",
                        "Available: 7",
                        "",
                        "Streamlined: 1",
                        "Small Cell Engine: 3",
                        "    +Extra Power Cell:  1",
                        "    +Improved Supercharger Capacitors:  1",
                        "    =Sum:  5",
                        "",
                        "* Weapons *",
                        "MG:  1",
                        "---------------------",
                        "Sum:  1",
                        "",
                        "1 Crew:  2",
                        "",
                        "Space remains: -2",
                    }));
}

TEST_F(VehicleSpaceTest, AccessoriesOfNoSpaceLeaveNoSection)
{
    TVehicle v;
    // With no space, these accessories print neither lines nor an empty heading. The report goes
    // from the weapons straight to the crew: 7 - 3 (small cell) - 2 = 2.
    v.SetEquipment(3, 2, QString());
    v.SetEquipment(6, 1, QString());
    v.GetSpace(List);
    EXPECT_FALSE(List.contains(QStringLiteral("* Equipment *")));
    EXPECT_EQ(List.mid(List.size() - 4),
              QStringList({"", "1 Crew:  2", "", "Space remains: 2"}));
}

// Streamlining and sloping cost a share of the body's space that never rounds below a tenth. For
// example, 10 streamlined costs 2 and 30 costs 4, while sloped costs 1 at 10 and 2 at 25.
TEST_F(VehicleSpaceTest, BodyOptionsLoseATenthOrMore)
{
    const struct {
        int Space;
        bool Streamlined;
        bool Sloped;
        const char* Line;
    } cases[] = {
        {10, true, false, "Streamlined: 2"}, {20, true, false, "Streamlined: 2"},
        {30, true, false, "Streamlined: 4"}, {10, false, true, "Sloped Armor: 1"},
        {25, false, true, "Sloped Armor: 2"}, {10, true, true, "Streamlined, Sloped Armor: 2"},
        {20, true, true, "Streamlined, Sloped Armor: 3"},
    };
    for (const auto& c : cases) {
        TVehicle v;
        v.Body.Space = c.Space;
        v.Streamlined = c.Streamlined;
        v.Sloped = c.Sloped;
        v.GetSpace(List);
        // List[3] is the line after the heading, the Available line and a blank.
        EXPECT_EQ(List[3], QString::fromLatin1(c.Line)) << c.Space;
    }
}

TEST_F(VehicleSpaceTest, WeaponsAndCrewAreRoundedOnceTogether)
{
    TVehicle v;
    v.Body.Space = 10;
    // With no power cell engine, nothing is subtracted for power.
    v.PowerCellEngine = TRulesFixture::CEngine("None");
    TWeaponType w = Placed("HR", locFront);
    w.Space = 0.5;
    Mount(v, w);
    v.Crew[0].PFE = true;
    // 0.5 + 2.5 = 3, where rounding each alone would use only 2.
    EXPECT_EQ(v.GetSpace(List), 7);
    EXPECT_TRUE(List.contains(QStringLiteral("1 Crew: 2.5")));
}

TEST_F(VehicleSpaceTest, SumsAreKeptAsDoubles)
{
    // 0.1 + 0.2 + 0.7 comes to exactly 1 when each step is kept as a double,
    // but falls short of 1 when summed at full extended precision.
    TVehicle v;
    // Three weapons with fractional space on the front sum to exactly 1 in the weapons section.
    for (double space : {0.1, 0.2, 0.7}) {
        TWeaponType w = Placed("HR", locFront);
        w.Space = space;
        Mount(v, w);
    }
    // The item spaces are overwritten before SetEquipment so the equipment section sums the same
    // three fractions.
    v.Equipment.Items[3].Space = 0.1;
    v.Equipment.Items[6].Space = 0.2;
    v.Equipment.Items[7].Space = 0.7;
    v.SetEquipment(3, 1, QString());
    v.SetEquipment(6, 1, QString());
    v.SetEquipment(7, 1, QString());
    EXPECT_EQ(v.GetSpace(List), 0); // 7 - 3 - Round(1 + 1 + 2)
    // mid(5) skips the basic-space lines. From the weapons on, each fractional total must still
    // print as an exact 1.
    EXPECT_EQ(List.mid(5), QStringList({
                               "* Weapons *",
                               "HR: 0.10",
                               "HR: 0.20",
                               "HR: 0.70",
                               "---------------------",
                               "Sum:  1",
                               "",
                               "* Equipment *",
                               "Bumper Spikes: 0.10",
                               "Radio: 0.20",
                               "Searchlight: 0.70",
                               "---------------------",
                               "Sum:  1",
                               "",
                               "1 Crew:  2",
                               "",
                               "Space remains: 0",
                           }));
}

// IsBodyWeapon decides which weapons count against the body. Front and side weapons count unless
// side pods take the sides. Turret, pod and rocket platform weapons never count.
TEST_F(VehicleSpaceTest, BodyWeapons)
{
    const struct {
        TEWPKind Pods;
        TLocation Location;
        bool Body;
    } cases[] = {
        {ewpNone, locFront, true},           {ewpNone, locLeft, true},
        {ewpNone, locTurret, false},         {ewpNone, locEWP, false},
        {ewpNone, locRocketPlatform, false}, {ewpOneSpaceTop, locLeft, true},
        {ewpOneSpaceTop, locRight, true},    {ewpOneSpaceSide, locLeft, false},
        {ewpOneSpaceSide, locRight, false},  {ewpThreeSpaceSide, locBack, true},
        {ewpThreeSpaceSide, locFront, true}, {ewpThreeSpaceSide, locTurret, false},
    };
    for (const auto& c : cases) {
        TVehicle v;
        v.EWP = c.Pods;
        Mount(v, Placed("MG", c.Location));
        EXPECT_EQ(v.IsBodyWeapon(0), c.Body) << c.Pods << " " << int(c.Location);
    }
}

TEST_F(VehicleSpaceTest, TankSpace)
{
    const struct {
        int Gallons;
        int Spaces;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}, {15, 1}, {16, 2}, {25, 2}, {26, 3}};
    // One vehicle is reused for every row; only TankSize changes. Up to 5 gallons is free, and
    // each further started ten gallons adds a space: 6 → 1, 16 → 2, 26 → 3.
    TVehicle v;
    for (const auto& c : cases) {
        v.TankSize = c.Gallons;
        EXPECT_EQ(v.GetTankSpace(), c.Spaces) << c.Gallons;
    }
}

TEST_F(VehicleSpaceTest, NitrousOxideLines)
{
    TVehicle v;
    v.PowerCellEngine = TRulesFixture::CEngine("None");
    v.GasEngine = TRulesFixture::GEngine("100 cid");
    v.GasEngine.NO = 1;
    // The engine lines are reported without the body lines. A single nitrous tank prints without a
    // count prefix: 3 + 1 = 4.
    EXPECT_EQ(v.GetEngineSpace(List), 4);
    EXPECT_EQ(List, QStringList({"100 cid Gas Engine: 3", "    +Nitrous Oxide:  1",
                                 "    =Sum:  4"}));
}

TEST_F(VehicleSpaceTest, NoEngineTakesNoSpace)
{
    TVehicle v;
    v.PowerCellEngine = TRulesFixture::CEngine("None");
    // A tank with no gas engine adds neither space nor lines.
    v.TankSize = 20;
    EXPECT_EQ(v.GetEngineSpace(List), 0);
    EXPECT_TRUE(List.isEmpty());
}

TEST_F(VehicleSpaceTest, CrewCountAndSpace)
{
    TVehicle v;
    // The default crew is a lone driver taking 2 spaces.
    EXPECT_EQ(v.GetCrewCount(), 1);
    EXPECT_EQ(v.GetCrewSpace(), 2.0);
    v.Crew[1].Seat = true;
    v.Crew[1].PFE = true;
    // Each portable fire extinguisher adds 0.5, so two crew with two extinguishers take 2 + 2 +
    // 0.5 + 0.5 = 5.
    v.Crew[0].PFE = true;
    EXPECT_EQ(v.GetCrewCount(), 2);
    EXPECT_EQ(v.GetCrewSpace(), 5.0);
    // Clearing the driver's seat drops the count to 1 and the space to 2 + 0.5, though Crew[0]
    // still holds its extinguisher.
    v.Crew[0].Seat = false;
    EXPECT_EQ(v.GetCrewCount(), 1);
    EXPECT_EQ(v.GetCrewSpace(), 2.5);
}

} // namespace
