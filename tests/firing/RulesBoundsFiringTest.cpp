#include "common/RulesBounds.h"
#include "common/WorkingFolder.h"
#include "firing/Fire.h"
#include "gamecar/GameCar.h"
#include "gamecar/Graphics.h"
#include "model/Global.h"
#include "model/SettingsVariables.h"

#include <gtest/gtest.h>


namespace {

constexpr TColor32 Ground = 0xFFC8C8C8;
constexpr TColor32 Solid = 0xFF000000;
constexpr TColor32 White = 0xFFFFFFFF;

// The rules tables with an item at every bound of every number: whatever a
// data file may hold, a fire command is over in a moment (a hang shows as
// the test timing out) and raises nothing.
class RulesBoundsFiringTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        {
            const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
            SetSettingsDefaults(QStringLiteral(RIGSMITH_RUNTIME_DIR));
            LoadGraphics();
        }
        ReadProbeTables();
    }
    static void TearDownTestSuite() { FreeGraphics(); }

    // Fires the design's weapons at the target kind: the open map, the thick
    // wall across it, or an opponent standing ahead.
    static void FireAt(TGameCar& attacker, int target)
    {
        TBitmap32 map(365, 317);
        map.Clear(Ground);
        TBitmap32 mask(365, 373);
        mask.Clear(Solid);
        TGameCar opponent;
        opponent.X = 157;
        opponent.Y = 9;
        opponent.Reset();
        if (target == 2) {
            for (int y = 10; y < 18; ++y)
                for (int x = 7; x < 357; ++x)
                    map.SetPixel(x, y, Solid);
        }
        if (target == 3) {
            for (int y = 9; y < 89; ++y)
                for (int x = 140; x < 226; ++x)
                    mask.SetPixel(x, y, White);
        }
        TFireInput input;
        input.Target = target;
        input.TargetFacing = 3;
        EXPECT_TRUE(TestFire(attacker, opponent, map, mask, input));
    }
};

TEST_F(RulesBoundsFiringTest, EveryWeaponAndAmmunitionAtItsBoundsFiresAtTheMapTheWallAndTheOpponent)
{
    AlwaysHit = true;
    IgnoreAmmo = true;
    for (const TRulesKind kind : {rkWeapons, rkAmmo}) {
        for (const QString& name : ProbeNames(kind)) {
            for (const int damageCaused : {1, 2}) {
                for (const int target : {0, 2, 3}) {
                    SCOPED_TRACE(QStringLiteral("%1 %2, target %3, damage %4")
                                     .arg(BaseName(kind), name)
                                     .arg(target)
                                     .arg(damageCaused)
                                     .toStdString());
                    DamageCaused = damageCaused;
                    TGameCar attacker;
                    FitProbe(*attacker.Vehicle, kind, name);
                    attacker.Reset();
                    EXPECT_NO_THROW(FireAt(attacker, target));
                }
            }
        }
    }
}

} // namespace
