// The design's values kept within the ranges its choices give them.

#include "model/Vehicle.h"

#include "model/ComponentArmor.h"
#include "model/DesignValues.h"
#include "platform/Format.h"

#include <algorithm>

QStringList TVehicle::KeepRanges()
{
    QStringList cut;
    // The armor of an engine that is not there has no row to show it and is
    // charged nowhere. (A gunner's armor stays while the seat is empty, for
    // the seat taken again.)
    const int* const noEngineCA = HasEngine(*this) ? nullptr : &EngineCA;
    // The add-on kinds are choices of their own, not amounts: the add-on
    // lists offer the kinds of the body, and one they do not offer is None.
    const int* const addOns[] = {&Turret, &EWP, &RocketPlatform};
    ForEachDesignValue(*this, [&](TDesignValue& v) {
        if (std::find(std::begin(addOns), std::end(addOns), &v.Value) != std::end(addOns))
            return;
        const int kept = &v.Value == noEngineCA ? 0 : std::clamp(v.Value, v.Low, v.High);
        if (kept == v.Value)
            return;
        cut << Format(QStringLiteral("[%s] %s from %d to %d"), {v.Section, v.Key, v.Value, kept});
        v.Value = kept;
    });
    return cut;
}
