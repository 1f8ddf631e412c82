#include "PrintFixture.h"

#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/Vehicle.h"

#include <QRegularExpression>
#include <utility>

namespace {

using SheetDamageTest = PrintFixture;

// The least and the most a printed damage text stands for: "-" nothing,
// a number those points, "NdM" with an optional signed modifier N to 6N
// dice plus it.
std::pair<int, int> PrintedRange(const QString& printed)
{
    static const QRegularExpression dice(QStringLiteral("^(\\d+)d6([+-]\\d+)?$"));
    if (printed == QLatin1String("-"))
        return {0, 0};
    const QRegularExpressionMatch match = dice.match(printed);
    if (!match.hasMatch()) {
        bool number = false;
        const int points = printed.toInt(&number);
        EXPECT_TRUE(number) << printed.toStdString();
        return {points, points};
    }
    const int count = match.captured(1).toInt();
    const int modifier = match.captured(2).toInt();
    return {count + modifier, 6 * count + modifier};
}

// The least and the most the test firing rolls for the weapon, its objects
// counted.
std::pair<int, int> RolledRange(const TVehicle& V, const TWeaponType& w)
{
    int least = 0;
    int most = 0;
    int sixes = 0;
    V.RollWeaponDamage(w, least, most, sixes);
    return {least, most};
}

// The text the recorded sheet wrote from x in the row at y.
QString TextAt(const QStringList& log, int x, int y)
{
    const QStringList found = Matching(log, QStringLiteral("Text %1,%2 10 ").arg(x).arg(y));
    return found.size() == 1 ? found[0].section(QLatin1Char(' '), 3) : QStringLiteral("<%1 texts>").arg(found.size());
}

// Every weapon of the rules tables, as a pulse laser and not, with every
// kind of ammunition, none and one the tables do not know: both sheets
// print the damage the firing rolls for it, its objects counted, from its
// least to its most.
TEST_F(SheetDamageTest, BothSheetsPrintTheDamageTheFiringRolls)
{
    QStringList ammunition{QStringLiteral("-"), QString(), QStringLiteral("NoSuchAmmo")};
    for (const TAmmoType& ammo : AmmoTypes.Items)
        ammunition << ammo.Abbreviation;
    int withBonus = 0;
    int ofObjects = 0;
    for (const TWeaponType& type : WeaponTypes.Items) {
        for (const bool pulse : {false, true}) {
            for (const QString& ammo : ammunition) {
                V().Weapons.Items.clear();
                Mount(type.Abbreviation.toLatin1().constData(), locFront);
                Weapon(0).LaserPulse = pulse;
                Weapon(0).Ammo = ammo;
                const std::pair<int, int> rolled = RolledRange(V(), Weapon(0));
                const QString table = DiceToStr(type.DamageKind, type.DamageDice, type.DamageMod);
                withBonus += rolled != PrintedRange(table);
                ofObjects += type.NrOfObjects > 1;
                const std::string what =
                    (type.Name + (pulse ? QStringLiteral(" pulse ") : QStringLiteral(" ")) + ammo).toStdString();
                Log().clear();
                Form->PrintWeaponTable(1, 3900, 4755);
                EXPECT_EQ(PrintedRange(TextAt(Log(), 2401, 3900 + 128)), rolled) << what;
                Log().clear();
                Form->PrintDuelWeaponTable(1, 2760, 1857);
                EXPECT_EQ(PrintedRange(TextAt(Log(), 701, 2868)), rolled) << what;
            }
        }
    }
    // The tables hold weapons whose roll carries a bonus, and ones without,
    // and weapons that fire several objects at once.
    EXPECT_GT(withBonus, 0);
    EXPECT_GT(ofObjects, 0);
}

// A weapon without a pulse or an ammunition bonus prints the table's dice
// as ever; a pulse heavy laser rolls a point more per die, and so prints it.
TEST_F(SheetDamageTest, APulseLaserAndHighDensityAmmunitionAddTheirPointsPerDie)
{
    Mount("HL", locFront);
    Mount("HL", locFront);
    Mount("MG", locBack);
    Mount("MG", locBack);
    Weapon(1).LaserPulse = true;
    Weapon(3).Ammo = QStringLiteral("HD");
    Form->PrintWeaponTable(1, 3900, 4755);
    EXPECT_EQ(TextAt(Log(), 2401, 4028), QStringLiteral("4d6"));
    EXPECT_EQ(TextAt(Log(), 2401, 4128), QStringLiteral("4d6+4"));
    EXPECT_EQ(TextAt(Log(), 2401, 4228), QStringLiteral("1d6"));
    EXPECT_EQ(TextAt(Log(), 2401, 4328), QStringLiteral("1d6+1"));
}

// A micromissile launcher rolls one die for each of up to three
// micromissiles, a multi-fire rocket pod one for each of its two rockets:
// the dice and the modifier are printed for all of them.
TEST_F(SheetDamageTest, AWeaponOfSeveralObjectsPrintsTheDiceOfThemAll)
{
    Mount("MML", locFront);
    Mount("MFR", locBack);
    Form->PrintWeaponTable(1, 3900, 4755);
    EXPECT_EQ(TextAt(Log(), 2401, 4028), QStringLiteral("3d6"));
    EXPECT_EQ(TextAt(Log(), 2401, 4128), QStringLiteral("2d6"));
    Log().clear();
    Form->PrintDuelWeaponTable(1, 2760, 1857);
    EXPECT_EQ(TextAt(Log(), 701, 2868), QStringLiteral("3d6"));
    EXPECT_EQ(TextAt(Log(), 701, 2968), QStringLiteral("2d6"));
}

} // namespace
