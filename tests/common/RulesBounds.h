#pragma once

#include "model/RulesKeys.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TVehicle;

// The tables of keys of the rules files walked by the tests: every number of
// every key of every table at each of its bounds, one beyond each and far
// beyond, written as a data file writes it.

QString BaseName(TRulesKind kind);

// One number of one key: a key's own, or a damage's adds.
struct TRulesNumber {
    TRulesKind Kind;
    TRulesKey Key;
    bool Adds = false;
    const TValueBounds& Bounds() const { return Adds ? Key.Adds : Key.Bounds; }
    // "Damage adds", "Year".
    QString Name() const;
};

// Every number of every key that holds one, table by table.
QVector<TRulesNumber> RulesNumbers();

// The ways a data file may write the value of number, each a text of the key.
QStringList Notations(const TRulesNumber& number, qint64 value);

// A Data folder under folder holding the shipped rules files, each with, at
// its end, one item per number at its lowest and at its highest ("Probe Year
// lowest") and one item of every number at its lowest, and one at its
// highest ("Probe all lowest"). Each such item is the file's first item with
// those keys changed; its abbreviation, where it has one, is its name.
void WriteProbeTables(const QString& folder);

// Writes the probe tables into a folder that lasts as long as the test
// program and reads them into the program-wide tables, which report nothing.
void ReadProbeTables();

// The names of the probe items of that table.
QStringList ProbeNames(TRulesKind kind);

// Gives the design the probe item of the table that was read from the probe
// tables: as its part, as a mounted weapon (at the front), as the ammunition
// of a front weapon, as the driver's hand weapon, or as an accessory fitted
// as many times as it may be.
void FitProbe(TVehicle& vehicle, TRulesKind kind, const QString& name);
