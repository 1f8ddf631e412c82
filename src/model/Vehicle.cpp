/*
 * Holds one vehicle design and its simpler operations: the reset to a fresh design from the global
 * rules tables, the weapon and accessory lists, armor classification, pod checks, damage dice and
 * the engine's effective power. Clear reads the first item of each rules table and then runs the
 * cost, weight, space, cargo, handling and acceleration reports, so the tables and ScratchList
 * must be filled before any TVehicle is built. Damage goes through TDamageRoll, which folds the
 * weapon's table dice, the pulse laser and the ammunition bonus together. Sums and products use
 * the checked arithmetic helpers.
 */
#include "model/Vehicle.h"

#include "model/DesignChoices.h"
#include "model/ErrorReport.h"
#include "model/Global.h"
#include "model/RuleTables.h"
#include "model/VehicleRules.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <algorithm>

namespace {

// The test map's spot for the own car.
constexpr int HomeX = 157;
constexpr int HomeY = 109;

} // namespace

TVehicle::TVehicle()
{
    Clear();
}

void TVehicle::Clear()
{
    WeaponSerial = 0;
    // Items[0] of every table is read without a check, so each table must hold at least one item.
    Body = BodyTypes.Items[0];
    Streamlined = false;
    Chassis = ChassisTypes.Items[0];
    CAFrame = false;
    Rollcage = false;
    Suspension = SuspensionTypes.Items[0];
    PowerCellEngine = CEngineTypes.Items[0];
    GasEngine = GEngineTypes.Items[0];
    TiresFront = TireTypes.Items[0];
    TiresRear = TireTypes.Items[0];
    Axis = wl4Wheels;
    // Both tire sets start from the same record with every option off, whatever the table's first
    // item carries.
    for (TTireType* tire : {&TiresFront, &TiresRear}) {
        tire->Radial = false;
        tire->OffRoad = false;
        tire->Racing = false;
        tire->Steelbelt = false;
        tire->Fireproof = false;
    }
    PowerCellEngine.PC = false;
    PowerCellEngine.SC = false;
    PowerCellEngine.EPC = false;
    PowerCellEngine.ISC = 0;
    GasEngine.C = false;
    GasEngine.MC = false;
    GasEngine.TH = false;
    GasEngine.BP = false;
    GasEngine.TC = false;
    GasEngine.VTC = false;
    GasEngine.SC = false;
    GasEngine.NO = 0;
    // The current mileage starts at the table's figure until GetRange sets it again.
    GasEngine.CurrentMPG = GasEngine.MPG;
    TankSize = 0;
    EngineCA = 0;
    EngineCA_FP = false;
    Armor = TArmor();
    Sloped = false;
    GuardsFront = 0;
    GuardsRear = 0;
    HubsFront = 0;
    HubsRear = 0;
    Weapons.Name = WeaponTypes.Name;
    Weapons.Comment = WeaponTypes.Comment;
    Weapons.Author = WeaponTypes.Author;
    Weapons.Items.clear();
    // The design starts from the full ammunition and accessory tables; SetEquipment later sets the
    // design's own amounts.
    Ammo = AmmoTypes;
    Equipment = EquipmentTypes;
    GasTank = GasTankTypes.Items[0];
    Turret = tkNone;
    EWP = ewpNone;
    EWPFF = true;
    EWPR = false;
    RocketPlatform = 0;
    Crew = TCrewTypes();
    // Only the driver's seat is taken at first.
    Crew[0].Seat = true;
    Name = QStringLiteral("<Vehicle Name>");
    Comment = QStringLiteral("<Vehicle Description>");
    Author = Username;
    // The stored figures must be valid for the new design.
    GetCost(ScratchList);
    GetTotalWeight();
    GetSpace(ScratchList);
    GetCargoSpace();
    GetHC();
    GetAcceleration();
    TargetX = -1;
    TargetY = -1;
    PosX = HomeX;
    PosY = HomeY;
}

int TVehicle::AddWeapon(const TWeaponType& W, int& Index)
{
    // A design file holds no more, and Save would refuse the design.
    if (WeaponCount() >= MostDesignWeapons)
        throw ERangeError(Format(QStringLiteral("the design holds %d weapons, the most a design file takes"),
                                 {MostDesignWeapons}));
    Weapons.Items.append(W);
    // Index is the weapon's place in Weapons.Items, while the returned serial counts every weapon
    // added since the last Clear, deletions included.
    Index = Weapons.Items.size() - 1;
    return ++WeaponSerial;
}

void TVehicle::DeleteWeapon(int i)
{
    Weapons.Items.removeAt(i);
}

void TVehicle::SetWeaponLocation(int i, TLocation L)
{
    Weapons.Items[i].Location = L;
}

void TVehicle::GetWeapon(int i, TWeaponType& W) const
{
    W = Weapons.Items[i];
}

int TVehicle::WeaponCount() const
{
    return Weapons.Items.size();
}

bool TVehicle::HasWeaponClass(TWeaponClass C) const
{
    return std::any_of(Weapons.Items.cbegin(), Weapons.Items.cend(),
                       [C](const TWeaponType& w) { return w.Class == C; });
}

const TEquipmentType* TVehicle::FindEquipment(int Nr) const
{
    for (const TEquipmentType& e : Equipment.Items)
        if (e.Nr == Nr)
            return &e;
    return nullptr;
}

int TVehicle::EquipmentCount() const
{
    return Equipment.Items.size();
}

void TVehicle::GetEquipment(int Nr, TEquipmentType& E) const
{
    if (const TEquipmentType* e = FindEquipment(Nr))
        E = *e;
}

int TVehicle::EquipmentAmount(int Nr) const
{
    const TEquipmentType* e = FindEquipment(Nr);
    if (!e)
        return 0;
    // An accessory that is marked installed but has amount 0 counts as one.
    if (e->Amount == 0 && e->Installed)
        return 1;
    return e->Amount;
}

void TVehicle::SetEquipment(int Nr, int Amount, const QString& Info)
{
    for (TEquipmentType& e : Equipment.Items) {
        if (e.Nr == Nr) {
            e.Amount = Amount;
            // Amount 0 uninstalls the accessory; only the first entry with this number is changed.
            e.Installed = Amount != 0;
            e.Info = Info;
            return;
        }
    }
    // An unknown number with amount 0 does nothing, so clearing an accessory the table lacks
    // raises no report.
    if (Amount != 0)
        ReportError(QStringLiteral("Nr not found"),
                    Format(QStringLiteral("Vehicle.SetEquipment(%d,%d)"), {Nr, Amount}), 2);
}

bool TVehicle::HasEquipment(int Nr) const
{
    const TEquipmentType* e = FindEquipment(Nr);
    return e && e->Installed;
}

bool TVehicle::HasActiveSuspension() const
{
    return HasEquipment(ActiveSuspensionNr);
}

bool TVehicle::HasABS() const
{
    return HasEquipment(ABSNr);
}

bool TVehicle::HasHDShocks() const
{
    return HasEquipment(HDShocksNr);
}

bool TVehicle::IgnoresPaintClouds() const
{
    return HasEquipment(PaintCloudFilterNr);
}

QString TVehicle::GetAirdamSpoilerCode() const
{
    QString code;
    for (const TEquipmentType& e : Equipment.Items) {
        if (!e.Installed)
            continue;
        if (e.Nr == AirdamNr)
            code += QStringLiteral("AD");
        else if (e.Nr == SpoilerNr)
            code += QStringLiteral("SP");
    }
    return code;
}

void TVehicle::FindAmmo(const QString& Abbreviation, TAmmoType& A) const
{
    // The search runs over the global AmmoTypes; with no matching abbreviation, A keeps whatever
    // the caller put in it.
    for (const TAmmoType& a : AmmoTypes.Items) {
        if (a.Abbreviation == Abbreviation) {
            A = a;
            return;
        }
    }
}

TArmorKind TVehicle::ArmorKind() const
{
    // The pods' plastic armor counts here too.
    const int plastic = CheckedAdd(PlasticPoints(Armor), Armor.EWP);
    if (MetalPoints(Armor) > 0)
        return plastic > 0 ? akComposite : akMetal;
    return akPlastic;
}

bool TVehicle::HasSidePods() const
{
    return IsSidePodKind(EWP);
}

bool TVehicle::HasTopPod() const
{
    // Any pod kind above zero that is not a side kind is a top pod.
    return EWP > 0 && !HasSidePods();
}

int TVehicle::TDamageRoll::Least() const
{
    if (Kind == dkNone)
        return 0;
    // Each die shows at least 1: with 2 dice, Mod 1 and 3 objects this gives (1 + 2) × 3 = 9, and
    // Most gives (1 + 12) × 3 = 39.
    return CheckedMul(CheckedAdd(Mod, Dice), Objects);
}

int TVehicle::TDamageRoll::Most() const
{
    if (Kind == dkNone)
        return 0;
    return CheckedMul(CheckedAdd(Mod, CheckedMul(6, Dice)), Objects);
}

TVehicle::TDamageRoll TVehicle::TDamageRoll::Counted() const
{
    // For the same roll this gives 6 dice, Mod 3 and one object, and still 9 and 39.
    return TDamageRoll{Kind, CheckedMul(Dice, Objects), CheckedMul(Mod, Objects), 1};
}

TVehicle::TDamageRoll TVehicle::WeaponDamageRoll(const TWeaponType& W) const
{
    // An object count below 1 counts as one.
    TDamageRoll roll{W.DamageKind, W.DamageDice, W.DamageMod, std::max(1, W.NrOfObjects)};
    if (W.LaserPulse)
        roll.Mod = CheckedAdd(roll.Mod, roll.Dice);
    TAmmoType ammo;
    FindAmmo(W.Ammo, ammo);
    // A load whose damage text is "0" adds nothing; any other load adds AmmoDamagePerDie for each
    // die.
    if (ammo.Damage != QLatin1String("0"))
        roll.Mod = CheckedAdd(roll.Mod, CheckedMul(roll.Dice, AmmoDamagePerDie(ammo)));
    return roll;
}

int TVehicle::RollWeaponDamage(const TWeaponType& W, int& Min, int& Max, int& Sixes) const
{
    Sixes = 0;
    const TDamageRoll roll = WeaponDamageRoll(W);
    Min = roll.Least();
    Max = roll.Most();
    // A weapon that does no damage (a smokescreen, say) rolls nothing.
    if (roll.Kind == dkNone)
        return 0;
    // One roll stands for all objects: 1d6+2 for 4 objects with a 5 rolled gives (2 + 5) × 4 = 28,
    // and Sixes counts that single roll's sixes.
    int result = roll.Mod;
    for (int i = 0; i < roll.Dice; ++i) {
        const int die = Random(6) + 1;
        if (die == 6)
            ++Sixes;
        result = CheckedAdd(result, die);
    }
    return CheckedMul(result, roll.Objects);
}

int TVehicle::EffectivePower() const
{
    const TCEngineType& plant = PowerCellEngine;
    // A powered cell engine takes precedence over the gas engine; Power 1000 with PC and SC gives
    // 1150.
    if (plant.Power > 0) {
        if (plant.PC && plant.SC)
            return Round(plant.Power * 1.15L);
        if (plant.PC)
            return Round(plant.Power * 1.05L);
        if (plant.SC)
            return Round(plant.Power * 1.1L);
        return plant.Power;
    }
    const TGEngineType& gas = GasEngine;
    if (gas.Power > 0) {
        // The options' percentages are added up first: TH and TC on Power 1000 give p = 30 and
        // 1300, while the carburetors lower it.
        int p = 0;
        if (gas.C)
            p -= 15;
        if (gas.MC)
            p -= 10;
        if (gas.TH)
            p += 5;
        if (gas.BP)
            p += 10;
        if (gas.TC)
            p += 25;
        if (gas.VTC)
            p += 25;
        if (gas.SC)
            p += 40;
        if (p == 0)
            return gas.Power;
        // Only the percentage share is rounded, before it is added to the unchanged power.
        return CheckedAdd(gas.Power, Round(static_cast<Extended>(gas.Power) * p / 100.0L));
    }
    return 0;
}

void CopyWeaponTypes(const TWeaponTypes& Source, TWeaponTypes& Dest)
{
    // The records hold only values and implicitly shared Qt strings, and the
    // item array detaches on the first write, so a plain copy shares nothing
    // that a change could reach.
    Dest = Source;
}
