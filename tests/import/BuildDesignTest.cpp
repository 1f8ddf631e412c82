/*
 * Tests the second import stage, which turns the lines of an import result text into a design held
 * by a headless main window. Whole results go to AcceptImport with a THeadlessMain, whose Calls
 * list records each window step and whose Design holds the built vehicle. The per-section helpers
 * (SplitResultLine, ApplyCrew, ApplyWeapons, ApplyEngine, ApplyEquipment, the guard and armor
 * appliers and the kind-from-text functions) are checked alone on a bare TVehicle. AcceptImport
 * returns a report of items left out, counts not taken whole and claims not understood, and throws
 * EError before any window call when a result cannot be built. Two parameterized suites rebuild
 * each sample design, once from a fixture result text and once from the program's stat block
 * through ImportDescription, and compare the accounting figures with the sample's.
 */
#include "StageTwoFixture.h"

#include "SampleDesigns.h"
#include "import/BuildDesign.h"
#include "import/ImportResult.h"
#include "model/DesignChoices.h"
#include "model/Global.h"
#include "model/DesignValues.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"

#include <QFile>

namespace {

// Splits on '\n' only, so text with "\r\n" endings keeps a trailing '\r' on each line. A text
// ending in '\n' gives a last empty entry: "a\nb\n" gives three lines.
QStringList ResultLines(const QString& Text)
{
    return Text.split(QLatin1Char('\n'));
}

QStringList FixtureLines(const QString& Name)
{
    // The path is fixed at compile time from RIGSMITH_TEST_DIR, and the name is given without its
    // ".result.txt" ending.
    QFile File(QStringLiteral(RIGSMITH_TEST_DIR "/fixtures/") + Name + QStringLiteral(".result.txt"));
    // EXPECT_TRUE, not ASSERT, lets the test go on after a failed open, and the failure message
    // names the fixture.
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    return ResultLines(QString::fromUtf8(File.readAll()));
}

using BuildDesign = StageTwo;

// A result made only of blank or space-filled lines must not start a new design.
TEST_F(BuildDesign, AnEmptyResultStartsNoDesign)
{
    THeadlessMain Main;
    Main.Design.Name = QStringLiteral("Kept");
    // An empty report means nothing was left out or refused.
    EXPECT_EQ(AcceptImport({QStringLiteral("   "), QString()}, Main), QString());
    // No window call at all, not even FileNew, so the open design stays as it was.
    EXPECT_TRUE(Main.Calls.isEmpty());
    EXPECT_EQ(Main.Design.Name, QStringLiteral("Kept"));
}

// Pins the exact sequence of window calls an import makes.
TEST_F(BuildDesign, BuildsThroughTheMainWindowInOrder)
{
    THeadlessMain Main;
    AcceptImport(ResultLines(QStringLiteral("* Name: Test\n* Weapons: \nback:  2x Machine Gun\n")), Main);
    // FileNew comes first. The "2x" count becomes two separate AddWeaponToList calls numbered 1
    // and 2. The GUI is then loaded and recalculated, and the pod and rocket handlers run last.
    EXPECT_EQ(Main.Calls, QStringList({QStringLiteral("FileNew"), QStringLiteral("AddWeaponToList Machine Gun 1 3"),
                                       QStringLiteral("AddWeaponToList Machine Gun 2 3"), QStringLiteral("LoadGUI"),
                                       QStringLiteral("RecalcVehicle"), QStringLiteral("HandleEWPArmor"),
                                       QStringLiteral("HandleRocketVis")}));
    // The GUILoading flag must be clear again once the import has returned.
    EXPECT_FALSE(GUILoading);
    EXPECT_EQ(Main.Design.Name, QStringLiteral("Test"));
    // A result that names no author gets the author "<Imported>".
    EXPECT_EQ(Main.Design.Author, QStringLiteral("<Imported>"));
}

// Lines starting with "#" report problems in the first stage, and a line with no "* " key belongs
// to no section. Neither may add to the design.
TEST_F(BuildDesign, ProblemLinesAndStrayLinesNeverReachTheDesign)
{
    THeadlessMain Main;
    AcceptImport(ResultLines(QStringLiteral("stray line\n# Vehicle name not found\n* Weapons: \n"
                                            "# No weapons found!\nfront:  Machine Gun\n\n* Cost: 100\n")),
                 Main);
    // Only "front:  Machine Gun" becomes a weapon. The "#" line inside the weapons section and the
    // blank line before "* Cost" add none.
    ASSERT_EQ(Main.Design.WeaponCount(), 1);
    // The name stays the fresh vehicle's default because the name line was a problem line.
    EXPECT_EQ(Main.Design.Name, TVehicle().Name);
}

// SplitResultLine cuts a line into its key and its value. "* Name: " keys keep their colon and
// trailing space. Flag lines such as "* Streamlined " make the whole line the key with an empty
// value. "#" lines get the key "Error" and keep the full text as value. Anything else, even "*" or
// "*Name", gets an empty key and is left as it is.
TEST_F(BuildDesign, SplitsResultLines)
{
    const struct {
        const char* Line;
        const char* Key;
        const char* Value;
    } Cases[] = {
        {"* Name: Veze Ridiv", "* Name: ", "Veze Ridiv"},
        {"* Streamlined ", "* Streamlined ", ""},
        {"# Vehicle name not found", "Error", "# Vehicle name not found"},
        {"", "", ""},
        {"*", "", "*"},
        {"*Name", "", "*Name"},
    };
    for (const auto& Case : Cases) {
        QString Line = QLatin1String(Case.Line);
        QString Key;
        // The value is written back into Line in place, so Line is compared with the expected
        // value afterwards.
        SplitResultLine(Line, Key);
        EXPECT_EQ(Key, QLatin1String(Case.Key)) << Case.Line;
        EXPECT_EQ(Line, QLatin1String(Case.Value)) << Case.Line;
    }
}

// Each ApplyCrew call sets the crew's seats and gear from the text alone; nothing from the call
// before is kept.
TEST_F(BuildDesign, CrewSeatsAndGear)
{
    THeadlessMain Main;
    Main.Design.Clear();
    // "Driver and Gunner" gives one shared gear list to every crew entry.
    ApplyCrew(Main.Design, QStringLiteral("Driver and Gunner: Body Armor"));
    for (const TCrewType& Seat : Main.Design.Crew) {
        EXPECT_TRUE(Seat.Seat);
        EXPECT_TRUE(Seat.BodyArmor);
    }

    // Separate seats may stand on separate "\r\n" lines. The body armor from the call before is
    // gone from the driver.
    ApplyCrew(Main.Design, QStringLiteral("Driver: Gas Mask\r\nGunner: Body Armor"));
    EXPECT_TRUE(Main.Design.Crew[0].GasMask);
    EXPECT_FALSE(Main.Design.Crew[0].BodyArmor);
    EXPECT_TRUE(Main.Design.Crew[1].BodyArmor);
    EXPECT_FALSE(Main.Design.Crew[1].GasMask);

    // Improved body armor is a separate flag from plain body armor, and the high-res computer sets
    // ITC without TC. A gunner not named loses the seat.
    ApplyCrew(Main.Design, QStringLiteral("Driver: Improved Body Armor, High-Res Targeting Computer"));
    EXPECT_TRUE(Main.Design.Crew[0].ImprovedBodyArmor);
    EXPECT_FALSE(Main.Design.Crew[0].BodyArmor);
    EXPECT_TRUE(Main.Design.Crew[0].ITC);
    EXPECT_FALSE(Main.Design.Crew[0].TC);
    EXPECT_FALSE(Main.Design.Crew[1].Seat);
}

// The design file always has the driver's seat; an import without a driver
// has it too, so that the saved preview figures are those of the reopened
// design.
TEST_F(BuildDesign, CrewWithoutADriverKeepsTheDriversSeat)
{
    // No Clear here: the fresh design already has crew entries to fill.
    THeadlessMain Main;
    // The parenthesized "3 pt FP CA" sets the gunner's CA to 3 and CA_FP. The driver's seat stays
    // without gear.
    ApplyCrew(Main.Design, QStringLiteral("Gunner (3 pt FP CA): Body Armor"));
    EXPECT_TRUE(Main.Design.Crew[0].Seat);
    EXPECT_FALSE(Main.Design.Crew[0].BodyArmor);
    EXPECT_TRUE(Main.Design.Crew[1].Seat);
    EXPECT_TRUE(Main.Design.Crew[1].BodyArmor);
    EXPECT_EQ(Main.Design.Crew[1].CA, 3);
    EXPECT_TRUE(Main.Design.Crew[1].CA_FP);
}

// The hand weapon may stand anywhere in the gear list. A name outside the known hand weapons, such
// as "Ray Gun", leaves HandGun empty.
TEST_F(BuildDesign, HandWeaponIsAnyListedName)
{
    const struct {
        const char* Value;
        const char* HandGun;
    } Cases[] = {
        {"Driver: Submachine Gun, Body Armor", "Submachine Gun"},
        {"Driver: Body Armor, Submachine Gun", "Submachine Gun"},
        {"Driver: Portable Micromissile Launchen", "Portable Micromissile Launchen"},
        {"Driver: Body Armor", ""},
        {"Driver: Ray Gun", ""},
    };
    // One design is reused for all cases. The empty expectations after a named weapon show that
    // each call resets HandGun.
    THeadlessMain Main;
    for (const auto& Case : Cases) {
        ApplyCrew(Main.Design, QLatin1String(Case.Value));
        EXPECT_EQ(Main.Design.Crew[0].HandGun, QLatin1String(Case.HandGun)) << Case.Value;
    }
}

// Weapon lines carry a location before "  " and options in parentheses. A blank first line, "\r\n"
// separators and an unknown weapon name are all skipped.
TEST_F(BuildDesign, WeaponLines)
{
    THeadlessMain Main;
    Main.Design.Clear();
    ApplyWeapons(Main.Design, Main,
                 QStringLiteral("\r\nfront:  2x Laser (IR) (+Ammo) (Ammo: APe)\r\n"
                                "rocket platform:  Medium Rocket\r\n"
                                "top:  Machine Gun (+SWC)\r\nunder:  Spikedropper (+HRSWC)\r\nback:  Ray Gun"));
    // Five, not six: "2x Laser" gives two entries and "back:  Ray Gun" gives none. The ASSERT
    // guards the fixed-index loop below.
    ASSERT_EQ(Main.Design.WeaponCount(), 5);
    const struct {
        const char* Name;
        TLocation Location;
        const char* Ammo;
        bool IR, ExtraAmmo, SWC, HRSWC;
    } Expected[] = {
        {"Laser", locFront, "APe", true, true, false, false},
        {"Laser", locFront, "APe", true, true, false, false},
        {"Medium Rocket", locRocketPlatform, "", false, false, false, false},
        {"Machine Gun", locTurret, "", false, false, true, false},
        {"Spikedropper", locBack, "", false, false, false, true},
    };
    // Locations map by word: "top" builds a turret weapon, and "under" builds a weapon at locBack.
    // Every option flag is checked on each entry.
    for (int i = 0; i < 5; ++i) {
        TWeaponType W;
        Main.Design.GetWeapon(i, W);
        EXPECT_EQ(W.Name, QLatin1String(Expected[i].Name)) << i;
        EXPECT_EQ(W.Location, Expected[i].Location) << i;
        EXPECT_EQ(W.Ammo, QLatin1String(Expected[i].Ammo)) << i;
        EXPECT_EQ(W.LaserIR, Expected[i].IR) << i;
        EXPECT_EQ(W.ExtraAmmo, Expected[i].ExtraAmmo) << i;
        EXPECT_EQ(W.SWC, Expected[i].SWC) << i;
        EXPECT_EQ(W.HRSWC, Expected[i].HRSWC) << i;
    }
}

// A group's loads go one a weapon from the first on; "-" is a plain load of
// its own, and the weapons the list does not reach carry plain loads too.
TEST_F(BuildDesign, GroupLoadsGoOneAWeapon)
{
    // Traced through the cases: "3x" with "(Ammo: -, AP)" gives loads "", "AP", "", which join to
    // "|AP|". A single load with no "-" in the list, as in "(Ammo: AP)", goes to every weapon of
    // the group. "(+1 Ammo)" does not change any load.
    const struct {
        const char* Line;
        const char* Loads;
    } Cases[] = {
        {"front:  2x Machine Gun (Ammo: AP, -)", "AP|"},
        {"front:  3x Machine Gun (Ammo: -, AP)", "|AP|"},
        {"front:  3x Machine Gun (Ammo: AP, -) (+1 Ammo)", "AP||"},
        {"front:  2x Machine Gun (Ammo: AP)", "AP|AP"},
        {"front:  2x Machine Gun (Ammo: AP, HD)", "AP|HD"},
        {"front:  Machine Gun (Ammo: -)", ""},
    };
    for (const auto& Case : Cases) {
        // A fresh window for each case, so weapons from earlier cases do not pile up.
        THeadlessMain Main;
        Main.Design.Clear();
        ApplyWeapons(Main.Design, Main, QLatin1String(Case.Line));
        QStringList Loads;
        for (int i = 0; i < Main.Design.WeaponCount(); ++i) {
            TWeaponType W;
            Main.Design.GetWeapon(i, W);
            Loads << W.Ammo;
        }
        // Loads are joined with '|'; a single weapon with a plain load joins to "".
        EXPECT_EQ(Loads.join(QLatin1Char('|')).toStdString(), Case.Loads) << Case.Line;
    }
}

TEST_F(BuildDesign, EngineOptions)
{
    THeadlessMain Main;
    TVehicle& V = Main.Design;
    V.Clear();
    // The power plant's name is the word before "Power Plant". "2 Improved Supercharger
    // Capacitors" sets ISC to 2.
    ApplyEngine(V, QStringLiteral("Large Power Plant with Extra Power Cells, 2 Improved Supercharger Capacitors"));
    EXPECT_EQ(V.PowerCellEngine.Name, QStringLiteral("Large"));
    EXPECT_TRUE(V.PowerCellEngine.EPC);
    EXPECT_EQ(V.PowerCellEngine.ISC, 2);
    // A second power plant line replaces the first: EPC is cleared, and the singular capacitor
    // counts as 1.
    ApplyEngine(V, QStringLiteral("Super Power Plant with Superconductors, Improved Supercharger Capacitor"));
    EXPECT_EQ(V.PowerCellEngine.Name, QStringLiteral("Super"));
    EXPECT_TRUE(V.PowerCellEngine.SC);
    EXPECT_FALSE(V.PowerCellEngine.EPC);
    EXPECT_EQ(V.PowerCellEngine.ISC, 1);

    // A gas engine line keeps "250 cid" as its name despite the double space before "with". It
    // sets MC without C, and a bare N2O counts 1. The gas tank item sets the tank kind, and "15
    // gal" sets TankSize; the trailing comma is tolerated.
    ApplyEngine(V, QStringLiteral("250 cid Gas Engine  with Multibarrel Carburetor, N2O, Gas Tank: Racing, 15 gal,"));
    EXPECT_EQ(V.GasEngine.Name, QStringLiteral("250 cid"));
    EXPECT_TRUE(V.GasEngine.MC);
    EXPECT_FALSE(V.GasEngine.C);
    EXPECT_EQ(V.GasEngine.NO, 1);
    EXPECT_EQ(V.GasTank.Name, QStringLiteral("Racing"));
    EXPECT_EQ(V.TankSize, 15);
    // "3x N2O" sets NO to 3. A tank of "size unknown" still builds, and only the engine fields are
    // checked.
    ApplyEngine(V, QStringLiteral("100 cid Gas Engine  with 3x N2O, Gas Tank: Economy, size unknown"));
    EXPECT_EQ(V.GasEngine.Name, QStringLiteral("100 cid"));
    EXPECT_EQ(V.GasEngine.NO, 3);
}

// Equipment lines carry counts ("2x"), pod kinds and trailing parenthesized notes.
TEST_F(BuildDesign, EquipmentLines)
{
    THeadlessMain Main;
    TVehicle& V = Main.Design;
    V.Clear();
    // A top rocket pod sets EWP with EWPR and EWPFF. "2x Spoiler" fills equipment slot 1 with an
    // amount of 2, and "(on the roof)" becomes the searchlight's Info at slot 8.
    ApplyEquipment(V, QStringLiteral("\r\nOne-space Top Rocket  EWP\r\n2x Spoiler\r\nSearchlight (on the roof)"));
    EXPECT_EQ(V.EWP, ewpOneSpaceTop);
    EXPECT_TRUE(V.EWPR);
    EXPECT_TRUE(V.EWPFF);
    EXPECT_EQ(V.EquipmentAmount(1), 2);
    TEquipmentType Searchlight;
    V.GetEquipment(8, Searchlight);
    EXPECT_TRUE(Searchlight.Installed);
    EXPECT_EQ(Searchlight.Info, QStringLiteral("on the roof"));

    // The roof takes one of a turret, a top pod and a rocket platform.
    TVehicle Platform;
    // A fresh vehicle, because V already has a top pod and the roof takes only one add-on. Extra
    // spaces around the words are tolerated.
    ApplyEquipment(Platform, QStringLiteral("Three-space  Rocket Platform "));
    EXPECT_EQ(Platform.RocketPlatform, 3);
    // Clear drops the top pod so the turret is built.
    V.Clear();
    ApplyEquipment(V, QStringLiteral("Two-space Pop-up Turret"));
    EXPECT_EQ(V.Turret, tkTwoSpacePopUp);

    // A side pod may join the turret. "(rear)" clears EWPFF, and a rocket word is absent, so EWPR
    // is clear too.
    ApplyEquipment(V, QStringLiteral("One-space Side  EWP (rear)\r\nSpoiler (front)\r\nTurret"));
    EXPECT_EQ(V.EWP, ewpOneSpaceSide);
    EXPECT_FALSE(V.EWPR);
    EXPECT_FALSE(V.EWPFF);
    TEquipmentType Spoiler;
    // The spoiler's "(front)" goes to Info, and its amount is 1 with no count given.
    V.GetEquipment(1, Spoiler);
    EXPECT_EQ(Spoiler.Amount, 1);
    EXPECT_EQ(Spoiler.Info, QStringLiteral("front"));
    // A turret line without a size is no turret.
    EXPECT_EQ(V.Turret, tkTwoSpacePopUp);
}

// Each text names a size word, optionally followed by Pop-up or Top. Without a size word all three
// functions give 0. The platform size is the space count whatever follows it. Pop-up and Top give
// different turret and pod values for the same size. "Zero-space" gives a turret value but no pod
// or platform.
TEST_F(BuildDesign, KindsFromText)
{
    const struct {
        const char* Text;
        int Turret, EWP, Platform;
    } Cases[] = {
        {"Zero-space", 1, 0, 0},          {"One-space", 2, 1, 1},       {"One-space Pop-up", 3, 1, 1},
        {"Two-space Top", 4, 4, 2},       {"Three-space Pop-up", 7, 5, 3}, {"Three-space Top", 6, 6, 3},
        {"Pop-up", 0, 0, 0},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(TurretKindFromText(QLatin1String(Case.Text)), Case.Turret) << Case.Text;
        EXPECT_EQ(EWPKindFromText(QLatin1String(Case.Text)), Case.EWP) << Case.Text;
        EXPECT_EQ(RocketPlatformSizeFromText(QLatin1String(Case.Text)), Case.Platform) << Case.Text;
    }
}

// Guard and hubcap texts name the ends in parentheses and the points as "(Npt)".
TEST_F(BuildDesign, GuardsAndArmor)
{
    THeadlessMain Main;
    TVehicle& V = Main.Design;
    V.Clear();
    // "(front & rear)" sets both ends to 6, while the hubcap's "(rear)" leaves HubsFront at 0.
    ApplyWheelguards(V, QStringLiteral(" (front & rear) (6pt)"));
    ApplyHubcaps(V, QStringLiteral(" (rear) (3pt)"));
    EXPECT_EQ(V.GuardsFront, 6);
    EXPECT_EQ(V.GuardsRear, 6);
    EXPECT_EQ(V.HubsFront, 0);
    EXPECT_EQ(V.HubsRear, 3);

    // "Sloped" sets Sloped, and "Fireproof" sets Armor.FP. In composite armor "F10/5" puts 10 in
    // FrontM and 5 in Front, and a single figure such as "L3" goes to Left with LeftM 0.
    ApplyArmor(V, QStringLiteral("Sloped Fireproof Composite Armor: F10/5, L3, B2"));
    EXPECT_TRUE(V.Sloped);
    EXPECT_TRUE(V.Armor.FP);
    EXPECT_FALSE(V.Armor.LR);
    EXPECT_EQ(V.Armor.FrontM, 10);
    EXPECT_EQ(V.Armor.Front, 5);
    EXPECT_EQ(V.Armor.Left, 3);
    EXPECT_EQ(V.Armor.LeftM, 0);
    EXPECT_EQ(V.Armor.Back, 2);
    EXPECT_EQ(V.Armor.Right, 0);
    // A new armor line replaces the old one. Metal armor puts its figures in the M fields, clears
    // Front, and maps "U" to the bottom.
    ApplyArmor(V, QStringLiteral("Metal Armor: F2, U1"));
    EXPECT_EQ(V.Armor.FrontM, 2);
    EXPECT_EQ(V.Armor.Front, 0);
    EXPECT_EQ(V.Armor.BottomM, 1);
}

// Unknown type, chassis and equipment names leave the fresh vehicle's body and chassis as they
// are, and the import does not throw.
TEST_F(BuildDesign, UnknownPartNamesKeepTheNewDesignsParts)
{
    THeadlessMain Main;
    AcceptImport(ResultLines(QStringLiteral("* Type: Hovercraft\n* Chassis: Wobbly\n* Equipment: \nFlux Capacitor")),
                 Main);
    TVehicle Fresh;
    EXPECT_EQ(Main.Design.Body.Name, Fresh.Body.Name);
    EXPECT_EQ(Main.Design.Body.Nr, Fresh.Body.Nr);
    EXPECT_EQ(Main.Design.Chassis.Name, Fresh.Chassis.Name);
}

// A result that cannot become a design is refused before the open design is
// touched; the message names what failed and the line it stands in.
// A result of that many lines of a hundred machine guns at the front.
QString WeaponLines(int Lines)
{
    // Each added line holds one hundred weapons, so MostDesignWeapons / 100 lines reach the limit
    // exactly.
    return QStringLiteral("* Weapons: \n") + QStringLiteral("front:  100x Machine Gun\n").repeated(Lines);
}

// Each case must throw EError with the full message. Calls must be empty and the name and weapons
// unchanged.
TEST_F(BuildDesign, AResultThatCannotBeBuiltLeavesTheOpenDesign)
{
    const struct {
        QString Result;
        const char* Message;
    } Cases[] = {
        {"* Name: Bad\n* Armor: Plastic Armor: F1x\n* Cost: 5",
         "Nothing was imported: '1X' is not a valid integer value in the result line \"* Armor: Plastic Armor: F1x\". "
         "The design that was open stays open."},
        {"* Name: Bad\n* Weapons: \nfront:  Machine Gun\nfront:  99999999999x Machine Gun",
         "Nothing was imported: '99999999999' is not a valid integer value in the result line \"front:  99999999999x "
         "Machine Gun\". The design that was open stays open."},
        {WeaponLines(MostDesignWeapons / 100 + 1),
         "Nothing was imported: the text holds more than 5000 weapons, the most an import adds. The design that was "
         "open stays open."},
    };
    // The first case's number text appears upper-cased as '1X' in the message. In the second case
    // an earlier valid weapon line does not keep the design from being refused. The third case is
    // one line past the weapon limit, and its message names 5000.
    for (const auto& Case : Cases) {
        THeadlessMain Main;
        Main.Design.Name = QStringLiteral("Open one");
        QString Message;
        // If no error is thrown, Message stays empty and the comparison below fails.
        try {
            AcceptImport(ResultLines(Case.Result), Main);
        } catch (const EError& e) {
            Message = e.Message();
        }
        EXPECT_EQ(Message.toStdString(), Case.Message) << Case.Result.left(80).toStdString();
        EXPECT_FALSE(GUILoading);
        // No window call at all shows the check runs before FileNew.
        EXPECT_EQ(Main.Calls, QStringList()) << Case.Result.left(80).toStdString();
        EXPECT_EQ(Main.Design.Name, QStringLiteral("Open one"));
        EXPECT_EQ(Main.Design.WeaponCount(), 0);
    }
}

// A value beyond what the design can hold is built at the bound of the
// control that edits it and reported with its line, as a count not taken
// whole is, whatever body stands before it: the window never shows a value
// other than the design's.
TEST_F(BuildDesign, AValueBeyondWhatTheDesignHoldsIsBuiltAtItsBoundAndReported)
{
    // Exactly one of Field and Side is set in each case. Field reads a vehicle member and Side an
    // armor member.
    const struct {
        const char* Item;
        const char* Reported;
        int TVehicle::*Field;
        int TArmor::*Side;
        int Built;
    } Cases[] = {
        {"* Armor: Plastic Armor: F100000000", "* Armor: Plastic Armor: F100000000", nullptr, &TArmor::Front, 99},
        {"* Armor: Plastic Armor: F20, U100", "* Armor: Plastic Armor: F20, U100", nullptr, &TArmor::Bottom, 99},
        {"* Armor: Metal Armor: T2147483647", "* Armor: Metal Armor: T2147483647", nullptr, &TArmor::TopM, 99},
        {"* Equipment: \nSpoiler\nTwo-Space EWP (41 pt)", "* Equipment: Two-Space EWP (41 pt)", nullptr, &TArmor::EWP,
         40},
        {"* Wheelguards: (front) (11pt)", "* Wheelguards: (front) (11pt)", &TVehicle::GuardsFront, nullptr, 10},
        {"* Hubcaps: (rear) (500pt)", "* Hubcaps: (rear) (500pt)", &TVehicle::HubsRear, nullptr, 10},
    };
    // The same bounds are expected for a van and a subcompact, so the bound does not depend on the
    // body.
    for (const char* Body : {"Van", "Subcompact"})
        for (const auto& Case : Cases) {
            SCOPED_TRACE(Case.Item);
            const QString Result =
                QStringLiteral("* Name: Big\n* Type: %1\n* Chassis: Heavy\n%2\n* Weapons: \nfront:  Machine Gun")
                    .arg(QLatin1String(Body), QLatin1String(Case.Item));
            THeadlessMain Main;
            const QString Report = AcceptImport(ResultLines(Result), Main);
            // Traced: "F100000000" builds front armor 99, the pod's 41 points build 40, and guards
            // or hubcaps of 11 or 500 build 10.
            EXPECT_EQ(Case.Field ? Main.Design.*Case.Field : Main.Design.Armor.*Case.Side, Case.Built);
            // The report lines are "\r\n" separated. For a value inside a section, the report line
            // joins the section key and the item, as in "* Equipment: Two-Space EWP (41 pt)".
            EXPECT_TRUE(Report.split(QStringLiteral("\r\n")).contains(QStringLiteral("Count not taken whole: ")
                                                                       + QLatin1String(Case.Reported)))
                << Report.toStdString();
            // An empty problem text means the built design holds no value out of range.
            EXPECT_EQ(DesignValueProblems(Main.Design), QString());
        }
    // The engine's boosts beyond their spin.
    THeadlessMain Main;
    // Four N2O on a 300 cid engine build 3 and are reported with the engine line.
    const QString Report = AcceptImport(ResultLines(QStringLiteral("* Engine: 300 cid Gas Engine with 4x N2O")), Main);
    EXPECT_EQ(Main.Design.GasEngine.NO, 3);
    EXPECT_TRUE(Report.contains(QStringLiteral("Count not taken whole: * Engine: 300 cid Gas Engine with 4x N2O")))
        << Report.toStdString();
}

// A text naming two or three of a turret, a top pod and a rocket platform
// builds the first named, whether by an earlier line or an earlier item, and
// shows each other one as left out, saying why; side pods go with any.
TEST_F(BuildDesign, ASecondRoofAddOnIsLeftOutAndReported)
{
    // The reason is appended to every left-out line in the report.
    const QString Why = QStringLiteral(" (the roof takes only one of a turret, a top pod and a rocket platform)");
    // No case keeps rocket pods or pods facing the rear.
    const struct {
        const char* Items;
        int Turret;
        int EWP;
        int RocketPlatform;
        int Spoilers;
        QStringList LeftOut;
    } Cases[] = {
        {"* Equipment: \nTwo-space Turret\nOne-Space Rocket Platform", tkTwoSpace, 0, 0, 0,
         {"* Equipment: One-Space Rocket Platform"}},
        {"* Equipment: \nOne-space Top EWP\nTwo-space Pop-up Turret", 0, ewpOneSpaceTop, 0, 0,
         {"* Equipment: Two-space Pop-up Turret"}},
        // The pod's line is left out whole: no rocket pods, no rear facing.
        {"* Equipment: \nTwo-Space Rocket Platform\nTwo-space Top Rocket EWP (rear)", 0, 0, 2, 0,
         {"* Equipment: Two-space Top Rocket EWP (rear)"}},
        {"* Equipment: \nZero-space Turret\nThree-space Top EWP\nSpoiler\nOne-Space Rocket Platform", tkZeroSpace, 0,
         0, 1, {"* Equipment: Three-space Top EWP", "* Equipment: One-Space Rocket Platform"}},
        {"* Equipment: \nThree-space Turret\nTwo-space Side EWP\nThree-Space Rocket Platform", tkThreeSpace,
         ewpTwoSpaceSide, 0, 0, {"* Equipment: Three-Space Rocket Platform"}},
        {"* Equipment: \nOne-Space Rocket Platform\n* Equipment: \nOne-space Turret", 0, 0, 1, 0,
         {"* Equipment: One-space Turret"}},
    };
    // Every case builds only the first roof add-on named and leaves out the rest. In the fourth
    // case the spoiler between them is still built. In the sixth case the add-ons stand in
    // separate equipment sections.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Items);
        THeadlessMain Main;
        const QString Report = AcceptImport(
            ResultLines(QStringLiteral("* Name: Roof\n* Type: Van\n") + QLatin1String(Case.Items)), Main);
        const TVehicle& V = Main.Design;
        EXPECT_EQ(V.Turret, Case.Turret);
        EXPECT_EQ(V.EWP, Case.EWP);
        // No case keeps a rocket pod or a rear-facing pod, so these two flags hold for all.
        EXPECT_FALSE(V.EWPR);
        EXPECT_TRUE(V.EWPFF);
        EXPECT_EQ(V.RocketPlatform, Case.RocketPlatform);
        EXPECT_EQ(V.EquipmentAmount(1), Case.Spoilers);
        // The report is a "\r\n---\r\n" header followed by one "Left out:" line for each item in
        // order, each ending in "\r\n".
        QString Expected = QStringLiteral("\r\n---\r\n");
        for (const QString& Line : Case.LeftOut)
            Expected += QStringLiteral("Left out: ") + Line + Why + QStringLiteral("\r\n");
        EXPECT_EQ(Report.toStdString(), Expected.toStdString());
        EXPECT_EQ(DesignValueProblems(Main.Design), QString());
    }
}

// A claimed figure that is no number in range is shown as not understood,
// and the design is built.
TEST_F(BuildDesign, AClaimThatIsNoNumberInRangeIsNotUnderstood)
{
    // HC and cost figures too large for an int are reported as claims not understood, not as
    // errors.
    THeadlessMain Main;
    const QString Report = AcceptImport(
        ResultLines(QStringLiteral("* Name: Claims\n* HC: 99999999999\n* Cost: 314511111111111\n* Weapons: \n"
                                   "front:  Machine Gun")),
        Main);
    // Claims appear in result order.
    EXPECT_EQ(Report, QStringLiteral("\r\n---\r\nClaim not understood: * HC: 99999999999\r\n"
                                     "Claim not understood: * Cost: 314511111111111\r\n"));
    EXPECT_EQ(Main.Design.Name, QStringLiteral("Claims"));
    EXPECT_EQ(Main.Design.WeaponCount(), 1);
}

TEST_F(BuildDesign, AHugeCountStaysWithinReason)
{
    THeadlessMain Main;
    // A count that fits an int but is far beyond reason builds 100 weapons, not an error. A count
    // past an int, as in the refusal test, throws.
    AcceptImport(ResultLines(QStringLiteral("* Weapons: \nfront:  2000000000x Machine Gun")), Main);
    EXPECT_EQ(Main.Design.WeaponCount(), 100);
}

// Counted weapon lines add up to no more weapons than an import adds; a
// result past them is refused whole (see above).
TEST_F(BuildDesign, AsManyWeaponsAsAnImportAddsAreBuilt)
{
    THeadlessMain Main;
    // Exactly at the limit: the import is not refused and reaches LoadGUI.
    AcceptImport(ResultLines(WeaponLines(MostDesignWeapons / 100)), Main);
    EXPECT_TRUE(Main.Calls.contains(QStringLiteral("LoadGUI")));
    EXPECT_EQ(Main.Design.WeaponCount(), MostDesignWeapons);
}

// A six-wheeled line without an axle note builds two axles. "(3 axis)" and "(three axles)" both
// build three.
TEST_F(BuildDesign, SixWheelsOnTwoOrThreeAxles)
{
    const struct {
        const char* Line;
        TWheelLayout Axis;
    } Cases[] = {
        {"* Six-wheeled ", wl6Wheels2Axis},
        {"* Six-wheeled (3 axis)", wl6Wheels3Axis},
        {"* Six-wheeled (three axles)", wl6Wheels3Axis},
    };
    for (const auto& Case : Cases) {
        THeadlessMain Main;
        // A van takes six wheels.
        AcceptImport(ResultLines(QStringLiteral("* Type: Van\n") + QLatin1String(Case.Line)), Main);
        EXPECT_EQ(Main.Design.Axis, Case.Axis) << Case.Line;
    }
}

TEST_F(BuildDesign, AcceptingTwiceBuildsTwoDesigns)
{
    // Each accept starts with FileNew, so the second import replaces the first design instead of
    // adding to it.
    THeadlessMain Main;
    const QStringList Lines = ResultLines(QStringLiteral("* Weapons: \nfront:  Machine Gun"));
    AcceptImport(Lines, Main);
    AcceptImport(Lines, Main);
    EXPECT_EQ(Main.Design.WeaponCount(), 1);
    EXPECT_EQ(Main.Calls.count(QStringLiteral("FileNew")), 2);
}

// The result text of each sample design's stat block gives back the sample.
class SampleRoundTrip : public ::testing::TestWithParam<TSampleDesign>
{
protected:
    // Runs once before the suite's first test. StatBlockRoundTrip names the same class and so runs
    // it too.
    static void SetUpTestSuite() { UseShippedRulesForImport(); }
};

// Figures are recalculated so that the sample's getters compare with those of an imported design,
// which went through RecalcVehicle.
void BuildSample(const TSampleDesign& Design, TVehicle& Sample)
{
    Design.Build(Sample);
    RecalculateFigures(Sample);
}

// One scratch list is passed to every getter that takes one; only the returned figures are
// compared. The validity reasons must match too, so an invalid sample must import as invalid for
// the same reason.
void ExpectSameAccounting(TVehicle& V, TVehicle& Sample)
{
    QStringList List;
    EXPECT_EQ(V.GetCost(List), Sample.GetCost(List));
    EXPECT_EQ(V.GetWeight(List), Sample.GetWeight(List));
    EXPECT_EQ(V.GetSpace(List), Sample.GetSpace(List));
    EXPECT_EQ(V.GetYear(List), Sample.GetYear(List));
    EXPECT_EQ(V.GetHC(), Sample.GetHC());
    EXPECT_EQ(V.GetAcceleration(), Sample.GetAcceleration());
    EXPECT_EQ(V.GetTopSpeed(), Sample.GetTopSpeed());
    EXPECT_EQ(V.GetRange(), Sample.GetRange());
    EXPECT_EQ(V.WeaponCount(), Sample.WeaponCount());
    EXPECT_EQ(V.Name, Sample.Name);
    QString Reason, SampleReason;
    V.CheckValid(Reason);
    Sample.CheckValid(SampleReason);
    EXPECT_EQ(Reason, SampleReason);
}

TEST_P(SampleRoundTrip, ResultTextGivesBackTheSamplesAccounting)
{
    TVehicle Sample;
    BuildSample(GetParam(), Sample);
    THeadlessMain Main;
    // Drops the last three characters of FileName, as DesignName does, to find the fixture of that
    // name.
    const QString Name = QString::fromLatin1(GetParam().FileName).chopped(3);
    const QString Report = AcceptImport(FixtureLines(Name), Main);
    ExpectSameAccounting(Main.Design, Sample);
    // A sample's fixture must import with nothing left out or reported.
    EXPECT_EQ(Report, QString()) << Report.toStdString();
}

// Both stages over the stat block the program writes, its comment naming
// body words and weapons ("a machine gun and a rocket launcher up front").
using StatBlockRoundTrip = SampleRoundTrip;

TEST_P(StatBlockRoundTrip, StatBlockGivesBackTheSampleThroughBothStages)
{
    const QString Name = QString::fromLatin1(GetParam().FileName).chopped(3);
    // The stat block lives beside the test directory under gamecar/expected. ASSERT stops the test
    // before importing a file that did not open.
    QFile File(QStringLiteral(RIGSMITH_TEST_DIR "/../gamecar/expected/") + Name + QStringLiteral(".official.txt"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    TImportResult Out;
    // The first stage fills Out.Result with result lines, which the second stage then builds. This
    // test does not check its report.
    ImportDescription(QString::fromUtf8(File.readAll()), Out);
    TVehicle Sample;
    BuildSample(GetParam(), Sample);
    THeadlessMain Main;
    AcceptImport(Out.Result, Main);
    ExpectSameAccounting(Main.Design, Sample);
}

// Gives each parameter a readable test name: the file name without its last three characters.
std::string DesignName(const ::testing::TestParamInfo<TSampleDesign>& Info)
{
    const std::string File = Info.param.FileName;
    return File.substr(0, File.size() - 3);
}

// Both suites run over the same list of sample designs.
INSTANTIATE_TEST_SUITE_P(Designs, SampleRoundTrip, ::testing::ValuesIn(SampleDesigns()), DesignName);
INSTANTIATE_TEST_SUITE_P(Designs, StatBlockRoundTrip, ::testing::ValuesIn(SampleDesigns()), DesignName);

} // namespace

// Outside the anonymous namespace, so googletest prints a parameter as its file name instead of as
// raw bytes.
void PrintTo(const TSampleDesign& Design, std::ostream* Os)
{
    *Os << Design.FileName;
}

// A line that gives choices the rules exclude on its own is built with the
// first of each set; the rest is left out and shown with the line and why,
// and the design holds no set of the table.
TEST_F(BuildDesign, ChoicesThatExcludeEachOtherBuildTheFirstAndReportTheRest)
{
    // Each expected line is the result item, then in parentheses the design section and key of the
    // first clashing choice left out, and the rule's wording.
    const struct {
        const char* Items;
        const char* LeftOut;
    } Cases[] = {
        {"* Crew: Driver: Body Armor, Impact Armor, Targeting Computer, High-Res Targeting Computer",
         "* Crew: Driver: Body Armor, Impact Armor, Targeting Computer, High-Res Targeting Computer ([Crew_0] "
         "ImpactArmor=1: a crew member wears only one of body armor, improved body armor and impact armor)"},
        {"* Engine: 100 cid Gas Engine  with Carburetor, Multibarrel Carburetor, Supercharger",
         "* Engine: 100 cid Gas Engine  with Carburetor, Multibarrel Carburetor, Supercharger ([GasEngine] MC=1: an "
         "engine takes only one of a carburetor and a multibarrel carburetor)"},
        {"* Tires: Front & Rear Tires: Off-road Plasticore",
         "* Tires: Front & Rear Tires: Off-road Plasticore ([TiresFront] OffRoad=1: Plasticore tires cannot be "
         "radial, off-road or steel-belted)"},
        {"* Weapons: \nfront:  Machine Gun (Ammo: HEAT)",
         "* Weapons: front:  Machine Gun (Ammo: HEAT) ([Weapon_0] Ammo=HEAT: the Machine Gun takes no ammunition "
         "HEAT)"},
        {"* Weapons: \nback:  Minedropper (+SWC)",
         "* Weapons: back:  Minedropper (+SWC) ([Weapon_0] SWC=1: the Minedropper takes no weapon computer)"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Items);
        THeadlessMain Main;
        // The type line makes the body a van for every case.
        const QString Report =
            AcceptImport(ResultLines(QStringLiteral("* Name: Sets\n* Type: Van\n") + QLatin1String(Case.Items)), Main);
        EXPECT_TRUE(Report.contains(QStringLiteral("Left out: ") + QLatin1String(Case.LeftOut) + QStringLiteral("\r\n")))
            << Report.toStdString();
        QStringList Held;
        // ForEachChoiceClash visits each clash still in the built design. Collecting none shows
        // that no excluding set survived.
        ForEachChoiceClash(Main.Design, [&Held](TChoiceClash& Clash) { Held << Clash.Text(); });
        EXPECT_EQ(Held, QStringList());
    }
}
