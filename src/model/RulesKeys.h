#pragma once

#include "model/ValueBounds.h"

#include <QVector>

// The keys of the eleven rules data files with the range of every number
// they hold. The readers take each value through this table, and the tests
// walk it, so that a key cannot be read without its bounds.
//
// The ranges are what the game's figures can mean, most of them ten times
// or more beyond the largest of the shipped tables: wide enough for any
// house rule, narrow enough that a part of such values keeps a design's
// figures within the integers and that every action on it takes a moment.
// The damage is bound hardest: the test firing's erosion of a wall grows
// with the square of a shot's damage.

// How a value is written in its data file.
enum class TRulesValue {
    Text,
    Flag,     // any whole number; not 0 is true
    Integer,  // a whole number, decimal or hexadecimal
    Decimal,  // a number with "." as its decimal separator
    Effect,   // "A 2", "B 1/2": a kind and a radius
    Damage,   // "4", "2d6+1": dice and adds, or a fixed damage
    Objects,  // "3" or "UP3": a number of objects fired at once
    AmmoAdds, // "+1": the adds per die of an ammunition
};

// The numbers the weapon and hand-weapon parsers read out of a text.
inline constexpr TValueBounds DamageDiceBounds{0, 20, "the damage's dice"};
inline constexpr TValueBounds DamageAddsBounds{-100, 100, "the damage's adds"};
inline constexpr TValueBounds EffectRadiusBounds{-1, 20, "the effect's radius"};
inline constexpr TValueBounds ObjectsBounds{0, 20, "the number of objects"};
inline constexpr TValueBounds AmmoAddsBounds{-10, 10, "the adds per die"};

struct TRulesKey {
    const char* Key;
    TRulesValue Kind;
    // The number the value holds: an effect's radius, a damage's dice, a
    // number of objects, an ammunition's adds; none for texts and flags.
    TValueBounds Bounds{};
    // A damage's adds, or its fixed damage.
    TValueBounds Adds{};
};

// The rules tables, in the order in which they are read at start-up.
enum TRulesKind {
    rkBodies,
    rkChassis,
    rkSuspensions,
    rkCEngines,
    rkGEngines,
    rkGasTanks,
    rkTires,
    rkWeapons,
    rkAmmo,
    rkHandGuns,
    rkAccessories,
    RulesKindCount
};

struct TRulesFile {
    // The file is "Data/<BaseName>.txt".
    const char* BaseName;
    // Where its reader's reports say they come from.
    const char* Context;
    // Every key of an item section, in the order in which the reader takes
    // them.
    QVector<TRulesKey> Keys;
};

const TRulesFile& RulesFile(TRulesKind kind);
