// The price and weight of a point of component armor, and what holds it.

#include "model/ComponentArmor.h"

#include "model/Vehicle.h"

#include <algorithm>

namespace {

constexpr int SeatPricePerPoint = 15;
constexpr int SeatWeightPerPoint = 6;
constexpr int PricePerSpace = 5;
constexpr int WeightPerSpace = 2;

} // namespace

int TCAPoint::Cost(int Points, bool Fireproof) const
{
    // The fireproof price is the rounded plain price doubled through CheckedMul.
    const int amount = Round(Price * Points);
    return Fireproof ? CheckedMul(amount, 2) : amount;
}

int TCAPoint::Pounds(int Points) const
{
    return Round(Weight * Points);
}

// Seats cost a flat 15 and weigh 6 per point; an engine costs 5 per space and weighs nothing; a
// weapon, or any other object, falls through to 5 per space and 2 pounds per space, so 3 spaces
// give 15 and 6 per point.
TCAPoint ComponentArmorPoint(TCAObject Object, Extended Spaces)
{
    switch (Object) {
    case TCAObject::Seat:
        return {SeatPricePerPoint, SeatWeightPerPoint};
    case TCAObject::Engine:
        return {Spaces * PricePerSpace, 0};
    case TCAObject::Weapon:
        break;
    }
    return {Spaces * PricePerSpace, Spaces * WeightPerSpace};
}

int EngineCASpaces(const TVehicle& V)
{
    // A powered power-cell engine is read before the gas engine, and with neither powered there
    // are no spaces.
    if (V.PowerCellEngine.Power > 0)
        return V.PowerCellEngine.Space;
    return V.GasEngine.Power > 0 ? V.GasEngine.Space : 0;
}

bool HasEngine(const TVehicle& V)
{
    return V.PowerCellEngine.Power > 0 || V.GasEngine.Power > 0;
}

bool HoldsComponentArmor(const TVehicle& V)
{
    // A fireproof mark with zero points still counts as holding component armor.
    const auto armored = [](int points, bool fireproof) { return points != 0 || fireproof; };
    return armored(V.EngineCA, V.EngineCA_FP) ||
           std::any_of(V.Crew.begin(), V.Crew.end(), [&](const TCrewType& c) { return armored(c.CA, c.CA_FP); }) ||
           std::any_of(V.Weapons.Items.begin(), V.Weapons.Items.end(),
                       [&](const TWeaponType& w) { return armored(w.CA, w.CA_FP); });
}
