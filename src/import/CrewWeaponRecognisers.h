#pragma once

#include <QString>
#include <QStringList>

// The recognisers that work from keyword tables built out of the rules
// tables: the crew with its gear and hand weapons, and the weapons with the
// turret, pods, rocket platform and accessories. Each builds SearchTable for
// itself and leaves both search tables empty.

// "Driver and Gunner: " or "Driver: " with the gear lists; empty when no
// driver is named. A seat holds one hand weapon, the first written; each
// further one goes, as written and after the note below, to SetAside, or
// without it stays in the text.
QString ParseCrew(QString& S, QStringList* SetAside = nullptr);
inline const QString HandWeaponNotTakenNote = QStringLiteral("Hand weapon not taken, a seat holds one: ");

// The "* Weapons: " and "* Equipment: " block of the result text; empty when
// the text names neither a weapon nor an accessory.
QString ParseWeapons(QString& S);

void BuildCrewSearchTable();
// The crew table's other names of hand weapons and its gear names, as the
// text may write them.
QStringList CrewSynonymKeys();
void BuildWeaponSearchTable();
