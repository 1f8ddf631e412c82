#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class TVehicle;

// The ranges of the window's spins, which are built with them.
constexpr int MostArmorPoints = 99;
constexpr int MostPodArmorPoints = 40;
constexpr int MostTankSize = 99;
// Nitrous oxide tanks, improved supercharger capacitors.
constexpr int MostBoosts = 3;
// Wheelguards and wheelhubs.
constexpr int MostGuardPoints = 10;

// One whole number of a design, where a design file holds it and the range
// it may hold: the range of the window's control that edits it (a count,
// the range the window takes). The design file's reader and writer and the
// import's second stage all ask ForEachDesignValue, so that the program
// opens whatever it saves, and no file or import gives the design a value
// that its control would show otherwise.
struct TDesignValue {
    QString Section;
    QString Key;
    // The design's value; a count is a copy, which changes nothing.
    int& Value;
    int Low;
    int High;

    bool InRange() const { return Value >= Low && Value <= High; }
    // "The value 120 of [Armor] Front is beyond its range, 0 to 99"
    QString OutOfRangeText() const;
};

// Visits every whole number of the design that a design file holds, in the
// order the file holds them: a numbered section ("Weapon_%d", "Crew_%d")
// once for each weapon or seat, an accessory section for each fitted
// accessory in list order. A range that depends on the design (component
// armor by the object's spaces, an accessory's amount by its kind) is taken
// when its value is visited, after the values before it.
void ForEachDesignValue(TVehicle& V, const std::function<void(TDesignValue&)>& Visit);

// The add-ons as the file holds them, with the kinds the add-on lists offer
// for the body: turret, pods, rocket platform.
std::array<TDesignValue, 3> AddOnValues(TVehicle& V);

// The largest turret, pod and rocket platform kind a body of that number
// offers: the larger kinds need the larger bodies.
int MostTurretKind(int BodyNr);
int MostEWPKind(int BodyNr);
int MostRocketPlatformKind(int BodyNr);

// The most accessory sections a design file may hold: each accessory of the
// rules once.
int MostDesignAccessories();

// The most component armor points an object of that many spaces takes;
// below one space counts as one.
int MostComponentArmor(double Spaces);

// One report of a design's values: the first beyond its range and how many
// more are, then every set of choices that may not be held together; empty
// when there is nothing to report.
QString DesignValuesReport(const QStringList& OutOfRange, const QStringList& Clashes);

// The report of the design's own values and of the sets of its choices that
// a file refuses (ForEachChoiceClash), DesignValuesReport's; empty when the
// design may hold every value it holds.
QString DesignValueProblems(TVehicle& V);
