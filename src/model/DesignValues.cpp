/*
 * Lists every whole number a design file holds, with its section, key and allowed range, and
 * reports those beyond range together with the refused clashes from DesignChoices.
 * ForEachDesignValue hands each number to a visitor as a TDesignValue whose Value refers to the
 * design's field or a local count, so the visitor can check it and change it. Ranges that depend
 * on the design come from the body number for roof add-ons and from the protected spaces for
 * component armor.
 */
#include "model/DesignValues.h"

#include "model/ComponentArmor.h"
#include "model/DesignChoices.h"
#include "model/DesignKeys.h"
#include "model/Global.h"
#include "model/Utils.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>

namespace {

// The smallest body number that offers each kind, by kind.
constexpr int TurretFromBodyNr[] = {0, 0, 1, 1, 2, 2, 7, 7};
constexpr int EWPFromBodyNr[] = {0, 0, 0, 1, 1, 7, 7};
constexpr int RocketPlatformFromBodyNr[] = {0, 0, 1, 7};

// Returns the highest kind whose threshold the body reaches. Body 1 gives turret 3, top pod 4 and
// rocket platform 2; body 0 gives 1, 2 and 1.
template <std::size_t N>
int MostKind(const int (&fromBodyNr)[N], int bodyNr)
{
    int most = 0;
    for (std::size_t kind = 0; kind < N; ++kind)
        if (bodyNr >= fromBodyNr[kind])
            most = int(kind);
    return most;
}

// The engine's spaces as the component-armor row has them; while the
// engine's own values are beyond their ranges (a refused design) they are
// unknown, and one space serves.
double EngineSpaces(const TVehicle& V)
{
    try {
        // The list GetEngineSpace fills is thrown away; only the spaces, or the failure, matter
        // here.
        QStringList unused;
        return V.GetEngineSpace(unused);
    } catch (const EError&) {
        return 1;
    }
}

class TValueVisitor
{
public:
    // Holds the caller's function by reference, so the visitor must not outlive it;
    // ForEachDesignValue keeps it within its own call.
    TValueVisitor(const std::function<void(TDesignValue&)>& visit) : FVisit(visit) {}

    void operator()(const QString& section, const char* key, int& value, int low, int high) const
    {
        TDesignValue v{section, QString::fromLatin1(key), value, low, high};
        FVisit(v);
    }
    void operator()(const TDesignKey& key, int& value, int low, int high) const
    {
        (*this)(SectionOf(key), key.Key, value, low, high);
    }
    // A key of a numbered section.
    void operator()(const TDesignKey& key, int number, int& value, int low, int high) const
    {
        (*this)(SectionOf(key, number), key.Key, value, low, high);
    }

private:
    const std::function<void(TDesignValue&)>& FVisit;
};

} // namespace

QString TDesignValue::OutOfRangeText() const
{
    return Format(QStringLiteral("The value %d of [%s] %s is beyond its range, %d to %d"),
                  {Value, Section, Key, Low, High});
}

std::array<TDesignValue, 3> AddOnValues(TVehicle& V)
{
    const auto value = [](const TDesignKey& key, int& value, int low, int high) {
        return TDesignValue{SectionOf(key), QString::fromLatin1(key.Key), value, low, high};
    };
    return {value(DesignKey::Turret, V.Turret, tkNone, MostTurretKind(V.Body.Nr)),
            value(DesignKey::EWP, V.EWP, ewpNone, MostEWPKind(V.Body.Nr)),
            value(DesignKey::RocketPlatform, V.RocketPlatform, 0, MostRocketPlatformKind(V.Body.Nr))};
}

int MostTurretKind(int BodyNr)
{
    return MostKind(TurretFromBodyNr, BodyNr);
}

int MostEWPKind(int BodyNr)
{
    return MostKind(EWPFromBodyNr, BodyNr);
}

int MostRocketPlatformKind(int BodyNr)
{
    return MostKind(RocketPlatformFromBodyNr, BodyNr);
}

int MostDesignAccessories()
{
    return int(EquipmentTypes.Items.size());
}

int MostComponentArmor(double Spaces)
{
    // Allows 20 points a space, never less than one space: 2.5 spaces allow 50, half a space 20,
    // and a seat's 2 spaces 40.
    return Round(std::max(static_cast<Extended>(Spaces), 1.0L) * 20);
}

void ForEachDesignValue(TVehicle& V, const std::function<void(TDesignValue&)>& Visit)
{
    const TValueVisitor visit(Visit);
    visit(DesignKey::PlantISC, V.PowerCellEngine.ISC, 0, MostBoosts);
    visit(DesignKey::TankSize, V.TankSize, 0, MostTankSize);
    visit(DesignKey::GasEngineNO, V.GasEngine.NO, 0, MostBoosts);
    visit(DesignKey::EngineCA, V.EngineCA, 0, MostComponentArmor(EngineSpaces(V)));

    visit(DesignKey::FrontGuards, V.GuardsFront, 0, MostGuardPoints);
    visit(DesignKey::FrontHubs, V.HubsFront, 0, MostGuardPoints);
    visit(DesignKey::RearGuards, V.GuardsRear, 0, MostGuardPoints);
    visit(DesignKey::RearHubs, V.HubsRear, 0, MostGuardPoints);

    // The pod's armor has its own bound; every other side shares MostArmorPoints.
    for (const auto& [key, points] : ArmorPoints)
        visit(QString::fromLatin1(DesignKey::ArmorSection), key, V.Armor.*points, 0,
              points == &TArmor::EWP ? MostPodArmorPoints : MostArmorPoints);

    for (TDesignValue& addOn : AddOnValues(V))
        Visit(addOn);
    // The count is passed as a copy, so the visitor sees it, but any change it makes stays here.
    int weapons = V.WeaponCount();
    visit(DesignKey::WeaponCount, weapons, 0, MostDesignWeapons);
    for (int i = 0; i < V.WeaponCount(); ++i) {
        TWeaponType& w = V.Weapons.Items[i];
        visit(DesignKey::WeaponCA, i, w.CA, 0, MostComponentArmor(w.Space));
    }

    // Sections are numbered by fitted accessories only. Amounts 0, 2 and 1 become Accessories_0
    // Amount=2 and Accessories_1 Amount=1, with a count of 2.
    int fitted = 0;
    for (TEquipmentType& e : V.Equipment.Items) {
        if (e.Amount == 0)
            continue;
        // A kind without a spin is fitted once; an amount of 0 is one not
        // fitted, which the file does not hold.
        visit(DesignKey::AccessoryAmount, fitted, e.Amount, 0, std::max(e.MaxAmt, 1));
        ++fitted;
    }
    // Checked after the loop, when fitted holds the number of accessories with an amount, against
    // the number of accessory kinds the rules know.
    visit(DesignKey::AccessoryCount, fitted, 0, MostDesignAccessories());

    for (int k = 0; k < 2; ++k)
        visit(DesignKey::SeatCA, k, V.Crew[k].CA, 0, MostComponentArmor(SeatSpaces));
}

QString DesignValuesReport(const QStringList& OutOfRange, const QStringList& Clashes)
{
    QStringList lines;
    // Only the first out-of-range value is spelled out. With three, its text is followed by "2
    // more values are beyond their ranges as well."
    if (!OutOfRange.isEmpty()) {
        lines << OutOfRange.first();
        const qsizetype more = OutOfRange.size() - 1;
        if (more == 1)
            lines << QStringLiteral("1 more value is beyond its range as well.");
        else if (more > 1)
            lines << QStringLiteral("%1 more values are beyond their ranges as well.").arg(more);
    }
    // Every clash follows on its own line, joined by CR LF; with nothing to report, the result is
    // an empty string.
    return (lines + Clashes).join(QStringLiteral("\r\n"));
}

QString DesignValueProblems(TVehicle& V)
{
    QStringList outOfRange;
    ForEachDesignValue(V, [&](TDesignValue& v) {
        if (!v.InRange())
            outOfRange << v.OutOfRangeText();
    });
    QStringList clashes;
    ForEachChoiceClash(V, [&](TChoiceClash& c) {
        // Only refused clashes count as problems; the others leave a choice the design can keep.
        if (c.Refused)
            clashes << c.Text();
    });
    return DesignValuesReport(outOfRange, clashes);
}
