/*
 * Builds the text stat block of a design piece by piece. Helper functions each render one part as
 * a fragment: engine, crew, pod, weapons, armor and so on. OfficialDescriptionFigures joins the
 * fragments in a fixed order, then adds the computed figures and any validity complaint. Before
 * they are written, weapons are folded into TWeaponList groups by abbreviation and location, then
 * listed location by location. The screen form also reads the crew's hand guns from the global
 * CrewBuffer.
 */
#include "gamecar/OfficialDescription.h"

#include "model/DesignChoices.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/Format.h"

#include <QVector>

#include <algorithm>

namespace {

// Separates the heading, the comment and the figures; the description always uses CR LF.
const QString CrLf = QStringLiteral("\r\n");

// Shorthand for every literal here; all of them are Latin-1 text.
QString S(const char* text)
{
    return QString::fromLatin1(text);
}

// The summary of all mounted weapons that share an abbreviation and a mount
// location.
struct TWeaponList {
    QString Abbreviation; // empty: a free entry
    TLocation Location = locNotPlaced;
    // Number of weapons in the group; WeaponGroupText writes it before the abbreviation only when
    // it is above 1.
    int Count = 0;
    // How many of the group's weapons carry extra ammunition: one gives "+Ammo", more give "+N
    // Ammo".
    int ExtraAmmoCount = 0;
    bool SWC = false;
    bool HRSWC = false;
    QString Ammo; // the group's special ammunition, joined by ", "
    bool LaserIR = false;
    bool LaserPulse = false;
    // Component armor points of the group's last weapon; written only when above 0.
    int CA = 0;
    bool CA_FP = false;
};

// Ammo counts as special unless it is empty or "-"; only special ammo goes into the group's
// bracket.
bool HasSpecialAmmo(const TWeaponType& W)
{
    return !W.Ammo.isEmpty() && W.Ammo != QLatin1String("-");
}

// Groups are made in the order of the weapons' first appearance, which is
// the order of the text; the flags are those of the group's last weapon.
void GroupWeapon(QVector<TWeaponList>& Groups, const TWeaponType& W)
{
    // Same abbreviation and same location join a group, so two MGs at the front and one at the
    // left make two groups.
    auto group = std::find_if(Groups.begin(), Groups.end(), [&](const TWeaponList& g) {
        return g.Abbreviation == W.Abbreviation && g.Location == W.Location;
    });
    if (group == Groups.end()) {
        // Groups has as many entries as there are weapons, and each entry with an abbreviation was
        // claimed by an earlier weapon, so a free entry is always left here.
        group = std::find_if(Groups.begin(), Groups.end(),
                             [](const TWeaponList& g) { return g.Abbreviation.isEmpty(); });
        // An entry taken by a weapon without abbreviation counts as free:
        // the new group starts from nothing.
        *group = TWeaponList();
        group->Abbreviation = W.Abbreviation;
        group->Location = W.Location;
    }
    // Count, extra-ammo count and special ammo accumulate across the group's weapons.
    ++group->Count;
    if (W.ExtraAmmo)
        ++group->ExtraAmmoCount;
    if (HasSpecialAmmo(W))
        group->Ammo = group->Ammo.isEmpty() ? W.Ammo : group->Ammo + S(", ") + W.Ammo;
    group->SWC = W.SWC;
    group->HRSWC = W.HRSWC;
    group->LaserIR = W.LaserIR;
    group->LaserPulse = W.LaserPulse;
    group->CA = W.CA;
    group->CA_FP = W.CA_FP;
}

// Each group is written with a leading ", " that the final mid(2) strips, so a location without
// groups gives an empty string. Example: Count 2, "MG", Ammo "HE", one extra ammo gives ", 2 MG" +
// " (HE" + ", +Ammo)", returned as "2 MG (HE, +Ammo)".
QString WeaponGroupText(const QVector<TWeaponList>& Groups, TLocation Location)
{
    QString text;
    for (const TWeaponList& g : Groups) {
        // Free entries and groups at other locations are skipped.
        if (g.Abbreviation.isEmpty() || g.Count == 0 || g.Location != Location)
            continue;
        const QString ir = g.LaserIR ? S("IR ") : QString();
        const QString pulse = g.LaserPulse ? S("Pulse ") : QString();
        if (g.Count == 1)
            text += Format(S(", %s%s%s"), {ir, pulse, g.Abbreviation});
        else
            text += Format(S(", %d %s%s%s"), {g.Count, ir, pulse, g.Abbreviation});
        if (g.SWC)
            text += S("+SWC ");
        if (g.HRSWC)
            text += S("+HRSWC ");
        if (g.CA > 0)
            text += Format(S("(%d pt%s CA) "), {g.CA, g.CA_FP ? S(" FP") : QString()});
        // The bracket opens with the special ammo if there is any, otherwise with the extra-ammo
        // note; separator records which, so "+Ammo" gets " (" or ", ".
        QString separator = S(" (");
        if (!g.Ammo.isEmpty()) {
            text += S(" (") + g.Ammo;
            separator = S(", ");
        }
        // With no extra ammo, the bracket is closed only if special ammo opened it.
        if (g.ExtraAmmoCount == 0) {
            if (!g.Ammo.isEmpty())
                text += S(")");
        } else if (g.ExtraAmmoCount == 1) {
            text += separator + S("+Ammo)");
        } else {
            text += separator + Format(S("+%d Ammo)"), {g.ExtraAmmoCount});
        }
    }
    return text.mid(2);
}

// An engine's options: " (" and the pieces, each ending in ", ", closed by
// "), "; without options just ", ".
void AppendOptions(QString& Text, const QString& Pieces)
{
    if (Pieces.isEmpty()) {
        Text += S(", ");
        return;
    }
    Text += S(" (") + Pieces;
    // Drops the last piece's trailing ", " so the bracket closes right after the last option:
    // "Turbocharger, " becomes " (Turbocharger), ".
    Text.chop(2);
    Text += S("), ");
}

// For example, 3 fireproof points give " (3 pt FP CA)", and 3 plain points give " (3 pt CA)".
QString ComponentArmor(int Points, bool Fireproof)
{
    return Format(S(" (%d pt %sCA)"), {Points, Fireproof ? S("FP ") : QString()});
}

// A power plant (PowerCellEngine.Nr nonzero) comes first and is written without any tank.
// Otherwise the gas engine is written with its options and tank. When neither is fitted the result
// is empty, and every non-empty result ends in ", ".
QString EngineText(const TVehicle& V)
{
    QString text;
    QString pieces;
    const TCEngineType& plant = V.PowerCellEngine;
    if (plant.Nr != 0) {
        text = plant.Name + S(" Power Plant");
        if (V.EngineCA > 0)
            text += ComponentArmor(V.EngineCA, V.EngineCA_FP);
        if (plant.PC)
            pieces += S("Platinum Catalyst, ");
        if (plant.SC)
            pieces += S("Superconductors, ");
        if (plant.EPC)
            pieces += S("Extra Power Cells, ");
        // One capacitor is written in the singular, more as "Nx ... Capacitors"; a count of 0 or
        // less writes nothing.
        if (plant.ISC == 1)
            pieces += S("Improved Supercharger Capacitor, ");
        else if (plant.ISC > 1)
            pieces += Format(S("%dx Improved Supercharger Capacitors, "), {plant.ISC});
        AppendOptions(text, pieces);
        return text;
    }
    const TGEngineType& gas = V.GasEngine;
    if (gas.Nr == 0)
        return text;
    text = gas.Name + S(" Gas Engine");
    if (gas.C)
        pieces += S("Carburetor, ");
    if (gas.MC)
        pieces += S("Multibarrel Carburetor, ");
    if (gas.TH)
        pieces += S("Tubular Headers, ");
    if (gas.BP)
        pieces += S("Blueprinting, ");
    if (gas.TC)
        pieces += S("Turbocharger, ");
    if (gas.VTC)
        pieces += S("Variable-pitch Turbocharger, ");
    if (gas.SC)
        pieces += S("Supercharger, ");
    if (gas.NO == 1)
        pieces += S("N2O, ");
    else if (gas.NO > 1)
        pieces += Format(S("%dx N2O, "), {gas.NO});
    AppendOptions(text, pieces);
    // Only the gas engine gets a tank: "no Tank" when none is fitted, and singular wording for
    // exactly one gallon.
    if (V.GasTank.Nr == 0)
        text += S("no Tank, ");
    else if (V.TankSize == 1)
        text += Format(S("%s Tank with one gallon, "), {V.GasTank.Name});
    else
        text += Format(S("%s Tank with %d gallons, "), {V.GasTank.Name, V.TankSize});
    return text;
}

// Driver (seat 0) and gunner (seat 1), each only when its seat is fitted, as ", Driver (3 pt CA)
// (Body Armor, Gas Mask)". Gear is collected with leading ", " and mid(2) drops the first.
QString CrewText(const TVehicle& V, bool WithHeader)
{
    QString text;
    for (int seat = 0; seat < 2; ++seat) {
        const TCrewType& c = V.Crew[seat];
        if (!c.Seat)
            continue;
        text += seat == 0 ? S(", Driver") : S(", Gunner");
        if (c.CA > 0)
            text += ComponentArmor(c.CA, c.CA_FP);
        QString gear;
        if (c.BodyArmor)
            gear += S(", Body Armor");
        if (c.ImprovedBodyArmor)
            gear += S(", Improved Body Armor");
        if (c.ImpactArmor)
            gear += S(", Impact Armor");
        if (c.GasMask)
            gear += S(", Gas Mask");
        if (c.PFE)
            gear += S(", Portable Fire Extinguisher");
        if (c.TC)
            gear += S(", Targeting Computer");
        if (c.ITC)
            gear += S(", Improved Targeting Computer");
        // The hand guns are entered in the window and shown only on screen.
        if (WithHeader && !CrewBuffer[seat].HandGun.isEmpty())
            gear += S(", ") + CrewBuffer[seat].HandGun;
        if (!gear.isEmpty())
            text += S(" (") + gear.mid(2) + S(")");
    }
    return text;
}

// The pod's armor is written only after a non-empty title. "(Plastic)" is added when the body's
// armor kind is not plastic, marking the pod's armor as plastic regardless.
QString PodText(const TVehicle& V)
{
    QString armor;
    if (V.Armor.EWP != 0) {
        armor = Format(S(" (%s pt)"), {QString::number(V.Armor.EWP)});
        if (V.ArmorKind() != akPlastic)
            armor += S(" (Plastic)");
    }
    QString text;
    const QString title = PodDescription(V.EWP, V.EWPR);
    if (!title.isEmpty())
        text = title + armor;
    // A pod with EWPFF false is marked rear; the top view likewise turns its pod icons downward.
    if (V.EWP > 0 && !V.EWPFF)
        text += S(" (rear)");
    return text;
}

// Kinds 1 to 3 name the platform size; any other value, 0 included, writes nothing.
QString RocketPlatformText(int Kind)
{
    switch (Kind) {
    case 1:
        return S(", One-space Rocket Platform");
    case 2:
        return S(", Two-space Rocket Platform");
    case 3:
        return S(", Three-space Rocket Platform");
    default:
        return QString();
    }
}

QString WeaponsText(const TVehicle& V)
{
    // All weapons are grouped first. The locations are then written in the table's fixed order,
    // each heading only when its location has a group; a location missing from the table is never
    // written.
    QVector<TWeaponList> groups(V.WeaponCount());
    for (int i = 0; i < V.WeaponCount(); ++i) {
        TWeaponType w;
        V.GetWeapon(i, w);
        GroupWeapon(groups, w);
    }
    // The EWP heading names a rocket pod when EWPR is set.
    const struct {
        TLocation location;
        QString heading;
    } places[] = {
        {locFront, S(", front: ")},
        {locLeft, S(", left: ")},
        {locRight, S(", right: ")},
        {locBack, S(", back: ")},
        {locTurret, S(", in turret: ")},
        {locRocketPlatform, S(", on rocket platform: ")},
        {locEWP, V.EWPR ? S(", on Rocket EWP: ") : S(", on EWP: ")},
    };
    QString text;
    for (const auto& p : places) {
        const QString list = WeaponGroupText(groups, p.location);
        if (!list.isEmpty())
            text += p.heading + list;
    }
    return text;
}

QString ArmorText(const TVehicle& V)
{
    const TArmor& a = V.Armor;
    const TArmorKind kind = V.ArmorKind();
    QString text;
    if (V.Sloped)
        text += S("Sloped ");
    // Fireproof is never written for metal armor.
    if (a.FP && kind != akMetal)
        text += S("Fireproof ");
    if (a.LR)
        text += S("Reflective ");
    // Sides in the order of the game's stat blocks: front, right, left,
    // back, top, underbody.
    switch (kind) {
    case akPlastic:
        text += Format(S("Armor F%d, R%d, L%d, B%d, T%d, U%d"),
                       {a.Front, a.Right, a.Left, a.Back, a.Top, a.Bottom});
        break;
    case akMetal:
        text += Format(S("Metal Armor F%d, R%d, L%d, B%d, T%d, U%d"),
                       {a.FrontM, a.RightM, a.LeftM, a.BackM, a.TopM, a.BottomM});
        break;
    // Composite writes each side as metal/plastic, so FrontM 10 and Front 20 give "F10/20".
    case akComposite:
        text += Format(S("Composite Armor F%d/%d, R%d/%d, L%d/%d, B%d/%d, T%d/%d, U%d/%d"),
                       {a.FrontM, a.Front, a.RightM, a.Right, a.LeftM, a.Left, a.BackM, a.Back, a.TopM, a.Top,
                        a.BottomM, a.Bottom});
        break;
    }
    return text;
}

// An accessory as the descriptions list it: "%dx %s" (amount, name) for more
// than one, else its name.
QString AccessoryEntry(const TEquipmentType& E)
{
    // An amount of 3 gives "3x " before the name; 1 or less writes the name alone.
    return E.Amount > 1 ? Format(S("%dx %s"), {E.Amount, E.Name}) : E.Name;
}

} // namespace

QString TireDescription(const TTireType& Tire)
{
    QString text = Tire.Name;
    if (Tire.Fireproof)
        text += S(" Fireproof");
    if (Tire.Steelbelt)
        text += S(" Steelbelted");
    if (Tire.Radial)
        text += S(" Radial");
    if (Tire.OffRoad)
        text += S(" Off-road");
    if (Tire.Racing)
        text += S(" Racing");
    return text;
}

QString TiresDescription(const TTireType& Front, const TTireType& Rear)
{
    // Alike means the same name and every option flag equal; then one "Front & Rear Tires" piece
    // is written.
    const bool alike = Front.Name == Rear.Name && Front.Radial == Rear.Radial && Front.OffRoad == Rear.OffRoad &&
                       Front.Racing == Rear.Racing && Front.Steelbelt == Rear.Steelbelt &&
                       Front.Fireproof == Rear.Fireproof;
    if (alike)
        return TireDescription(Front) + S(" Front & Rear Tires");
    return TireDescription(Front) + S(" Front Tires, ") + TireDescription(Rear) + S(" Rear Tires");
}

QString TurretDescription(TTurretKind Turret, const TBodyType& Body)
{
    static const char* const titles[] = {
        "", ", Zero-space Turret", ", One-space Turret", ", One-space Pop-up Turret", ", Two-space Turret",
        ", Two-space Pop-up Turret", ", Three-space Turret", ", Three-space Pop-up Turret",
    };
    // Titles are indexed by the turret kind, so the array must follow the enum's order. A
    // zero-space turret is always named, the others only when Body.Nr is at least 1, and any other
    // kind gives an empty string.
    if (Turret == tkZeroSpace || (Turret >= tkOneSpace && Turret <= tkThreeSpacePopUp && Body.Nr >= 1))
        return S(titles[Turret]);
    return QString();
}

QString AccessoriesText(const TVehicle& V, TAccessoryView View)
{
    QString text;
    for (int nr = 0; nr < V.EquipmentCount(); ++nr) {
        TEquipmentType e;
        V.GetEquipment(nr, e);
        // Uninstalled accessories are never written; the outsider view also drops invisible ones.
        if (!e.Installed || (View == TAccessoryView::Outsider && !e.Visible))
            continue;
        text += S(", ") + AccessoryEntry(e);
        // The note is added only in the official view, when AddInfoOk is set and the note holds
        // more than blanks; it is written untrimmed.
        if (View == TAccessoryView::Official && e.AddInfoOk && !e.Info.trimmed().isEmpty())
            text += Format(S(" (%s)"), {e.Info});
    }
    return text;
}

QString PodDescription(TEWPKind EWP, bool Rocket)
{
    static const char* const sizes[] = {"One-Space", "Two-Space", "Three-Space"};
    if (EWP < ewpOneSpaceSide || EWP > ewpThreeSpaceTop)
        return QString();
    // Two kinds share each size: (EWP - 1) / 2 maps 1 and 2 to One-Space, 3 and 4 to Two-Space, 5
    // and 6 to Three-Space; IsSidePodKind picks Side or Top.
    return Format(S(", %s %s %sEWP"),
                  {S(sizes[(EWP - 1) / 2]), IsSidePodKind(EWP) ? S("Side") : S("Top"), Rocket ? S("Rocket ") : QString()});
}

QString OfficialDescriptionHeading(const TVehicle& V)
{
    return Format(S("%s, designed by %s"), {V.Name, V.Author});
}

void OfficialDescription(TVehicle& Vehicle, bool WithHeader, QString& Text)
{
    // Text is replaced, not appended to.
    const QString figures = OfficialDescriptionFigures(Vehicle, WithHeader);
    if (WithHeader)
        Text = OfficialDescriptionHeading(Vehicle) + CrLf + Vehicle.Comment + CrLf + figures;
    else
        Text = CrLf + figures; // the printed sheets skip this first line
}

QString OfficialDescriptionFigures(TVehicle& Vehicle, bool WithHeader)
{
    TVehicle& V = Vehicle;
    QString text;
    if (V.Streamlined)
        text += S("Streamlined ");
    text += V.Body.Name + S(", ") + V.Chassis.Name + S(" Chassis, ");
    if (V.CAFrame)
        text += S("CA-framed, ");
    if (V.Rollcage)
        text += S("Rollcage, ");
    // Six wheels on two axles and on three are worded differently; other axle layouts write
    // nothing.
    if (V.Axis == wl6Wheels2Axis)
        text += S("Six-wheeled, ");
    else if (V.Axis == wl6Wheels3Axis)
        text += S("Six-wheeled (3 axis), ");
    if (V.GuardsFront > 0)
        text += Format(S("Wheelguards %d-point (front), "), {V.GuardsFront});
    if (V.GuardsRear > 0)
        text += Format(S("Wheelguards %d-point (rear), "), {V.GuardsRear});
    if (V.HubsFront > 0)
        text += Format(S("Hubcaps %d-point (front), "), {V.HubsFront});
    if (V.HubsRear > 0)
        text += Format(S("Hubcaps %d-point (rear), "), {V.HubsRear});
    text += EngineText(V);
    text += V.Suspension.Name + S(" Suspension, ");
    // Pieces before the tires end with ", ", and pieces after them start with ", ". A new piece
    // must follow the convention of the side it joins, or commas double or go missing.
    text += TiresDescription(V.TiresFront, V.TiresRear);
    text += CrewText(V, WithHeader);
    text += TurretDescription(V.Turret, V.Body);
    text += PodText(V);
    text += RocketPlatformText(V.RocketPlatform);
    text += WeaponsText(V);
    text += AccessoriesText(V, TAccessoryView::Official);
    // Armor carries no leading separator of its own, so it is added here.
    text += S(", ");
    text += ArmorText(V);
    if (V.CargoSpace != 0)
        text += Format(S(", %d Cargo"), {V.CargoSpace});

    const int acceleration = V.GetAcceleration();
    const int topSpeed = V.GetTopSpeed();
    const int hc = V.GetHC();
    const double weight = V.GetTotalWeight();
    // The figures come from the vehicle's own getters; the cost uses the global ScratchList.
    const double cost = V.GetCost(ScratchList);
    // The .0 precision writes weight and cost without decimals.
    text += Format(S(", Accel. %d, Top Speed %d, HC %d, %.0n lbs, $ %.0n"), {acceleration, topSpeed, hc, weight, cost});

    // CheckValid leaves reason empty for a valid design. Otherwise the reason goes on a line of
    // its own after "## INVALID ##".
    QString reason;
    V.CheckValid(reason);
    if (!reason.isEmpty())
        text += CrLf + S("## INVALID ## (") + reason + S(")");
    return text;
}
