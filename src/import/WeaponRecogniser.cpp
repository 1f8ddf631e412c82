#include "import/WeaponRecogniser.h"

#include "import/AddOnNotations.h"
#include "import/Items.h"
#include "import/KeywordTables.h"
#include "import/PartText.h"
#include "import/ResultKeys.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"
#include "model/Global.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The first row of the wanted kind whose key the item holds as words of
// their own (the plural first when the count is not one); the key leaves
// the item. A key inside a longer word names nothing.
QString FindByKey(QString& Item, bool Equipment, const QString& Count, const TSortedTables& Tables)
{
    for (const TSearchFor& Row : Tables.ByKey) {
        // Where the key is absent, so is its plural.
        if (Row.IsEquipment != Equipment || PosText(Row.Key, Item) == 0)
            continue;
        for (const QString& Key : {Row.Key + QLatin1Char('S'), Row.Key}) {
            if (Key.size() > Row.Key.size() && Count == QLatin1String("1"))
                continue;
            if (const int P = PosOfWord(Key, Item)) {
                const int Length = int(Key.size()) + (P + Key.size() <= Item.size() && Item[P - 1 + Key.size()] == QLatin1Char(',') ? 1 : 0);
                Item = TrimSeparators(Item.remove(P - 1, Length));
                return Row.Name;
            }
        }
    }
    return QString();
}

QString FindWeaponByAbbrev(QString& Item, const TSortedTables& Tables)
{
    for (const TSearchFor& Row : Tables.ByAbbrev)
        if (!Row.IsEquipment && !Row.Abbrev.isEmpty() && FindWordAndRemove(Item, Row.Abbrev))
            return Row.Name;
    return QString();
}

QString CountPrefix(const QString& Count, bool ZeroToo)
{
    if (Count.isEmpty() || Count == QLatin1String("1") || (ZeroToo && Count == QLatin1String("0")))
        return QString();
    return Count + QStringLiteral("x ");
}

// The end (0-based, exclusive) of the list item that starts at From: the
// next comma, semicolon or line break outside brackets, so that a bracket
// of loads or options stays with its weapon. An unclosed bracket does not
// swallow the rest of the text: the item then ends at the next separator.
qsizetype ItemEnd(const QString& S, qsizetype From)
{
    const auto IsEnd = [](QChar C) {
        return C == QLatin1Char(',') || C == QLatin1Char(';') || C == QLatin1Char('\n') || C == QLatin1Char('\r');
    };
    int Depth = 0;
    qsizetype I = From;
    for (; I < S.size(); ++I) {
        if (S[I] == QLatin1Char('('))
            ++Depth;
        else if (S[I] == QLatin1Char(')') && Depth > 0)
            --Depth;
        else if (Depth == 0 && IsEnd(S[I]))
            return I;
        if (Depth > 0 && I + 1 == S.size())
            break;
    }
    if (Depth == 0)
        return I;
    for (I = From; I < S.size(); ++I)
        if (IsEnd(S[I]))
            return I;
    return I;
}

// The loads of a group as the result text writes them: one abbreviation for
// the whole group, else one per weapon from the first on, ended by "-" when
// the rest of the group carries none.
QString LoadsText(const QStringList& Loads, int Count)
{
    if (Loads.count(QStringLiteral("-")) == Loads.size())
        return QString();
    if (Loads.size() >= Count && Loads.count(Loads.first()) == Loads.size())
        return Loads.first();
    QStringList PerWeapon = Loads;
    if (PerWeapon.size() < Count)
        PerWeapon << QStringLiteral("-");
    return PerWeapon.join(QStringLiteral(", "));
}

// The items of a weapon list one after the other, read with a cursor:
// nothing is cut out of the text on the way, so a long list is read in one
// pass. What an add-on item holds ("Three-space Turret with 2 MG (AP)",
// "FT and 2 SD") comes next as an item of its own.
class TListItems
{
    const QString& FText;
    qsizetype FFrom = 0;
    QString FContents;
    bool FHeading = false;

public:
    explicit TListItems(const QString& Text) : FText(Text) {}

    // The next item, false at the end of the list. Contents tells whether
    // it is what the item before holds, Heading whether that item was
    // written as a heading whose place goes on to the items after it.
    bool Next(QString& Item, bool& Contents, bool& Heading)
    {
        Contents = !FContents.isEmpty();
        if (Contents) {
            Item = FContents;
            FContents.clear();
            Heading = FHeading;
            return true;
        }
        static const QString Separators = QStringLiteral(" ,;:-\r\n");
        while (FFrom < FText.size() && Separators.contains(FText[FFrom]))
            ++FFrom;
        if (FFrom >= FText.size())
            return false;
        const qsizetype To = ItemEnd(FText, FFrom);
        Item = FText.mid(FFrom, To - FFrom).trimmed();
        FFrom = To + 1;
        FContents = SplitAddOnContents(Item, FHeading);
        if (FContents.isEmpty())
            FContents = SplitJoinedCount(Item, FHeading);
        return true;
    }
};

// One list item as it is read: what is left of it, and what was read so far.
struct TItemReading {
    explicit TItemReading(const QString& Text) : Untouched(Text), Item(Text) {}

    const QString Untouched;
    QString Item;
    QString Location;
    QString Count;
    QString Ammo;
    bool ExtraAmmo = false;
    bool HRSWC = false;
    bool SWC = false;
    QString ComponentArmor;
    QStringList Loads;
    int Magazines = 0;
    bool HasLoads = false;
    // The loads written beyond the group's weapons, which no weapon takes.
    QStringList LoadsLeft;
    // The asides in brackets the item holds, which name nothing of it.
    QStringList Notes;
    // The item and the place before the place was read: an accessory's
    // note may hold a place word ("(on the left)") that places nothing.
    QString BeforePlace;
    QString PlaceBefore;
    // The item names a place word that names no one place ("side").
    bool NoPlace = false;
    bool Turret = false;
    QString AddOnSize;
    QString Weapon;
    // The weapon's name in the rules, without the options written after it.
    QString WeaponName;
    QString Accessory;
    QString Bracket;
    // Laser options handed to the weapon before the item.
    bool OptionsHandedOn = false;
};

// The add-ons a list names by a word of their own; each is sized by its
// words ("Two-space"), not counted.
const char* const AddOnWords[] = {"Turret", "EWP", "Rocket Platform"};

// The laser options, each with its notations (whole words) and its mark on
// the weapon's line; a letter of its own is the option only beside its
// weapon ("P L"), never alone ("P.S.").
struct TLaserOption {
    QStringList Notations;
    QStringList Letters;
    QLatin1String Mark;
};
const TLaserOption LaserOptions[] = {
    {{QStringLiteral("Infrared"), QStringLiteral("Infra-red"), QStringLiteral("IR")}, {}, QLatin1String(" (IR)")},
    {{QStringLiteral("Pulse")}, {QStringLiteral("P")}, QLatin1String(" (Pulse)")},
};

// Reads a weapon list into weapon and accessory lines; what an item holds
// besides them goes to the leftovers.
class TWeaponListReader
{
    const TSortedTables FTables = WeaponSearchTables();
    QStringList FLeftovers;
    // A list such as back: FT, MD places every weapon after the heading
    // there, up to the next heading; a place after a weapon ("SD back") is
    // that weapon's alone.
    QString FLastLocation;

    void ReadPlace(TItemReading& R);
    bool ReadAddOnSize(TItemReading& R);
    bool NamesWeaponAfterTurret(const QString& Item) const;
    void ReadCountAndOptions(TItemReading& R);
    bool ReadBumperTriggers(TItemReading& R);
    void ReadName(TItemReading& R);
    void ReadAccessoryNote(TItemReading& R);
    void ReadLaserOptions(TItemReading& R);
    void Write(TItemReading& R);
    void LeaveRest(const QString& Item);
    void LeaveRest(const QStringList& Notes);

public:
    QStringList WeaponLines;
    QStringList EquipmentLines;

    // Reads the list in S; S keeps the leftovers.
    void Read(QString& S);
};

void TWeaponListReader::Read(QString& S)
{
    // Side pods written in the plural are the one side pod of the rules.
    static const QRegularExpression Pods(QStringLiteral("\\bEWPs\\b"), QRegularExpression::CaseInsensitiveOption);
    S.replace(Pods, QStringLiteral("EWP"));
    TListItems Items(S);
    // What an add-on holds is read at the add-on's place; the place carries
    // on to the items after it only where the add-on was written as a
    // heading.
    QString PlaceAfterContents;
    bool RestorePlace = false;
    QString Text;
    bool Contents = false;
    bool Heading = false;
    while (Items.Next(Text, Contents, Heading)) {
        if (RestorePlace) {
            FLastLocation = PlaceAfterContents;
            RestorePlace = false;
        }
        if (Contents) {
            PlaceAfterContents = FLastLocation;
            RestorePlace = !Heading;
        }
        if (Text.isEmpty())
            continue;
        TItemReading R(Text);
        ReadPlace(R);
        if (!ReadAddOnSize(R)) {
            FLeftovers << R.Untouched;
            continue;
        }
        ReadCountAndOptions(R);
        if (ReadBumperTriggers(R))
            continue;
        ReadName(R);
        ReadLaserOptions(R);
        Write(R);
    }
    S = TrimSeparators(FLeftovers.join(LineBreak));
}

void TWeaponListReader::ReadPlace(TItemReading& R)
{
    R.ComponentArmor = TakeComponentArmor(R.Item);
    // A bracket of loads as the stat block writes it is read before the
    // places: "(T)" after a weapon is its tracer load, not the top.
    QString SecondLoads;
    R.HasLoads = ParseLoads(R.Item, R.Loads, R.Magazines, SecondLoads);
    // An aside names no part of the item: "(we wanted a flamethrower, but
    // ...)" neither builds one nor places the item.
    R.Notes = TakeNotes(R.Item);
    R.BeforePlace = R.Item;
    R.PlaceBefore = FLastLocation;
    // The words Top and Side of a pod's name are no location.
    if (!HasWord(R.Item, QStringLiteral("EWP"))) {
        bool Heading = false;
        R.Location = ParseLocation(R.Item, Heading);
        R.NoPlace = R.Location == NoPlace;
        if (R.NoPlace)
            R.Location.clear();
        if (R.Location.isEmpty())
            R.Location = FLastLocation;
        else if (Heading)
            FLastLocation = R.Location;
    }
    R.Item += SecondLoads;
}

// A turret is an add-on only where a size says which; a bare "turret"
// after what it names ("MG in turret", "Spoiler (turret)") places it. A pod,
// platform or turret whose size the text does not give names none the second
// stage can build: false, and the whole item, with the weapons it holds, is
// left to the user. An unsized turret holds what it is named with where a
// word that says what it holds, a bracket or a count follows it ("Turret
// holding 2 MG", "Turret (2 MG)", "Turret w/ 2 RL"), or where a weapon
// follows it, whatever words stand between ("Turret housing MG", "Turret
// armed with RL", "Turret w/ MG").
bool TWeaponListReader::ReadAddOnSize(TItemReading& R)
{
    R.Turret = HasWord(R.Item, QLatin1String(AddOnWords[0]));
    bool AddOn = false;
    for (const char* Word : AddOnWords)
        AddOn = AddOn || HasWord(R.Item, QLatin1String(Word));
    if (AddOn)
        R.AddOnSize = TakeSpaceSize(R.Item);
    if (!R.AddOnSize.isEmpty())
        return true;
    return !(HasWord(R.Item, QStringLiteral("EWP")) || HasWord(R.Item, QStringLiteral("Rocket Platform"))
             || (R.Turret && (UnsizedTurretHolds(R.Item) || NamesWeaponAfterTurret(R.Item))));
}

bool TWeaponListReader::NamesWeaponAfterTurret(const QString& Item) const
{
    const int P = PosOfWord(QLatin1String(AddOnWords[0]), Item);
    if (P == 0)
        return false;
    QString After = Item.mid(P - 1 + qstrlen(AddOnWords[0]));
    return !FindByKey(After, false, QString(), FTables).isEmpty() || !FindWeaponByAbbrev(After, FTables).isEmpty();
}

void TWeaponListReader::ReadCountAndOptions(TItemReading& R)
{
    if (R.Turret) {
        if (!FindWordAndRemove(R.Item, QStringLiteral("in Turret")))
            FindWordAndRemove(R.Item, QStringLiteral("Turret"));
        if (R.AddOnSize.isEmpty())
            R.Location = QStringLiteral("turret: ");
    }
    if (R.AddOnSize.isEmpty())
        R.Count = ParseCount(R.Item);
    if (R.HasLoads) {
        // A load for more weapons than the group holds has none left for
        // it: it is shown to the user, not dropped.
        const int Weapons = R.Count.isEmpty() ? 1 : R.Count.toInt();
        for (const QString& Load : R.Loads.mid(Weapons))
            if (Load != QLatin1String("-"))
                R.LoadsLeft << Load;
        R.Loads = R.Loads.mid(0, Weapons);
        R.Ammo = LoadsText(R.Loads, Weapons);
        R.ExtraAmmo = R.Magazines > 0;
    } else {
        R.Ammo = ParseAmmo(R.Item);
        R.ExtraAmmo = ParseExtraMagazine(R.Item);
    }
    R.HRSWC = ParseHRSWC(R.Item);
    R.SWC = ParseSWC(R.Item);
}

bool TWeaponListReader::ReadBumperTriggers(TItemReading& R)
{
    if (PosText(QStringLiteral("BUMPER TRIGGER"), R.Item) == 0)
        return false;
    // What the item holds besides the triggers is left to the user; a
    // sentence that names them is left whole.
    if (!FindAndRemove(R.Item, QStringLiteral("BUMPER TRIGGERS")))
        FindAndRemove(R.Item, QStringLiteral("BUMPER TRIGGER"));
    if (IsProse(R.Item)) {
        FLastLocation = R.PlaceBefore;
        FLeftovers << R.Untouched;
        return true;
    }
    if (R.Count == QLatin1String("2"))
        EquipmentLines << QStringLiteral("Bumper Trigger Front") << QStringLiteral("Bumper Trigger Back");
    else
        EquipmentLines << (R.Location == QLatin1String("back: ") ? QStringLiteral("Bumper Trigger Back")
                                                                  : QStringLiteral("Bumper Trigger Front"));
    LeaveRest(R.Item);
    LeaveRest(R.Notes);
    return true;
}

void TWeaponListReader::ReadName(TItemReading& R)
{
    if (R.Turret && !R.AddOnSize.isEmpty()) {
        R.Accessory = R.AddOnSize + PopUp(R.Item) + QStringLiteral("Turret");
        return;
    }
    R.Weapon = FindByKey(R.Item, false, R.Count, FTables);
    R.WeaponName = R.Weapon;
    if (!R.Weapon.isEmpty())
        return;
    if (!R.AddOnSize.isEmpty() && FindWordAndRemove(R.Item, QStringLiteral("EWP"))) {
        R.Accessory = PodName(R.Item, R.AddOnSize);
    } else if (!R.AddOnSize.isEmpty() && FindWordAndRemove(R.Item, QStringLiteral("Rocket Platform"))) {
        R.Accessory = R.AddOnSize + QStringLiteral(" Rocket Platform ");
    } else {
        R.Accessory = FindByKey(R.Item, true, R.Count, FTables);
        if (!R.Accessory.isEmpty())
            ReadAccessoryNote(R);
    }
    if (R.Accessory.isEmpty())
        R.Weapon = R.WeaponName = FindWeaponByAbbrev(R.Item, FTables);
}

// A bracket that held only a location word, as in Bumper Spikes (front), is
// the accessory's note all the same.
void TWeaponListReader::ReadAccessoryNote(TItemReading& R)
{
    R.Bracket = TextInBrackets(R.Item);
    if (const QString Note = TextInBrackets(R.BeforePlace); !Note.isEmpty() && Note != R.Bracket) {
        // The place was read from inside the note: what is left of the note
        // goes with it.
        FLastLocation = R.PlaceBefore;
        if (const qsizetype Open = R.Item.indexOf(QLatin1Char('(')); Open >= 0) {
            const qsizetype Close = R.Item.indexOf(QLatin1Char(')'), Open);
            R.Item.remove(Open, Close < 0 ? R.Item.size() - Open : Close - Open + 1);
        }
        R.Bracket = Note;
    } else if (!R.Bracket.isEmpty()) {
        R.Item.remove(QLatin1Char('(') + R.Bracket + QLatin1Char(')'));
    } else {
        R.Bracket = TextInBrackets(R.Untouched);
    }
    R.Item.remove(QStringLiteral("()"));
}

// Laser options of an accessory item have no weapon to go with; those of an
// item that names no weapon go to the weapon before it.
void TWeaponListReader::ReadLaserOptions(TItemReading& R)
{
    if (R.Item.isEmpty() || !R.Accessory.isEmpty())
        return;
    const bool Beside = !R.Weapon.isEmpty();
    QString Marks;
    for (const TLaserOption& Option : LaserOptions)
        if (FirstRemoved(R.Item, Option.Notations, true) >= 0 || (Beside && FirstRemoved(R.Item, Option.Letters, true) >= 0))
            Marks += Option.Mark;
    // "(IR)" leaves its emptied bracket behind.
    DropStrayBracket(R.Item);
    if (Beside) {
        R.Weapon += Marks;
        return;
    }
    // Options alone belong to the weapon before them; in a sentence ("the
    // laser should have been pulse") they change nothing.
    R.OptionsHandedOn = !Marks.isEmpty() && !WeaponLines.isEmpty() && WordsOutsideBrackets(R.Item) == 0;
    if (R.OptionsHandedOn)
        WeaponLines.last() += Marks;
}

// Whether the rules let the weapon of that name stand at the front, where a
// weapon goes that the text gives no place.
bool MountsAtFront(const QString& Name)
{
    for (const TWeaponType& Weapon : WeaponTypes.Items)
        if (Weapon.Name == Name)
            return Weapon.MountPoints.contains(QLatin1String(";FRONT;"), Qt::CaseInsensitive);
    return true;
}

void TWeaponListReader::Write(TItemReading& R)
{
    // A weapon the rules keep from the front ("MD") with no place written,
    // or with a place word that names no one place ("MG side"), is left to
    // the user, who knows where it goes.
    const bool PlaceUnknown = R.NoPlace || (R.Location.isEmpty() && !MountsAtFront(R.WeaponName));
    // An item that names a part with words no notation read is a sentence
    // or a note ("Lasers are for wimps"), not a part.
    const bool NamesPart = !R.Weapon.isEmpty() || !R.Accessory.isEmpty();
    if ((NamesPart && IsProse(R.Item)) || (!R.WeaponName.isEmpty() && PlaceUnknown)) {
        FLastLocation = R.PlaceBefore;
        FLeftovers << R.Untouched;
        return;
    }
    if (!R.Weapon.isEmpty()) {
        QString Line = (R.Location.isEmpty() ? QStringLiteral("front: ") : R.Location) + QLatin1Char(' ')
                       + CountPrefix(R.Count, false) + R.Weapon;
        if (!R.Ammo.isEmpty())
            Line += QStringLiteral(" (Ammo: ") + R.Ammo + QLatin1Char(')');
        if (R.ExtraAmmo)
            // "(+Ammo)": every weapon of the line carries one; else the
            // first that many.
            Line += R.Magazines == 0 || R.Magazines >= R.Count.toInt() ? QStringLiteral(" (+Ammo)")
                                                                       : QStringLiteral(" (+%1 Ammo)").arg(R.Magazines);
        if (R.HRSWC)
            Line += QStringLiteral(" (+HRSWC)");
        if (R.SWC)
            Line += QStringLiteral(" (+SWC)");
        if (!R.ComponentArmor.isEmpty())
            Line += QLatin1Char(' ') + R.ComponentArmor;
        WeaponLines << Line;
        LeaveRest(R.Item);
        LeaveRest(R.Notes);
        if (!R.LoadsLeft.isEmpty())
            FLeftovers << QStringLiteral("(") + R.LoadsLeft.join(QStringLiteral(", ")) + QLatin1Char(')');
        return;
    }
    if (!R.Accessory.isEmpty()) {
        EquipmentLines << CountPrefix(R.Count, true) + R.Accessory
                              + (R.Bracket.isEmpty() ? QString() : QStringLiteral(" (") + R.Bracket + QLatin1Char(')'));
        LeaveRest(R.Item);
        // The aside that became the accessory's note is no leftover.
        R.Notes.removeOne(QStringLiteral("(") + R.Bracket + QLatin1Char(')'));
        LeaveRest(R.Notes);
        return;
    }
    // Options written apart from their weapon belong to the weapon before
    // them; laser options handed on to it are used up as well. In a sentence
    // ("the MRs are HEAT") they change nothing.
    if (WeaponLines.isEmpty() || WordsOutsideBrackets(R.Item) > 0 || !R.Notes.isEmpty()
        || !(R.SWC || R.HRSWC || !R.Ammo.isEmpty() || R.ExtraAmmo || R.OptionsHandedOn)) {
        FLeftovers << R.Untouched;
        return;
    }
    QString& Last = WeaponLines.last();
    if (R.SWC)
        Last += QStringLiteral(" (+SWC)");
    else if (R.HRSWC)
        Last += QStringLiteral(" (+HRSWC)");
    if (!R.Ammo.isEmpty())
        Last += QStringLiteral(" (Ammo: ") + R.Ammo + QLatin1Char(')');
    if (R.ExtraAmmo)
        Last += QStringLiteral(" (+Ammo)");
    LeaveRest(R.Item);
}

// What is left of an item once read goes to the user.
void TWeaponListReader::LeaveRest(const QString& Item)
{
    if (const QString Rest = TrimSeparators(Item); !Rest.isEmpty())
        FLeftovers << Rest;
}

void TWeaponListReader::LeaveRest(const QStringList& Notes)
{
    for (const QString& Note : Notes)
        LeaveRest(Note);
}

} // namespace

QString ParseWeapons(QString& S)
{
    TWeaponListReader Reader;
    Reader.Read(S);
    const QStringList& WeaponLines = Reader.WeaponLines;
    const QStringList& EquipmentLines = Reader.EquipmentLines;
    if (WeaponLines.isEmpty() && EquipmentLines.isEmpty())
        return QString();
    QString Block;
    if (WeaponLines.isEmpty()) {
        Block = QStringLiteral("# No weapons found!") + LineBreak;
    } else {
        Block = ResultKeyText(TResultKey::Weapons) + LineBreak;
        for (const QString& Line : WeaponLines)
            Block += Line + LineBreak;
    }
    if (!EquipmentLines.isEmpty()) {
        Block += ResultKeyText(TResultKey::Equipment) + LineBreak;
        for (const QString& Line : EquipmentLines)
            Block += Line + LineBreak;
    }
    return Block;
}
