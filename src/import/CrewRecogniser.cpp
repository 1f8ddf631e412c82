#include "import/CrewRecogniser.h"

#include "import/KeywordTables.h"
#include "import/TextSearch.h"
#include "model/Global.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int ToEnd = std::numeric_limits<int>::max();

bool Holds(const QString& U, const char* Text)
{
    return Pos(QLatin1String(Text), U) > 0;
}

bool IsHandWeapon(const QString& Name)
{
    for (const THandGunType& Gun : HandGunTypes.Items)
        if (Gun.Name == Name)
            return true;
    return false;
}

// One seat's gear list as its texts are read, piece by piece in the order
// they were written. A seat holds one hand weapon: of those named, the one
// written first.
class TSeatGear
{
    struct THandWeapon {
        QString Name;
        QString Written;
        int Piece;
        qsizetype At;
    };
    const TSortedTables& FTables;
    QStringList FGear;
    QVector<THandWeapon> FHandWeapons;
    int FPiece = 0;
    // The piece being read, with every hand weapon read out of it blanked,
    // so that where one was written can be told after the ones before it
    // are gone.
    QString FBlanked;

    // A name goes into the list once, whichever row (full name, synonym or
    // abbreviation) found it.
    void Add(const QString& Name, const QString& Key, bool WholeWord)
    {
        const bool New = !FGear.contains(Name);
        // Only hand weapons are told apart by where they were written; the
        // names of the others hold none of theirs.
        if (IsHandWeapon(Name)) {
            const qsizetype At = WholeWord ? PosOfWord(Key, FBlanked) - 1 : IndexAtWordStart(FBlanked, Key);
            if (New)
                FHandWeapons.append({Name, At >= 0 ? FBlanked.mid(At, Key.size()) : Key, FPiece,
                                     At < 0 ? FBlanked.size() : At});
            for (qsizetype I = At; At >= 0 && I < At + Key.size(); ++I)
                FBlanked[I] = QLatin1Char('\x01');
        }
        if (New)
            FGear.append(Name);
    }

public:
    explicit TSeatGear(const TSortedTables& Tables) : FTables(Tables) {}

    // The passes over one piece of the seat's text: whether it named
    // anything. A name begins no later than a word of the text ("H Pistol"
    // is none in "with Pistol").
    bool KeyPass(QString& Text)
    {
        bool Found = false;
        for (const TSearchFor& Row : FTables.ByKey)
            if (FindAtWordStartAndRemove(Text, Row.Key)) {
                Add(Row.Name, Row.Key, false);
                Found = true;
            }
        return Found;
    }

    bool AbbrevPass(QString& Text)
    {
        bool Found = false;
        for (const TSearchFor& Row : FTables.ByAbbrev)
            if (!Row.Abbrev.isEmpty() && FindWordAndRemove(Text, Row.Abbrev)) {
                Add(Row.Name, Row.Abbrev, true);
                Found = true;
            }
        return Found;
    }

    // Every piece of the seat's text is begun before its passes.
    void StartPiece(const QString& Text)
    {
        ++FPiece;
        FBlanked = Text;
    }

    // The list; every hand weapon after the first written goes, as written,
    // to NotTaken.
    QStringList Take(QStringList& NotTaken)
    {
        std::stable_sort(FHandWeapons.begin(), FHandWeapons.end(), [](const THandWeapon& A, const THandWeapon& B) {
            return A.Piece != B.Piece ? A.Piece < B.Piece : A.At < B.At;
        });
        for (qsizetype I = 1; I < FHandWeapons.size(); ++I) {
            FGear.removeOne(FHandWeapons[I].Name);
            NotTaken << FHandWeapons[I].Written;
        }
        return FGear;
    }
};

// The words of a consumed crew text that named nothing, for the leftovers.
void KeepUnread(const QString& Text, QStringList& Unread)
{
    QString Rest = Text;
    Rest.remove(QLatin1Char('('));
    Rest.remove(QLatin1Char(')'));
    for (const QString& Piece : Rest.split(QLatin1Char(','))) {
        const QString Word = TrimSeparators(Piece);
        // The word that joined two names read ("Heavy Pistol and SMG") is
        // no piece of its own.
        if (!Word.isEmpty() && Word.compare(QLatin1String("and"), Qt::CaseInsensitive) != 0
            && Word != QLatin1String("&"))
            Unread << Word;
    }
}

// One gear list from the seat keyword at P in U; CutEnd is left after the
// last item consumed, and what the consumed items held besides gear names
// goes to Unread; a hand weapon the seat cannot hold besides the first goes
// to NotTaken as written. GunnerAt, when not 0, is where the gunner's keyword
// stands: the list ends there, and up to it an item that names nothing does
// not end the list (the text between the seats is read for the driver's
// gear, and what is no gear stays in the text).
QString ParseCrewMember(const TSortedTables& Tables, const QString& S, const QString& U, int P, int GunnerAt,
                        int& CutEnd, QStringList& Unread, QStringList& NotTaken)
{
    TSeatGear Gear(Tables);
    int At = P;
    const QString First = NextItem(U, At, true);
    // Where the plain list begins: at the keyword, or after its bracket,
    // where more gear may follow ("Driver (Body Armor), Gas Mask").
    int PlainFrom = P;
    bool Bracketed = false;
    if (First.startsWith(QLatin1Char('('))) {
        const int Open = Pos(QStringLiteral("("), Copy(U, P, ToEnd)) + P - 1;
        const int Close = Pos(QStringLiteral(")"), Copy(U, Open, ToEnd)) + Open - 1;
        if (Close >= Open && Close > Open + 1) {
            CutEnd = Close + 1;
            QString List = Copy(S, Open, Close - Open + 1);
            Gear.StartPiece(List);
            Gear.KeyPass(List);
            Gear.AbbrevPass(List);
            KeepUnread(List, Unread);
            PlainFrom = Close;
            Bracketed = true;
        }
    }
    if (Bracketed || !First.startsWith(QLatin1Char('('))) {
        static const char* const Stops[] = {"FRONT", "LEFT", "RIGHT", "BACK", "TOP", "UNDER", "TURRET",
                                            "EWP", "F:", "L:", "R:", "B:", "T:", "U:", "TIRE", "PLANT",
                                            "METAL", "PLASTIC", "SPOILER", "FAKE"};
        // Items that named nothing before the gunner; they leave the text
        // with a later item that names gear, and go to Unread then.
        QStringList Passed;
        At = PlainFrom;
        for (;;) {
            const int Before = At;
            QString Item = NextItem(U, At, true);
            if (Item.isEmpty())
                break;
            // The same item in the case it was written in, for the leftovers.
            int Same = Before;
            QString Written = NextItem(S, Same, true);
            // What stands before the gunner's keyword in the item is still
            // the driver's ("Driver Gas Mask Gunner Body Armor").
            const bool AtGunner = GunnerAt > 0 && Holds(Item, "GUNNER");
            if (AtGunner && GunnerAt < P)
                break;
            if (AtGunner) {
                const qsizetype Keyword = Item.indexOf(QLatin1String("GUNNER"));
                Item.truncate(Keyword);
                Written.truncate(Keyword);
            }
            FindAndRemove(Item, QStringLiteral("GUNNER"));
            bool Stop = false;
            for (const char* Word : Stops)
                Stop = Stop || Holds(Item, Word);
            if (Stop)
                break;
            FindAndRemove(Written, QStringLiteral("GUNNER"));
            // The "and" of the label "Driver and Gunner" is no gear.
            if (AnsiUpper(Written).startsWith(QLatin1String("AND ")))
                Written.remove(0, 4);
            Gear.StartPiece(Written);
            const bool Named = Gear.KeyPass(Written) || Gear.AbbrevPass(Written);
            if (!Named && !AtGunner && GunnerAt > At && At != Before) {
                Passed << Written;
                continue;
            }
            if (!Named)
                break;
            for (const QString& Text : Passed)
                KeepUnread(Text, Unread);
            Passed.clear();
            KeepUnread(Written, Unread);
            if (AtGunner) {
                CutEnd = GunnerAt;
                break;
            }
            // An item that runs to the end of the text leaves the cursor
            // where it was.
            if (At == Before) {
                CutEnd = static_cast<int>(U.size()) + 1;
                break;
            }
            CutEnd = At + 1;
        }
    }
    QString Result = Gear.Take(NotTaken).join(QStringLiteral(", "));
    FindAndRemove(Result, QStringLiteral("DRIVER"));
    FindAndRemove(Result, QStringLiteral("GUNNER"));
    return TrimSeparators(Result);
}

// A seat's component armor stands right after its keyword; it leaves the
// text and goes with the seat's label into the result.
QString SeatArmor(QString& S, const char* Keyword)
{
    const int P = Pos(QLatin1String(Keyword), AnsiUpper(S));
    if (P == 0)
        return {};
    const QString Bracket = TakeComponentArmor(S, P - 1 + qstrlen(Keyword), true);
    return Bracket.isEmpty() ? QString() : QLatin1Char(' ') + Bracket;
}

} // namespace

QString ParseCrew(QString& S, QStringList* SetAside)
{
    const TSortedTables Tables = CrewSearchTables();
    const bool Both = Pos(QStringLiteral("DRIVER AND GUNNER"), AnsiUpper(S)) > 0;
    const QString DriverArmor = SeatArmor(S, Both ? "DRIVER AND GUNNER" : "DRIVER");
    const QString GunnerArmor = Both ? QString() : SeatArmor(S, "GUNNER");
    const QString U = AnsiUpper(S);
    QString Value;
    QStringList Unread;
    QStringList NotTaken;
    // The spans the seats' keywords and consumed gear take up (1-based,
    // the end exclusive); the text between them stays.
    struct TSpan {
        int From;
        int To;
    };
    QVector<TSpan> Spans;
    const auto Seat = [&](int At, int KeyLength, int GunnerAt) {
        int CutEnd = 0;
        const QString Gear = ParseCrewMember(Tables, S, U, At, GunnerAt, CutEnd, Unread, NotTaken);
        Spans.append({At, qMax(CutEnd, At + KeyLength)});
        return Gear;
    };
    if (const int P = Pos(QStringLiteral("DRIVER AND GUNNER"), U); P > 0) {
        Value = QStringLiteral("Driver and Gunner") + DriverArmor + QStringLiteral(": ") + Seat(P, 17, 0);
    } else if (const int D = Pos(QStringLiteral("DRIVER"), U); D > 0) {
        const int G = Pos(QStringLiteral("GUNNER"), U);
        Value = QStringLiteral("Driver") + DriverArmor + QStringLiteral(": ") + Seat(D, 6, G);
        if (G > 0)
            Value += LineBreak + QStringLiteral("Gunner") + GunnerArmor + QStringLiteral(": ") + Seat(G, 6, 0);
    }
    for (const QString& Written : NotTaken) {
        if (SetAside)
            *SetAside << HandWeaponNotTakenNote + Written;
        else
            Unread << Written;
    }
    if (!Spans.isEmpty()) {
        std::sort(Spans.begin(), Spans.end(), [](const TSpan& A, const TSpan& B) { return A.From < B.From; });
        QString Kept = Copy(S, 1, Spans.first().From - 1);
        if (!Unread.isEmpty())
            Kept += Unread.join(QStringLiteral(", ")) + QStringLiteral(", ");
        int From = Spans.first().To;
        for (qsizetype I = 1; I < Spans.size(); ++I) {
            if (Spans[I].From > From)
                Kept += Copy(S, From, Spans[I].From - From);
            From = qMax(From, Spans[I].To);
        }
        S = TrimSeparators(Kept + Copy(S, From, ToEnd));
    }
    return Value;
}
