#include "import/WeaponItemNotations.h"

#include "import/PartText.h"
#include "import/TextSearch.h"
#include "model/Global.h"

#include <QRegularExpression>

namespace {

// Digits at Index that are armor points (4 pt, 3-point), as a pod or a
// component armor writes them, rather than a count.
bool ArePoints(const QString& Item, qsizetype Index)
{
    while (Index < Item.size() && Item[Index] >= QLatin1Char('0') && Item[Index] <= QLatin1Char('9'))
        ++Index;
    const QString Rest = AnsiUpper(Item.mid(Index));
    for (const char* Unit : {"PT", " PT", "-PT", "POINT", " POINT", "-POINT"})
        if (Rest.startsWith(QLatin1String(Unit)))
            return true;
    return false;
}

// Digits at Index glued to the letter before them (the 2 of N2O) are part of
// a name, not a count.
bool InsideWord(const QString& Item, qsizetype Index)
{
    return Index > 0 && Item[Index - 1].isLetter();
}

} // namespace

// The first text of the list found (and removed); its index or -1.
int FirstRemoved(QString& Item, const QStringList& Texts, bool WholeWord)
{
    int Index = 0;
    for (const QString& Key : Texts) {
        if (WholeWord ? FindWordAndRemove(Item, Key) : FindAndRemove(Item, Key))
            return Index;
        ++Index;
    }
    return -1;
}

namespace {

struct TPlace {
    const char* Word;
    const char* Text;
};
// The places a weapon item names, in the order they are looked for: the
// headings of the program's own stat block first, so that "in" and "on
// rocket" go with them; the words and headings players write besides the
// program's own ("rear", "aft", "fwd", "top-mounted", "underbody").
const TPlace Places[] = {
    {"IN TURRET:", "turret: "}, {"ON ROCKET PLATFORM:", "rocket platform: "},
    {"ON ROCKET EWP:", "ewp: "}, {"ON EWP:", "ewp: "},
    // The phrases that place an item in a player's words, before the words
    // they hold ("on the left side" before "left", "left side" before
    // "side"), and the facing words.
    {"IN THE BACK", "back: "}, {"AT THE BACK", "back: "}, {"ON THE BACK", "back: "}, {"IN BACK", "back: "},
    {"IN THE REAR", "back: "}, {"AT THE REAR", "back: "}, {"ON THE REAR", "back: "},
    {"IN THE FRONT", "front: "}, {"AT THE FRONT", "front: "}, {"ON THE FRONT", "front: "},
    {"IN FRONT", "front: "}, {"UP FRONT", "front: "},
    {"ON THE LEFT SIDE", "left: "}, {"ON LEFT SIDE", "left: "}, {"ON THE LEFT", "left: "}, {"LEFT SIDE", "left: "},
    {"ON THE RIGHT SIDE", "right: "}, {"ON RIGHT SIDE", "right: "}, {"ON THE RIGHT", "right: "},
    {"RIGHT SIDE", "right: "},
    {"ON THE ROOF", "top: "}, {"ON ROOF", "top: "}, {"ROOF-MOUNTED", "top: "}, {"ROOF", "top: "},
    {"UNDER THE BODY", "under: "}, {"UNDERNEATH", "under: "},
    {"REAR-FACING", "back: "}, {"REAR FACING", "back: "}, {"BACKWARD-FACING", "back: "}, {"BACK-FACING", "back: "},
    {"FRONT-FACING", "front: "}, {"FRONT FACING", "front: "}, {"FORWARD-FACING", "front: "},
    {"LEFT-FACING", "left: "}, {"RIGHT-FACING", "right: "}, {"SIDE-FACING", ""},
    {"FACING REAR", "back: "}, {"FACING BACK", "back: "}, {"FACING BACKWARD", "back: "},
    {"FACING FRONT", "front: "}, {"FACING FORWARD", "front: "}, {"FACING LEFT", "left: "},
    {"FACING RIGHT", "right: "},
    {"FRONT", "front: "},  {"LEFT", "left: "},     {"RIGHT", "right: "},
    {"BACK", "back: "},    {"TOP", "top: "},       {"UNDER", "under: "},
    {"REAR", "back: "},    {"AFT", "back: "},      {"FWD", "front: "},  {"FORWARD", "front: "},
    {"FRONT-MOUNTED", "front: "}, {"REAR-MOUNTED", "back: "}, {"TOP-MOUNTED", "top: "},
    {"UNDERBODY", "under: "}, {"UNDER-MOUNTED", "under: "}, {"PORT", "left: "}, {"STARBOARD", "right: "},
    // Place words that name no one place: the weapon is left to the user.
    {"SIDE", ""}, {"SIDES", ""}, {"SIDE-MOUNTED", ""}, {"CENTER", ""}, {"CENTRE", ""}, {"MIDDLE", ""},
    {"FRONT:", "front: "}, {"LEFT:", "left: "},    {"RIGHT:", "right: "},
    {"BACK:", "back: "},   {"TOP:", "top: "},      {"UNDER:", "under: "},
    {"REAR:", "back: "},   {"AFT:", "back: "},     {"FWD:", "front: "}, {"FORWARD:", "front: "},
    {"UNDERBODY:", "under: "}, {"PORT:", "left: "}, {"STARBOARD:", "right: "}, {"SIDE:", ""}, {"SIDES:", ""},
    {"TURRET:", "turret: "}, {"PLATFORM:", "rocket platform: "}, {"EWP:", "ewp: "},
    {"F:", "front: "},     {"L:", "left: "},       {"R:", "right: "},
    {"B:", "back: "},      {"T:", "top: "},        {"U:", "under: "},
    {"(F)", "front: "},    {"(L)", "left: "},      {"(R)", "right: "},
    {"(B)", "back: "},     {"(U)", "under: "},     {"(T)", "top: "},
};

const QStringList& PlaceWords()
{
    static const QStringList Words = TextColumn(Places, &TPlace::Word);
    return Words;
}

// The notations of the weapon computers, found anywhere in an item.
const QStringList& HRSWCTexts()
{
    static const QStringList Texts = {QStringLiteral("Hi-Res Single Weapon Computer"), QStringLiteral("Hi-Res SWC"),
                                      QStringLiteral("HiRes-SWC"), QStringLiteral("Hi-Res-SWC"),
                                      QStringLiteral("+HRSWC"), QStringLiteral("HRSWC for")};
    return Texts;
}

const QStringList& SWCTexts()
{
    static const QStringList Texts = {QStringLiteral("Single Weapon Computer"),
                                      QStringLiteral("Single-Weapon Computer"), QStringLiteral("+SWC"),
                                      QStringLiteral("SWC for")};
    return Texts;
}

// The extra magazine as players write it, the longest phrases first, each
// a whole; a "magazine" besides these is one as well.
const QStringList& MagazineTexts()
{
    static const QStringList Texts = {
        QStringLiteral("with a spare magazine"), QStringLiteral("with an extra magazine"),
        QStringLiteral("with spare magazine"),   QStringLiteral("with extra magazine"),
        QStringLiteral("spare magazine"),        QStringLiteral("Extra Magazine"),
    };
    return Texts;
}

} // namespace

QStringList WeaponItemPhrases()
{
    QStringList Phrases = HRSWCTexts() + SWCTexts() + MagazineTexts();
    for (const QString& Word : PlaceWords())
        if (Word.contains(QLatin1Char(' ')))
            Phrases << (Word.endsWith(QLatin1Char(':')) ? Word.chopped(1) : Word);
    return Phrases;
}

bool IsPlaceWord(const QString& Word)
{
    const QString U = AnsiUpper(Word);
    const QStringList& Words = PlaceWords();
    for (const QString& Form : {U, U + QLatin1Char(':')})
        if (const qsizetype Row = Words.indexOf(Form); Row >= 0 && *Places[Row].Text)
            return true;
    return false;
}

QStringList PlaceNotations(bool HeadingsOnly)
{
    if (!HeadingsOnly)
        return PlaceWords();
    // A letter with its colon ("F:") is a side of the armor as well.
    QStringList Headings;
    for (const QString& Word : PlaceWords())
        if (Word.endsWith(QLatin1Char(':')) && Word.size() > 2)
            Headings << Word;
    return Headings;
}

TLocation TakeWeaponPlace(QString& Line)
{
    // The places stage 1 writes, each with where the design holds it. Top
    // and under weapons sit where the rest of the program can take them: on
    // the roof in the turret, under the body at the back with the dropped
    // weapons.
    static const struct {
        const char* Text;
        TLocation Location;
    } Written[] = {
        {"rocket platform:", locRocketPlatform}, {"FRONT:", locFront},   {"LEFT:", locLeft},
        {"RIGHT:", locRight},                    {"BACK:", locBack},     {"TOP:", locTurret},
        {"UNDER:", locBack},                     {"TURRET:", locTurret}, {"PLATFORM:", locRocketPlatform},
        {"EWP:", locEWP},
    };
    for (const auto& Place : Written)
        if (FindWordAndRemove(Line, QLatin1String(Place.Text)))
            return Place.Location;
    return locFront;
}

QString ParseLocation(QString& Item, bool& Heading)
{
    QString Location;
    Heading = false;
    const QStringList& Words = PlaceWords();
    // Most items hold no heading and no bracket: the rows written with one
    // are not searched for there.
    const bool Colon = Item.contains(QLatin1Char(':'));
    const bool Bracket = Item.contains(QLatin1Char('('));
    // The table is written in capitals: a row the item does not hold in
    // capitals is passed over without the search for a whole word.
    const QString U = AnsiUpper(Item);
    for (qsizetype Row = 0; Row < Words.size(); ++Row) {
        const QString& Word = Words[Row];
        if ((!Colon && Word.endsWith(QLatin1Char(':'))) || (!Bracket && Word.startsWith(QLatin1Char('(')))
            || !U.contains(Word))
            continue;
        const qsizetype At = IndexOfWord(Item, Word);
        if (At < 0)
            continue;
        Heading = Word.endsWith(QLatin1Char(':')) || TrimSeparators(Item.left(At)).isEmpty();
        FindWordAndRemove(Item, Word);
        Location = *Places[Row].Text ? QLatin1String(Places[Row].Text) : NoPlace;
        break;
    }
    StripLeadingChar(Item, QStringLiteral(":"));
    return Location;
}

QString ParseCount(QString& Item)
{
    QString N = FirstNumber(Item);
    if (!N.isEmpty() && Item.indexOf(N) >= 0
        && (ArePoints(Item, Item.indexOf(N)) || InsideWord(Item, Item.indexOf(N))))
        N.clear();
    if (!N.isEmpty()) {
        const qsizetype At = Item.indexOf(N);
        if (At >= 0) {
            qsizetype After = At;
            while (After < Item.size() && Item[After] >= QLatin1Char('0') && Item[After] <= QLatin1Char('9'))
                ++After;
            if (After < Item.size() && (Item[After] == QLatin1Char('X') || Item[After] == QLatin1Char('x')))
                Item.remove(After, 1);
            Item.remove(Item.indexOf(N), N.size());
        }
    } else {
        qsizetype At = 0;
        qsizetype Length = 0;
        if (const int Word = FindNumberWord(AnsiUpper(Item), false, At, Length)) {
            N = QString::number(Word);
            Item.remove(At, Length);
        }
    }
    if (!N.isEmpty())
        StripLeadingChar(Item, QStringLiteral(":"));
    return N;
}

// A closing bracket, or a pair emptied by the removal of its whole content,
// that a removal left behind.
void DropStrayBracket(QString& Item)
{
    // "(HEAT ammo)" leaves "( )" behind once its load and AMMO are read.
    static const QRegularExpression EmptyPair(QStringLiteral("\\(\\s*\\)"));
    if (Item.contains(QLatin1Char('(')))
        Item.remove(EmptyPair);
    if (Item.endsWith(QStringLiteral(" )")))
        Item.chop(2);
    Item = Item.trimmed();
    if (Item.startsWith(QLatin1Char(')')))
        Item.remove(0, 1);
}

QString ParseAmmo(QString& Item)
{
    struct TAmmo {
        const char* Text;
        const char* Abbrev;
    };
    // Each found as a whole: "HEAT" is no load in "heater", "(AP" none in
    // "(approx.)".
    static const TAmmo Ammos[] = {
        {"HEAT", "HEAT"}, {"Sabot", "Sabot"}, {"APFSDS", "Sabot"}, {"(APE", "APe"}, {"(AP", "AP"},
        {"(XPe", "XPe"}, {"(XP", "XP"}, {"(HD", "HD"}, {"(IA", "IA"}, {"(T,", "T"}, {"(T)", "T"},
        {" with APE ammo", "APe"}, {" with AP ammo", "AP"}, {" with XP ammo", "XP"},
        {" with HD ammo", "HD"}, {" with IA ammo", "IA"}, {" with T ammo", "T"},
    };
    static const QStringList Texts = TextColumn(Ammos, &TAmmo::Text);
    QString Ammo;
    for (qsizetype Row = 0; Row < Texts.size(); ++Row)
        if (FindWholeAndRemove(Item, Texts[Row])) {
            Ammo = QLatin1String(Ammos[Row].Abbrev);
            FindWordAndRemove(Item, QStringLiteral("AMMO"));
            FindWordAndRemove(Item, QStringLiteral("WITH"));
            break;
        }
    DropStrayBracket(Item);
    return Ammo;
}

// A bracket of loads as the program's stat block writes a weapon group:
// "(AP, AP)", "(HEAT, +Ammo)", "(+2 Ammo)". Each piece is an ammunition
// abbreviation or an extra-magazine mark; a bracket of anything else is left
// alone. Magazines may stand in brackets of their own beside the loads
// ("(AP) (+2 Ammo)"). A second bracket of loads ("(HEAT) (T)") is taken out
// into Aside, so that no later reading takes it for a place. Loads lists the
// abbreviations as the rules table writes them, Magazines the number of
// extra magazines.
bool ParseLoads(QString& Item, QStringList& Loads, int& Magazines, QString& Aside)
{
    bool Read = false;
    static const QRegularExpression Magazine(QStringLiteral("^\\+\\s*(\\d*)\\s*AMMO$"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The notations of a load for some weapons of the group, each with the
    // places of its count and its load: the count before ("one HEAT", "2x
    // AP", "2xAP", "x2 AP") or after ("HEAT x2", "AP x 2").
    static const QString Count = QStringLiteral("(\\d{1,3}|%1)").arg(NumberWordAlternatives());
    static const struct {
        QRegularExpression Pattern;
        int Count;
        int Load;
    } LoadCounts[] = {
        {QRegularExpression(QStringLiteral("^%1(?:\\s+|\\s*x\\s*)(\\S+)$").arg(Count), QRegularExpression::CaseInsensitiveOption),
         1, 2},
        {QRegularExpression(QStringLiteral("^x\\s*%1\\s+(\\S+)$").arg(Count), QRegularExpression::CaseInsensitiveOption), 1, 2},
        {QRegularExpression(QStringLiteral("^(\\S+?)\\s*x\\s*%1$").arg(Count), QRegularExpression::CaseInsensitiveOption), 2, 1},
    };
    // More loads than any group holds name no more weapons.
    constexpr int MaxLoadsNamed = 100;
    for (qsizetype Open = Item.indexOf(QLatin1Char('(')); Open >= 0;) {
        const qsizetype Close = Item.indexOf(QLatin1Char(')'), Open);
        if (Close < 0)
            break;
        QStringList Found;
        int Extra = 0;
        // The pieces read as loads or magazines are taken; the others stay
        // in the bracket for the user ("one normal" of "(one HEAT, one
        // normal)"), never taken for a load of the whole group.
        QStringList Unknown;
        for (const QString& Piece : Item.mid(Open + 1, Close - Open - 1).split(QLatin1Char(','))) {
            const QString Text = Piece.trimmed();
            const QRegularExpressionMatch M = Magazine.match(Text);
            if (M.hasMatch()) {
                Extra += M.captured(1).isEmpty() ? 1 : M.captured(1).toInt();
                continue;
            }
            // A load for some weapons of the group names how many carry it
            // ("one HEAT", "2x AP"); the others carry the plain load.
            QString Load = Text;
            int Weapons = 1;
            for (const auto& Notation : LoadCounts)
                if (const QRegularExpressionMatch C = Notation.Pattern.match(Text); C.hasMatch()) {
                    const QString N = AnsiUpper(C.captured(Notation.Count));
                    const int Word = NumberWordValue(N);
                    Weapons = Word > 0 ? Word : qBound(1, N.toInt(), MaxLoadsNamed);
                    Load = C.captured(Notation.Load);
                    break;
                }
            // "-" is the plain load of one weapon of the group.
            bool Known = Load == QLatin1String("-");
            if (Known)
                Found << Load;
            for (const TAmmoType& Ammo : AmmoTypes.Items)
                if (Ammo.Abbreviation != QLatin1String("-") && AnsiUpper(Ammo.Abbreviation) == AnsiUpper(Load)) {
                    for (int I = 0; I < Weapons; ++I)
                        Found << Ammo.Abbreviation;
                    Known = true;
                    break;
                }
            if (!Known)
                Unknown << Text;
        }
        const bool AllRead = Unknown.isEmpty();
        const bool SecondLoads = !Loads.isEmpty() && !Found.isEmpty();
        if (!SecondLoads && (Found.count(QStringLiteral("-")) < Found.size() || Extra > 0)) {
            const QString Rest = AllRead ? QString() : QStringLiteral("(") + Unknown.join(QStringLiteral(", ")) + QLatin1Char(')');
            Item.replace(Open, Close - Open + 1, Rest);
            if (!Found.isEmpty())
                Loads = Found;
            Magazines += Extra;
            Read = true;
            Open = Item.indexOf(QLatin1Char('('), Open + Rest.size());
        } else if (AllRead && SecondLoads) {
            Aside += QLatin1Char(' ') + Item.mid(Open, Close - Open + 1);
            Item.remove(Open, Close - Open + 1);
        } else {
            Open = Item.indexOf(QLatin1Char('('), Open + 1);
        }
    }
    if (Read)
        Item = Item.trimmed();
    return Read;
}

bool ParseExtraMagazine(QString& Item)
{
    bool Found = FindAndRemove(Item, QStringLiteral("+Ammo")) || FirstRemoved(Item, MagazineTexts(), true) >= 0;
    if (!Found && FindAndRemove(Item, QStringLiteral("Magazine"))) {
        FindWordAndRemove(Item, QStringLiteral("extra"));
        Found = true;
    }
    DropStrayBracket(Item);
    return Found;
}

bool ParseHRSWC(QString& Item)
{
    bool Found = FirstRemoved(Item, HRSWCTexts()) >= 0
                 || FindWordAndRemove(Item, QStringLiteral("HRSWC"));
    DropStrayBracket(Item);
    return Found;
}

bool ParseSWC(QString& Item)
{
    bool Found = FirstRemoved(Item, SWCTexts()) >= 0
                 || FindWordAndRemove(Item, QStringLiteral("SWC"));
    DropStrayBracket(Item);
    return Found;
}
