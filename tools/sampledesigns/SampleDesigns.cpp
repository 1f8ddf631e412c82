/*
 * Builds a fixed set of sample vehicle designs and saves each one as a .vx file. Each builder
 * fills a default TVehicle by looking up parts by name through Item, which throws when a name is
 * missing, and then sets armor, crew, mounts and equipment directly. SampleDesigns pairs each file
 * name with its builder, and WriteSampleDesigns walks those pairs in order, builds each design
 * into a fresh vehicle and saves it into the given folder. Writing stops at the first save that
 * fails.
 */
#include "SampleDesigns.h"

#include "model/Lookups.h"
#include "model/Vehicle.h"

#include <QDir>
#include <stdexcept>

namespace {

// A sample that names an item the shipped tables lack is a mistake in this
// file; it stops the generator instead of writing a broken design.
template <typename TItem>
TItem Item(bool (*find)(const QString&, TItem&), const char* name)
{
    // The item starts default-constructed and is only meaningful once find reports success; on a
    // false return it is never handed back.
    TItem item;
    if (!find(QString::fromLatin1(name), item))
        throw std::runtime_error(std::string("sample design names a missing item: ") + name);
    return item;
}

} // namespace

// Starts from the lookup table's copy of the weapon and overrides only the per-mount settings
// carried in m.
void Mount(TVehicle& v, const TWeaponMount& m)
{
    TWeaponType w = Item(FindWeaponType, m.Abbreviation);
    w.Location = m.Location;
    w.Ammo = QString::fromLatin1(m.Ammo);
    w.ExtraAmmo = m.ExtraAmmo;
    w.SWC = m.SWC;
    w.HRSWC = m.HRSWC;
    w.LaserIR = m.LaserIR;
    w.LaserPulse = m.LaserPulse;
    w.CA = m.CA;
    w.CA_FP = m.CA_FP;
    // AddWeapon takes the index by reference; nothing here reads it afterwards.
    int index = 0;
    v.AddWeapon(w, index);
}

namespace {

// Any lookup can throw, and fields already assigned stay set, but the exception leaves the whole
// build, so the vehicle is never saved.
void Frame(TVehicle& v, const char* body, const char* chassis, const char* suspension)
{
    v.Body = Item(FindBodyType, body);
    v.Chassis = Item(FindChassisType, chassis);
    v.Suspension = Item(FindSuspensionType, suspension);
}

void Tires(TVehicle& v, const char* front, const char* rear)
{
    v.TiresFront = Item(FindTireType, front);
    v.TiresRear = Item(FindTireType, rear);
}

void Texts(TVehicle& v, const char* name, const char* comment)
{
    v.Name = QString::fromLatin1(name);
    // Every sample carries the same author.
    v.Author = QStringLiteral("Rigsmith");
    v.Comment = QString::fromLatin1(comment);
}

// Clears the gas side by looking up its "None" entries and zeroing the tank, so the design has
// only a power-cell engine.
void PowerPlant(TVehicle& v, const char* name)
{
    v.PowerCellEngine = Item(FindCEngineType, name);
    v.GasEngine = Item(FindGEngineType, "None");
    v.GasTank = Item(FindGasTankType, "None");
    v.TankSize = 0;
}

// The standard opponent: a mid-sized duelling car of the plainest kind.
void VezeRidiv(TVehicle& v)
{
    Texts(v, "Veze Ridiv", "Mid-sized duelling car with a machine gun and a rocket launcher up front.");
    Frame(v, "Mid-Sized", "Standard", "Heavy");
    PowerPlant(v, "Large");
    Tires(v, "Puncture-Resistant", "Puncture-Resistant");
    Mount(v, {"MG", locFront});
    Mount(v, {"RL", locFront});
    v.Armor.Front = 30;
    v.Armor.Left = 20;
    v.Armor.Right = 20;
    v.Armor.Back = 20;
    v.Armor.Top = 10;
    v.Armor.Bottom = 10;
}

// A small town car with dropped weapons, a smoke discharger and metal armor.
void Gadfly(TVehicle& v)
{
    Texts(v, "Gadfly", "Subcompact runabout that leaves spikes and smoke behind it.");
    Frame(v, "Subcompact", "Standard", "Improved");
    PowerPlant(v, "Small");
    // Set after PowerPlant, because PowerPlant replaces the whole engine record and would wipe
    // this flag.
    v.PowerCellEngine.PC = true;
    Tires(v, "Heavy-Duty", "Heavy-Duty");
    // Likewise set after Tires, which reassigns both tire records.
    v.TiresFront.Steelbelt = v.TiresRear.Steelbelt = true;
    v.Streamlined = true;
    // The braced initialisers fill TWeaponMount in its declaration order, so reordering or
    // inserting fields there shifts every positional value passed in these calls.
    Mount(v, {"SD", locBack});
    Mount(v, {"SmD", locLeft});
    v.Armor.FrontM = 2;
    v.Armor.LeftM = 1;
    v.Armor.RightM = 1;
    v.Armor.BackM = 2;
    v.Armor.TopM = 1;
    v.Armor.BottomM = 1;
    v.SetEquipment(1, 1, QString());
    v.SetEquipment(28, 1, QString());
}

// A gas-engined pickup with a gunner and rockets on a platform in its bed.
// (A turret would exclude the platform: both sit on the roof.)
void Thunderwagon(TVehicle& v)
{
    Texts(v, "Thunderwagon", "Gas-engined pickup: machine guns up front, rockets on a platform in the bed.");
    Frame(v, "Pickup", "Heavy", "Heavy");
    // Builds the engine by hand instead of calling PowerPlant, which would install a power cell
    // and empty the gas tank.
    v.PowerCellEngine = Item(FindCEngineType, "None");
    v.GasEngine = Item(FindGEngineType, "250 cid");
    // The turbo flag follows the lookup, since that assignment replaces the engine record.
    v.GasEngine.TC = true;
    v.GasTank = Item(FindGasTankType, "Duelling");
    v.TankSize = 10;
    Tires(v, "Puncture-Resistant", "Solid");
    v.TiresFront.Radial = true;
    v.GuardsFront = 4;
    v.GuardsRear = 4;
    v.Crew[1].Seat = true;
    v.Crew[1].BodyArmor = true;
    v.Crew[1].HandGun = QStringLiteral("Submachine Gun");
    // The platform is sized before the two rockets that are mounted on it.
    v.RocketPlatform = 2;
    Mount(v, {"MG", locFront, "AP"});
    Mount(v, {"MG", locFront, "AP"});
    Mount(v, {"MR", locRocketPlatform});
    Mount(v, {"MR", locRocketPlatform});
    v.Armor.Front = 35;
    v.Armor.Left = 25;
    v.Armor.Right = 25;
    v.Armor.Back = 25;
    v.Armor.Top = 15;
    v.Armor.Bottom = 15;
    v.Sloped = true;
    v.SetEquipment(2, 1, QString());
    v.SetEquipment(8, 1, QStringLiteral("on the roof"));
}

// A luxury laser car: component armor, a targeting laser, well-kept crew.
void Lightbringer(TVehicle& v)
{
    Texts(v, "Lightbringer", "Luxury laser platform with component armor and a careful crew.");
    Frame(v, "Luxury", "Extra Heavy", "Improved");
    PowerPlant(v, "Super");
    // Supercharger settings are applied after PowerPlant has installed the base engine.
    v.PowerCellEngine.SC = true;
    v.PowerCellEngine.ISC = 1;
    v.EngineCA = 5;
    v.EngineCA_FP = true;
    Tires(v, "Plasticore", "Plasticore");
    v.HubsFront = 3;
    v.HubsRear = 3;
    v.Rollcage = true;
    v.Crew[0].ImprovedBodyArmor = true;
    v.Crew[0].PFE = true;
    v.Crew[0].CA = 4;
    v.Crew[1].Seat = true;
    v.Crew[1].BodyArmor = true;
    v.Crew[1].GasMask = true;
    v.Crew[1].ITC = true;
    v.Crew[1].HandGun = QStringLiteral("Laser Rifle");
    // The turret is chosen before the laser that is mounted in it.
    v.Turret = tkTwoSpace;
    // Trailing positional flags select laser options and component armor for this one mount; later
    // laser mounts pass their own flags.
    Mount(v, {"L", locTurret, "-", false, false, true, true, false, 3, true});
    Mount(v, {"TL", locFront});
    Mount(v, {"LL", locBack, "-", false, false, false, false, true});
    Mount(v, {"LL", locBack, "-", false, false, false, false, true});
    v.Armor.Front = 30;
    v.Armor.Left = 25;
    v.Armor.Right = 25;
    v.Armor.Back = 20;
    v.Armor.Top = 15;
    v.Armor.Bottom = 15;
    v.Armor.FrontM = 4;
    v.Armor.LR = true;
    v.Armor.FP = true;
    v.SetEquipment(10, 1, QString());
    v.SetEquipment(17, 1, QString());
}

// A six-wheeled van with a pair of rocket pods, flamethrowers and mines.
void Brickhouse(TVehicle& v)
{
    Texts(v, "Brickhouse", "Six-wheeled van with side rocket pods and a rear full of fire.");
    Frame(v, "Van", "Extra Heavy", "Heavy");
    PowerPlant(v, "T-Cat");
    v.PowerCellEngine.EPC = true;
    Tires(v, "Solid", "Solid");
    // Switches to six wheels on two axles; the Solid tires set above apply to this layout.
    v.Axis = wl6Wheels2Axis;
    v.CAFrame = true;
    v.Crew[1].Seat = true;
    // Side weapon pods are chosen before the rockets mounted left and right.
    v.EWP = ewpOneSpaceSide;
    v.EWPR = true;
    v.Armor.EWP = 4;
    Mount(v, {"VMG", locFront, "-", false, true});
    Mount(v, {"FT", locBack});
    Mount(v, {"MD", locBack, "-", true});
    Mount(v, {"MR", locLeft});
    Mount(v, {"MR", locRight});
    v.Armor.Front = 40;
    v.Armor.Left = 30;
    v.Armor.Right = 30;
    v.Armor.Back = 35;
    v.Armor.Top = 20;
    v.Armor.Bottom = 20;
    v.SetEquipment(21, 2, QStringLiteral("front"));
    v.SetEquipment(3, 1, QString());
    v.SetEquipment(20, 2, QString());
}

} // namespace

const std::vector<TSampleDesign>& SampleDesigns()
{
    // A function-local static, built once on first call, and the reference returned stays valid
    // for the rest of the program.
    static const std::vector<TSampleDesign> designs = {
        {"VezeRidiv.vx", VezeRidiv},       {"Gadfly.vx", Gadfly},         {"Thunderwagon.vx", Thunderwagon},
        {"Lightbringer.vx", Lightbringer}, {"Brickhouse.vx", Brickhouse},
    };
    return designs;
}

bool WriteSampleDesigns(const QString& Folder)
{
    for (const TSampleDesign& sample : SampleDesigns()) {
        // Each design gets a fresh vehicle, so no setting carries over from the previous sample.
        TVehicle v;
        sample.Build(v);
        // The folder is joined, not created; files written before a failed save remain, and a
        // throw from a builder propagates out of this function.
        if (!v.Save(QDir(Folder).filePath(QString::fromLatin1(sample.FileName))))
            return false;
    }
    return true;
}
