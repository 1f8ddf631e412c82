#pragma once

#include <QString>
#include <QStringList>

// The crew with each seat's gear and hand weapon, read with the crew keyword
// table.

// "Driver and Gunner: " or "Driver: " with the gear lists; empty when no
// driver is named. A seat holds one hand weapon, the first written; each
// further one goes, as written and after the note below, to SetAside, or
// without it stays in the text.
QString ParseCrew(QString& S, QStringList* SetAside = nullptr);
// The label of both seats as the result text writes it, in capitals.
inline const QLatin1String BothSeatsLabel("DRIVER AND GUNNER");
inline const QString HandWeaponNotTakenNote = QStringLiteral("Hand weapon not taken, a seat holds one: ");
