#pragma once

#include "platform/Numbers.h"

class TVehicle;

// A crew seat takes two spaces: its component armor takes as many points as
// that of any object of two spaces.
constexpr double SeatSpaces = 2;

// What one point of component armor costs and weighs on what it protects.
// The points cost Round(points x Price), twice that when fireproof, and weigh
// Round(points x Weight): the accounting charges this, and the window's
// hints quote it.
struct TCAPoint {
    Extended Price = 0;
    Extended Weight = 0;

    int Cost(int Points, bool Fireproof) const;
    int Pounds(int Points) const;
};

// What component armor protects.
enum class TCAObject { Seat, Engine, Weapon };

// One point on an object of that kind and of those spaces, as its price
// counts them (EngineCASpaces for the engine, a weapon's Space; a seat's
// point has one price, whatever its spaces): $5 and 2 lbs a space on a
// weapon, $5 a space on the engine, weighing nothing, $15 and 6 lbs on a seat.
TCAPoint ComponentArmorPoint(TCAObject Object, Extended Spaces);

// The spaces by which the engine's component armor is priced: the engine's
// own, without its options and tank; 0 without an engine.
int EngineCASpaces(const TVehicle& V);

// Whether the design has an engine (a power plant or a gas engine), and so
// the engine's component-armor row.
bool HasEngine(const TVehicle& V);

// Whether the design holds component armor anywhere: points or fireproofing
// on a seat, the engine or a weapon.
bool HoldsComponentArmor(const TVehicle& V);
