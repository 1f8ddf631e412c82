#include "import/PartRecognisers.h"

#include "import/Items.h"
#include "import/PartText.h"
#include "import/TextSearch.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

QChar At(const QString& S, int I)
{
    return I >= 1 && I <= S.size() ? S[I - 1] : QChar();
}

// The notations of the armor's kinds, each a row: what the kind phrase may
// hold, and the kind it names. Every word about lasers names the
// laser-reflective kind ("Anti-Laser", "Laser Resistant", "Laser-proof").
enum TArmorKindWord { kwSloped, kwFireproof, kwReflective, kwMetal, kwPlastic, kwComposite };
struct TKindNotation {
    const char* Pattern;
    TArmorKindWord Kind;
    // The word the armor's line writes for the kind.
    const char* Word;
};
const TKindNotation KindNotations[] = {
    {"\\bSLOPED\\b", kwSloped, "Sloped"},
    {"\\bFIRE[\\s-]*(?:PROOF|RESISTANT|RETARDANT)\\w*|\\bFP\\b", kwFireproof, "Fireproof"},
    {"\\b(?:ANTI[\\s-]*)?LASER(?:[\\s-]*(?:REFLECTIVE|REFLECTING|RESISTANT|PROOF))?\\w*|\\bREFLECTIVE\\w*|\\bLR\\b",
     kwReflective, "Reflective"},
    {"\\bMETAL\\w*", kwMetal, "Metal"},
    {"\\bPLASTIC\\w*", kwPlastic, "Plastic"},
    {"\\bCOMPOSITE\\w*", kwComposite, "Composite"},
};

// The kinds the phrase names, each notation taken out of it;
// Phrase keeps what names no kind.
QVector<TArmorKindWord> ReadKindPhrase(QString& Phrase)
{
    static const QVector<QRegularExpression> Patterns = [] {
        QVector<QRegularExpression> List;
        for (const TKindNotation& Notation : KindNotations)
            List << QRegularExpression(QLatin1String(Notation.Pattern), QRegularExpression::CaseInsensitiveOption);
        return List;
    }();
    QVector<TArmorKindWord> Kinds;
    for (qsizetype I = 0; I < Patterns.size(); ++I)
        for (QRegularExpressionMatch M; (M = Patterns[I].match(Phrase)).hasMatch();) {
            if (!Kinds.contains(KindNotations[I].Kind))
                Kinds << KindNotations[I].Kind;
            Phrase.replace(M.capturedStart(), M.capturedLength(), QLatin1Char(' '));
        }
    Phrase = TrimSeparators(Phrase.simplified());
    return Kinds;
}

// Where the armor's kind phrase begins within S[From, To) (0-based) in a
// block that does not separate its items: the run of words right before the
// keyword that the kind notations read whole. Words before them are parts of
// their own ("Spoiler Armor") and stay in the text.
int KindPhraseStart(const QString& S, int From, int To)
{
    QVector<int> Starts = {From};
    for (int I = From + 1; I < To; ++I)
        if (!S[I].isSpace() && S[I - 1].isSpace())
            Starts << I;
    for (const int Start : Starts) {
        QString Rest = S.mid(Start, To - Start);
        ReadKindPhrase(Rest);
        if (Rest.isEmpty())
            return Start;
    }
    return To;
}

// The kind named right after the keyword, before the sides ("Armor: Laser
// Reflective F20", "Armor - Fireproof Metal, F10"), taken out of S from P
// (1-based) on: the longest run of words there that the kind notations read
// whole. A run that a value follows ("Armor LR 20") is a group of sides, no
// kind.
QVector<TArmorKindWord> TakeKindAfterKeyword(QString& S, int P, QString& Unread)
{
    qsizetype From = P - 1;
    while (From < S.size() && (S[From] == QLatin1Char(' ') || S[From] == QLatin1Char(':')))
        ++From;
    // The kind in a bracket of its own ("Armor (laser-reflective,
    // fireproof): F30"); what of it names no kind is left to the user.
    if (From < S.size() && S[From] == QLatin1Char('(')) {
        const qsizetype Close = S.indexOf(QLatin1Char(')'), From);
        if (Close < 0)
            return {};
        QString Phrase = S.mid(From + 1, Close - From - 1);
        const QVector<TArmorKindWord> Kinds = ReadKindPhrase(Phrase);
        if (Kinds.isEmpty())
            return {};
        Unread = Phrase;
        S.remove(From, Close + 1 - From);
        return Kinds;
    }
    qsizetype End = From;
    qsizetype Best = -1;
    for (int Count = 0; Count < 6 && End < S.size(); ++Count) {
        qsizetype WordEnd = End;
        while (WordEnd < S.size() && (S[WordEnd].isLetter() || S[WordEnd] == QLatin1Char('-')))
            ++WordEnd;
        if (WordEnd == End)
            break;
        QString Run = S.mid(From, WordEnd - From);
        ReadKindPhrase(Run);
        if (Run.isEmpty())
            Best = WordEnd;
        End = WordEnd;
        while (End < S.size() && S[End] == QLatin1Char(' '))
            ++End;
    }
    if (Best < 0)
        return {};
    qsizetype Next = Best;
    while (Next < S.size() && (S[Next] == QLatin1Char(' ') || S[Next] == QLatin1Char(':')))
        ++Next;
    if (Next < S.size() && S[Next].isDigit())
        return {};
    QString Phrase = S.mid(From, Best - From);
    S.remove(From, Best - From);
    return ReadKindPhrase(Phrase);
}

// The armor's sides as a text names them: a letter of its own (F10, f 10),
// a side's name, or a group of sides that share one value ("L/R 20",
// "T & U 5", "left and right 20", "sides 20").
struct TSideName {
    const char* Name;
    int Sides[2];
};
const TSideName SideNames[] = {
    {"F", {0, -1}},     {"L", {1, -1}},      {"R", {2, -1}},     {"B", {3, -1}},        {"T", {4, -1}},
    {"U", {5, -1}},     {"FRONT", {0, -1}},  {"LEFT", {1, -1}},  {"RIGHT", {2, -1}},    {"BACK", {3, -1}},
    {"REAR", {3, -1}},  {"TOP", {4, -1}},    {"UNDER", {5, -1}}, {"UNDERBODY", {5, -1}}, {"BOTTOM", {5, -1}},
    {"SIDES", {1, 2}},  {"SIDE", {1, 2}},
};
// The words that join the sides of one group ("L-R" glued by a hyphen; a
// dash between blanks separates items).
const char* const SideJoiners[] = {"/", "&", "+", "-", "AND"};

// The side name that stands as a word of its own at I (0-based) of U, its
// sides in Sides and its end in End; false when none does.
bool SideNameAt(const QString& U, qsizetype I, QVector<int>& Sides, qsizetype& End)
{
    for (const TSideName& Name : SideNames) {
        const QLatin1String Text(Name.Name);
        if (!QStringView(U).mid(I).startsWith(Text))
            continue;
        const qsizetype After = I + Text.size();
        if (After < U.size() && U[After].isLetter())
            continue;
        Sides.clear();
        for (const int Side : Name.Sides)
            if (Side >= 0)
                Sides.append(Side);
        End = After;
        return true;
    }
    return false;
}

// A group of sides from I on: names joined by the joiners, with the end of
// the group in End; a single name written out ("front", "sides") is a side
// only where a value follows it and the value is not the count of a part
// ("front: 2 MG" after the armor is a place heading). Empty when none.
QVector<int> SideGroupAt(const QString& U, qsizetype I, qsizetype& End)
{
    QVector<int> Group;
    if (!SideNameAt(U, I, Group, End))
        return {};
    int Names = 1;
    for (;;) {
        qsizetype J = End;
        while (J < U.size() && U[J] == QLatin1Char(' '))
            ++J;
        qsizetype JoinerEnd = -1;
        for (const char* Joiner : SideJoiners) {
            const QLatin1String Text(Joiner);
            if (QStringView(U).mid(J).startsWith(Text)
                && !(QChar(Text.front()).isLetter() && J + Text.size() < U.size() && U[J + Text.size()].isLetter()))
                JoinerEnd = J + Text.size();
        }
        if (JoinerEnd < 0)
            break;
        while (JoinerEnd < U.size() && U[JoinerEnd] == QLatin1Char(' '))
            ++JoinerEnd;
        QVector<int> More;
        qsizetype MoreEnd = 0;
        if (!SideNameAt(U, JoinerEnd, More, MoreEnd))
            break;
        Group += More;
        End = MoreEnd;
        ++Names;
    }
    // A hyphen that joins the name to a word that names no side makes one
    // word of them ("T-Cat").
    if (End + 1 < U.size() && U[End] == QLatin1Char('-') && U[End + 1].isLetter())
        return {};
    if (Names == 1 && End - I > 1) {
        qsizetype J = End;
        while (J < U.size() && (U[J] == QLatin1Char(' ') || U[J] == QLatin1Char(':')))
            ++J;
        qsizetype Digits = J;
        while (Digits < U.size() && (U[Digits].isDigit() || U[Digits] == QLatin1Char('/')))
            ++Digits;
        if (Digits == J)
            return {};
        while (Digits < U.size() && U[Digits] == QLatin1Char(' '))
            ++Digits;
        QVector<int> Next;
        qsizetype NextEnd = 0;
        if (Digits < U.size() && U[Digits].isLetter() && !SideNameAt(U, Digits, Next, NextEnd))
            return {};
    }
    return Group;
}

// Reads the side values that follow the armor keyword at P (1-based) into
// Sides; returns where the values end. The first word that names no side
// is the next part and ends the values; a side is read once, and holds one
// pair of metal and plastic points at most ("5/5", never "5/5/5"). What
// stands between the last value and the next part other than separators
// (the "$" of a cost right after the armor) is no part of the armor.
int ReadArmorSides(const QString& S, int P, QString (&Sides)[6])
{
    const QString U = AnsiUpper(S);
    QVector<int> Current = {0};
    // Whether the current sides were named and have no value yet: a side
    // listed before another ("L, R 15", "L R 15") shares its value.
    bool Listed = false;
    qsizetype I = P - 1;
    while (I < U.size() && I > 0 && U[I - 1].isLetter() && U[I].isLetter())
        ++I;
    // Where the first character after the last side or value read that is
    // no separator stands; -1 while only separators have followed.
    qsizetype Unread = -1;
    for (; I < U.size(); ++I) {
        const QChar C = U[I];
        if (C == QLatin1Char(' ') || C == QLatin1Char(':'))
            continue;
        if (C.isLetter()) {
            qsizetype End = 0;
            const QVector<int> Group = SideGroupAt(U, I, End);
            if (Group.isEmpty())
                break;
            // A side named again ("R5/5 R5/5") is no value of the first.
            bool Again = false;
            for (const int Side : Group)
                Again = Again || !Sides[Side].isEmpty();
            if (Again)
                break;
            if (!Listed)
                Current.clear();
            for (const int Side : Group)
                if (!Current.contains(Side))
                    Current << Side;
            Listed = true;
            I = End - 1;
            Unread = -1;
        } else if (C.isDigit() || (C == QLatin1Char('/') && I + 1 < U.size() && U[I + 1].isDigit())) {
            // A slash between digits stands between metal and plastic
            // points; one that no digit follows only lists the next side.
            if (Current.isEmpty() || (C == QLatin1Char('/') && Sides[Current.first()].contains(QLatin1Char('/'))))
                break;
            for (const int Side : Current)
                Sides[Side] += C;
            Listed = false;
            Unread = -1;
        } else if (C == QLatin1Char(',') && Listed) {
            // The sides listed so far wait for their value.
        } else {
            if (Unread < 0 && !QStringLiteral(",;)").contains(C))
                Unread = I;
            Current.clear();
            Listed = false;
        }
    }
    return int(Unread >= 0 ? Unread : I) + 1;
}

} // namespace

QStringList ArmorKindWords()
{
    return TextColumn(KindNotations, &TKindNotation::Word);
}

QStringList ArmorSideNames()
{
    return TextColumn(SideNames, &TSideName::Name);
}

int ArmorSidesNamed(const QString& Name)
{
    for (const TSideName& Side : SideNames)
        if (Name == QLatin1String(Side.Name))
            return Side.Sides[1] < 0 ? 1 : 2;
    return 0;
}

QStringList ArmorSideJoiners()
{
    QStringList Joiners;
    for (const char* Joiner : SideJoiners)
        Joiners << QLatin1String(Joiner);
    return Joiners;
}

bool NamesArmorKindsOnly(const QString& Words)
{
    QString Rest = Words;
    return !ReadKindPhrase(Rest).isEmpty() && Rest.isEmpty();
}

QString ParseArmor(QString& S, QStringList* Unread)
{
    FindAndRemove(S, QStringLiteral("component armor"));
    // The keyword is read with the blank before it; one that opens the text
    // (the parts before it already read) has that blank at the text's edge.
    static const QRegularExpression Opening(QStringLiteral("^ARMOR[ ,:(]"), QRegularExpression::CaseInsensitiveOption);
    if (Opening.match(S).hasMatch())
        S.prepend(QLatin1Char(' '));
    const auto FindKeyword = [&]() {
        const QString U = AnsiUpper(S);
        // A pod's armor ("EWP armor 4") is no armor of the body's sides.
        const auto OfAPod = [&U](qsizetype At) {
            const QString Before = U.left(At).trimmed();
            return Before.endsWith(QLatin1String("EWP")) || Before.endsWith(QLatin1String("POD"))
                   || Before.endsWith(QLatin1String("PODS")) || Before.endsWith(QLatin1String("EWPS"));
        };
        // Nor is the armor a sentence names ("our armor was never any
        // good"): its item holds no side or value, and words besides its
        // kinds that make a sentence.
        static const QStringList Sides = ArmorSideNames();
        // At is the blank before the keyword (" ARMOR", " METAL").
        const auto InSentence = [&U](qsizetype At) {
            const auto IsItemEnd = [](QChar C) { return C == QLatin1Char(',') || C == QLatin1Char(';') || IsLineBreak(C); };
            qsizetype Start = At;
            while (Start > 0 && !IsItemEnd(U[Start - 1]))
                --Start;
            qsizetype End = At + 6;
            while (End < U.size() && !IsItemEnd(U[End]))
                ++End;
            QString Before = U.mid(Start, At - Start);
            ReadKindPhrase(Before);
            QString Words = Before + QLatin1Char(' ') + U.mid(At + 6, End - At - 6);
            ReadKindPhrase(Words);
            for (const QString& Word : Words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QString Bare = TrimSeparators(Word);
                if (std::any_of(Bare.cbegin(), Bare.cend(), [](QChar C) { return C.isDigit(); }) || Sides.contains(Bare))
                    return false;
            }
            return IsSentence(Words);
        };
        for (const char* Key : {" ARMOR ", " ARMOR,", " ARMOR: ", " ARMOR("})
            for (qsizetype At = U.indexOf(QLatin1String(Key)); At >= 0; At = U.indexOf(QLatin1String(Key), At + 1))
                if (!OfAPod(At) && !InSentence(At))
                    return int(At) + 1;
        // "Metal" as a word of its own: "metallic paint" names no armor.
        if (const int P = PosOfWord(QStringLiteral(" METAL"), U); P > 0 && !InSentence(P - 1))
            return qMin(P + 7, int(S.size()));
        return 0;
    };
    int P = FindKeyword();
    if (P == 0) {
        S = S.trimmed();
        return NoArmorMarker;
    }
    int Start = P - 1;
    while (Start > 0 && S[Start - 1] != QLatin1Char(',') && S[Start - 1] != QLatin1Char(';'))
        --Start;
    // The kind phrase runs back to the separator before it; what of it
    // names no kind is left to the user. In a block that does not separate
    // its items, the words before the kind are parts of their own.
    if (!Unread)
        Start = KindPhraseStart(S, Start, P - 1);
    QString Words = Copy(S, Start + 1, P - 1 - Start);
    QVector<TArmorKindWord> Kinds = ReadKindPhrase(Words);
    if (Unread && !Words.isEmpty())
        *Unread << Words;
    // The keyword's own "Armor" goes, not the first one in the text, which may
    // belong to a crew member's body armor.
    bool ItemEnds = false;
    if (AnsiUpper(Copy(S, P + 1, 5)) == QLatin1String("ARMOR")) {
        ItemEnds = At(S, P + 6) == QLatin1Char(',');
        S.remove(P, ItemEnds ? 6 : 5);
    }
    P = qMax(P, 2);
    QString BracketUnread;
    if (!ItemEnds)
        for (const TArmorKindWord Kind : TakeKindAfterKeyword(S, P, BracketUnread))
            if (!Kinds.contains(Kind))
                Kinds << Kind;
    if (!BracketUnread.isEmpty() && Unread)
        *Unread << BracketUnread;
    QString Sides[6];
    const int End = ReadArmorSides(S, P, Sides);
    // The armor stood between two items, and they stay two ("Spoiler" and
    // "front: MG" of a block without separators), not one item of both.
    const QString Kept = Copy(S, 1, Start);
    const QString After = Rest(S, End);
    const QString Separators = QStringLiteral(",;");
    const bool Glued = !Kept.trimmed().isEmpty() && !After.trimmed().isEmpty()
                       && !Separators.contains(Kept.trimmed().back()) && !Separators.contains(After.trimmed().front());
    S = Kept + (Glued ? QStringLiteral(", ") : QString()) + After;
    if (!BracketUnread.isEmpty() && !Unread)
        S += QStringLiteral(", ") + BracketUnread;
    S = TrimSeparators(S);
    QString Result;
    if (Kinds.contains(kwSloped))
        Result += QStringLiteral("Sloped ");
    if (Kinds.contains(kwFireproof))
        Result += QStringLiteral("Fireproof ");
    if (Kinds.contains(kwReflective))
        Result += QStringLiteral("Reflective ");
    bool Composite = false;
    for (const QString& V : Sides)
        Composite = Composite || V.contains(QLatin1Char('/'));
    if (Composite)
        Result += QStringLiteral("Composite");
    else if (Kinds.contains(kwMetal))
        Result += QStringLiteral("Metal");
    else if (Kinds.contains(kwPlastic))
        Result += QStringLiteral("Plastic");
    else if (Kinds.contains(kwComposite))
        Result += QStringLiteral("Composite");
    else
        Result += QStringLiteral("Plastic");
    Result += QStringLiteral(" Armor: ");
    for (int I = 0; I < 6; ++I)
        Result += QLatin1Char("FLRBTU"[I]) + Sides[I] + QStringLiteral(", ");
    return TrimSeparators(Result);
}
