// The duel sheet's own sections: the weapon table by abbreviation and the
// grid of turns in which speed and handling status are written down.
#include "gamecar/GameCar.h"
#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Vehicle.h"
#include "platform/Format.h"
#include "printing/PrintForm.h"
#include "printing/PrintUtils.h"
#include "printing/SheetTexts.h"

#include <algorithm>

namespace {

// The weapon column ends a little before the to-hit figures at X + 500.
constexpr int WeaponColumnWidth = 420;

} // namespace

void TfrmPrint::PrintDuelWeaponTable(int X, int Y, int W)
{
    // The table is an 1100-unit frame: a heading row and ten 100-unit rows below it, one ruled
    // line per row.
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, 1100);
    for (int i = 1; i <= 10; ++i)
        PrintLine(0, Y + 100 * i, W, 0);
    PrintHeading(QStringLiteral("Weapon"), X, Y + 10, Y + 100, false);
    PrintHeading(QStringLiteral("To Hit"), X + 400, Y + 10, Y + 100, false);
    PrintHeading(QStringLiteral("Dmg."), X + 700, Y + 10, Y + 100, false);
    PrintHeading(QStringLiteral("Ammo"), X + 1100, Y + 10, Y + 100, false);

    // Each table row starts below the heading row, stepped by WeaponRowHeight; the entry, to-hit,
    // damage and ammo texts go at fixed offsets from X.
    auto row = [&](int r, const TWeaponEntry& entry, int toHit, const QString& damage, const QString& ammo) {
        const int rowTop = Y + 100 + WeaponRowHeight * r;
        PrintWeaponEntry(entry, X + 55, rowTop, WeaponColumnWidth, 45);
        PrintInRow(Format(QStringLiteral("%d"), {toHit}), X + 500, rowTop);
        PrintInRow(damage, X + 700, rowTop);
        PrintInRow(ammo, X + 1200, rowTop);
    };

    // Only the first ten weapons get rows; any further ones are not printed.
    const int n = std::min(V.WeaponCount(), 10);
    for (int r = 0; r < n; ++r) {
        TWeaponType weapon;
        V.GetWeapon(r, weapon);
        QString name = weapon.Abbreviation;
        if (weapon.LaserPulse)
            name = QStringLiteral("p") + name;
        // The IR prefix goes on after the pulse one, so a pulse IR laser reads "IR p" before its
        // abbreviation.
        if (weapon.LaserIR)
            name = QStringLiteral("IR ") + name;
        row(r, WeaponEntry(name, weapon), weapon.ToHit, WeaponDamageText(V, weapon), WeaponAmmoText(weapon));
    }
    const QString seats[2] = {QStringLiteral("Drv "), QStringLiteral("Gnr: ")};
    // Driver and gunner hand guns take the rows after the weapons, only while the row index stays
    // at most 9: with nine weapons only the driver's fits, with ten neither. A skipped driver
    // still leaves the gunner at row n + 1.
    for (int s = 0; s < 2 && n + s <= 9; ++s) {
        THandGunType gun;
        if (CrewBuffer[s].HandGun.isEmpty() || !FindHandGunType(CrewBuffer[s].HandGun, gun))
            continue;
        row(n + s, TWeaponEntry{seats[s] + gun.Abbreviation, {}, {}, {}}, gun.ToHit,
            DiceToStr(gun.DamageKind, gun.DamageDice, gun.DamageMod), ShotsText(gun.Shots));
    }
}

void TfrmPrint::PrintTurnGrid(int X, int Y, int W, int H)
{
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, H);
    PrintHeading(QStringLiteral("Turn"), X + 10, Y + 10, Y + 100, false);
    PrintHeading(QStringLiteral("Speed"), X + 390, Y + 10, Y + 100, false);
    const int hc = V.GetHC();
    // Regain is shown only when the vehicle's handling class differs from its suspension's.
    const QString figures = hc != V.Suspension.HC
                                ? Format(QStringLiteral("(HC: %d, regain %d)"), {hc, V.Suspension.HC})
                                : Format(QStringLiteral("(HC: %d)"), {hc});
    PrintHeading(QStringLiteral("Handling Status ") + figures, X + 600 + (W - 600) / 2, Y + 10, Y + 100, true);
    PrintLine(X, Y + 100, W, 0);
    // Row 0 is the heading; each further 100-unit row whose top lies inside H is a numbered turn,
    // so H = 3100 gives turns 1 to 30.
    for (int t = 0; 100 * t < H; ++t) {
        PrintLine(X, Y + 100 * t, W, 0);
        if (t == 0)
            continue;
        const int y = Y + 100 * t + 10;
        PrintText(Format(QStringLiteral("%2d:"), {t}), X, y, 10, 0, false);
        // Sixteen handling-status columns, 130 apart from X + 800, labelled 7 down to -8.
        for (int k = 0; k < 16; ++k)
            PrintText(Format(QStringLiteral("%2d"), {7 - k}), X + 800 + 130 * k, y, 10, 0, false);
    }
}
