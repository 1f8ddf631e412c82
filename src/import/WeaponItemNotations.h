#pragma once

#include "model/Enums.h"

#include <QString>
#include <QStringList>

// The notations of one weapon item besides the weapon's name: its place,
// its count, its loads and magazines, its weapon computers. Each reader takes
// what it read out of the item.

// The first text of the list found (and removed); its index or -1.
int FirstRemoved(QString& Item, const QStringList& Texts, bool WholeWord = false);
// The phrases of the notations of a weapon item (the place headings "in
// turret", the weapon computers, the extra magazine), for the line joiner.
QStringList WeaponItemPhrases();
// Whether a word (with or without its colon) names one place of a weapon.
bool IsPlaceWord(const QString& Word);
// The place table's words as it writes them, in capitals ("REAR", "F:",
// "(B)"); with HeadingsOnly only the places written as a heading ("BACK:",
// "TURRET:"), as a stat block's weapon list writes them.
QStringList PlaceNotations(bool HeadingsOnly);
// The place as the result text writes it ("front: "), empty when none, and
// NoPlace for a place word that names no one place ("side"). Heading tells
// whether the place was written as a heading of the items after it (with
// its colon, or opening the item: "back: FT", "back FT"), not as the item's
// own ("SD back").
QString ParseLocation(QString& Item, bool& Heading);
inline const QString NoPlace = QStringLiteral("?");
// Stage 2: the place a weapon line of the result text begins with, taken out
// of the line, as the design holds it; the front when the line names none.
TLocation TakeWeaponPlace(QString& Line);
// The count as written ("3", or "2" from "two"); empty when none.
QString ParseCount(QString& Item);
// A closing bracket, or a pair emptied by the removal of its whole content,
// that a removal left behind.
void DropStrayBracket(QString& Item);
// The load written out ("with AP ammo", "(HEAT"), as its abbreviation.
QString ParseAmmo(QString& Item);
// A bracket of loads and magazines as the stat block writes a group.
bool ParseLoads(QString& Item, QStringList& Loads, int& Magazines, QString& Aside);
// Whether the item names an extra magazine, a high-res or a plain weapon
// computer.
bool ParseExtraMagazine(QString& Item);
bool ParseHRSWC(QString& Item);
bool ParseSWC(QString& Item);
