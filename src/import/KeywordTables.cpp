/*
 * Builds the keyword tables that the crew and weapon recognisers search, from the rules tables of
 * hand guns, weapons and equipment plus a fixed list of crew synonyms. Each builder gathers its
 * rows into one array and hands it to Sorted, which sorts that array twice: false gives ByKey and
 * true gives ByAbbrev.
 */
#include "import/KeywordTables.h"

#include "import/PartText.h"
#include "import/TextSearch.h"
#include "model/Global.h"

namespace {

// The crew table's rows besides the hand weapons: other names of hand weapons
// and the gear names.
struct TSynonym {
    // The text as it may be written in the block.
    const char* Key;
    // The short form of the key, empty where the row has none.
    const char* Abbrev;
    // The name that a match reads as. Several keys share one name, such as the seven spellings of
    // the High-Res Targeting Computer.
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


// Both sorts start from the same rows, so ByKey and ByAbbrev hold one set of rows in two orders.
TSortedTables Sorted(const TSearchArray& Table)
{
    return {SortSearchTable(Table, false), SortSearchTable(Table, true)};
}

} // namespace

QStringList CrewSynonymKeys()
{
    return TextColumn(CrewSynonyms, &TSynonym::Key);
}

TSortedTables CrewSearchTables()
{
    TSearchArray Table;
    // The rules table's own name is both the key and the name read.
    for (const THandGunType& Gun : HandGunTypes.Items)
        Table.append(MakeSearchRow(Gun.Name, Gun.Abbreviation, Gun.Name));
    // The synonym rows follow the hand guns, converted from their Latin-1 text.
    for (const TSynonym& Synonym : CrewSynonyms)
        Table.append(MakeSearchRow(QLatin1String(Synonym.Key), QLatin1String(Synonym.Abbrev),
                                   QLatin1String(Synonym.Name)));
    return Sorted(Table);
}

TSortedTables WeaponSearchTables()
{
    TSearchArray Table;
    for (const TWeaponType& Weapon : WeaponTypes.Items)
        Table.append(MakeSearchRow(Weapon.Name, Weapon.Abbreviation, Weapon.Name, false));
    // Accessories have no abbreviation. Their rows pass true as the last argument, where the
    // weapon rows pass false.
    for (const TEquipmentType& Accessory : EquipmentTypes.Items)
        Table.append(MakeSearchRow(Accessory.Name, QString(), Accessory.Name, true));
    return Sorted(Table);
}
