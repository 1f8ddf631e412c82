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
        QStringList unused;
        return V.GetEngineSpace(unused);
    } catch (const EError&) {
        return 1;
    }
}

class TValueVisitor
{
public:
    TValueVisitor(const std::function<void(TDesignValue&)>& visit) : FVisit(visit) {}

    void operator()(const QString& section, const char* key, int& value, int low, int high) const
    {
        TDesignValue v{section, QString::fromLatin1(key), value, low, high};
        FVisit(v);
    }
    void operator()(const char* section, const char* key, int& value, int low, int high) const
    {
        (*this)(QString::fromLatin1(section), key, value, low, high);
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
    const QString section = QStringLiteral("Weapon");
    return {TDesignValue{section, QStringLiteral("Turret"), V.Turret, tkNone, MostTurretKind(V.Body.Nr)},
            TDesignValue{section, QStringLiteral("EWP"), V.EWP, ewpNone, MostEWPKind(V.Body.Nr)},
            TDesignValue{section, QStringLiteral("RocketPlatform"), V.RocketPlatform, 0,
                         MostRocketPlatformKind(V.Body.Nr)}};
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
    return Round(std::max(static_cast<Extended>(Spaces), 1.0L) * 20);
}

void ForEachDesignValue(TVehicle& V, const std::function<void(TDesignValue&)>& Visit)
{
    const TValueVisitor visit(Visit);
    visit("PowerCellEngine", "ISC", V.PowerCellEngine.ISC, 0, MostBoosts);
    visit("GasEngine", "TankSize", V.TankSize, 0, MostTankSize);
    visit("GasEngine", "NO", V.GasEngine.NO, 0, MostBoosts);
    visit("Engine", "CA", V.EngineCA, 0, MostComponentArmor(EngineSpaces(V)));

    visit("TiresFront", "Guards", V.GuardsFront, 0, MostGuardPoints);
    visit("TiresFront", "Hubs", V.HubsFront, 0, MostGuardPoints);
    visit("TiresRear", "Guards", V.GuardsRear, 0, MostGuardPoints);
    visit("TiresRear", "Hubs", V.HubsRear, 0, MostGuardPoints);

    for (const auto& [key, points] : ArmorPoints)
        visit("Armor", key, V.Armor.*points, 0, points == &TArmor::EWP ? MostPodArmorPoints : MostArmorPoints);

    for (TDesignValue& addOn : AddOnValues(V))
        Visit(addOn);
    int weapons = V.WeaponCount();
    visit("Weapon", "Number", weapons, 0, MostDesignWeapons);
    for (int i = 0; i < V.WeaponCount(); ++i) {
        TWeaponType& w = V.Weapons.Items[i];
        visit(Format(QStringLiteral("Weapon_%d"), {i}), "CA", w.CA, 0, MostComponentArmor(w.Space));
    }

    int fitted = 0;
    for (TEquipmentType& e : V.Equipment.Items) {
        if (e.Amount == 0)
            continue;
        // A kind without a spin is fitted once; an amount of 0 is one not
        // fitted, which the file does not hold.
        visit(Format(QStringLiteral("Accessories_%d"), {fitted}), "Amount", e.Amount, 0, std::max(e.MaxAmt, 1));
        ++fitted;
    }
    visit("Accessories", "Number", fitted, 0, MostDesignAccessories());

    for (int k = 0; k < 2; ++k)
        visit(Format(QStringLiteral("Crew_%d"), {k}), "CA", V.Crew[k].CA, 0, MostComponentArmor(SeatSpaces));
}

QString DesignValuesReport(const QStringList& OutOfRange, const QStringList& Clashes)
{
    QStringList lines;
    if (!OutOfRange.isEmpty()) {
        lines << OutOfRange.first();
        const qsizetype more = OutOfRange.size() - 1;
        if (more == 1)
            lines << QStringLiteral("1 more value is beyond its range as well.");
        else if (more > 1)
            lines << QStringLiteral("%1 more values are beyond their ranges as well.").arg(more);
    }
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
        if (c.Refused)
            clashes << c.Text();
    });
    return DesignValuesReport(outOfRange, clashes);
}
