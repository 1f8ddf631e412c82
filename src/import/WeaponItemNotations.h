#pragma once

#include <QString>
#include <QStringList>

// The notations of one weapon item besides the weapon's name: its place,
// its count, its loads and magazines, its weapon computers. Each reader takes
// what it read out of the item.

// The first text of the list found (and removed); its index or -1.
int FirstRemoved(QString& Item, const QStringList& Texts, bool WholeWord = false);
// The place as the result text writes it ("front: "), empty when none.
QString ParseLocation(QString& Item);
QString ParseCount(QString& Item);
// A closing bracket, or a pair emptied by the removal of its whole content,
// that a removal left behind.
void DropStrayBracket(QString& Item);
QString ParseAmmo(QString& Item);
bool ParseLoads(QString& Item, QStringList& Loads, int& Magazines, QString& Aside);
bool ParseExtraMagazine(QString& Item);
bool ParseHRSWC(QString& Item);
bool ParseSWC(QString& Item);
