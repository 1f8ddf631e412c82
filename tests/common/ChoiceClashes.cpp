/*
 * Builds a design that holds every combination the choice-clash table checks, and turns the
 * clashes a design holds into plain records. Named looks an item up by name in the loaded rules.
 * HoldingEveryChoiceClash fills a vehicle from those items. ChoiceSets walks a design with
 * ForEachChoiceClash and copies each clash's choices, reason, texts and refusal flag, in the order
 * the walk reports them.
 */
#include "common/ChoiceClashes.h"

#include "model/Global.h"
#include "model/Lookups.h"

namespace {

// The finder's success flag is ignored, so a missing name gives the item as the finder left it.
template <typename TItem>
TItem Named(bool (*Find)(const QString&, TItem&), const char* Name)
{
    TItem Item;
    Find(QString::fromLatin1(Name), Item);
    return Item;
}

} // namespace

TVehicle HoldingEveryChoiceClash()
{
    TVehicle v;
    v.Body = Named(FindBodyType, "Subcompact");
    v.Axis = wl6Wheels3Axis;
    v.PowerCellEngine = Named(FindCEngineType, "Medium");
    v.GasEngine = Named(FindGEngineType, "30 cid");
    TGEngineType& g = v.GasEngine;
    g.C = g.MC = g.TH = g.BP = g.TC = g.VTC = g.SC = true;
    v.TiresFront = Named(FindTireType, "Plasticore");
    v.TiresRear = Named(FindTireType, "Standard");
    for (TTireType* t : {&v.TiresFront, &v.TiresRear})
        t->Radial = t->OffRoad = t->Racing = t->Steelbelt = t->Fireproof = true;
    v.Turret = tkZeroSpace;
    v.EWP = ewpOneSpaceTop;
    v.RocketPlatform = 1;
    // Each weapon is a copy, so the options set here never reach the program-wide table; an
    // ammunition is taken only where its Weapons list neither names the weapon between semicolons
    // nor is the all-weapons entry.
    for (TWeaponType w : WeaponTypes.Items) {
        w.ExtraAmmo = w.SWC = w.HRSWC = w.LaserIR = w.LaserPulse = true;
        for (const TAmmoType& a : AmmoTypes.Items)
            if (!a.Weapons.contains(QLatin1Char(';') + w.Abbreviation + QLatin1Char(';'))
                && a.Weapons != QLatin1String(";-ALL-;")) {
                w.Ammo = a.Abbreviation;
                break;
            }
        int index = 0;
        v.AddWeapon(w, index);
    }
    for (TCrewType& c : v.Crew) {
        c.Seat = c.BodyArmor = c.ImprovedBodyArmor = c.ImpactArmor = c.TC = c.ITC = true;
        c.HandGun = QStringLiteral("Bazooka");
    }
    return v;
}

std::vector<TChoiceSet> ChoiceSets(TVehicle V)
{
    std::vector<TChoiceSet> sets;
    ForEachChoiceClash(V, [&sets](TChoiceClash& c) {
        sets.push_back({c.Choices, c.Why, c.Text(), c.DroppedText(), c.Refused});
    });
    return sets;
}
