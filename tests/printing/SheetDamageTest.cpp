#include "PrintFixture.h"

#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/Vehicle.h"

namespace {

using SheetDamageTest = PrintFixture;

// The damage the test firing rolls for the weapon, told back from the least
// and the most it can roll for one of its objects: "-" when it does no
// damage, the fixed points, or the dice with their modifier.
QString RolledDamage(const TVehicle& V, const TWeaponType& w)
{
    int least = 0;
    int most = 0;
    int sixes = 0;
    V.RollWeaponDamage(w, least, most, sixes);
    if (w.DamageKind == dkNone)
        return QStringLiteral("-");
    const int objects = std::max(1, w.NrOfObjects);
    least /= objects;
    most /= objects;
    const int dice = (most - least) / 5;
    const int modifier = least - dice;
    if (w.DamageKind == dkFixed) {
        EXPECT_EQ(dice, 0) << w.Name.toStdString();
        return QString::number(modifier);
    }
    QString text = QStringLiteral("%1d6").arg(dice);
    if (modifier != 0)
        text += (modifier > 0 ? QStringLiteral("+") : QString()) + QString::number(modifier);
    return text;
}

// The text the recorded sheet wrote from x in the row at y.
QString TextAt(const QStringList& log, int x, int y)
{
    const QStringList found = Matching(log, QStringLiteral("Text %1,%2 10 ").arg(x).arg(y));
    return found.size() == 1 ? found[0].section(QLatin1Char(' '), 3) : QStringLiteral("<%1 texts>").arg(found.size());
}

// Every weapon of the rules tables, as a pulse laser and not, with every
// kind of ammunition, none and one the tables do not know: both sheets
// print the damage the firing rolls for it.
TEST_F(SheetDamageTest, BothSheetsPrintTheDamageTheFiringRolls)
{
    QStringList ammunition{QStringLiteral("-"), QString(), QStringLiteral("NoSuchAmmo")};
    for (const TAmmoType& ammo : AmmoTypes.Items)
        ammunition << ammo.Abbreviation;
    int withBonus = 0;
    for (const TWeaponType& type : WeaponTypes.Items) {
        for (const bool pulse : {false, true}) {
            for (const QString& ammo : ammunition) {
                V().Weapons.Items.clear();
                Mount(type.Abbreviation.toLatin1().constData(), locFront);
                Weapon(0).LaserPulse = pulse;
                Weapon(0).Ammo = ammo;
                const QString rolled = RolledDamage(V(), Weapon(0));
                const QString table = DiceToStr(type.DamageKind, type.DamageDice, type.DamageMod);
                withBonus += rolled != table;
                const std::string what =
                    (type.Name + (pulse ? QStringLiteral(" pulse ") : QStringLiteral(" ")) + ammo).toStdString();
                Log().clear();
                Form->PrintWeaponTable(1, 3900, 4755);
                EXPECT_EQ(TextAt(Log(), 2401, 3900 + 128), rolled) << what;
                Log().clear();
                Form->PrintDuelWeaponTable(1, 2760, 1857);
                EXPECT_EQ(TextAt(Log(), 701, 2868), rolled) << what;
            }
        }
    }
    // The tables hold weapons whose roll carries a bonus, and ones without.
    EXPECT_GT(withBonus, 0);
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

} // namespace
