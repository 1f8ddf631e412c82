#pragma once

#include <QString>

// The keys of the result text's lines: stage 1 writes its lines with them and
// stage 2 reads the lines by them, from this one table.
enum class TResultKey {
    Name, Author, Description, Type, Chassis, SixWheeled, Streamlined, Rollcage, CAFrame, Suspension, Tires,
    Crew, Wheelguards, Hubcaps, Armor, Engine, Weapons, Equipment, Acceleration, Speed, HC, Weight, Cost, Cargo,
};

// The key as its line begins: "* Name: " for a key with a value, "* Streamlined "
// for a flag.
QString ResultKeyText(TResultKey Key);
// The key whose text is Text (as a line's key is split off); false when it is
// none of them.
bool ResultKeyOf(const QString& Text, TResultKey& Key);
