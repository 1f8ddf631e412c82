#include "import/KeywordTables.h"

#include "import/TextSearch.h"
#include "model/Global.h"

namespace {

// The crew table's rows besides the hand weapons: other names of hand weapons
// and the gear names.
struct TSynonym {
    const char* Key;
    const char* Abbrev;
    const char* Name;
};
const TSynonym CrewSynonyms[] = {
    {"AV Rifle", "", "Anti-Vehicular Rifle"},
    {"L Rifle", "", "Laser Rifle"},
    {"G Rifle", "", "Gauss Rifle"},
    {"DB Shotgun", "", "Double-Barreled Shotgun"},
    {"H Pistol", "", "Heavy Pistol"},
    {"Lgt Pistol", "", "Light Pistol"},
    {"L Pistol", "", "Light Pistol"},
    {"G Pistol", "", "Gauss Pistol"},
    {"Micro", "", "Portable Micromissile Launchen"},
    {"Portable FT", "", "Portable Flamethrower"},
    {"Improved Body Armor", "IBA", "Improved Body Armor"},
    {"Body Armor", "BA", "Body Armor"},
    {"Impact Body Armor", "IA", "Impact Armor"},
    {"Impact Armor", "IA", "Impact Armor"},
    {"Gas Mask", "GM", "Gas Mask"},
    {"Portable Fire Extinguisher", "PFE", "Portable Fire Extinguisher"},
    {"Fire Extinguisher", "PFE", "Portable Fire Extinguisher"},
    {"Improved Targeting Computer", "HTC", "High-Res Targeting Computer"},
    // Its own name in every spelling, so that no "High" or "Hi" of it is
    // left behind.
    {"High-Res Targeting Computer", "", "High-Res Targeting Computer"},
    {"High Res Targeting Computer", "", "High-Res Targeting Computer"},
    {"HighRes Targeting Computer", "", "High-Res Targeting Computer"},
    {"Hi-Res Targeting Computer", "", "High-Res Targeting Computer"},
    {"Hi Res Targeting Computer", "", "High-Res Targeting Computer"},
    {"HiRes Targeting Computer", "", "High-Res Targeting Computer"},
    {"Res Targeting Computer", "", "High-Res Targeting Computer"},
    {"Targeting Computer", "TC", "Targeting Computer"},
};

} // namespace

void ClearSearchTables()
{
    SearchTable.clear();
    SortedSearchTable.clear();
}

TSortedTables SortedTables()
{
    TSortedTables Tables;
    SortSearchTable(false);
    Tables.ByKey = SortedSearchTable;
    SortSearchTable(true);
    Tables.ByAbbrev = SortedSearchTable;
    return Tables;
}

QStringList CrewSynonymKeys()
{
    QStringList Keys;
    for (const TSynonym& Synonym : CrewSynonyms)
        Keys << QLatin1String(Synonym.Key);
    return Keys;
}

void BuildCrewSearchTable()
{
    ClearSearchTables();
    for (const THandGunType& Gun : HandGunTypes.Items)
        SearchTable.append(MakeSearchRow(Gun.Name, Gun.Abbreviation, Gun.Name));
    for (const TSynonym& Synonym : CrewSynonyms)
        SearchTable.append(MakeSearchRow(QLatin1String(Synonym.Key), QLatin1String(Synonym.Abbrev),
                                         QLatin1String(Synonym.Name)));
}

void BuildWeaponSearchTable()
{
    ClearSearchTables();
    for (const TWeaponType& Weapon : WeaponTypes.Items)
        SearchTable.append(MakeSearchRow(Weapon.Name, Weapon.Abbreviation, Weapon.Name, false));
    for (const TEquipmentType& Accessory : EquipmentTypes.Items)
        SearchTable.append(MakeSearchRow(Accessory.Name, QString(), Accessory.Name, true));
}
