/*
 * Decides whether a design is legal and gives the reason as text, with an empty text meaning it
 * passed. CheckValid runs its tests in a fixed order (cost against division, weight, space,
 * acceleration, weapon placement, year, lasers on gas engines) and stops at the first failure.
 * CheckWeaponPlacement first tallies each weapon's space, count and dischargers per mount
 * location. It then runs its rules one after another without stopping, so a later broken rule
 * overwrites the message of an earlier one and only the last is reported.
 */
#include "model/Vehicle.h"

#include "model/DesignChoices.h"
#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/RuleTables.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <array>

namespace {

constexpr int MinimumRange = 150;
// Size of every tally array; AddWeaponSpace ignores weapons whose Location lies outside 0 to 6.
constexpr int LocationCount = 7; // front to rocket platform

// What the weapons put on each mount location.
struct TWeaponTallies {
    std::array<double, LocationCount> Space{};
    std::array<int, LocationCount> Count{};
    std::array<int, LocationCount> Dischargers{};

    void AddWeaponSpace(int location, const TWeaponType& W)
    {
        if (location < 0 || location >= LocationCount)
            return;
        // Extra ammunition counts as one more space.
        Space[location] += W.Space + (W.ExtraAmmo ? 1 : 0);
        ++Count[location];
        if (W.Class == wcDischargers)
            ++Dischargers[location];
    }
};

// Weapon spaces a turret holds: the one-, two- and three-space kinds and
// their pop-up forms; a zero-space turret holds none.
int TurretCapacity(TTurretKind kind)
{
    // Capacity is the enum value halved by integer division, so the order of the kinds inside the
    // range decides the result; any other kind holds 0.
    return kind >= tkNone && kind <= tkThreeSpacePopUp ? kind / 2 : 0;
}

// Weapon spaces of one pod (each of a side pair).
int PodCapacity(TEWPKind kind)
{
    // Same scheme as TurretCapacity, but rounding the half upward.
    return kind >= ewpNone && kind <= ewpThreeSpaceTop ? (kind + 1) / 2 : 0;
}

} // namespace

void TVehicle::CheckWeaponPlacement(QString& Message)
{
    // Cleared first so that an empty Message afterwards means no rule below was broken.
    Message.clear();
    TWeaponTallies t;
    for (const TWeaponType& w : Weapons.Items)
        t.AddWeaponSpace(w.Location, w);

    // A pod carries only the weapons of its kind; the rules below name a
    // broken limit of the places instead.
    for (const TWeaponType& w : Weapons.Items) {
        // Only the first misplaced pod weapon is named, and any later rule that fails replaces
        // this message.
        if (IsPodPlace(*this, w.Location) && !PodTakes(*this, w)) {
            Message = Format(QStringLiteral("Location %s not allowed for %s"), {LocationToStr(w.Location), w.Abbreviation});
            break;
        }
    }

    // Each side allows a third of body space plus cargo space, by integer division; for example,
    // 30 + 6 gives 12.
    const int sideSpace = CheckedAdd(Body.Space, Body.CargoSpace) / 3;
    const bool sidePods = HasSidePods();
    // One weapon may fill a side beyond its allowance; two or more may not.
    auto sideFails = [&](TLocation side) {
        // With an allowance of 12, a single 15-space weapon passes, but two weapons totalling 13
        // fail.
        return t.Space[side] > sideSpace && t.Count[side] > 1;
    };
    auto sideMessage = [&](TLocation side) {
        return Format(QStringLiteral("Space used (%s): %2f, allowed: %d"),
                      {FacingName(side), t.Space[side], sideSpace});
    };

    // With side pods, the left and right tallies are measured against pod capacity further down
    // instead.
    if (!sidePods) {
        for (TLocation side : {locLeft, locRight}) {
            if (sideFails(side)) {
                Message = sideMessage(side);
                break;
            }
        }
    }
    // Unlike the side loop this has no break, so when both front and back fail the back message is
    // kept.
    for (TLocation side : {locFront, locBack})
        if (sideFails(side))
            Message = sideMessage(side);

    const int turretCapacity = TurretCapacity(Turret);
    // With no turret the capacity is 0, so any weapon placed in the turret fails this check.
    if (t.Space[locTurret] > turretCapacity)
        Message = Format(QStringLiteral("Space used in turret: %2f, allowed: %d"),
                         {t.Space[locTurret], turretCapacity});

    if (EWP > 0) {
        const int podCapacity = PodCapacity(EWP);
        // With side pods, each side must fit in one pod; the central pod location is checked only
        // when neither side fails.
        if (sidePods && t.Space[locLeft] > podCapacity)
            Message = Format(QStringLiteral("Space used in left EWP: %2f, allowed: %d"),
                             {t.Space[locLeft], podCapacity});
        else if (sidePods && t.Space[locRight] > podCapacity)
            Message = Format(QStringLiteral("Space used in right EWP: %2f, allowed: %d"),
                             {t.Space[locRight], podCapacity});
        else if (t.Space[locEWP] > podCapacity)
            Message = Format(QStringLiteral("Space used in EWP: %2f, allowed: %d"),
                             {t.Space[locEWP], podCapacity});
    }

    // At most one discharger each at front and back and two per side; each of these checks
    // overrides any message set before it.
    if (t.Dischargers[locFront] > 1)
        Message = Format(QStringLiteral("%d Dischargers in front - only one allowed"),
                         {t.Dischargers[locFront]});
    if (t.Dischargers[locLeft] > 2)
        Message = Format(QStringLiteral("%d Dischargers on the left - only two allowed"),
                         {t.Dischargers[locLeft]});
    if (t.Dischargers[locRight] > 2)
        Message = Format(QStringLiteral("%d Dischargers on the right - only two allowed"),
                         {t.Dischargers[locRight]});
    if (t.Dischargers[locBack] > 1)
        Message = Format(QStringLiteral("%d Dischargers in back - only one allowed"),
                         {t.Dischargers[locBack]});

    const int range = GetRange();
    // Runs last, so a range below 150 replaces every other placement message.
    if (range < MinimumRange)
        Message = Format(QStringLiteral("Range is %d - a minimum of 150 is required"), {range});
}

void TVehicle::CheckValid(QString& Reason)
{
    // Stays when one of the reports below raises an error.
    Reason = QStringLiteral("<Reason unknown>");
    // Checked only when DivUse is set; the limit is Div × 1000, so Div 20 allows a cost of 20000.
    if (DivUse) {
        const int cost = GetCost(ScratchList);
        if (cost > CheckedMul(Div, 1000)) {
            Reason = Format(QStringLiteral("Cost to high for Div %d"), {Div});
            return;
        }
    }
    // The limit is read only after the weight report has stored it afresh.
    const int weight = GetTotalWeight();
    if (weight > MaxWeight) {
        Reason = QStringLiteral("Max Weight exceeded");
        return;
    }
    // A negative result means the components take more space than the body offers.
    if (GetSpace(ScratchList) < 0) {
        Reason = QStringLiteral("Amount of available space exceeded");
        return;
    }
    // GetAcceleration reads the Weight that GetTotalWeight has just stored, so this must come
    // after the weight check.
    if (GetAcceleration() <= 0) {
        Reason = QStringLiteral("Cannot accelerate");
        return;
    }
    QString placement;
    // Placement failures carry their own text, which becomes the reason.
    CheckWeaponPlacement(placement);
    if (!placement.isEmpty()) {
        Reason = placement;
        return;
    }
    if (YearUse && GetYear(YearList) > Year) {
        Reason = Format(QStringLiteral("Vehicle date exceeds %d"), {Year});
        return;
    }
    // Counts as gas-engined only when there is no power cell space and some gas engine space.
    const bool gasEngined = PowerCellEngine.Space == 0 && GasEngine.Space > 0;
    if (gasEngined && HasWeaponClass(wcLasers) && EquipmentAmount(BatteryNr) == 0) {
        Reason = QStringLiteral("Laser requires a battery");
        return;
    }
    // An empty reason tells the caller that the design passed every check.
    Reason.clear();
}
