/*
 * Builds the one table that names every rules data file, the place its reader's reports cite, and
 * each key of an item section with its kind and, for numbers, its bounds. The helpers below make
 * single key entries, Files builds the whole table once, and RulesFile hands out one file's entry
 * by its TRulesKind. Because the table is indexed by the enum, its entries must stand in the
 * enum's order.
 */
#include "model/RulesKeys.h"

#include <array>

namespace {

// Most lower bounds are -1 because a missing Integer or Decimal key reads as -1 and is still
// checked against its bounds. A bound above -1 would refuse every item that lacks the key.
constexpr TValueBounds Year{-1, 4000};
constexpr TValueBounds Dollars{-1, 100000};
constexpr TValueBounds Pounds{-1, 100000};
constexpr TValueBounds Spaces{-1, 1000};
constexpr TValueBounds DamagePoints{-1, 1000};
// Chassis and suspension prices and the chassis weight modifier are percentages, so they may go
// below zero, down to -100.
constexpr TValueBounds Percent{-100, 1000};
// A suspension's HC and a body's HcCost may be negative; the range still takes the -1 of a missing
// key.
constexpr TValueBounds HandlingClasses{-10, 10};
constexpr TValueBounds PowerFactors{-1, 100000};
constexpr TValueBounds PerGallon{-1, 1000};
constexpr TValueBounds PerArmorPoint{-1, 1000};
constexpr TValueBounds ToHit{-1, 20};
constexpr TValueBounds Shots{-1, 1000};
constexpr TValueBounds PerShot{-1, 1000};
constexpr TValueBounds AmmoFactor{-1, 10};
constexpr TValueBounds ItemNumber{-1, 1000};
constexpr TValueBounds Units{-1, 100};

// Texts and flags keep the empty default bounds, since their readers check no range.
TRulesKey Text(const char* key)
{
    return {key, TRulesValue::Text};
}

TRulesKey Flag(const char* key)
{
    return {key, TRulesValue::Flag};
}

// TItemReader::Entry finds a key by both name and kind. An entry made with the wrong helper makes
// the reader's call throw "has no bounds".
TRulesKey Integer(const char* key, TValueBounds bounds)
{
    return {key, TRulesValue::Integer, bounds};
}

TRulesKey Decimal(const char* key, TValueBounds bounds)
{
    return {key, TRulesValue::Decimal, bounds};
}

// Built on the first call as a function-local static, so every later call returns the same array
// without rebuilding it.
const std::array<TRulesFile, RulesKindCount>& Files()
{
    // The Effect, Damage, NrOfObjects and ammunition Damage entries take the header's parser
    // bounds. Damage carries two: its dice in Bounds and its adds in Adds.
    static const std::array<TRulesFile, RulesKindCount> files = {{
        {"BodyTypes",
         "ReadBodyTypes",
         {Text("Comment"), Integer("Year", Year), Integer("Price", Dollars), Integer("Weight", Pounds),
          Integer("MaxLoad", Pounds), Integer("Space", Spaces), Integer("CargoSpace", Spaces), Flag("SixWheels"),
          Flag("SixWheelsForce"), Integer("HcCost", HandlingClasses), Decimal("ArmorCost", PerArmorPoint),
          Decimal("ArmorWeight", PerArmorPoint), Flag("Oversize"), Flag("Racer")}},
        {"ChassisTypes",
         "ReadChassisTypes",
         {Integer("Nr", ItemNumber), Text("Comment"), Integer("Year", Year), Integer("Price", Percent),
          Integer("WeightMod", Percent), Flag("SixWheels")}},
        {"SuspensionTypes",
         "ReadSuspensionTypes",
         {Integer("Nr", ItemNumber), Text("Comment"), Integer("Year", Year), Integer("Price", Percent),
          Integer("HC", HandlingClasses)}},
        {"PowerCellEngineTypes",
         "ReadCEngineTypes",
         {Text("Comment"), Integer("Year", Year), Integer("Price", Dollars), Integer("Weight", Pounds),
          Integer("Space", Spaces), Integer("DP", DamagePoints), Integer("Power", PowerFactors), Flag("Oversize")}},
        {"GasEngineTypes",
         "ReadGEngineTypes",
         {Text("Comment"), Integer("Year", Year), Integer("Price", Dollars), Integer("Weight", Pounds),
          Integer("Space", Spaces), Integer("DP", DamagePoints), Integer("Power", PowerFactors),
          Integer("MPG", PerGallon), Flag("Oversize")}},
        {"GasTankTypes",
         "ReadGasTankTypes",
         {Text("Comment"), Integer("Year", Year), Integer("DP", DamagePoints), Integer("WPG", PerGallon),
          Integer("CPG", PerGallon)}},
        {"TireTypes",
         "ReadTireTypes",
         {Text("Comment"), Integer("Year", Year), Integer("Price", Dollars), Integer("Weight", Pounds),
          Integer("DP", DamagePoints), Flag("HC")}},
        {"WeaponTypes",
         "ReadWeaponTypes",
         {Text("Abbreviation"), Text("Class"), Text("Comment"), Integer("Year", Year),
          {"Effect", TRulesValue::Effect, EffectRadiusBounds}, Integer("ToHit", ToHit),
          {"Damage", TRulesValue::Damage, DamageDiceBounds, DamageAddsBounds}, Integer("DP", DamagePoints),
          Decimal("Space", Spaces), Integer("Cost", Dollars), Integer("Weight", Pounds), Decimal("CPS", PerShot),
          Decimal("WPS", PerShot), Integer("Shots", Shots), Text("MountPoints"),
          {"NrOfObjects", TRulesValue::Objects, ObjectsBounds}}},
        // The report's place has always read "ReadSmmoTypes"; players' reports
        // quote it.
        {"AmmoTypes",
         "ReadSmmoTypes",
         {Text("Abbreviation"), Text("Comment"), Integer("Year", Year), Text("Weapons"), Decimal("Cost", AmmoFactor),
          Decimal("Weight", AmmoFactor), {"Damage", TRulesValue::AmmoAdds, AmmoAddsBounds}}},
        {"HandGunTypes",
         "ReadHandGunTypes",
         {Text("Abbreviation"), Integer("Year", Year), {"Effect", TRulesValue::Effect, EffectRadiusBounds},
          Integer("ToHit", ToHit), {"Damage", TRulesValue::Damage, DamageDiceBounds, DamageAddsBounds},
          Integer("GE", Units), Integer("Cost", Dollars), Decimal("CPS", PerShot), Integer("Shots", Shots),
          Flag("FullDamage")}},
        {"AccessoryTypes",
         "ReadEquipmentTypes",
         {Integer("Nr", ItemNumber), Text("Class"), Text("Comment"), Integer("Year", Year), Decimal("Space", Spaces),
          Integer("Cost", Dollars), Integer("Weight", Pounds), Integer("MaxAmt", Units), Flag("Visible"),
          Flag("AddInfoOk")}},
    }};
    return files;
}

} // namespace

// kind must be a table kind below RulesKindCount; the index is not checked.
const TRulesFile& RulesFile(TRulesKind kind)
{
    return Files()[kind];
}
