#pragma once

#include "model/RulesTypes.h"
#include "model/Vehicle.h"

#include <QString>

// The keys of a design file, each spelled once: those of the design's own
// values, and the tables of those that stand for a field of a record of the
// design, in the order the file holds them. The file's reader and writer,
// the table of its whole numbers and the table of its choices all take
// their keys from here. (The older layout's [Tires] section is only read.)

// A key of the design file that stands for one value of the design: a
// name, a whole number, a count or a flag of the design itself. A section
// that ends in "_" is numbered, once for each weapon, accessory or seat.
struct TDesignKey {
    const char* Section;
    const char* Key;
};

// The section a key stands in; a numbered one with its number, "Weapon_3".
inline QString SectionOf(const TDesignKey& Key)
{
    return QString::fromLatin1(Key.Section);
}
inline QString SectionOf(const TDesignKey& Key, int Number)
{
    return QString::fromLatin1(Key.Section) + QString::number(Number);
}

namespace DesignKey {
// The sections; one that ends in "_" is numbered.
inline constexpr char BodySection[] = "Body";
inline constexpr char PlantSection[] = "PowerCellEngine";
inline constexpr char GasEngineSection[] = "GasEngine";
inline constexpr char EngineSection[] = "Engine";
inline constexpr char FrontTiresSection[] = "TiresFront";
inline constexpr char RearTiresSection[] = "TiresRear";
inline constexpr char ArmorSection[] = "Armor";
inline constexpr char WeaponSection[] = "Weapon";
inline constexpr char WeaponsSection[] = "Weapon_";
inline constexpr char AccessoryListSection[] = "Accessories";
inline constexpr char AccessoriesSection[] = "Accessories_";
inline constexpr char CrewSection[] = "Crew_";
inline constexpr char TextSection[] = "Text";
inline constexpr char PreviewSection[] = "Preview";

inline constexpr TDesignKey BodyType{BodySection, "BodyType"};
inline constexpr TDesignKey Chassis{BodySection, "Chassis"};
inline constexpr TDesignKey Suspension{BodySection, "Suspension"};
inline constexpr TDesignKey Streamlined{BodySection, "Streamlined"};
inline constexpr TDesignKey CAFrame{BodySection, "CAFrame"};
inline constexpr TDesignKey Rollcage{BodySection, "Rollcage"};

inline constexpr TDesignKey PlantType{PlantSection, "Type"};
inline constexpr TDesignKey PlantISC{PlantSection, "ISC"};

inline constexpr TDesignKey GasEngineType{GasEngineSection, "Type"};
inline constexpr TDesignKey TankType{GasEngineSection, "TankType"};
inline constexpr TDesignKey TankSize{GasEngineSection, "TankSize"};
inline constexpr TDesignKey GasEngineNO{GasEngineSection, "NO"};

inline constexpr TDesignKey EngineCA{EngineSection, "CA"};
inline constexpr TDesignKey EngineCAFP{EngineSection, "CA_FP"};

inline constexpr TDesignKey FrontTires{FrontTiresSection, "Name"};
inline constexpr TDesignKey FrontGuards{FrontTiresSection, "Guards"};
inline constexpr TDesignKey FrontHubs{FrontTiresSection, "Hubs"};
inline constexpr TDesignKey RearTires{RearTiresSection, "Name"};
inline constexpr TDesignKey Axis{RearTiresSection, "Axis"};
inline constexpr TDesignKey RearGuards{RearTiresSection, "Guards"};
inline constexpr TDesignKey RearHubs{RearTiresSection, "Hubs"};

inline constexpr TDesignKey Sloped{ArmorSection, "Sloped"};
inline constexpr TDesignKey ArmorFP{ArmorSection, "FP"};
inline constexpr TDesignKey ArmorLR{ArmorSection, "LR"};

inline constexpr TDesignKey Turret{WeaponSection, "Turret"};
inline constexpr TDesignKey EWP{WeaponSection, "EWP"};
inline constexpr TDesignKey EWPFF{WeaponSection, "EWPFF"};
inline constexpr TDesignKey EWPR{WeaponSection, "EWPR"};
inline constexpr TDesignKey RocketPlatform{WeaponSection, "RocketPlatform"};
inline constexpr TDesignKey WeaponCount{WeaponSection, "Number"};
inline constexpr TDesignKey WeaponName{WeaponsSection, "Name"};
inline constexpr TDesignKey WeaponLocation{WeaponsSection, "Location"};
inline constexpr TDesignKey WeaponCA{WeaponsSection, "CA"};
inline constexpr TDesignKey WeaponCAFP{WeaponsSection, "CA_FP"};
inline constexpr TDesignKey WeaponAmmo{WeaponsSection, "Ammo"};

inline constexpr TDesignKey AccessoryNr{AccessoriesSection, "Nr"};
inline constexpr TDesignKey AccessoryAmount{AccessoriesSection, "Amount"};
inline constexpr TDesignKey AccessoryInfo{AccessoriesSection, "Info"};
inline constexpr TDesignKey AccessoryName{AccessoriesSection, "Name"};
inline constexpr TDesignKey AccessoryCount{AccessoryListSection, "Number"};

inline constexpr TDesignKey Seat{CrewSection, "Seat"};
inline constexpr TDesignKey HandGun{CrewSection, "HandGun"};
inline constexpr TDesignKey SeatCAFP{CrewSection, "CA_FP"};
inline constexpr TDesignKey SeatCA{CrewSection, "CA"};

inline constexpr TDesignKey Name{TextSection, "Name"};
inline constexpr TDesignKey Author{TextSection, "Author"};
inline constexpr TDesignKey Comment{TextSection, "Comment"};

// The design browser's preview of the saved design's figures.
inline constexpr TDesignKey PreviewYear{PreviewSection, "Year"};
inline constexpr TDesignKey PreviewCost{PreviewSection, "Cost"};
inline constexpr TDesignKey PreviewWeight{PreviewSection, "Weight"};
inline constexpr TDesignKey PreviewHC{PreviewSection, "HC"};
inline constexpr TDesignKey PreviewMaxSpeed{PreviewSection, "MaxSpeed"};
inline constexpr TDesignKey PreviewMaxAcc{PreviewSection, "MaxAcc"};
inline constexpr TDesignKey PreviewRange{PreviewSection, "Range"};
} // namespace DesignKey

template <typename TOwner>
struct TFlagKey {
    const char* Key;
    bool TOwner::*Flag;
};

template <typename TOwner>
struct TPointsKey {
    const char* Key;
    int TOwner::*Points;
};

// [PowerCellEngine]
inline constexpr TFlagKey<TCEngineType> PlantFlags[] = {
    {"PC", &TCEngineType::PC}, {"SC", &TCEngineType::SC}, {"EPC", &TCEngineType::EPC}};

// [GasEngine], after its type, tank and tank size.
inline constexpr TFlagKey<TGEngineType> GasEngineFlags[] = {
    {"C", &TGEngineType::C},   {"MC", &TGEngineType::MC},   {"TH", &TGEngineType::TH}, {"BP", &TGEngineType::BP},
    {"TC", &TGEngineType::TC}, {"VTC", &TGEngineType::VTC}, {"SC", &TGEngineType::SC}};

// [TiresFront] and [TiresRear]
inline constexpr TFlagKey<TTireType> TireFlags[] = {{"Radial", &TTireType::Radial},
                                                    {"OffRoad", &TTireType::OffRoad},
                                                    {"Racing", &TTireType::Racing},
                                                    {"Steelbelt", &TTireType::Steelbelt},
                                                    {"Fireproof", &TTireType::Fireproof}};

// [Armor]: the plastic sides, the pods' and the metal sides.
inline constexpr TPointsKey<TArmor> ArmorPoints[] = {
    {"Front", &TArmor::Front},     {"Left", &TArmor::Left},     {"Right", &TArmor::Right},
    {"Back", &TArmor::Back},       {"Top", &TArmor::Top},       {"Bottom", &TArmor::Bottom},
    {"EWP", &TArmor::EWP},         {"FrontM", &TArmor::FrontM}, {"LeftM", &TArmor::LeftM},
    {"RightM", &TArmor::RightM},   {"BackM", &TArmor::BackM},   {"TopM", &TArmor::TopM},
    {"BottomM", &TArmor::BottomM}};

// [Weapon_%d], after its name and location.
inline constexpr TFlagKey<TWeaponType> WeaponFlags[] = {{"ExtraAmmo", &TWeaponType::ExtraAmmo},
                                                        {"SWC", &TWeaponType::SWC},
                                                        {"HRSWC", &TWeaponType::HRSWC},
                                                        {"LaserIR", &TWeaponType::LaserIR},
                                                        {"LaserPulse", &TWeaponType::LaserPulse}};

// [Crew_%d], after its seat.
inline constexpr TFlagKey<TCrewType> CrewGearFlags[] = {{"BodyArmor", &TCrewType::BodyArmor},
                                                        {"ImprovedBodyArmor", &TCrewType::ImprovedBodyArmor},
                                                        {"ImpactArmor", &TCrewType::ImpactArmor},
                                                        {"GasMask", &TCrewType::GasMask},
                                                        {"PFE", &TCrewType::PFE},
                                                        {"TC", &TCrewType::TC},
                                                        {"ITC", &TCrewType::ITC}};

// The key of a field of the table.
template <typename TOwner, std::size_t N>
constexpr const char* KeyOf(const TFlagKey<TOwner> (&Keys)[N], bool TOwner::*Flag)
{
    for (const TFlagKey<TOwner>& k : Keys)
        if (k.Flag == Flag)
            return k.Key;
    return "";
}
