// The movement figures of a design: cargo space, handling class, speeds,
// acceleration and range.

#include "model/Vehicle.h"

#include "model/Global.h"
#include "platform/Numbers.h"

// Returns the body's cargo space unchanged and also stores it in CargoSpace, so that field is
// current only after this call.
int TVehicle::GetCargoSpace()
{
    CargoSpace = Body.CargoSpace;
    return CargoSpace;
}

int TVehicle::GetHC()
{
    // Starts from the suspension's class and takes off the body's handling cost; only a body with
    // no such cost loses one point for weight, and only above 999999.
    int hc = Suspension.HC;
    if (Body.HcCost != 0)
        hc = CheckedSub(hc, Body.HcCost);
    else if (Weight > 999999)
        hc = CheckedSub(hc, 1);
    if (TiresFront.Radial && TiresRear.Radial)
        hc = CheckedAdd(hc, 1);
    if (GuardsFront > 0)
        hc = CheckedSub(hc, 1);
    if (TiresFront.Racing)
        hc = CheckedAdd(hc, 1);
    if (TiresRear.Racing)
        hc = CheckedAdd(hc, 1);
    if (SubHC && Body.Name == QLatin1String("Subcompact"))
        hc = CheckedAdd(hc, 1);
    // Mixed tires handle worse.
    if (TiresFront.Name != TiresRear.Name)
        hc = CheckedSub(hc, 1);
    // The cap applies only when MaxHCUse is set; for example, a computed 4 with MaxHC 3 stores and
    // returns 3.
    if (MaxHCUse && MaxHC < hc)
        hc = MaxHC;
    HC = hc;
    return hc;
}

int TVehicle::GetTopSpeed()
{
    const int power = EffectivePower();
    const int weight = GetTotalWeight();
    const int total = CheckedAdd(weight, power);
    // A design of no weight and no power does not move.
    if (total == 0)
        return 0;
    // Speed is 360 × power / (weight + power), rounded to a multiple of five before the
    // streamlining and EWP factors; for example, power 2400 with weight 4800 gives 360 × 2400 /
    // 7200 = 120.
    Extended v = Round(360.0L * power / total / 5) * 5.0L;
    if (Streamlined)
        v = v * 1.1L;
    if (EWP > 0)
        v = v * 0.9L;
    return Round(v + 0.5L);
}

int TVehicle::GetAcceleration()
{
    const Extended power = EffectivePower();
    const Extended weight = Weight;
    int acceleration;
    // Compares against the stored Weight, not GetTotalWeight, so the result is only right after a
    // weight report has refreshed that field.
    if (power < weight / 3)
        acceleration = 0;
    else if (power < weight / 2)
        acceleration = 5;
    else if (power < weight)
        acceleration = 10;
    else
        acceleration = 15;
    Acceleration = acceleration;
    return acceleration;
}

int TVehicle::GetCruisingSpeed()
{
    // Integer division snaps the result down to a multiple of five: a top speed of 130 gives 78,
    // which becomes 75.
    return Round(GetTopSpeed() * 0.6L) / 5 * 5;
}

int TVehicle::GetReverseSpeed()
{
    return Round(GetTopSpeed() * 0.2L - 0.5L) / 5 * 5;
}

int TVehicle::GetRange()
{
    if (GetTopSpeed() == 0)
        return 0;
    Extended range = 0;
    if (PowerCellEngine.Power > 0) {
        // Power cells give 50 range per unit of engine space, half again with extra power cells;
        // for example, space 8 gives 400, or 600 with EPC.
        range = CheckedMul(PowerCellEngine.Space, 50);
        if (PowerCellEngine.EPC)
            range = range * 1.5L;
    } else if (GasEngine.Power > 0) {
        TGEngineType& e = GasEngine;
        int mpg = e.MPG;
        // C costs one mpg, or two when the rated MPG is below 10; MC and SC each cost one more.
        if (e.C) {
            --mpg;
            if (e.MPG < 10)
                --mpg;
        }
        if (e.MC)
            --mpg;
        if (e.SC)
            --mpg;
        range = CheckedMul(mpg, TankSize);
        // Streamlining improves the mileage shown on the sheet, not the
        // range of the tank.
        if (Streamlined)
            mpg = Round(mpg * 1.1L + 0.5L);
        // CurrentMPG is written only as a side effect of asking for the range, and only for gas
        // engines.
        e.CurrentMPG = mpg;
    }
    return Round(range);
}
