#pragma once

#include <QString>

// The notations of the add-ons a weapon list names: the turret, the pods and
// the rocket platform, their sizes and what they hold.

// Whether the word says what an add-on holds ("with", "holding"); such a
// word joins what stands on both sides of it, also over a line break.
bool IsHoldingWord(const QString& Word);
// What a sized add-on item holds, under the add-on's place heading; Item
// keeps the add-on. Empty when the item holds nothing.
QString SplitAddOnContents(QString& Item, bool& Heading);
// The item a count after "and" or "with" begins ("FT and 2 SD").
QString SplitJoinedCount(QString& Item, bool& Heading);
// The add-on's size ("Two-space "), taken out of the item; empty when none.
QString TakeSpaceSize(QString& Item);
// Whether a turret the item names without its size is named with what it
// holds ("Turret holding 2 MG", "Turret (2 MG)", "Turret w/ 2 RL").
bool UnsizedTurretHolds(const QString& Item);
// "Pop-up " when the item names a pop-up turret.
QString PopUp(QString& Item);
// The pod's name from its words, its size and its armor points.
QString PodName(QString& Item, const QString& Size);
