#include "import/PartRecognisers.h"

#include "import/Items.h"
#include "import/PartText.h"
#include "import/ResultKeys.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"
#include "model/RulesTypes.h"

#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

// The tire options and kinds, each with its notations: the first a whole
// word where it is a bare abbreviation, the others found anywhere; and the
// text the tire line writes for it.
// An option has the tire's mark it sets in stage 2; a kind is found there
// among the rules' tires by its name.
const struct TTireNotation {
    const char* Word;
    const char* Others[3];
    const char* Text;
    bool TTireType::*Option;
} TireNotations[] = {
    {"HD", {"Heavy-Duty", "Heavy Duty", "HeavyDuty"}, "Heavy-Duty ", nullptr},
    {"FP", {"Fire-Proof", "Fire Proof", "FireProof"}, "Fireproof ", &TTireType::Fireproof},
    {"PR", {"Puncture-Resistant", "Puncture Resistant", "PunctureResistant"}, "Puncture-Resistant ", nullptr},
    {nullptr, {"Solid", nullptr, nullptr}, "Solid ", nullptr},
    {"PC", {"Plasti-core", "Plasti Core", "Plasticore"}, "Plasticore ", nullptr},
    {nullptr, {"Standard", nullptr, nullptr}, "Standard ", nullptr},
    {nullptr, {"Radials", "Radial", nullptr}, "Radial ", &TTireType::Radial},
    {"OR", {"Off-Road", "Off Road", "Offroad"}, "Off-road ", &TTireType::OffRoad},
    {nullptr, {"Racing", nullptr, nullptr}, "Racing ", &TTireType::Racing},
    {"SB", {"Steel-Belted", "Steel Belted", "SteelBelted"}, "Steelbelted ", &TTireType::Steelbelt},
    {"Metal", {nullptr, nullptr, nullptr}, "Metal ", nullptr},
};

// Where the item names the notation first (0-based), -1 where it does not:
// the places its reading below takes it from.
qsizetype NotationIndex(const TTireNotation& Notation, const QString& Item)
{
    qsizetype At = Notation.Word ? IndexOfWord(Item, QLatin1String(Notation.Word)) : -1;
    for (const char* Other : Notation.Others)
        if (Other)
            if (const int P = PosText(QLatin1String(Other), Item); P > 0 && (At < 0 || P - 1 < At))
                At = P - 1;
    return At;
}

// The kind the item names first, null when it names none.
const TTireNotation* FirstKindNamed(const QString& Item)
{
    const TTireNotation* First = nullptr;
    qsizetype FirstAt = -1;
    for (const TTireNotation& Notation : TireNotations)
        if (!Notation.Option)
            if (const qsizetype At = NotationIndex(Notation, Item); At >= 0 && (FirstAt < 0 || At < FirstAt)) {
                First = &Notation;
                FirstAt = At;
            }
    return First;
}

// The tires a line of the result sets: 1 the front, 2 the rear, 3 both.
int TirePlaces(const QString& Line)
{
    return Line.startsWith(QLatin1String("Front & Rear")) ? 3 : Line.startsWith(QLatin1String("Front")) ? 1 : 2;
}

// Whether a tire line, as DescribeTireItem writes it, names a kind of tire,
// not its options alone.
bool NamesTireKind(const QString& Line)
{
    const QString Tires = Line.mid(Line.indexOf(QLatin1Char(':')) + 1) + QLatin1Char(' ');
    for (const TTireNotation& Notation : TireNotations)
        if (!Notation.Option && Tires.contains(QLatin1String(Notation.Text)))
            return true;
    return false;
}

// The phrases that give both axles their tires.
const QStringList& BothAxlesPhrases()
{
    static const QStringList Phrases = {QStringLiteral("all round"), QStringLiteral("all around"),
                                        QStringLiteral("all-round")};
    return Phrases;
}

} // namespace

QStringList TireWords()
{
    QStringList Words;
    for (const TTireNotation& Notation : TireNotations) {
        if (Notation.Word)
            Words << QLatin1String(Notation.Word);
        for (const char* Other : Notation.Others)
            if (Other)
                Words << QLatin1String(Other);
        Words << QString::fromLatin1(Notation.Text).trimmed();
    }
    return Words;
}

void SetTireOptions(const QString& Line, TTireType& Tire)
{
    for (const TTireNotation& Notation : TireNotations)
        if (Notation.Option)
            Tire.*Notation.Option = PosText(QString::fromLatin1(Notation.Text).trimmed(), Line) > 0;
}

QString DescribeTireItem(QString Item, bool DefaultRear, QString* Unread)
{
    // The places a player writes with the words that join them ("in the
    // back", "up front", "all round") are the item's own words, read as the
    // weapons' places are; a place no tire has ends the search.
    bool Front = FirstRemoved(Item, BothAxlesPhrases(), true) >= 0;
    bool Rear = Front;
    for (;;) {
        QString Rest = Item;
        bool Heading = false;
        const QString Place = ParseLocation(Rest, Heading);
        if (Place != QLatin1String("front: ") && Place != QLatin1String("back: "))
            break;
        (Place == QLatin1String("front: ") ? Front : Rear) = true;
        Item = Rest;
    }
    // The places as words of their own ("frontier" names none); "Back"
    // names the rear as "Rear" does.
    Front = Front || PosOfWord(QStringLiteral("FRONT"), Item) > 0;
    Rear = Rear || PosOfWord(QStringLiteral("REAR"), Item) > 0 || HasWord(Item, QStringLiteral("BACK"));
    QString Line;
    if (Front && Rear)
        Line = QStringLiteral("Front & Rear Tires: ");
    else if (Front)
        Line = QStringLiteral("Front Tires: ");
    else if (Rear || DefaultRear)
        Line = QStringLiteral("Rear Tires: ");
    else
        Line = QStringLiteral("Front & Rear Tires: ");
    for (const char* Word : {"TIRES", "TIRE", "FRONT", "REAR"})
        while (FindWholeAndRemove(Item, QLatin1String(Word))) {
        }
    Item = ReplaceText(Item, QStringLiteral("&"), QString());
    while (FindWordAndRemove(Item, QStringLiteral("BACK"))) {
    }
    // A tire is of one kind: the first named is read, and another stays
    // for the user, as stage 2 builds only one.
    const TTireNotation* const Kind = FirstKindNamed(Item);
    for (const auto& G : TireNotations) {
        if (!G.Option && &G != Kind)
            continue;
        bool Found = G.Word && FindWordAndRemove(Item, QLatin1String(G.Word));
        for (const char* Other : G.Others)
            if (!Found && Other)
                Found = FindAndRemove(Item, QLatin1String(Other));
        if (Found)
            Line += QLatin1String(G.Text);
    }
    if (Unread)
        *Unread = TrimSeparators(Item.simplified());
    return TrimSeparators(Line);
}

QString ParseTires(QString& S)
{
    const QString Ends = QStringLiteral(",.;");
    const QString U = AnsiUpper(S);
    const TItemText Items(S);
    QStringList Lines;
    // Each tire item is cut out of the text: what lies between the items is
    // kept, read once from left to right.
    QString Kept;
    // The tires each line read so far still sets, the later lines taken off.
    QVector<int> Sets;
    int Cursor = 1;
    // The keyword is a word of its own ("Tires", never "entire", "retired"
    // or "tired"): one pass over the text finds the next.
    const auto NextTire = [&U](int From) {
        for (qsizetype I = U.indexOf(QLatin1String("TIRE"), From); I >= 0; I = U.indexOf(QLatin1String("TIRE"), I + 1)) {
            qsizetype End = I + 4;
            if (End < U.size() && U[End] == QLatin1Char('S'))
                ++End;
            if ((I == 0 || !U[I - 1].isLetterOrNumber()) && (End == U.size() || !U[End].isLetter()))
                return int(I) + 1;
        }
        return 0;
    };
    for (int P = NextTire(0); P > 0; P = NextTire(Cursor - 1)) {
        const int A = qMax(FindCharInSet(U, Ends, P, -1), Cursor - 1);
        int B = FindCharInSet(U, Ends, P, 1);
        if (B < 0)
            B = int(U.size()) + 1;
        // The item in its written case; what it holds besides tire words
        // stays in the text, where the item was.
        QString Unread;
        const QString Item = Copy(S, A + 1, B - A - 1);
        const QString Line = DescribeTireItem(Item, !Lines.isEmpty(), &Unread);
        // Every line read is built whole: options after a set that name
        // neither a kind nor the tires they go on ("tires: steel-belted
        // radials") cannot be placed, and a set that would take every tire
        // of a set before it from it is the second named for those tires.
        const int Places = TirePlaces(Line);
        const auto Hides = [Places](int Set) { return (Set & ~Places) == 0; };
        const bool Placed = Lines.isEmpty()
                            || ((NamesTireKind(Line) || DescribeTireItem(Item, false) == Line)
                                && std::none_of(Sets.begin(), Sets.end(), Hides));
        // An item that names tires of no kind ("a spare tire in the bed"),
        // a sentence ("never tires of off-road racing"), an aside, or an item
        // that cannot be placed is no tire set: it stays in the text as it
        // stood.
        if (Line.endsWith(QLatin1String("Tires")) || IsProse(Unread) || Items.InNote(P - 1) || !Placed) {
            Kept += Copy(S, Cursor, qMin(B, int(S.size())) - Cursor + 1);
            Cursor = B + 1;
            continue;
        }
        for (int& Set : Sets)
            Set &= ~Places;
        Sets += Places;
        Lines += Line;
        Kept += Copy(S, Cursor, A - Cursor + 1);
        if (!Unread.isEmpty() && Unread != QLatin1String("()"))
            Kept += QLatin1Char(' ') + Unread + QLatin1Char(',');
        Cursor = B + 1;
    }
    if (Lines.isEmpty())
        return {};
    S = TrimSeparators(Kept + Rest(S, Cursor));
    return Lines.join(LineBreak);
}

QString ParsePoints(QString& Item)
{
    const QString U = AnsiUpper(Item);
    for (const char* Keyword : {"-PT ", "PT ", "-POINT ", "POINT "}) {
        const QString Key = QLatin1String(Keyword);
        const int P = Pos(Key, U);
        if (P == 0)
            continue;
        const QString Digits = Copy(Item, 1, P - 1);
        bool AllDigits = P >= 2;
        for (QChar C : Digits)
            AllDigits = AllDigits && C >= QLatin1Char('0') && C <= QLatin1Char('9');
        if (!AllDigits)
            return {};
        Item = Rest(Item, P + Key.size());
        return Digits;
    }
    return {};
}

QString ParseWheelguards(QString& S)
{
    // The items are read from the text with its "and" and "with" lists
    // marked; the rest of the text keeps them ("rocket platform with 3 MR"
    // stays one item for the weapon recogniser).
    const QString Marked = MarkAndWith(S);
    QStringList Lines;
    // Each item read, and what of it was not.
    struct TConsumed {
        QString Untouched;
        QString Unread;
    };
    QVector<TConsumed> Consumed;
    int At = 1;
    for (;;) {
        // An empty item between two separators (", ," where an earlier part
        // was cut out) does not end the list; the end of the text does.
        const int Before = At;
        const QString Next = NextItem(Marked, At, false);
        if (Next.isEmpty() || At <= Before)
            break;
        QString Item = TrimSeparators(Next);
        if (Item.isEmpty())
            continue;
        const QString Untouched = Item;
        // Every keyword whole: "Backup wheelguards" names no rear.
        const bool Guard = FindWholeAndRemove(Item, QStringLiteral("WHEELGUARDS"))
                           || FindWholeAndRemove(Item, QStringLiteral("WHEEL GUARDS"))
                           || FindWordAndRemove(Item, QStringLiteral("WG"));
        const bool Hub = FindWholeAndRemove(Item, QStringLiteral("WHEELHUBS"))
                         || FindWholeAndRemove(Item, QStringLiteral("WHEEL HUBS"))
                         || FindWholeAndRemove(Item, QStringLiteral("HUB CAPS"))
                         || FindWholeAndRemove(Item, QStringLiteral("HUBCAPS"))
                         || FindWordAndRemove(Item, QStringLiteral("WH"));
        if (Guard || Hub) {
            QString Where = QStringLiteral("rear");
            if (FindWholeAndRemove(Item, QStringLiteral("FRONT")) || FindWordAndRemove(Item, QStringLiteral("F")))
                Where = QStringLiteral("front");
            if (FindWholeAndRemove(Item, QStringLiteral("REAR")) || FindWordAndRemove(Item, QStringLiteral("R"))
                || FindWholeAndRemove(Item, QStringLiteral("BACK")) || FindWordAndRemove(Item, QStringLiteral("B")))
                Where = QStringLiteral("rear");
            if (FindWordAndRemove(Item, QStringLiteral("4")) || FindWordAndRemove(Item, QStringLiteral("four")))
                Where = QStringLiteral("front & rear");
            const QString Points = ParsePoints(Item);
            if (!Points.isEmpty()) {
                Lines += ResultKeyText(Guard ? TResultKey::Wheelguards : TResultKey::Hubcaps)
                         + QStringLiteral(" (") + Where + QStringLiteral(") (") + Points + QStringLiteral("pt)");
                // What the item holds besides what was read stays for the
                // user ("(chrome)"), without the brackets the read words left.
                QString Unread = Item;
                for (const QChar Mark : {QLatin1Char('('), QLatin1Char(')'), QLatin1Char('&')})
                    Unread.remove(Mark);
                Consumed.append({Untouched, TrimSeparators(Unread.simplified())});
            }
        }
        if (Guard && Hub)
            break;
    }
    // The consumed items leave the text in one pass, each with the comma
    // after it; an item that the marking changed is found in the marked
    // text only, which then stands for the working text.
    const auto Remove = [&Consumed](const QString& Text, QString& Kept) {
        qsizetype Cursor = 0;
        bool All = true;
        for (const TConsumed& Item : Consumed) {
            const qsizetype I = Text.indexOf(Item.Untouched, Cursor);
            if (I < 0) {
                All = false;
                continue;
            }
            Kept += QStringView(Text).mid(Cursor, I - Cursor);
            Kept += Item.Unread;
            Cursor = I + Item.Untouched.size();
            if (Item.Unread.isEmpty() && Cursor < Text.size() && Text[Cursor] == QLatin1Char(','))
                ++Cursor;
        }
        Kept += QStringView(Text).mid(Cursor);
        return All;
    };
    QString Kept;
    if (!Remove(S, Kept)) {
        Kept.clear();
        Remove(Marked, Kept);
    }
    S = TrimSeparators(Kept);
    return Lines.join(LineBreak);
}
