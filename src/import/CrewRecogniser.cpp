#include "import/CrewRecogniser.h"

#include "import/Items.h"
#include "import/KeywordTables.h"
#include "import/PartRecognisers.h"
#include "import/PartText.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"
#include "model/Global.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

constexpr int ToEnd = std::numeric_limits<int>::max();

// Words that join names or seats, or give a list to both seats: no gear and
// no piece of a sentence.
const QStringList CrewJoiningWords = {QStringLiteral("AND"),  QStringLiteral("&"),    QStringLiteral("+"),
                                      QStringLiteral("/"),    QStringLiteral("WITH"), QStringLiteral("BOTH"),
                                      QStringLiteral("EACH"), QStringLiteral("IN")};

// The seat labels that share one gear list, "Driver and Gunner", "Driver &
// Gunner", "Driver + Gunner", "Driver/Gunner".
const QRegularExpression BothSeats(QStringLiteral("DRIVER\\s*(?:AND|&|\\+|/)\\s*GUNNER"));

// A count right before the gear at At in Text that is the number of Seats
// the list is for ("2 gas masks", "two IBA" for both seats) goes with the
// gear; another count stays for the user.
void TakeSeatCount(QString& Text, qsizetype At, int Seats)
{
    qsizetype CountEnd = At;
    while (CountEnd > 0 && Text[CountEnd - 1] == QLatin1Char(' '))
        --CountEnd;
    qsizetype CountStart = CountEnd;
    while (CountStart > 0 && Text[CountStart - 1].isLetterOrNumber())
        --CountStart;
    const QString Count = AnsiUpper(Text.mid(CountStart, CountEnd - CountStart));
    if (Seats > 0 && CountEnd < At && (Count == QString::number(Seats) || NumberWordValue(Count) == Seats)
        && (CountStart == 0 || !QStringLiteral("-.").contains(Text[CountStart - 1])))
        Text.remove(CountStart, At - CountStart);
}

// FindAtWordStartAndRemove of a gear keyword, taking the "S" of a plural
// with it: the gear of both seats may be named so ("gas masks"); and the
// count of Seats before it.
bool TakeGear(QString& Text, const QString& Key, int Seats = 0)
{
    const qsizetype At = IndexAtWordStart(Text, Key);
    if (At < 0)
        return false;
    const qsizetype End = At + Key.size();
    if (End < Text.size() && Text[End].toUpper() == QLatin1Char('S') && (End + 1 == Text.size() || !Text[End + 1].isLetter()))
        Text.remove(End, 1);
    TakeSeatCount(Text, At, Seats);
    return FindAtWordStartAndRemove(Text, Key);
}

bool Holds(const QString& U, const char* Text)
{
    return Pos(QLatin1String(Text), U) > 0;
}

// The words that name a part of another kind, which ends a seat's gear
// list: a weapon's place, the tires' and the power plant's keywords, a kind
// of the armor, an accessory, each asked of the table its reader reads it
// by; as one pattern of words of their own, for the item in capitals. The
// pattern is compiled again only when the rules' words change.
const QRegularExpression& OtherPartWords()
{
    QStringList Words = PlaceNotations(false) + PartKeywords(TPartKind::Tires) + PartKeywords(TPartKind::PowerPlant);
    for (const QString& Kind : ArmorKindWords())
        Words << AnsiUpper(Kind);
    for (const auto& Row : EquipmentTypes.Items)
        Words << AnsiUpper(Row.Name);
    std::sort(Words.begin(), Words.end(), [](const QString& A, const QString& B) { return A.size() > B.size(); });
    for (QString& Word : Words)
        Word = QRegularExpression::escape(Word);
    // No letter or digit before, nor a hyphen that joins it to a word; no
    // letter after.
    const QString Pattern =
        QStringLiteral("(?<![A-Z0-9])(?<![A-Z0-9]-)(?:%1)(?![A-Z]|-[A-Z0-9])").arg(Words.join(QLatin1Char('|')));
    static QRegularExpression Compiled;
    if (Compiled.pattern() != Pattern)
        Compiled = QRegularExpression(Pattern);
    return Compiled;
}

// Whether the item (in capitals) names a part of another kind; the gas
// engine's keyword may follow its number.
bool NamesOtherPart(const QString& U, const QRegularExpression& OtherWords)
{
    return OtherWords.match(U).hasMatch() || FindPartKeyword(U, TPartKind::GasEngine).At > 0;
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
    // How many seats the list is for.
    const int FSeats;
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
    TSeatGear(const TSortedTables& Tables, int Seats) : FTables(Tables), FSeats(Seats) {}

    // The passes over one piece of the seat's text: whether it named
    // anything. A name begins no later than a word of the text ("H Pistol"
    // is none in "with Pistol").
    bool KeyPass(QString& Text)
    {
        bool Found = false;
        for (const TSearchFor& Row : FTables.ByKey)
            if (TakeGear(Text, Row.Key, FSeats)) {
                Add(Row.Name, Row.Key, false);
                Found = true;
            }
        return Found;
    }

    bool AbbrevPass(QString& Text)
    {
        bool Found = false;
        for (const TSearchFor& Row : FTables.ByAbbrev)
            if (const qsizetype At = Row.Abbrev.isEmpty() ? -1 : IndexOfWord(Text, Row.Abbrev); At >= 0) {
                TakeSeatCount(Text, At, FSeats);
                FindWordAndRemove(Text, Row.Abbrev);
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
        const QString Words = TrimSeparators(Piece);
        // The words that joined two names read ("Heavy Pistol and SMG"), or
        // that gave the list to both seats ("each with"), are no piece of
        // their own.
        const QStringList Each = AnsiUpper(Words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!std::all_of(Each.begin(), Each.end(), [](const QString& Word) { return CrewJoiningWords.contains(Word); }))
            Unread << Words;
    }
}

// GunnerAt of a driver's list where the gunner is named in a sentence only.
constexpr int GunnerInSentence = -1;

// One gear list from the seat keyword at P in U; CutEnd is left after the
// last item consumed, and what the consumed items held besides gear names
// goes to Unread; a hand weapon the seat cannot hold besides the first goes
// to NotTaken as written. GunnerAt, when not 0, is where the gunner's keyword
// stands: the list ends there, and up to it an item that names nothing does
// not end the list (the text between the seats is read for the driver's
// gear, and what is no gear stays in the text); GunnerInSentence ends it at
// the first item that names the gunner.
QString ParseCrewMember(const TSortedTables& Tables, const QString& S, const QString& U, int P, int GunnerAt,
                        int Seats, int& CutEnd, QStringList& Unread, QStringList& NotTaken)
{
    TSeatGear Gear(Tables, Seats);
    const QRegularExpression& OtherWords = OtherPartWords();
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
            if ((AtGunner && GunnerAt < P) || (GunnerAt == GunnerInSentence && Holds(Item, "GUNNER")))
                break;
            if (AtGunner) {
                const qsizetype Keyword = Item.indexOf(QLatin1String("GUNNER"));
                Item.truncate(Keyword);
                Written.truncate(Keyword);
            }
            FindAndRemove(Item, QStringLiteral("GUNNER"));
            if (NamesOtherPart(Item, OtherWords))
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

// A seat's component armor stands right after its label, which ends at End
// (0-based); it leaves the text and goes with the label into the result.
QString SeatArmor(QString& S, qsizetype End)
{
    const QString Bracket = TakeComponentArmor(S, End, true);
    return Bracket.isEmpty() ? QString() : QLatin1Char(' ') + Bracket;
}

// Whether the seat label at P (1-based) of U stands in a sentence or a note
// ("Gunner is my nephew"): its item, up to a separator, a bracket or the
// next seat's label, holds words after it that name neither gear nor a
// seat. Such an item is no seat; it stays whole in the text.
bool InSentence(const TSortedTables& Tables, const QString& U, int P, int Length)
{
    const qsizetype End = P - 1 + Length;
    qsizetype Stop = End;
    while (Stop < U.size() && !QStringLiteral(",;()").contains(U[Stop]) && !IsLineBreak(U[Stop])
           && !QStringView(U).mid(Stop).startsWith(QLatin1String("DRIVER"))
           && !QStringView(U).mid(Stop).startsWith(QLatin1String("GUNNER")))
        ++Stop;
    QString Words = U.mid(End, Stop - End);
    for (const TSearchFor& Row : Tables.ByKey)
        while (TakeGear(Words, Row.Key))
            ;
    for (const TSearchFor& Row : Tables.ByAbbrev)
        while (!Row.Abbrev.isEmpty() && FindWordAndRemove(Words, Row.Abbrev))
            ;
    for (const QString& Word : Words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString Piece = TrimSeparators(Word);
        if (!Piece.isEmpty() && Piece != QLatin1String("DRIVER") && Piece != QLatin1String("GUNNER")
            && !CrewJoiningWords.contains(Piece))
            return true;
    }
    return false;
}

// The first place (1-based) of the seat label Keyword in U that stands in no
// sentence and in no other item's note ("Armored Searchlight (for the
// gunner)"); 0 when none does.
int SeatLabel(const TSortedTables& Tables, const QString& U, QLatin1String Keyword)
{
    const TItemText Items(U);
    for (qsizetype At = U.indexOf(Keyword); At >= 0; At = U.indexOf(Keyword, At + 1)) {
        if (Items.InItemNote(At))
            continue;
        // The driver of "Driver and Gunner are cousins" is in the sentence
        // of both.
        // Matched on the few characters a label can take, not on the whole
        // text once for every place.
        const QRegularExpressionMatch Both = BothSeats.match(U.mid(At, 64), 0, QRegularExpression::NormalMatch,
                                                             QRegularExpression::AnchorAtOffsetMatchOption);
        const qsizetype Length = Both.hasMatch() ? Both.capturedLength() : Keyword.size();
        if (!InSentence(Tables, U, int(At) + 1, int(Length)))
            return int(At) + 1;
    }
    return 0;
}

} // namespace

QString ParseCrew(QString& S, QStringList* SetAside)
{
    const TSortedTables Tables = CrewSearchTables();
    // One label for both seats, as the result text writes it.
    if (const QRegularExpressionMatch Both = BothSeats.match(AnsiUpper(S));
        Both.hasMatch() && !InSentence(Tables, AnsiUpper(S), int(Both.capturedStart()) + 1, int(Both.capturedLength()))
        && !TItemText(S).InItemNote(Both.capturedStart()))
        S.replace(Both.capturedStart(), Both.capturedLength(), BothSeatsLabel);
    // The label as the line above writes it, not in another item's note.
    const bool Both = [&S] {
        const TItemText Items(S);
        for (qsizetype At = S.indexOf(BothSeatsLabel); At >= 0; At = S.indexOf(BothSeatsLabel, At + 1))
            if (!Items.InItemNote(At))
                return true;
        return false;
    }();
    const auto LabelEnd = [&Tables, &S](QLatin1String Keyword) {
        const int P = SeatLabel(Tables, AnsiUpper(S), Keyword);
        return P > 0 ? qsizetype(P - 1 + Keyword.size()) : -1;
    };
    const qsizetype DriverEnd = LabelEnd(Both ? BothSeatsLabel : QLatin1String("DRIVER"));
    const QString DriverArmor = DriverEnd >= 0 ? SeatArmor(S, DriverEnd) : QString();
    const qsizetype GunnerEnd = Both ? -1 : LabelEnd(QLatin1String("GUNNER"));
    const QString GunnerArmor = GunnerEnd >= 0 ? SeatArmor(S, GunnerEnd) : QString();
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
    // The list is read after the label's last word, "Gunner" of "Driver and
    // Gunner (...)", so that a bracket right after the label is its list.
    const auto Seat = [&](int At, int KeyLength, int GunnerAt) {
        int CutEnd = 0;
        const int LastWord = At + KeyLength - int(qstrlen("GUNNER"));
        const QString Gear = ParseCrewMember(Tables, S, U, LastWord, GunnerAt, Both ? 2 : 1, CutEnd, Unread,
                                            NotTaken);
        Spans.append({At, qMax(CutEnd, At + KeyLength)});
        return Gear;
    };
    if (const int P = Both ? SeatLabel(Tables, U, BothSeatsLabel) : 0; P > 0) {
        Value = QStringLiteral("Driver and Gunner") + DriverArmor + QStringLiteral(": ") + Seat(P, 17, 0);
    } else if (const int D = SeatLabel(Tables, U, QLatin1String("DRIVER")); D > 0) {
        // A gunner named in a sentence ends the driver's list there, as a
        // gunner's label does, and stays in the text.
        const int G = SeatLabel(Tables, U, QLatin1String("GUNNER"));
        Value = QStringLiteral("Driver") + DriverArmor + QStringLiteral(": ")
                + Seat(D, 6, G > 0 ? G : Holds(U, "GUNNER") ? GunnerInSentence : 0);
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
