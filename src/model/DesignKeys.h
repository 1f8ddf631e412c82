#pragma once

#include "model/RulesTypes.h"
#include "model/Vehicle.h"

// The keys of a design file that stand for a field of a record of the
// design, each spelled once, in the order the file holds them. The file's
// reader and writer, the table of its whole numbers and the table of its
// choices all take their keys from here.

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
