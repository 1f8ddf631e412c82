#pragma once

#include "model/RulesTypes.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <vector>

class TVehicle;

// The choices of a design that exclude each other, and the options that a
// part takes or not: one table, which Open, Save, the import's second stage
// and the window's lists and boxes all ask.

// One choice as a design file holds it: "[GasEngine] C=1".
struct TDesignChoice {
    QString Section;
    QString Key;
    QString Value;

    QString Text() const;
};

// Choices of a design that it may not hold together, or one it may not hold
// at all (a hand weapon the rules do not know).
struct TChoiceClash {
    // The choices, in the order the file holds them.
    std::vector<TDesignChoice> Choices;
    // Why they exclude each other.
    QString Why;
    // A set of which the file does not tell what was meant is refused by
    // Open; else the design keeps the first choice (the part) and drops the
    // rest (an option the part does not take), as an older program may have
    // written it with other rules data.
    bool Refused = false;
    // Drops the choices after the first, or the one choice of a set of one;
    // the import keeps the first of a refused set too. Valid while the visit
    // lasts.
    std::function<void()> Drop;

    // "[GasEngine] C=1 and [GasEngine] MC=1 cannot be held together: an
    // engine takes only one of a carburetor and a multibarrel carburetor";
    // a set of one "cannot be held: ...".
    QString Text() const;
    // "[TiresFront] OffRoad=1": what Drop leaves out.
    QString DroppedText() const;
};

// Options of a part of which it takes one at the most.
template <typename TOwner>
struct TOneOf {
    std::vector<bool TOwner::*> Options;
    const char* Why;
};
extern const std::vector<TOneOf<TGEngineType>> GasEngineOneOf;
extern const std::vector<TOneOf<TTireType>> TireOneOf;
extern const std::vector<TOneOf<TWeaponType>> WeaponOneOf;
extern const std::vector<TOneOf<TCrewType>> CrewGearOneOf;

// The options that exclude the given one: the others of its set, in order;
// none when it is in no set.
template <typename TOwner>
std::vector<bool TOwner::*> OptionPartners(const std::vector<TOneOf<TOwner>>& Sets, bool TOwner::*Option)
{
    std::vector<bool TOwner::*> partners;
    for (const TOneOf<TOwner>& set : Sets)
        if (std::find(set.Options.begin(), set.Options.end(), Option) != set.Options.end())
            for (bool TOwner::*other : set.Options)
                if (other != Option)
                    partners.push_back(other);
    return partners;
}

// Visits every set of choices the design holds that the rules exclude, in
// the order the file holds them: gas engine, tires and wheels, roof,
// weapons, crew.
void ForEachChoiceClash(TVehicle& V, const std::function<void(TChoiceClash&)>& Visit);

// Whether a part takes an option: the supercharger needs one of the larger
// gas engines; Plasticore tires are neither radial, off-road nor
// steel-belted; a weapon takes a computer, an extra magazine, IR or pulse
// as its kind allows.
bool GasEngineTakes(const TGEngineType& Engine, bool TGEngineType::*Option);
bool TireTakes(const TTireType& Tire, bool TTireType::*Option);
bool WeaponTakes(const TWeaponType& Weapon, bool TWeaponType::*Option);
// Whether the body takes six wheels.
bool BodyTakesSixWheels(const TBodyType& Body);
// The ammunition the weapon's rules offer it, in the order of the list.
QVector<TAmmoType> OfferedAmmo(const TVehicle& V, const TWeaponType& Weapon);
// The places the design offers the weapon, in the order of the location
// lists: front, back, left, right, pod, turret, rocket platform.
QVector<TLocation> OfferedPlaces(const TVehicle& V, const TWeaponType& Weapon);

// The hand weapons a seat may hold: those the rules know, in their order.
QStringList OfferedHandGuns();

// The add-ons on the roof that the chosen one (the design's Turret, EWP or
// RocketPlatform) excludes: the others the design holds there while the
// chosen one takes the roof; none while it is none or a pair of side pods.
std::vector<int*> RoofAddOnsExcludedBy(TVehicle& V, const int& Chosen);

// Whether the design's pods take the weapon: rocket pods one-shot rockets
// only, other pods every other weapon.
bool PodTakes(const TVehicle& V, const TWeaponType& Weapon);
// Whether a weapon at that place sits in one of the design's pods: left and
// right in a pair of side pods, the pod place in a top pod.
bool IsPodPlace(const TVehicle& V, TLocation Location);
// A pod kind that is a pair of side pods, built and fitted as one; the
// other kinds are one pod on the roof.
bool IsSidePodKind(int Kind);
