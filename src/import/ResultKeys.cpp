/*
 * A single table pairs each result key with its name and with whether it is a flag. TextOf builds
 * a line's opening from a row: "* Name: " for a valued key, or "* Rollcage " for a flag.
 * ResultKeyText looks this up by key and ResultKeyOf looks it up by text. Both scan the table in
 * order and use the same TextOf, so text written from a key is read back as that same key.
 */
#include "import/ResultKeys.h"

namespace {

struct TResultKeyRow {
    TResultKey Key;
    const char* Name;
    // A flag's line holds no colon: "* Rollcage ".
    bool Flag;
};
const TResultKeyRow ResultKeyRows[] = {
    {TResultKey::Name, "Name", false},
    {TResultKey::Author, "Author", false},
    {TResultKey::Description, "Description", false},
    {TResultKey::Type, "Type", false},
    {TResultKey::Chassis, "Chassis", false},
    {TResultKey::SixWheeled, "Six-wheeled", true},
    {TResultKey::Streamlined, "Streamlined", true},
    {TResultKey::Rollcage, "Rollcage", true},
    {TResultKey::CAFrame, "CA-Frame", true},
    {TResultKey::Suspension, "Suspension", false},
    {TResultKey::Tires, "Tires", false},
    {TResultKey::Crew, "Crew", false},
    {TResultKey::Wheelguards, "Wheelguards", false},
    {TResultKey::Hubcaps, "Hubcaps", false},
    {TResultKey::Armor, "Armor", false},
    {TResultKey::Engine, "Engine", false},
    {TResultKey::Weapons, "Weapons", false},
    {TResultKey::Equipment, "Equipment", false},
    {TResultKey::Acceleration, "Acceleration", false},
    {TResultKey::Speed, "Speed", false},
    {TResultKey::HC, "HC", false},
    {TResultKey::Weight, "Weight", false},
    {TResultKey::Cost, "Cost", false},
    {TResultKey::Cargo, "Cargo", false},
};

QString TextOf(const TResultKeyRow& Row)
{
    return QStringLiteral("* ") + QLatin1String(Row.Name) + (Row.Flag ? QStringLiteral(" ") : QStringLiteral(": "));
}

} // namespace

QString ResultKeyText(TResultKey Key)
{
    for (const TResultKeyRow& Row : ResultKeyRows)
        if (Row.Key == Key)
            return TextOf(Row);
    return {};
}

bool ResultKeyOf(const QString& Text, TResultKey& Key)
{
    for (const TResultKeyRow& Row : ResultKeyRows)
        if (Text == TextOf(Row)) {
            Key = Row.Key;
            return true;
        }
    return false;
}
