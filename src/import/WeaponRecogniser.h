#pragma once

#include <QString>

// The weapons with the turret, pods, rocket platform and accessories, read
// with the weapon keyword table.

// The "* Weapons: " and "* Equipment: " block of the result text; empty when
// the text names neither a weapon nor an accessory.
QString ParseWeapons(QString& S);
