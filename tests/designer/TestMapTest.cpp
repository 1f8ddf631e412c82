/*
 * Drives the designer window's test-firing page through its widgets and checks the results in the
 * shared globals, the map picture, the hit mask and the text boxes. Each test starts the window
 * through the DesignerWindowTest fixture, usually after a settings file or a design file is given.
 * It then picks target, side and facing in the combo boxes, clicks the map or the attack button,
 * and reads what the window left in EnemyCar, TestCar, Car, MapMask and the statistics texts.
 * RandSeed and the AlwaysHit, DamageCaused and IgnoreAmmo switches are set before firing so that
 * rolls and logs repeat exactly. A parameterised suite repeats one hit test for a turret weapon
 * and a rocket platform weapon.
 */
#include "DesignerWindow.h"
#include "ModalAnswers.h"

#include "gamecar/GameCar.h"
#include "gamecar/Graphics.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"
#include "platform/Random.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

// Fixture shared by every map test: adds a start that opens the test map's page and a check over
// the global hit mask.
class TestMapTest : public DesignerWindowTest
{
protected:
    // The window with the test map's page on screen, where the map is drawn.
    TfrmMain& StartOnTheMap()
    {
        TfrmMain& window = Start();
        // Start alone may leave another page current; putting tsTesting on screen makes the window
        // draw the map that the pixel checks below read.
        window.pcTesting->setCurrentWidget(window.tsTesting);
        return window;
    }

    // Whether every pixel of MapMask is the background black.
    static bool MaskAllBlack()
    {
        // Walks the whole mask row by row and stops at the first pixel that is not clBlack32, so
        // an empty mask (zero width or height) counts as all black.
        for (int y = 0; y < MapMask->Height(); ++y)
            for (int x = 0; x < MapMask->Width(); ++x)
                if (MapMask->Pixel(x, y) != clBlack32)
                    return false;
        return true;
    }
};

TEST_F(TestMapTest, AThirtyPointWallOnTheLeftRunsDownTheLeftEdgeAndNeverEntersTheMask)
{
    TfrmMain& window = StartOnTheMap();
    // Choose selects the combo entry by its text, so these strings must match the list items
    // exactly.
    Choose(window.cbAttackTarget, QStringLiteral("Wall, 30 DP"));
    Choose(window.cbAttackLocation, QStringLiteral("Left"));
    // The stored indices follow the list order: "Wall, 30 DP" is entry 2 of the targets and "Left"
    // entry 1 of the sides.
    EXPECT_EQ(AttackTarget, 2);
    EXPECT_EQ(AttackLocation, 1);
    // With a wall as target the side list stays visible, while the facing list is shown only for a
    // vehicle.
    EXPECT_FALSE(window.cbAttackLocation->isHidden());
    EXPECT_TRUE(window.cbTargetFacing->isHidden());

    // The background with fourteen vertical wall pieces at x 7 from y 9 on,
    // cut at the map's bottom edge.
    TBitmap32 expected(window.TestPicture.Width(), window.TestPicture.Height());
    // The expected picture starts from the same centre grid the window uses for walls.
    GridCenterImage->DrawTo(expected, 0, 0);
    for (int i = 0; i < 14; ++i)
        Wall30Image->DrawTo(expected, 7, 9 + 25 * i, QRect(25, 0, 25, 25));
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(window.TestPicture.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
    // A wall is drawn only into the visible picture; the hit mask stays empty.
    EXPECT_TRUE(MaskAllBlack());
}

TEST_F(TestMapTest, EachTargetShowsItsBackgroundAndOnlyTheVehicleEntersTheMask)
{
    TfrmMain& window = StartOnTheMap();
    // Pairs each target's list text with the background picture the window should draw for it.
    const struct {
        const char* Target;
        const TBitmap32* Background;
    } cases[] = {
        {"Map", GridMapImage},
        {"Wall, 8 DP", GridCenterImage},
        {"Wall, 30 DP", GridCenterImage},
        {"Vehicle", GridCenterImage},
    };
    for (const auto& c : cases) {
        Choose(window.cbAttackTarget, QLatin1String(c.Target));
        // The corner of the map holds neither wall nor car.
        EXPECT_EQ(window.TestPicture.Pixel(360, 160), c.Background->Pixel(360, 160)) << c.Target;
        // Only the vehicle target paints a silhouette into MapMask; every other target must leave
        // it all black.
        EXPECT_EQ(MaskAllBlack(), QLatin1String(c.Target) != QLatin1String("Vehicle")) << c.Target;
    }
    // A front wall stands above the own car.
    Choose(window.cbAttackTarget, QStringLiteral("Wall, 8 DP"));
    Choose(window.cbAttackLocation, QStringLiteral("Front"));
    TBitmap32 expected(window.TestPicture.Width(), window.TestPicture.Height());
    GridCenterImage->DrawTo(expected, 0, 0);
    for (int i = 0; i < 14; ++i)
        Wall8Image->DrawTo(expected, 7 + 25 * i, 10, QRect(0, 0, 25, 25));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < expected.Width(); ++x)
            ASSERT_EQ(window.TestPicture.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
}

TEST_F(TestMapTest, AnOpponentBehindFacingDownStandsBelowTheOwnCarAndOnlyItsSilhouetteIsWhite)
{
    TfrmMain& window = StartOnTheMap();
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    EXPECT_FALSE(window.cbTargetFacing->isHidden());
    Choose(window.cbTargetFacing, QStringLiteral("Down"));
    Choose(window.cbAttackLocation, QStringLiteral("Back"));
    // Behind the own car and facing down, the opponent's corner is (157, 209), turned 180 degrees;
    // TargetFacing 3 is the "Down" entry.
    EXPECT_EQ(EnemyCar->X, 157);
    EXPECT_EQ(EnemyCar->Y, 209);
    EXPECT_EQ(EnemyCar->Facing, 180);
    EXPECT_EQ(TargetFacing, 3);
    // White only inside the opponent's 120 x 120 view, and there exactly
    // where its turned silhouette is.
    int white = 0;
    for (int y = 0; y < MapMask->Height(); ++y) {
        for (int x = 0; x < MapMask->Width(); ++x) {
            const TColor32 pixel = MapMask->Pixel(x, y);
            // The opponent's view box starts 35 pixels left of and 10 above its X and Y: here x
            // 122 to 241 and y 199 to 318.
            const bool inside = x >= 157 - 35 && x < 157 - 35 + 120 && y >= 209 - 10 && y < 209 - 10 + 120;
            // Inside the box the mask must copy the rotated mask at the same offset, so (122, 199)
            // on the map reads (0, 0) of RotatedMask.
            const TColor32 expected = inside ? EnemyCar->RotatedMask.Pixel(x - 122, y - 199) : clBlack32;
            ASSERT_EQ(pixel, expected) << x << ", " << y;
            white += pixel == clWhite32;
        }
    }
    // A nonzero count shows that the silhouette did reach the mask and is not merely black
    // everywhere.
    EXPECT_GT(white, 0);
}

TEST_F(TestMapTest, TheOpponentsPlaceFollowsItsFacingAndTheSide)
{
    TfrmMain& window = Start();
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    const struct {
        const char* Facing;
        const char* Location;
        int X, Y, Degrees;
    } cases[] = {
        {"Up", "Front", 157, 9, 0},     {"Left", "Left", 32, 84, 90},   {"Right", "Right", 282, 84, -90},
        {"Down", "Front", 157, 9, 180}, {"Up", "Back", 157, 209, 0},   {"Left", "Front", 182, -16, 90},
    };
    for (const auto& c : cases) {
        // The facing is chosen before the side, and each pair is checked after both have been set.
        Choose(window.cbTargetFacing, QLatin1String(c.Facing));
        Choose(window.cbAttackLocation, QLatin1String(c.Location));
        EXPECT_EQ(EnemyCar->X, c.X) << c.Facing << " " << c.Location;
        EXPECT_EQ(EnemyCar->Y, c.Y) << c.Facing << " " << c.Location;
        EXPECT_EQ(EnemyCar->Facing, c.Degrees) << c.Facing << " " << c.Location;
    }
}

TEST_F(TestMapTest, ClickingTheMapSetsTheAimPointAndOnlyTheFacingKeepsIt)
{
    TfrmMain& window = Start();
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    // A copy of the map before the click, so the crosshair can be found by comparing pixels.
    const TBitmap32 before = window.TestPicture;
    // A left click on the map stores the click point as the own vehicle's aim point.
    QTest::mouseClick(window.imgTest, Qt::LeftButton, {}, QPoint(200, 40));
    EXPECT_EQ(Car->Vehicle->TargetX, 200);
    EXPECT_EQ(Car->Vehicle->TargetY, 40);
    // The crosshair is painted centred on the click.
    bool changed = false;
    // Scans a box of the crosshair image's size centred on the click; one changed pixel inside is
    // enough.
    for (int y = 40 - AimImage.Height() / 2; y < 40 + AimImage.Height() / 2; ++y)
        for (int x = 200 - AimImage.Width() / 2; x < 200 + AimImage.Width() / 2; ++x)
            changed = changed || window.TestPicture.Pixel(x, y) != before.Pixel(x, y);
    EXPECT_TRUE(changed);
    // A left click fires nothing.
    EXPECT_TRUE(EnemyCar->Damage.Log.isEmpty());
    EXPECT_TRUE(window.edStatsVehicle->toPlainText().isEmpty());

    Choose(window.cbTargetFacing, QStringLiteral("Left"));
    // Turning the opponent keeps the aim point.
    EXPECT_EQ(Car->Vehicle->TargetX, 200);
    Choose(window.cbAttackLocation, QStringLiteral("Right"));
    // Choosing another side clears the aim point to -1, -1.
    EXPECT_EQ(Car->Vehicle->TargetX, -1);
    EXPECT_EQ(Car->Vehicle->TargetY, -1);

    QTest::mouseClick(window.imgTest, Qt::LeftButton, {}, QPoint(20, 30));
    Choose(window.cbCarBodyView, QStringLiteral("Half View"));
    // CarBodyView stores "Half View" as 2, and after this change the aim point reads -1 as well.
    EXPECT_EQ(CarBodyView, 2);
    EXPECT_EQ(Car->Vehicle->TargetX, -1);
}

TEST_F(TestMapTest, ARightClickOnTheMapAlsoFires)
{
    TModalAnswers answers;
    // Brickhouse's front machine gun is weapon 0 of its list.
    TfrmMain& window = Start({Path(QStringLiteral("Designs/Brickhouse.vx"))});
    Choose(window.cbAttackTarget, QStringLiteral("Map"));
    // Seeds the random rolls so the firing below repeats the same way on every run.
    RandSeed(7);
    // A right click on the map aims and fires at once; (157, 5) lies near the top edge, ahead of
    // the car.
    QTest::mouseClick(window.imgTest, Qt::RightButton, {}, QPoint(157, 5));
    EXPECT_EQ(Car->Vehicle->TargetX, 157);
    // The aim point lies ahead: the front machine gun fired once.
    EXPECT_EQ(TestCar->Stats.Weapons.Items[0].Shots, 1);
    // A right click fills the statistics page, whose table starts with this header row.
    EXPECT_TRUE(window.edStatsVehicle->toPlainText().startsWith(QStringLiteral("Weapon | Fired")));
}

TEST_F(TestMapTest, AClickOnTheCentreLineFiresTheWeaponsAheadOrBehind)
{
    TModalAnswers answers;
    // VMG at the front, FT and a mine dropper at the back, and a rocket in each
    // of the side pods, which face front.
    TfrmMain& window = Start({Path(QStringLiteral("Designs/Brickhouse.vx"))});
    Choose(window.cbAttackTarget, QStringLiteral("Map"));
    // The own car's picture is centred on (182, 159).
    const struct {
        const char* Where;
        QPoint Click;
        // Expected new shots per weapon, in the order VMG, FT, MD, MR, MR of the design.
        QVector<int> Shots; // per weapon of the design
    } cases[] = {
        {"ahead of the nose", QPoint(182, 5), {1, 0, 0, 1, 1}},
        {"behind the tail", QPoint(182, 310), {0, 1, 0, 0, 0}},
        {"on the car's centre", QPoint(182, 159), {1, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        QVector<int> before;
        // Counts are taken before each click, since shots add up over the cases.
        for (const TWeaponType& w : TestCar->Stats.Weapons.Items)
            before.append(w.Shots);
        QTest::mouseClick(window.imgTest, Qt::RightButton, {}, c.Click);
        QVector<int> fired;
        for (int i = 0; i < TestCar->Stats.Weapons.Items.size(); ++i)
            fired.append(TestCar->Stats.Weapons.Items[i].Shots - before.value(i));
        EXPECT_EQ(fired, c.Shots) << c.Where;
    }
    // The statistics count what was fired.
    EXPECT_TRUE(window.edStatsVehicle->toPlainText().contains(QStringLiteral("   Sum |     7 |")))
        << window.edStatsVehicle->toPlainText().toStdString();
}

// The own design carries one weapon, in its turret or on its rocket platform.
struct TAddOnCase {
    // Becomes the suffix of the generated test name.
    const char* Name;
    // Abbreviation looked up in the weapon tables by FindWeaponType.
    const char* Weapon;
    // Where the single weapon is mounted; it also decides whether a turret or a rocket platform is
    // added.
    TLocation Location;
};

// Runs the hit test once per TAddOnCase given to INSTANTIATE_TEST_SUITE_P.
class TestMapAddOnTest : public TestMapTest, public ::testing::WithParamInterface<TAddOnCase>
{
};

TEST_P(TestMapAddOnTest, HitsTheOpponentOnEverySide)
{
    TModalAnswers answers;
    TfrmMain& window = Start();
    // AlwaysHit makes every shot hit and IgnoreAmmo keeps the weapon from running dry over four
    // shots.
    AlwaysHit = true;
    IgnoreAmmo = true;
    TVehicle& design = window.Vehicle();
    // The design is emptied so the added weapon is the only one and sits at index 0 of the
    // statistics.
    design.Weapons.Items.clear();
    TWeaponType weapon;
    // The lookup must succeed, since the copied type is changed and added below.
    ASSERT_TRUE(FindWeaponType(QLatin1String(GetParam().Weapon), weapon));
    weapon.Location = GetParam().Location;
    int index = 0;
    // AddWeapon takes the index as a reference argument.
    design.AddWeapon(weapon, index);
    // The mount is given to the design only for its own case: a turret for the turret weapon, one
    // rocket platform for the platform weapon.
    design.Turret = GetParam().Location == locTurret ? tkOneSpace : tkNone;
    design.RocketPlatform = GetParam().Location == locRocketPlatform ? 1 : 0;
    // The platform's icons face back: it still fires at the side chosen.
    design.EWPFF = false;
    // The design is recalculated before the target is chosen, so the game car built for firing
    // carries the new weapon.
    window.RecalcVehicle(true);
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    Choose(window.cbTargetFacing, QStringLiteral("Up"));
    RandSeed(3);
    int hits = 0;
    for (const char* side : {"Front", "Left", "Right", "Back"}) {
        Choose(window.cbAttackLocation, QLatin1String(side));
        window.acTestFire->trigger();
        // The statistics count hits in the weapon's Cost field, so with AlwaysHit it climbs 1, 2,
        // 3, 4 over the four sides.
        EXPECT_EQ(TestCar->Stats.Weapons.Items[0].Cost, ++hits) << side;
    }
    EXPECT_EQ(TestCar->Stats.Weapons.Items[0].Shots, 4);
    // Four shots and four hits give 100 percent in the sum row.
    EXPECT_TRUE(window.edStatsVehicle->toPlainText().contains(QStringLiteral("   Sum |     4 |   4 | 100 | ")))
        << window.edStatsVehicle->toPlainText().toStdString();
}

// The name lambda returns each case's Name, giving test names ending in Turret and RocketPlatform.
INSTANTIATE_TEST_SUITE_P(AddOns, TestMapAddOnTest,
                         ::testing::Values(TAddOnCase{"Turret", "MG", locTurret},
                                           TAddOnCase{"RocketPlatform", "MR", locRocketPlatform}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TestMapTest, FiringWithoutAimPointOrSideDoesNothing)
{
    TModalAnswers answers;
    TfrmMain& window = Start({Path(QStringLiteral("Designs/Brickhouse.vx"))});
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    // Index -1 leaves no side chosen; there is also no aim point, so the fire action must leave
    // log, statistics and ammunition alone.
    window.cbAttackLocation->setCurrentIndex(-1);
    window.acTestFire->trigger();
    EXPECT_TRUE(EnemyCar->Damage.Log.isEmpty());
    EXPECT_TRUE(window.edTestText->toPlainText().isEmpty());
    EXPECT_TRUE(window.edStatsVehicle->toPlainText().isEmpty());
    EXPECT_EQ(TestCar->Stats.Weapons.Items[0].Shots, 0);
}

TEST_F(TestMapTest, ASeededHitOnTheOpponentFillsTheLogAndTheStatisticsPage)
{
    TModalAnswers answers;
    TfrmMain& window = Start({Path(QStringLiteral("Designs/Brickhouse.vx"))});
    // The settings file of this test's start gave the defaults.
    AlwaysHit = true;
    DamageCaused = 0; // always the least damage: 2 of the machine gun's 2d6
    IgnoreAmmo = false;
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    Choose(window.cbTargetFacing, QStringLiteral("Up"));
    Choose(window.cbAttackLocation, QStringLiteral("Front"));
    // Fixed seed so the misses of the two rockets repeat on every run.
    RandSeed(12345);
    // The attack button fires every weapon of the design at the chosen side once.
    QTest::mouseClick(window.btnTestAttack, Qt::LeftButton);

    // One of three shots hit, so the sum shows 33 percent; the two pod rockets fired but did not
    // hit.
    EXPECT_EQ(window.edStatsVehicle->toPlainText(), QStringLiteral("Weapon | Fired | Hit |   % | Dmg |  Avg\n"
                                                                   "-------+-------+-----+-----+-----+------\n"
                                                                   "   VMG |     1 |   1 | 100 |   2 | 2.00\n"
                                                                   "    FT |     0 |   0 |   0 |   0 | 0.00\n"
                                                                   "    MD |     0 |   0 |   0 |   0 | 0.00\n"
                                                                   "    MR |     1 |   0 |   0 |   0 | 0.00\n"
                                                                   "    MR |     1 |   0 |   0 |   0 | 0.00\n"
                                                                   "-------+-------+-----+-----+-----+------\n"
                                                                   "   Sum |     3 |   1 |  33 |   2 | 2.00"));
    // The opponent ahead shows its back to the own car.
    EXPECT_EQ(window.edStatsOpponent->toPlainText(), QStringLiteral("Rear Armor: 2 damage, 18 armor remains"));
    // The pod launchers' shots passed the opponent; the one hit is the log's
    // only entry, its line break a line of the log box.
    EXPECT_EQ(window.edTestText->toPlainText(), QStringLiteral("Damage to back side via Vulcan Machine Gun: 2\n"
                                                               "Damage to back armor: 2, remaining plastic armor: 18. "));
    // The machine gun spent one shot of its ammunition.
    EXPECT_EQ(TestCar->Damage.Weapons.Items[0].Shots, Car->Vehicle->Weapons.Items[0].Shots - 1);
}

// With "Ignore Ammo" off the lasers fire shot after shot at the opponent:
// they have no shots in the rules tables and spend none.
TEST_F(TestMapTest, LasersFireAtTheOpponentWithoutRunningOutOfAmmo)
{
    TModalAnswers answers;
    // Settings indices 3, 0 and 0 pick the vehicle target, the front side and the upward facing
    // before the window starts.
    WriteSettings("[Test]\r\nAttackTarget=3\r\nAttackLocation=0\r\nTargetFacing=0\r\n");
    TfrmMain& window = Start({Path(QStringLiteral("Designs/Lightbringer.vx"))});
    window.show();
    // The test page is index 1 of pcTesting.
    window.pcTesting->SetActivePageIndex(1);
    AlwaysHit = true;
    DamageCaused = 0; // always the least damage: 3 of the laser's 3d6
    IgnoreAmmo = false;
    ASSERT_EQ(window.Vehicle().Weapons.Items[0].Abbreviation, QStringLiteral("L"));
    // A design laser has zero shots, which is why the ammunition check below cannot stop it.
    ASSERT_EQ(window.Vehicle().Weapons.Items[0].Shots, 0);
    RandSeed(12345);
    // Two presses give two hits of 3, taking the rear armor from 20 to 17 and then 14.
    QTest::mouseClick(window.btnTestAttack, Qt::LeftButton);
    QTest::mouseClick(window.btnTestAttack, Qt::LeftButton);
    // The targeting laser does no damage and never fires; the laser hits twice.
    EXPECT_EQ(window.edTestText->toPlainText(), QStringLiteral("Damage to back side via Laser: 3\n"
                                                               "Damage to back armor: 3, remaining plastic armor: 17. \n"
                                                               "Damage to back side via Laser: 3\n"
                                                               "Damage to back armor: 3, remaining plastic armor: 14. "));
    // Firing a weapon with zero shots does not drive its ammunition count negative.
    EXPECT_EQ(TestCar->Damage.Weapons.Items[0].Shots, 0);
    window.hide();
}

TEST_F(TestMapTest, TheResetReloadsTheOpponentAndEmptiesTheTexts)
{
    TfrmMain& window = Start();
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    const QString name = EnemyCar->Vehicle->Name;
    ASSERT_EQ(name, QStringLiteral("Veze Ridiv"));
    // Each change below must be undone by the reset.
    EnemyCar->Vehicle->Name = QStringLiteral("changed");
    EnemyCar->Vehicle->Armor.Front = 1;
    EnemyCar->Damage.Armor.Back = 3;
    window.edTestText->setPlainText(QStringLiteral("log"));
    window.edStatsVehicle->setPlainText(QStringLiteral("own"));
    window.edStatsOpponent->setPlainText(QStringLiteral("opponent"));
    // The click sets an aim point, which the reset must clear too.
    QTest::mouseClick(window.imgTest, Qt::LeftButton, {}, QPoint(100, 100));

    QTest::mouseClick(window.btnReset, Qt::LeftButton);
    EXPECT_EQ(EnemyCar->Vehicle->Name, name);
    // Reloading brings the opponent's design back: front armor 30 and, in its damage record, back
    // armor 20.
    EXPECT_EQ(EnemyCar->Vehicle->Armor.Front, 30);
    EXPECT_EQ(EnemyCar->Damage.Armor.Back, 20);
    EXPECT_TRUE(window.edTestText->toPlainText().isEmpty());
    EXPECT_TRUE(window.edStatsVehicle->toPlainText().isEmpty());
    EXPECT_TRUE(window.edStatsOpponent->toPlainText().isEmpty());
    EXPECT_EQ(Car->Vehicle->TargetX, -1);
}

TEST_F(TestMapTest, OpeningAnOwnDesignResetsTheTestFiring)
{
    TfrmMain& window = Start();
    EnemyCar->Vehicle->Name = QStringLiteral("changed");
    window.edStatsOpponent->setPlainText(QStringLiteral("opponent"));
    // The second argument is passed as false here and in every other FileLoad call of these tests.
    window.FileLoad(Path(QStringLiteral("Designs/Gadfly.vx")), false);
    EXPECT_EQ(Car->Vehicle->Name, QStringLiteral("Gadfly"));
    // Opening an own design reloads the opponent too, undoing the renamed copy.
    EXPECT_EQ(EnemyCar->Vehicle->Name, QStringLiteral("Veze Ridiv"));
    EXPECT_TRUE(window.edStatsOpponent->toPlainText().isEmpty());
}

TEST_F(TestMapTest, TheOpponentButtonLoadsTheChosenDesignAndShiftClickChangesItsPicture)
{
    TModalAnswers answers;
    TfrmMain& window = Start();
    const QString chosen = Path(QStringLiteral("Designs/Gadfly.vx"));
    // The first dialog answers with the Gadfly path and the second with an empty name, that is
    // cancel.
    answers.Files = {chosen, QString()};
    QTest::mouseClick(window.btnLoadOpponent, Qt::LeftButton);
    // Enemy keeps the path of the opponent design loaded.
    EXPECT_EQ(Enemy, chosen);
    EXPECT_EQ(EnemyCar->Vehicle->Name, QStringLiteral("Gadfly"));
    EXPECT_EQ(window.btnLoadOpponent->toolTip(), QStringLiteral("Decide which opponent to load. Current: Gadfly"));
    // The button must not stay pressed after the dialog closes.
    EXPECT_FALSE(window.btnLoadOpponent->isDown());
    // A cancelled dialog changes nothing.
    QTest::mouseClick(window.btnLoadOpponent, Qt::LeftButton);
    EXPECT_EQ(Enemy, chosen);

    const int frames = CarImages.size();
    ASSERT_GT(frames, 1);
    // Starting one before the last frame lets two shift-clicks show both the step to the last
    // frame and the wrap to 0.
    EnemyFrameNr = frames - 2;
    QTest::mouseClick(window.btnLoadOpponent, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(EnemyFrameNr, frames - 1);
    // The body picture is redrawn from the new frame; one pixel in the picture's middle is
    // compared.
    EXPECT_EQ(EnemyCar->Body->Pixel(25, 50), CarImages[frames - 1].Pixel(25, 50));
    QTest::mouseClick(window.btnLoadOpponent, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(EnemyFrameNr, 0);
    // Shift-clicks open no dialog.
    EXPECT_EQ(answers.Offered.size(), 2);
}

TEST_F(TestMapTest, TheCarPictureButtonsWrapAround)
{
    TfrmMain& window = Start();
    const int last = int(CarImages.size()) - 1;
    // Starting on the last frame makes the next button wrap to 0 and the previous button wrap
    // back.
    CarFrameNr = last;
    QTest::mouseClick(window.btnNextCar, Qt::LeftButton);
    EXPECT_EQ(CarFrameNr, 0);
    EXPECT_EQ(Car->Body->Pixel(25, 50), CarImages[0].Pixel(25, 50));
    QTest::mouseClick(window.btnPrevCar, Qt::LeftButton);
    EXPECT_EQ(CarFrameNr, last);
    QTest::mouseClick(window.btnPrevCar, Qt::LeftButton);
    EXPECT_EQ(CarFrameNr, last - 1);
}

TEST_F(TestMapTest, TheOpponentControlsHideOnTheLayoutPage)
{
    TfrmMain& window = Start();
    window.show();
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    window.pcTesting->setCurrentWidget(window.tsTesting);
    // isVisible needs the window shown, hence the show call at the start.
    EXPECT_TRUE(window.gbTest->isVisible());
    EXPECT_TRUE(window.btnLoadOpponent->isVisible());
    window.pcTesting->setCurrentWidget(window.tsLayout);
    EXPECT_FALSE(window.gbTest->isVisible());
    // On the layout page the statistics tab is hidden, not merely left unselected.
    EXPECT_FALSE(window.pcTesting->isTabVisible(window.pcTesting->indexOf(window.tsStats)));
    window.pcTesting->setCurrentWidget(window.tsTesting);
    Choose(window.cbAttackTarget, QStringLiteral("Map"));
    EXPECT_FALSE(window.gbTest->isVisible());
    // isVisibleTo checks against the window, since with a map target these controls are hidden
    // though their page is on screen.
    EXPECT_FALSE(window.btnLoadOpponent->isVisibleTo(&window));
    EXPECT_FALSE(window.cbAttackLocation->isVisibleTo(&window));
    window.hide();
}

TEST_F(TestMapTest, ShowingTheWindowRestoresTraceSideAndFacing)
{
    // Trace on, side 2 and facing 1: the test expects the corner x 282 and the turn 90 found for
    // the "Right" side and "Left" facing in the placement table.
    WriteSettings("[Test]\r\nTrace=1\r\nAttackTarget=3\r\nAttackLocation=2\r\nTargetFacing=1\r\n");
    TfrmMain& window = Start();
    window.show();
    EXPECT_TRUE(window.chkTestTrace->isChecked());
    EXPECT_EQ(window.cbAttackLocation->currentIndex(), 2);
    EXPECT_EQ(window.cbTargetFacing->currentIndex(), 1);
    // The restore happens while showing the window, and places the opponent by the stored side and
    // facing.
    EXPECT_EQ(EnemyCar->X, 282);
    EXPECT_EQ(EnemyCar->Facing, 90);
    window.chkTestTrace->setChecked(false);
    // Unticking the box writes straight through to the global Trace.
    EXPECT_FALSE(Trace);
    window.hide();
}

TEST_F(TestMapTest, AStoredFacingOutsideTheListStandsTheOpponentUpAtItsSide)
{
    WriteSettings("[Test]\r\nAttackTarget=3\r\nAttackLocation=0\r\nTargetFacing=9\r\n");
    TfrmMain& window = Start();
    window.show();
    // A stored facing of 9 matches no list entry, so the combo selects nothing.
    EXPECT_EQ(window.cbTargetFacing->currentIndex(), -1);
    // Redrawing again never moves it further.
    window.ShowTestVehicle();
    EXPECT_EQ(EnemyCar->X, 157);
    EXPECT_EQ(EnemyCar->Y, 9);
    EXPECT_EQ(EnemyCar->Facing, 0);
    window.hide();
}

// Whether two pictures hold the same pixels.
bool SamePixels(const TBitmap32& a, const TBitmap32& b)
{
    // Pictures of different size never match, which also avoids reading outside the smaller one.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

TEST_F(TestMapTest, AMapOrPlanDrawnWhenItsPageReturnsIsTheOneDrawnAtOnce)
{
    TfrmMain& window = Start();
    window.show();
    // Edits made while the other page is on screen.
    const struct {
        const char* Edit;
        std::function<void()> Make;
    } edits[] = {
        {"armor", [&window] { window.edArmorFront->stepBy(5); }},
        {"body", [&window] { Choose(window.cbBodyType, QStringLiteral("Van")); }},
        {"opponent turned at the back",
         [&window] {
             Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
             Choose(window.cbTargetFacing, QStringLiteral("Left"));
             Choose(window.cbAttackLocation, QStringLiteral("Back"));
         }},
        {"half view", [&window] { Choose(window.cbCarBodyView, QStringLiteral("Half View")); }},
        {"next car picture", [&window] { window.btnNextCar->click(); }},
        {"wall", [&window] { Choose(window.cbAttackTarget, QStringLiteral("Wall, 30 DP")); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.Edit);
        // Each edit is made while the layout page is current.
        window.pcTesting->setCurrentWidget(window.tsLayout);
        e.Make();
        window.pcTesting->setCurrentWidget(window.tsTesting);
        // What the return drew: picture, mask and the pixmap on the screen.
        const TBitmap32 returned = window.TestPicture;
        const TBitmap32 returnedMask = *MapMask;
        const QImage shown = window.imgTest->pixmap().toImage();
        // A forced redraw from the current state; any difference means the return drew stale data.
        window.ShowTestVehicle();
        EXPECT_TRUE(SamePixels(returned, window.TestPicture));
        EXPECT_TRUE(SamePixels(returnedMask, *MapMask));
        EXPECT_EQ(shown, window.imgTest->pixmap().toImage());

        // And the layout plan, edited while the map is on screen.
        e.Make();
        window.pcTesting->setCurrentWidget(window.tsLayout);
        const TBitmap32 plan = window.LayoutPicture;
        const QImage shownPlan = window.imgLayout->pixmap().toImage();
        window.ShowTestVehicle();
        EXPECT_TRUE(SamePixels(plan, window.LayoutPicture));
        EXPECT_EQ(shownPlan, window.imgLayout->pixmap().toImage());
    }
    window.hide();
}

TEST_F(TestMapTest, AnOpenShowsTheMapOrPlanOfTheDesignOpened)
{
    TfrmMain& window = Start();
    window.show();
    Choose(window.cbAttackTarget, QStringLiteral("Vehicle"));
    QTemporaryDir folder;
    const QString damaged = folder.filePath(QStringLiteral("Damaged.vx"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A vehicle file cut off after "Body=" is one the loader refuses.
        file.write("[Vehicle]\r\nBody=");
    }
    const struct {
        const char* File;
        TfrmMain::TFileLoad Result;
    } opens[] = {
        {"Designs/Brickhouse.vx", TfrmMain::TFileLoad::Opened},
        {"Designs/Gadfly.vx", TfrmMain::TFileLoad::Opened},
        {"damaged", TfrmMain::TFileLoad::Refused},
    };
    // The three opens run once with the layout page on screen and once with the map page.
    for (QWidget* page : {static_cast<QWidget*>(window.tsLayout), static_cast<QWidget*>(window.tsTesting)}) {
        window.pcTesting->setCurrentWidget(page);
        for (const auto& o : opens) {
            SCOPED_TRACE(o.File);
            const QString file = o.Result == TfrmMain::TFileLoad::Refused ? damaged : Path(QLatin1String(o.File));
            // Scoped per open, so the answers of one load do not carry over into the next.
            TModalAnswers answers;
            // A refused file must leave the pictures as they were, which the redraw check below
            // also covers.
            ASSERT_EQ(window.FileLoad(file, false), o.Result);
            const QImage shownMap = window.imgTest->pixmap().toImage();
            const QImage shownPlan = window.imgLayout->pixmap().toImage();
            const TBitmap32 map = window.TestPicture;
            const TBitmap32 plan = window.LayoutPicture;
            window.ShowTestVehicle();
            // Only the page on screen is checked, since that is the one the open drew.
            if (page == window.tsTesting) {
                EXPECT_TRUE(SamePixels(map, window.TestPicture));
                EXPECT_EQ(shownMap, window.imgTest->pixmap().toImage());
            } else {
                EXPECT_TRUE(SamePixels(plan, window.LayoutPicture));
                EXPECT_EQ(shownPlan, window.imgLayout->pixmap().toImage());
            }
        }
    }
    window.hide();
}

TEST_F(TestMapTest, AShotFiredWhileTheMapIsNotOnScreenFliesOverTheMapAsTheDesignStands)
{
    TfrmMain& window = StartOnTheMap();
    Choose(window.cbAttackTarget, QStringLiteral("Wall, 30 DP"));
    // The wall map as it was before the map left the screen.
    const TBitmap32 oldMap = window.TestPicture;
    window.pcTesting->setCurrentWidget(window.tsLayout);
    Choose(window.cbAttackTarget, QStringLiteral("Map"));
    // The aim click paints its crosshair onto the map of the target chosen.
    window.imgIconMouseDown(Qt::LeftButton, {}, 200, 40);
    window.pcTesting->setCurrentWidget(window.tsTesting);
    // After the return the map background shows, so the redraw followed the target chosen while
    // away.
    EXPECT_EQ(window.TestPicture.Pixel(360, 160), GridMapImage->Pixel(360, 160));
    // The crosshair drawn while away is still on the returned map.
    EXPECT_NE(window.TestPicture.Pixel(200, 40), GridMapImage->Pixel(200, 40));
    EXPECT_FALSE(SamePixels(oldMap, window.TestPicture));
}

TEST_F(TestMapTest, InvisibleBodyViewLeavesTheCarPictureOutOfTheIcon)
{
    TfrmMain& window = Start();
    // The icon with the solid body is kept as the reference.
    Choose(window.cbCarBodyView, QStringLiteral("Solid Car Body"));
    const TBitmap32 solid = window.IconPicture;
    Choose(window.cbCarBodyView, QStringLiteral("Invisible"));
    // The car picture's middle lies at (25 + 1 + 25, 25 + 50) of the icon box.
    EXPECT_NE(window.IconPicture.Pixel(51, 75), solid.Pixel(51, 75));
}

// A weapon as the statistics count it.
TWeaponType CountedWeapon(const char* abbreviation, int shots, int hits, int damage)
{
    // The statistics read the Cost field as hits and the Weight field as damage.
    TWeaponType weapon;
    weapon.Abbreviation = QLatin1String(abbreviation);
    weapon.Shots = shots;
    weapon.Cost = hits;
    weapon.Weight = damage;
    return weapon;
}

TEST_F(TestMapTest, TheStatisticsPageReportsHitsAndWhatTheOpponentLost)
{
    TfrmMain& window = Start();
    TGameCar own;
    own.Stats.Weapons.Items = {CountedWeapon("MG", 3, 2, 12), CountedWeapon("RL", 8, 1, 5),
                               CountedWeapon("FT", 0, 0, 0)};
    TGameCar opponent;
    TVehicle& design = *opponent.Vehicle;
    // All armor faces start at zero, so only front and top enter the report.
    design.Armor = TArmor{};
    design.Armor.Front = 10;
    design.Armor.Top = 4;
    design.Weapons.Items = {CountedWeapon("MG", 0, 0, 0), CountedWeapon("RL", 0, 0, 0),
                            CountedWeapon("HR", 0, 0, 0)};
    design.Weapons.Items[0].DP = 3;
    design.Weapons.Items[1].DP = 4;
    design.Weapons.Items[2].DP = 2;
    design.Crew[0].Seat = true;
    design.Crew[1].Seat = false;
    design.CargoSpace = 0;
    TDamage& state = opponent.Damage;
    // The damage record starts as a copy of the design; the changes below are what the opponent
    // lost.
    state.Armor = design.Armor;
    state.Armor.Front = 0;
    state.Armor.Top = 1;
    state.Weapons = design.Weapons;
    state.Weapons.Items[0].DP = 0;
    // The HR keeps its full 2 DP, which is why it is missing from the report.
    state.Weapons.Items[1].DP = 1;
    // Engine 10 down to 4 gives "6 damage, 4 DP remain".
    state.EngineMaxDP = 10;
    state.EngineDP = 4;
    state.CrewMaxDP = {6, 3};
    state.CrewDP = {2, 0}; // the empty gunner seat is never reported
    state.CargoDP = 5;     // nor the cargo of a design without cargo space

    window.FillStats(own, opponent);
    // 2 of 3 is 67 %, 1 of 8 is 12.5 %, which goes to the even 12.
    EXPECT_EQ(window.edStatsVehicle->toPlainText(), QStringLiteral("Weapon | Fired | Hit |   % | Dmg |  Avg\n"
                                                                   "-------+-------+-----+-----+-----+------\n"
                                                                   "    MG |     3 |   2 |  67 |  12 | 6.00\n"
                                                                   "    RL |     8 |   1 |  12 |   5 | 5.00\n"
                                                                   "    FT |     0 |   0 |   0 |   0 | 0.00\n"
                                                                   "-------+-------+-----+-----+-----+------\n"
                                                                   "   Sum |    11 |   3 |  27 |  17 | 5.67"));
    // Damage is the design value minus what remains: front 10 - 0 = 10, reported as destroyed at
    // zero; top 4 - 1 = 3.
    EXPECT_EQ(window.edStatsOpponent->toPlainText(), QStringLiteral("Front Armor: 10 damage, destroyed\n"
                                                                    "Top Armor: 3 damage, 1 armor remains\n"
                                                                    "MG: 3 damage, destroyed\n"
                                                                    "RL: 3 damage, 1 DP remain\n"
                                                                    "Engine: 6 damage, 4 DP remain\n"
                                                                    "Driver: 4 damage, 2 DP remain"));

    // Nothing lost: the opponent's report reads "None".
    opponent.Reset();
    window.FillStats(own, opponent);
    EXPECT_EQ(window.edStatsOpponent->toPlainText(), QStringLiteral("None"));
}

TEST_F(TestMapTest, AStatisticsSumBeyondTheIntegerRangeRaisesAnOverflow)
{
    TfrmMain& window = Start();
    TGameCar own;
    // The damage sum 2147483647 + 1 passes the largest 32-bit int, so FillStats must throw
    // EOverflow instead of wrapping.
    own.Stats.Weapons.Items = {CountedWeapon("MG", 1, 1, 2147483647), CountedWeapon("RL", 1, 1, 1)};
    TGameCar opponent;
    EXPECT_THROW(window.FillStats(own, opponent), EOverflow);
}

} // namespace

namespace {

// Every target shows the whole map below the page's controls, and no
// control of the page lies over another.
TEST_F(TestMapTest, TheWholeMapShowsBelowTheControlsForEveryTarget)
{
    // A second anonymous namespace holds a layout test on the same fixture.
    TfrmMain& window = Start();
    window.show();
    window.pcTesting->setCurrentWidget(window.tsTesting);
    const QStringList targets = {QStringLiteral("Map"), QStringLiteral("Wall, 8 DP"), QStringLiteral("Wall, 30 DP"),
                                 QStringLiteral("Vehicle")};
    QRect firstMap;
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        Choose(window.cbAttackTarget, target);
        // Processes pending events so that layout changes from the target choice take effect
        // before widget places are read.
        QApplication::processEvents();
        QWidget* page = window.tsTesting;
        // The map's rectangle in page coordinates, found by mapping its top-left corner up to the
        // page.
        const QRect map(window.imgTest->mapTo(page, QPoint(0, 0)), window.imgTest->size());
        // The map keeps a fixed 365 x 317 size for every target.
        EXPECT_EQ(map.size(), QSize(365, 317));
        EXPECT_TRUE(page->rect().contains(map)) << map.bottom() << " below " << page->height();
        // The map does not move with the target.
        if (firstMap.isNull())
            firstMap = map;
        // The first target's rectangle is the reference every later target must match.
        EXPECT_EQ(map, firstMap);
        QList<QRect> shown = {map};
        QStringList names = {QStringLiteral("imgTest")};
        for (QWidget* control : page->findChildren<QWidget*>()) {
            // The controls the page's rows lay out, not the rows themselves.
            if (control == window.imgTest || !control->isVisible() || control->layout() ||
                !control->parentWidget()->layout())
                continue;
            const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
            EXPECT_TRUE(page->rect().contains(place)) << control->objectName().toStdString();
            // Each kept control is checked against the map and every control kept before it on
            // this target.
            for (int i = 0; i < shown.size(); ++i)
                EXPECT_FALSE(place.intersects(shown[i]))
                    << control->objectName().toStdString() << " over " << names[i].toStdString();
            shown << place;
            names << control->objectName();
        }
    }
}

} // namespace
