#pragma once

#include "import/TextSearch.h"

#include <QStringList>

// The keyword tables the crew and weapon recognisers search, built from the
// rules tables, each in its two search orders: sorted once for a whole
// recogniser rather than for every item it reads.
struct TSortedTables {
    TSearchArray ByKey;
    TSearchArray ByAbbrev;
};
TSortedTables CrewSearchTables();
TSortedTables WeaponSearchTables();

// The crew table's other names of hand weapons and its gear names, as the
// text may write them.
QStringList CrewSynonymKeys();
