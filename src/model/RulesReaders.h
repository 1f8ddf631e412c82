#pragma once

#include "model/RulesTypes.h"

#include <QString>
#include <QStringList>

// The readers of the eleven rules data files "Data/<base name>.txt". Each
// takes every value through the file's table of keys (RulesKeys.h), reports
// a broken file through ReportError under its own name and returns the items
// it read completely: an item holding a value that is not the number it
// should be, a number beyond its bounds or a damaged line is left out.

// The shipped tables are a few kB; a file of thousands of items stays well
// below this. A larger one is refused unread, as a missing file.
constexpr qint64 LargestRulesFile = qint64(1) << 20;

TBodyTypes ReadBodyTypes(const QString& baseName);
TChassisTypes ReadChassisTypes(const QString& baseName);
TSuspensionTypes ReadSuspensionTypes(const QString& baseName);
TCEngineTypes ReadCEngineTypes(const QString& baseName);
TGEngineTypes ReadGEngineTypes(const QString& baseName);
TGasTankTypes ReadGasTankTypes(const QString& baseName);
TTireTypes ReadTireTypes(const QString& baseName);
TWeaponTypes ReadWeaponTypes(const QString& baseName);
TAmmoTypes ReadAmmoTypes(const QString& baseName);
THandGunTypes ReadHandGunTypes(const QString& baseName);
TEquipmentTypes ReadEquipmentTypes(const QString& baseName);

// Fixes the "." number format, then fills the program-wide tables from the
// data files in the folder Data below the working folder.
void ReadAllTypes();

// The data files whose tables a new design needs but which gave no item.
QStringList EmptyDesignTables();

// Value parsers of the weapon and hand-weapon files. The effect and damage
// parsers report their own conversion errors, behind the value's place in the
// data files when it is given, and return what they got so far;
// ParseNrOfObjects lets its error reach the reader. A number beyond its
// bounds (RulesKeys.h) raises EConvertError from each of them, which refuses
// the item it stands in.
TEffectKind StringToEffect(const QString& value, double& radius, const QString& place = QString());
TDamageKind StringToDamage(const QString& value, int& dice, int& modifier, const QString& place = QString());
void ParseNrOfObjects(const QString& value, int& nrOfObjects, bool& upTo);
