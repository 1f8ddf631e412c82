#include "import/WeaponRecogniser.h"

#include "import/AddOnNotations.h"
#include "import/KeywordTables.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

bool Holds(const QString& U, const char* Text)
{
    return U.contains(QLatin1String(Text));
}

// What one list item of the weapon text was read as.
struct TWeaponItem {
    QString Location;
    QString Count;
    QString Ammo;
    bool ExtraAmmo = false;
    bool HRSWC = false;
    bool SWC = false;
};

// The weapon table in its two search orders, sorted once for the whole list.
struct TWeaponTables {
    TSearchArray ByKey;
    TSearchArray ByAbbrev;
};

// The first row of the wanted kind whose key the item holds as words of
// their own (the plural first when the count is not one); the key leaves
// the item. A key inside a longer word names nothing.
QString FindByKey(QString& Item, bool Equipment, const QString& Count, const TWeaponTables& Tables)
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

QString FindWeaponByAbbrev(QString& Item, const TWeaponTables& Tables)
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

void ParseWeaponItems(QString& S, QStringList& WeaponLines, QStringList& EquipmentLines)
{
    TWeaponTables Tables;
    SortSearchTable(false);
    Tables.ByKey = SortedSearchTable;
    SortSearchTable(true);
    Tables.ByAbbrev = SortedSearchTable;

    // Side pods written in the plural are the one side pod of the rules.
    static const QRegularExpression Pods(QStringLiteral("\\bEWPs\\b"), QRegularExpression::CaseInsensitiveOption);
    S.replace(Pods, QStringLiteral("EWP"));
    QStringList Leftovers;
    QString LastLocation;
    // What an add-on item holds ("Three-space Turret with 2 MG (AP)") is
    // read next as an item of its own at the add-on's place; the place
    // carries on to the items after it only where the add-on was written as
    // a heading.
    QString Contents;
    QString LocationAfterContents;
    bool ReadingContents = false;
    bool ContentsHeading = false;
    const QString Separators = QStringLiteral(" ,;:-\r\n");
    // The items are read one after the other with a cursor; nothing is cut
    // out of the text on the way, so a long list is read in one pass.
    for (qsizetype From = 0; From < S.size() || !Contents.isEmpty();) {
        if (ReadingContents) {
            LastLocation = LocationAfterContents;
            ReadingContents = false;
        }
        QString Untouched;
        if (!Contents.isEmpty()) {
            Untouched = Contents;
            Contents.clear();
            LocationAfterContents = LastLocation;
            // What follows an add-on written as a heading goes into it too.
            ReadingContents = !ContentsHeading;
        } else {
            while (From < S.size() && Separators.contains(S[From]))
                ++From;
            if (From >= S.size())
                break;
            const qsizetype To = ItemEnd(S, From);
            Untouched = S.mid(From, To - From).trimmed();
            From = To + 1;
            Contents = SplitAddOnContents(Untouched, ContentsHeading);
            if (Contents.isEmpty())
                Contents = SplitJoinedCount(Untouched, ContentsHeading);
        }
        if (Untouched.isEmpty())
            continue;

        QString Item = Untouched;
        TWeaponItem W;
        const QString ComponentArmor = TakeComponentArmor(Item);
        // A bracket of loads as the stat block writes it is read before the
        // places: "(T)" after a weapon is its tracer load, not the top.
        QStringList Loads;
        int Magazines = 0;
        QString SecondLoads;
        const bool HasLoads = ParseLoads(Item, Loads, Magazines, SecondLoads);
        // An accessory's note may hold a place word ("(on the left)"); the
        // note keeps it, and it places nothing.
        const QString BeforePlace = Item;
        const QString PlaceBefore = LastLocation;
        // The words Top and Side of a pod's name are no location.
        if (!HasWord(Item, QStringLiteral("EWP"))) {
            // A list such as back: FT, MD places every weapon after the
            // location word there, up to the next location word.
            W.Location = ParseLocation(Item);
            if (W.Location.isEmpty())
                W.Location = LastLocation;
            else
                LastLocation = W.Location;
        }
        Item += SecondLoads;
        // A turret, pod or platform is sized by its words ("Two-space"),
        // not counted. A turret is an add-on only where a size says which; a
        // bare "turret" places the weapon or accessory it names.
        const bool Turret = HasWord(Item, QStringLiteral("Turret"));
        QString AddOnSize;
        if (Turret || HasWord(Item, QStringLiteral("EWP")) || HasWord(Item, QStringLiteral("Rocket Platform")))
            AddOnSize = TakeSpaceSize(Item);
        const bool SizedTurret = Turret && !AddOnSize.isEmpty();
        // A pod, platform or turret whose size the text does not give names
        // none the second stage can build: the whole item, with the weapons
        // it holds ("Turret with RL", "Turret (2 MG)"), is left to the user.
        // An unsized turret followed by a word that says what it holds, a
        // bracket or a count ("Turret holding 2 MG", "Turret (2 MG)",
        // "Turret w/ 2 RL") holds what it is named with.
        static const QRegularExpression TurretHolding(
            QStringLiteral("\\bTurret\\s*(?:\\(|\\d|(?:with|holding|mounting|carrying|containing|one|two|three|four)\\b)"),
            QRegularExpression::CaseInsensitiveOption);
        if (AddOnSize.isEmpty()
            && (HasWord(Item, QStringLiteral("EWP")) || HasWord(Item, QStringLiteral("Rocket Platform"))
                || (Turret && TurretHolding.match(Item).hasMatch()))) {
            Leftovers << Untouched;
            continue;
        }
        if (Turret) {
            if (!FindWordAndRemove(Item, QStringLiteral("in Turret")))
                FindWordAndRemove(Item, QStringLiteral("Turret"));
            if (!SizedTurret)
                W.Location = QStringLiteral("turret: ");
        }
        if (AddOnSize.isEmpty())
            W.Count = ParseCount(Item);
        if (HasLoads) {
            W.Ammo = LoadsText(Loads, W.Count.isEmpty() ? 1 : W.Count.toInt());
            W.ExtraAmmo = Magazines > 0;
        } else {
            W.Ammo = ParseAmmo(Item);
            W.ExtraAmmo = ParseExtraMagazine(Item);
        }
        W.HRSWC = ParseHRSWC(Item);
        W.SWC = ParseSWC(Item);

        if (Holds(AnsiUpper(Item), "BUMPER TRIGGER")) {
            if (W.Count == QLatin1String("2")) {
                EquipmentLines << QStringLiteral("Bumper Trigger Front") << QStringLiteral("Bumper Trigger Back");
            } else {
                EquipmentLines << (W.Location == QLatin1String("back: ") ? QStringLiteral("Bumper Trigger Back")
                                                                          : QStringLiteral("Bumper Trigger Front"));
            }
            // What the item holds besides the triggers is left to the user.
            if (!FindAndRemove(Item, QStringLiteral("BUMPER TRIGGERS")))
                FindAndRemove(Item, QStringLiteral("BUMPER TRIGGER"));
            if (const QString Rest = TrimSeparators(Item); !Rest.isEmpty())
                Leftovers << Rest;
            continue;
        }

        QString Weapon;
        QString Accessory;
        QString Bracket;
        if (SizedTurret)
            Accessory = AddOnSize + PopUp(Item) + QStringLiteral("Turret");
        else
            Weapon = FindByKey(Item, false, W.Count, Tables);
        // A pod or platform without a size names none the second stage can
        // build; the item stays in the leftovers.
        if (Weapon.isEmpty() && Accessory.isEmpty()) {
            if (!AddOnSize.isEmpty() && FindWordAndRemove(Item, QStringLiteral("EWP"))) {
                Accessory = PodName(Item, AddOnSize);
            } else if (!AddOnSize.isEmpty() && FindWordAndRemove(Item, QStringLiteral("Rocket Platform"))) {
                Accessory = AddOnSize + QStringLiteral(" Rocket Platform ");
            } else {
                Accessory = FindByKey(Item, true, W.Count, Tables);
                // A bracket that held only a location word, as in
                // Bumper Spikes (front), is the accessory's note all the same.
                if (!Accessory.isEmpty()) {
                    Bracket = TextInBrackets(Item);
                    if (const QString Note = TextInBrackets(BeforePlace); !Note.isEmpty() && Note != Bracket) {
                        // The place was read from inside the note: what is
                        // left of the note goes with it.
                        LastLocation = PlaceBefore;
                        if (const qsizetype Open = Item.indexOf(QLatin1Char('(')); Open >= 0) {
                            const qsizetype Close = Item.indexOf(QLatin1Char(')'), Open);
                            Item.remove(Open, Close < 0 ? Item.size() - Open : Close - Open + 1);
                        }
                        Bracket = Note;
                    } else if (!Bracket.isEmpty()) {
                        Item.remove(QLatin1Char('(') + Bracket + QLatin1Char(')'));
                    } else {
                        Bracket = TextInBrackets(Untouched);
                    }
                    Item.remove(QStringLiteral("()"));
                }
            }
        }
        if (Weapon.isEmpty() && Accessory.isEmpty())
            Weapon = FindWeaponByAbbrev(Item, Tables);

        // Laser options of an accessory item have no weapon to go with.
        bool OptionsApplied = false;
        if (!Item.isEmpty() && Accessory.isEmpty()) {
            static const QStringList IRTexts = {QStringLiteral("Infrared"), QStringLiteral("Infra-red"),
                                                QStringLiteral("IR")};
            static const QStringList PulseTexts = {QStringLiteral("Pulse"), QStringLiteral("P")};
            const bool IR = FirstRemoved(Item, IRTexts, true) >= 0;
            const bool Pulse = FirstRemoved(Item, PulseTexts, true) >= 0;
            // "(IR)" leaves its emptied bracket behind.
            DropStrayBracket(Item);
            const QString Options = QString(IR ? QStringLiteral(" (IR)") : QString())
                                    + (Pulse ? QStringLiteral(" (Pulse)") : QString());
            if (!Weapon.isEmpty())
                Weapon += Options;
            else if (!WeaponLines.isEmpty())
                WeaponLines.last() += Options;
            OptionsApplied = !Options.isEmpty() && !WeaponLines.isEmpty();
        }

        if (!Weapon.isEmpty()) {
            QString Line = (W.Location.isEmpty() ? QStringLiteral("front: ") : W.Location) + QLatin1Char(' ')
                           + CountPrefix(W.Count, false) + Weapon;
            if (!W.Ammo.isEmpty())
                Line += QStringLiteral(" (Ammo: ") + W.Ammo + QLatin1Char(')');
            if (W.ExtraAmmo)
                // "(+Ammo)": every weapon of the line carries one; else the
                // first that many.
                Line += Magazines == 0 || Magazines >= W.Count.toInt() ? QStringLiteral(" (+Ammo)")
                                                                        : QStringLiteral(" (+%1 Ammo)").arg(Magazines);
            if (W.HRSWC)
                Line += QStringLiteral(" (+HRSWC)");
            if (W.SWC)
                Line += QStringLiteral(" (+SWC)");
            if (!ComponentArmor.isEmpty())
                Line += QLatin1Char(' ') + ComponentArmor;
            WeaponLines << Line;
            if (const QString Rest = TrimSeparators(Item); !Rest.isEmpty())
                Leftovers << Rest;
        } else if (!Accessory.isEmpty()) {
            EquipmentLines << CountPrefix(W.Count, true) + Accessory
                                  + (Bracket.isEmpty() ? QString() : QStringLiteral(" (") + Bracket + QLatin1Char(')'));
            if (const QString Rest = TrimSeparators(Item); !Rest.isEmpty())
                Leftovers << Rest;
        } else {
            // Options written apart from their weapon belong to the weapon
            // before them.
            bool Consumed = false;
            if (!WeaponLines.isEmpty()) {
                QString& Last = WeaponLines.last();
                if (W.SWC)
                    Last += QStringLiteral(" (+SWC)");
                else if (W.HRSWC)
                    Last += QStringLiteral(" (+HRSWC)");
                if (!W.Ammo.isEmpty())
                    Last += QStringLiteral(" (Ammo: ") + W.Ammo + QLatin1Char(')');
                if (W.ExtraAmmo)
                    Last += QStringLiteral(" (+Ammo)");
                // Laser options that went to the weapon before are used up
                // as well.
                Consumed = W.SWC || W.HRSWC || !W.Ammo.isEmpty() || W.ExtraAmmo || OptionsApplied;
            }
            if (!Consumed)
                Leftovers << Untouched;
            else if (const QString Rest = TrimSeparators(Item); !Rest.isEmpty())
                Leftovers << Rest;
        }
    }
    S = TrimSeparators(Leftovers.join(LineBreak));
}

} // namespace

QString ParseWeapons(QString& S)
{
    BuildWeaponSearchTable();
    QStringList WeaponLines;
    QStringList EquipmentLines;
    ParseWeaponItems(S, WeaponLines, EquipmentLines);
    ClearSearchTables();
    if (WeaponLines.isEmpty() && EquipmentLines.isEmpty())
        return QString();
    QString Block;
    if (WeaponLines.isEmpty()) {
        Block = QStringLiteral("# No weapons found!") + LineBreak;
    } else {
        Block = QStringLiteral("* Weapons: ") + LineBreak;
        for (const QString& Line : WeaponLines)
            Block += Line + LineBreak;
    }
    if (!EquipmentLines.isEmpty()) {
        Block += QStringLiteral("* Equipment: ") + LineBreak;
        for (const QString& Line : EquipmentLines)
            Block += Line + LineBreak;
    }
    return Block;
}
