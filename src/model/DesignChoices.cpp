/*
 * Finds the choices of a loaded design that the rules exclude and hands each set to the caller's
 * visitor as a TChoiceClash. Each clash carries the file keys, the reason, whether it is refused,
 * and a Drop closure that edits the vehicle in place. ForEachChoiceClash checks the gas engine,
 * both tire sets, the wheel layout, the roof, each weapon and each seat, in that order. Drop
 * changes the same TVehicle that later checks read, so a clash dropped early can remove one that
 * would follow. The one-of tables, the Takes predicates and the Offered lists also answer the
 * window directly.
 */
#include "model/DesignChoices.h"

#include "model/DesignKeys.h"
#include "model/DesignValues.h"
#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/Utils.h"
#include "model/Vehicle.h"
#include "platform/Format.h"

#include <algorithm>

namespace {

QString S(const char* text)
{
    return QString::fromLatin1(text);
}

using TVisit = std::function<void(TChoiceClash&)>;

// The choice of a key of the design file.
TDesignChoice Chosen(const QString& section, const TDesignKey& key, const QString& value)
{
    return {section, S(key.Key), value};
}
TDesignChoice Chosen(const TDesignKey& key, const QString& value)
{
    // The section comes from the key itself, so this form serves only unnumbered sections;
    // numbered ones use the three-argument form with SectionOf(key, number).
    return Chosen(SectionOf(key), key, value);
}

// A ticked option, as the file holds it.
TDesignChoice Ticked(const QString& section, const char* key)
{
    // A ticked flag is written as 1, so the clash text reads as the file does, e.g. [TiresFront]
    // Radial=1.
    return {section, S(key), S("1")};
}

// Options of which a part takes one at the most, in the order the file
// holds them. The file cannot tell which one was meant: a design holding
// more is refused; one that must be built keeps the first.
template <typename TOwner, std::size_t N>
void VisitOneOf(const QString& section, TOwner& owner, const TFlagKey<TOwner> (&keys)[N],
                const std::vector<TOneOf<TOwner>>& sets, const TVisit& visit)
{
    for (const TOneOf<TOwner>& set : sets) {
        std::vector<bool TOwner::*> ticked;
        // Drop captures ticked by reference, so it sees the list filled below. It is valid only
        // while this loop round lasts, which is why it must be called within the visit.
        TChoiceClash clash{{}, S(set.Why), true, [&owner, &ticked] {
                               for (std::size_t i = 1; i < ticked.size(); ++i)
                                   owner.*ticked[i] = false;
                           }};
        for (const auto& [key, flag] : keys)
            if (owner.*flag && std::find(set.Options.begin(), set.Options.end(), flag) != set.Options.end()) {
                clash.Choices.push_back(Ticked(section, key));
                ticked.push_back(flag);
            }
        // A single ticked option of a set is no clash. Radial alone passes; Radial with Racing
        // gives ticked = [Radial, Racing], and Drop would clear Racing.
        if (clash.Choices.size() > 1)
            visit(clash);
    }
}

// An option ticked on a part that does not take it: the part is kept and
// the option dropped.
template <typename TOwner, std::size_t N>
void VisitUntaken(const TDesignChoice& part, const QString& section, TOwner& owner,
                  const TFlagKey<TOwner> (&keys)[N], bool TOwner::*flag, bool takes, const QString& why,
                  const TVisit& visit)
{
    // The flag's current state decides, so a flag already cleared by an earlier Drop is no longer
    // reported.
    if (!(owner.*flag) || takes)
        return;
    // The part comes first, so DroppedText leaves it out and names only the option; not refused,
    // since the part is kept and only the option goes.
    TChoiceClash clash{{part, Ticked(section, KeyOf(keys, flag))}, why, false, [&owner, flag] { owner.*flag = false; }};
    visit(clash);
}

// The add-ons the design holds on its roof, in the order the file holds
// them: a turret, a top pod and a rocket platform each take the whole roof;
// side pods go with any of them. A kind beyond the lists is no add-on of
// the roof but a value beyond its range.
std::vector<TDesignValue> OnRoof(TVehicle& V)
{
    std::vector<TDesignValue> onRoof;
    // AddOnValues gives the turret, top pod and rocket platform in that order, each referring to
    // the vehicle's own field. An out-of-range kind is left to the range check, zero means none,
    // and a side-pod EWP shares the roof with anything.
    for (const TDesignValue& addOn : AddOnValues(V))
        if (addOn.InRange() && addOn.Value != 0 && !(&addOn.Value == &V.EWP && IsSidePodKind(V.EWP)))
            onRoof.push_back(addOn);
    return onRoof;
}

void VisitRoof(TVehicle& V, const TVisit& visit)
{
    // The vector is a copy, but its values still refer to the design's fields, which lets Drop
    // zero them through a const vector.
    const std::vector<TDesignValue> onRoof = OnRoof(V);
    if (onRoof.size() < 2)
        return;
    // Refused, since the file cannot tell which add-on was meant. Drop keeps the first in turret,
    // pod, platform order, so a turret with a rocket platform loses the platform.
    TChoiceClash roof{{}, S("the roof takes only one of a turret, a top pod and a rocket platform"), true,
                      [&onRoof] {
                          for (std::size_t i = 1; i < onRoof.size(); ++i)
                              onRoof[i].Value = 0;
                      }};
    for (const TDesignValue& addOn : onRoof)
        roof.Choices.push_back({addOn.Section, addOn.Key, QString::number(addOn.Value)});
    visit(roof);
}

void VisitGasEngine(TVehicle& V, const TVisit& visit)
{
    const QString section = S(DesignKey::GasEngineSection);
    TGEngineType& gas = V.GasEngine;
    // The carburetor and turbo pairs come first, then the supercharger, which GasEngineTakes
    // allows only on engine numbers of 5 and up. Dropping keeps the engine type and clears SC.
    VisitOneOf(section, gas, GasEngineFlags, GasEngineOneOf, visit);
    VisitUntaken(Chosen(DesignKey::GasEngineType, gas.Name), section, gas, GasEngineFlags, &TGEngineType::SC,
                 GasEngineTakes(gas, &TGEngineType::SC), Format(S("the %s takes no supercharger"), {gas.Name}), visit);
}

void VisitTires(const TDesignKey& name, TTireType& tire, const TVisit& visit)
{
    const QString section = SectionOf(name);
    // The one-of check runs first. If the visitor drops there, a Plasticore tire with Radial and
    // OffRoad loses OffRoad, and the loop below then reports Radial alone.
    VisitOneOf(section, tire, TireFlags, TireOneOf, visit);
    const TDesignChoice part = Chosen(name, tire.Name);
    const QString why = Format(S("%s tires cannot be radial, off-road or steel-belted"), {tire.Name});
    // Every tire flag is tried, but TireTakes refuses only Radial, OffRoad and Steelbelt, and only
    // on Plasticore, so Racing and Fireproof never clash here.
    for (const auto& [key, flag] : TireFlags)
        VisitUntaken(part, section, tire, TireFlags, flag, TireTakes(tire, flag), why, visit);
}

void VisitSixWheels(TVehicle& V, const TVisit& visit)
{
    if (V.Axis == wl4Wheels || BodyTakesSixWheels(V.Body))
        return;
    // The body is listed first, so Drop keeps the body and sets the axis back to four wheels.
    TChoiceClash clash{{Chosen(DesignKey::BodyType, V.Body.Name), Chosen(DesignKey::Axis, WheelLayoutToStr(V.Axis))},
                       Format(S("the %s takes four wheels only"), {V.Body.Name}),
                       false,
                       [&V] { V.Axis = wl4Wheels; }};
    visit(clash);
}

// Anything not named above is reported as pulse; of WeaponFlags, only LaserPulse is left.
QString OptionName(bool TWeaponType::*option)
{
    if (option == &TWeaponType::ExtraAmmo)
        return S("extra magazine");
    if (option == &TWeaponType::SWC)
        return S("weapon computer");
    if (option == &TWeaponType::HRSWC)
        return S("high-res weapon computer");
    if (option == &TWeaponType::LaserIR)
        return S("IR");
    return S("pulse");
}

// Whether the ammunition's rules offer it to the weapon.
bool AmmoFits(const TAmmoType& ammo, const TWeaponType& weapon)
{
    // The weapons are listed as ';'-delimited abbreviations, so the delimiters keep one
    // abbreviation from matching inside a longer one; exactly ';-ALL-;' offers the ammo to every
    // weapon.
    return ammo.Weapons == S(";-ALL-;") || ammo.Weapons.contains(QLatin1Char(';') + weapon.Abbreviation + QLatin1Char(';'));
}

bool AmmoOffered(const TVehicle& V, const TWeaponType& weapon)
{
    // A weapon with no ammo is looked up as '-', the value Drop writes below. It passes only if
    // the list holds an ammo of that abbreviation that fits the weapon.
    const QString load = weapon.Ammo.isEmpty() ? S("-") : weapon.Ammo;
    return std::any_of(V.Ammo.Items.cbegin(), V.Ammo.Items.cend(), [&](const TAmmoType& ammo) {
        return ammo.Abbreviation == load && AmmoFits(ammo, weapon);
    });
}

void VisitWeapon(TVehicle& V, int index, const TVisit& visit)
{
    const QString section = SectionOf(DesignKey::WeaponName, index);
    TWeaponType& weapon = V.Weapons.Items[index];
    VisitOneOf(section, weapon, WeaponFlags, WeaponOneOf, visit);
    const TDesignChoice part = Chosen(section, DesignKey::WeaponName, weapon.Abbreviation);
    for (const auto& [key, flag] : WeaponFlags)
        VisitUntaken(part, section, weapon, WeaponFlags, flag, WeaponTakes(weapon, flag),
                     Format(S("the %s takes no %s"), {weapon.Name, OptionName(flag)}), visit);
    if (!AmmoOffered(V, weapon)) {
        TChoiceClash clash{{part, Chosen(section, DesignKey::WeaponAmmo, weapon.Ammo)},
                           Format(S("the %s takes no ammunition %s"), {weapon.Name, weapon.Ammo}),
                           false,
                           [&weapon] { weapon.Ammo = S("-"); }};
        visit(clash);
    }
}

void VisitCrew(TVehicle& V, int seat, const TVisit& visit)
{
    const QString section = SectionOf(DesignKey::HandGun, seat);
    TCrewType& crew = V.Crew[seat];
    VisitOneOf(section, crew, CrewGearFlags, CrewGearOneOf, visit);
    // An empty hand gun means none and passes; a name is matched against the rules' list, ignoring
    // case.
    if (!crew.HandGun.isEmpty() && !OfferedHandGuns().contains(crew.HandGun, Qt::CaseInsensitive)) {
        // This clash has one choice: Text says "cannot be held", and DroppedText names that same
        // choice, which Drop clears.
        TChoiceClash clash{{Chosen(section, DesignKey::HandGun, crew.HandGun)},
                           S("the rules know no hand weapon of that name"),
                           false,
                           [&crew] { crew.HandGun.clear(); }};
        visit(clash);
    }
}

} // namespace

const std::vector<TOneOf<TGEngineType>> GasEngineOneOf = {
    {{&TGEngineType::C, &TGEngineType::MC}, "an engine takes only one of a carburetor and a multibarrel carburetor"},
    {{&TGEngineType::TC, &TGEngineType::VTC},
     "an engine takes only one of a turbocharger and a variable-pitch turbocharger"}};

const std::vector<TOneOf<TTireType>> TireOneOf = {
    {{&TTireType::Radial, &TTireType::OffRoad, &TTireType::Racing}, "a tire is only one of radial, off-road and racing"}};

const std::vector<TOneOf<TWeaponType>> WeaponOneOf = {
    {{&TWeaponType::SWC, &TWeaponType::HRSWC}, "a weapon takes only one of a weapon computer and a high-res one"}};

const std::vector<TOneOf<TCrewType>> CrewGearOneOf = {
    {{&TCrewType::BodyArmor, &TCrewType::ImprovedBodyArmor, &TCrewType::ImpactArmor},
     "a crew member wears only one of body armor, improved body armor and impact armor"},
    {{&TCrewType::TC, &TCrewType::ITC}, "a crew member takes only one of a targeting computer and an improved one"}};

QString TDesignChoice::Text() const
{
    return Format(S("[%s] %s=%s"), {Section, Key, Value});
}

QString TChoiceClash::Text() const
{
    QStringList choices;
    for (const TDesignChoice& c : Choices)
        choices << c.Text();
    const char* held = Choices.size() == 1 ? " cannot be held: " : " cannot be held together: ";
    return ListedWithAnd(choices) + S(held) + Why;
}

QString TChoiceClash::DroppedText() const
{
    QStringList dropped;
    // Starts past the kept first choice, except in a clash of one, where that choice itself is
    // dropped; this matches what each Drop clears.
    for (std::size_t i = Choices.size() == 1 ? 0 : 1; i < Choices.size(); ++i)
        dropped << Choices[i].Text();
    return ListedWithAnd(dropped);
}

void ForEachChoiceClash(TVehicle& V, const std::function<void(TChoiceClash&)>& Visit)
{
    VisitGasEngine(V, Visit);
    VisitTires(DesignKey::FrontTires, V.TiresFront, Visit);
    VisitTires(DesignKey::RearTires, V.TiresRear, Visit);
    VisitSixWheels(V, Visit);
    VisitRoof(V, Visit);
    for (int i = 0; i < V.WeaponCount(); ++i)
        VisitWeapon(V, i, Visit);
    for (int seat = 0; seat < int(V.Crew.size()); ++seat)
        VisitCrew(V, seat, Visit);
}

QStringList OfferedHandGuns()
{
    QStringList names;
    for (const THandGunType& gun : HandGunTypes.Items)
        names << gun.Name;
    return names;
}

std::vector<int*> RoofAddOnsExcludedBy(TVehicle& V, const int& Chosen)
{
    const std::vector<TDesignValue> onRoof = OnRoof(V);
    std::vector<int*> others;
    // Only a chosen add-on now on the roof excludes others. A zero, a pair of side pods or an
    // out-of-range kind is not on it and returns nothing.
    if (std::none_of(onRoof.begin(), onRoof.end(), [&Chosen](const TDesignValue& v) { return &v.Value == &Chosen; }))
        return others;
    for (const TDesignValue& addOn : onRoof)
        if (&addOn.Value != &Chosen)
            others.push_back(&addOn.Value);
    return others;
}

bool GasEngineTakes(const TGEngineType& Engine, bool TGEngineType::*Option)
{
    // The supercharger needs one of the larger engines.
    return Option != &TGEngineType::SC || Engine.Nr >= 5;
}

bool TireTakes(const TTireType& Tire, bool TTireType::*Option)
{
    // These three are refused only for a tire named exactly Plasticore, compared case-sensitively.
    const bool locked = Option == &TTireType::Radial || Option == &TTireType::OffRoad || Option == &TTireType::Steelbelt;
    return !locked || Tire.Name != S("Plasticore");
}

bool WeaponTakes(const TWeaponType& Weapon, bool TWeaponType::*Option)
{
    const bool laser = Weapon.Class == wcLasers;
    // Computers go to weapon classes that come no later than flamethrowers in the class enum.
    if (Option == &TWeaponType::SWC || Option == &TWeaponType::HRSWC)
        return Weapon.Class <= wcFlamethrowers;
    if (Option == &TWeaponType::ExtraAmmo)
        return !laser && Weapon.Class != wcDischargers && Weapon.Shots > 1 && Weapon.CPS != 0;
    if (Option == &TWeaponType::LaserIR)
        return laser;
    if (Option == &TWeaponType::LaserPulse)
        return laser && Weapon.Abbreviation != S("TL");
    return true;
}

bool BodyTakesSixWheels(const TBodyType& Body)
{
    return Body.SixWheels;
}

QVector<TAmmoType> OfferedAmmo(const TVehicle& V, const TWeaponType& Weapon)
{
    QVector<TAmmoType> offered;
    for (const TAmmoType& ammo : V.Ammo.Items)
        if (AmmoFits(ammo, Weapon))
            offered << ammo;
    return offered;
}

QVector<TLocation> OfferedPlaces(const TVehicle& V, const TWeaponType& Weapon)
{
    const bool podTakesIt = PodTakes(V, Weapon);
    const bool sidePods = V.HasSidePods();
    const bool topPod = V.HasTopPod();
    QVector<TLocation> places;
    // The mount points name each place between semicolons, in any case.
    const auto offer = [&places, &Weapon](TLocation location, const char* mount, bool allowed) {
        if (allowed && Weapon.MountPoints.contains(QLatin1String(mount), Qt::CaseInsensitive))
            places << location;
    };
    offer(locFront, ";FRONT;", true);
    offer(locBack, ";BACK;", true);
    // Left and right are offered unless side pods are fitted and those pods refuse the weapon; the
    // pod place needs a top pod that takes it.
    offer(locLeft, ";LEFT;", !sidePods || podTakesIt);
    offer(locRight, ";RIGHT;", !sidePods || podTakesIt);
    offer(locEWP, ";EWP;", topPod && podTakesIt && Weapon.Class != wcDischargers);
    // The turret place needs a turret of at least one space on a body numbered 1 or more;
    // dischargers go neither there nor in the top pod.
    offer(locTurret, ";TURRET;", V.Turret >= tkOneSpace && V.Body.Nr >= 1 && Weapon.Class != wcDischargers);
    offer(locRocketPlatform, ";ROCKET PLATFORM;", V.RocketPlatform > 0 && Weapon.Class == wcRockets);
    return places;
}

bool PodTakes(const TVehicle& V, const TWeaponType& Weapon)
{
    // A rocket with Shots 1 goes only in rocket pods (EWPR set); a rocket with Shots 2 goes only
    // in other pods.
    const bool oneShotRocket = Weapon.Class == wcRockets && Weapon.Shots == 1;
    // Rocket pods carry one-shot rockets only, other pods everything else.
    return V.EWPR ? oneShotRocket : !oneShotRocket;
}

bool IsPodPlace(const TVehicle& V, TLocation Location)
{
    if (Location == locLeft || Location == locRight)
        return V.HasSidePods();
    return Location == locEWP && V.HasTopPod();
}

bool IsSidePodKind(int Kind)
{
    // Odd positive kinds are pairs of side pods and even ones a single roof pod, so kind 3 is a
    // pair and kind 4 is one; 0 is none.
    return Kind > 0 && Kind % 2 == 1;
}
