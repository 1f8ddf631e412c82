#include "import/TextSearch.h"

#include "platform/Numbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>

namespace {

const QString TrimSet = QStringLiteral(" ,-.:;");
// The name, author and notes keep their full stops ("Mk. II", "arena.").
const QString TrimSetKeepingStops = QStringLiteral(" ,-:;");
const QString WordSeparators = QStringLiteral(" ,.:;");
const QString ItemEndSet = QStringLiteral("),.;");
const QString ItemStartSet = QStringLiteral("(,;");
const QString WordBoundarySet = QStringLiteral(" ()+,.;_");

// The character at a 1-based position; a null character outside the text,
// which belongs to no separator set.
QChar At(const QString& S, int I)
{
    return I >= 1 && I <= S.size() ? S[I - 1] : QChar();
}

// The sets are a few characters long: comparing in place is quicker than a
// search call for every character scanned.
bool In(QChar C, const QString& Set)
{
    if (C.isNull())
        return false;
    for (const QChar Member : Set)
        if (Member == C)
            return true;
    return false;
}

bool IsDigit(QChar C)
{
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

// Narrows the span First..Last (0-based, inclusive) of S: leading and
// trailing characters up to and including the blank go, line breaks among
// them.
void TrimBlankSpan(const QString& S, qsizetype& First, qsizetype& Last)
{
    while (First <= Last && S[First].unicode() <= ' ')
        ++First;
    while (Last >= First && S[Last].unicode() <= ' ')
        --Last;
}

QString TrimBlanks(const QString& S)
{
    qsizetype First = 0;
    qsizetype Last = S.size() - 1;
    TrimBlankSpan(S, First, Last);
    return S.mid(First, Last - First + 1);
}

QChar UpperAscii(QChar C)
{
    return C >= QLatin1Char('a') && C <= QLatin1Char('z') ? QChar(C.unicode() - ('a' - 'A')) : C;
}

} // namespace

QString AnsiUpper(const QString& S)
{
    // A text without small letters is shared, not copied.
    const auto FirstSmall = std::find_if(S.cbegin(), S.cend(), [](QChar C) { return UpperAscii(C) != C; });
    if (FirstSmall == S.cend())
        return S;
    QString Result = S;
    QChar* const Text = Result.data();
    for (qsizetype I = FirstSmall - S.cbegin(); I < Result.size(); ++I)
        Text[I] = UpperAscii(Text[I]);
    return Result;
}

namespace {

QChar LowerAscii(QChar C)
{
    return C >= QLatin1Char('A') && C <= QLatin1Char('Z') ? QChar(C.unicode() + ('a' - 'A')) : C;
}

// The 0-based index of Sub in S at or after From, with CaseBlind ignoring
// the case of ASCII letters; -1 when absent. It copies nothing: the
// recognisers search every item of a long text for every keyword of their
// tables, and a keyword written as Latin-1 is compared as it stands.
template <typename TKeyword>
qsizetype IndexOf(QStringView S, TKeyword Sub, qsizetype From, bool CaseBlind)
{
    const qsizetype N = Sub.size();
    if (N == 0)
        return -1;
    const auto Fold = [CaseBlind](QChar C) { return CaseBlind ? UpperAscii(C) : C; };
    // The first character is looked for in both cases at once: an ASCII
    // letter with its lower-case bit set is its small letter, whichever
    // case it had, and nothing else comes to that.
    const QChar Initial(Sub[0]);
    const bool Letter = CaseBlind && UpperAscii(Initial) != LowerAscii(Initial);
    const char16_t CaseBit = Letter ? 0x20 : 0;
    const char16_t Wanted = Initial.unicode() | CaseBit;
    const char16_t* const Text = S.utf16();
    const qsizetype LastStart = S.size() - N;
    for (qsizetype I = qMax<qsizetype>(From, 0); I <= LastStart; ++I) {
        if ((Text[I] | CaseBit) != Wanted)
            continue;
        qsizetype J = 1;
        while (J < N && Fold(QChar(Text[I + J])) == Fold(QChar(Sub[J])))
            ++J;
        if (J == N)
            return I;
    }
    return -1;
}

qsizetype IndexOfText(QStringView S, QStringView Sub, qsizetype From = 0)
{
    return IndexOf(S, Sub, From, true);
}

} // namespace

int Pos(const QString& Sub, const QString& S)
{
    if (Sub.isEmpty())
        return 0;
    return S.indexOf(Sub) + 1;
}

int Pos(QLatin1String Sub, const QString& S)
{
    return int(IndexOf(S, Sub, 0, false)) + 1;
}

int PosText(const QString& Sub, const QString& S)
{
    return int(IndexOfText(S, Sub)) + 1;
}

QString Copy(const QString& S, int Index, int Count)
{
    if (Index < 1)
        Index = 1;
    if (Count < 1 || Index > S.size())
        return {};
    return S.mid(Index - 1, Count);
}

QString ReplaceText(const QString& S, const QString& From, const QString& To)
{
    qsizetype P = IndexOfText(S, From);
    // A text without the keyword is shared, not copied.
    if (P < 0)
        return S;
    QString Result;
    Result.reserve(S.size());
    qsizetype Start = 0;
    for (; P >= 0; P = IndexOfText(S, From, Start)) {
        Result += QStringView(S).mid(Start, P - Start);
        Result += To;
        Start = P + From.size();
    }
    Result += QStringView(S).mid(Start);
    return Result;
}

QString ReplaceLineBreaks(const QString& S, const QString& With)
{
    QString Result;
    qsizetype Start = 0;
    for (qsizetype I = 0; I < S.size(); ++I) {
        if (S[I] != QLatin1Char('\r') && S[I] != QLatin1Char('\n'))
            continue;
        if (Start == 0)
            Result.reserve(S.size() + With.size());
        Result += QStringView(S).mid(Start, I - Start);
        Result += With;
        if (S[I] == QLatin1Char('\r') && I + 1 < S.size() && S[I + 1] == QLatin1Char('\n'))
            ++I;
        Start = I + 1;
    }
    // A text of one line is shared, not copied.
    if (Start == 0)
        return S;
    Result += QStringView(S).mid(Start);
    return Result;
}

QString TrimSeparators(const QString& S, bool KeepStops)
{
    // The span that stays is narrowed in place and cut out once: a text
    // with nothing to trim is shared, not copied.
    const QString& Set = KeepStops ? TrimSetKeepingStops : TrimSet;
    qsizetype First = 0;
    qsizetype Last = S.size() - 1;
    TrimBlankSpan(S, First, Last);
    while (First <= Last && In(S[First], Set))
        ++First;
    if (First > Last)
        return {};
    while (Last > First && In(S[Last], Set))
        --Last;
    TrimBlankSpan(S, First, Last);
    return S.mid(First, Last - First + 1);
}

QString CollapseSpaces(const QString& S)
{
    const QLatin1String TwoBlanks("  ");
    qsizetype Run = S.indexOf(TwoBlanks);
    // A text without a run of blanks is shared, not copied.
    if (Run < 0)
        return S;
    QString Result;
    Result.reserve(S.size());
    qsizetype Start = 0;
    for (; Run >= 0; Run = S.indexOf(TwoBlanks, Start)) {
        // The run's first blank stays.
        Result += QStringView(S).mid(Start, Run + 1 - Start);
        Start = Run + 1;
        while (Start < S.size() && S[Start] == QLatin1Char(' '))
            ++Start;
    }
    Result += QStringView(S).mid(Start);
    return Result;
}

QString RemoveThousandsCommas(const QString& S)
{
    QString Result;
    qsizetype Start = 0;
    for (qsizetype Comma = S.indexOf(QLatin1Char(',')); Comma >= 0;
         Comma = S.indexOf(QLatin1Char(','), Comma + 1)) {
        const int P = int(Comma) + 1;
        if (P == 1 || (IsDigit(At(S, P - 1)) && IsDigit(At(S, P + 1)))) {
            if (Start == 0)
                Result.reserve(S.size());
            Result += QStringView(S).mid(Start, Comma - Start);
            Start = Comma + 1;
        }
    }
    // A text without such a comma is shared, not copied.
    if (Start == 0)
        return S;
    Result += QStringView(S).mid(Start);
    return Result;
}

QString MarkAndWith(const QString& S)
{
    // Every change leaves the text's ends alone once it has been trimmed, so
    // the search goes on from the change instead of from the start: a long
    // text full of "and" stays quick.
    QString Text = S;
    bool Trimmed = false;
    const struct {
        QString Key;
        QString Marker;
    } Keywords[] = {{QStringLiteral(" AND "), QStringLiteral("*#A* ")},
                    {QStringLiteral(" WITH "), QStringLiteral("*#W* ")}};
    for (const auto& K : Keywords) {
        QString U = AnsiUpper(Text);
        qsizetype From = 0;
        for (qsizetype P = U.indexOf(K.Key); P >= 0; P = U.indexOf(K.Key, From)) {
            const qsizetype After = P + K.Key.size();
            if (After >= Text.size())
                return TrimSeparators(ReplaceText(ReplaceText(Text, QStringLiteral("*#A*"), QStringLiteral(" and ")),
                                                  QStringLiteral("*#W*"), QStringLiteral(" with ")));
            const QString& By = IsDigit(Text[After]) ? QStringLiteral(", ") : K.Marker;
            Text.replace(P, K.Key.size(), By);
            U.replace(P, K.Key.size(), By);
            // The replacement ends in a blank, which may start the next keyword.
            From = P + By.size() - 1;
            if (!Trimmed) {
                Trimmed = true;
                const QString T = TrimSeparators(Text);
                if (T != Text) {
                    Text = T;
                    U = AnsiUpper(Text);
                    From = 0;
                }
            }
        }
    }
    return TrimSeparators(ReplaceText(ReplaceText(Text, QStringLiteral("*#A*"), QStringLiteral(" and ")),
                                      QStringLiteral("*#W*"), QStringLiteral(" with ")));
}

bool CutInvalidMark(QString& S)
{
    // A mail program may wrap the mark's line right after "##", or put a tab
    // there.
    static const QRegularExpression Mark(QStringLiteral("##\\s+INVALID"), QRegularExpression::CaseInsensitiveOption);
    const qsizetype At = S.indexOf(Mark);
    if (At < 0)
        return false;
    S.truncate(At);
    return true;
}

namespace {

const char* const NumberWords[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};

bool IsWordCharacter(QChar C)
{
    return C.isLetterOrNumber();
}

} // namespace

QString NumberWordAlternatives()
{
    QStringList Words;
    for (const char* Word : NumberWords)
        Words << QLatin1String(Word);
    return Words.join(QLatin1Char('|'));
}

int NumberWordValue(QStringView Word)
{
    for (int I = 0; I < int(std::size(NumberWords)); ++I)
        if (Word == QLatin1String(NumberWords[I]))
            return I + 1;
    return 0;
}

int FindNumberWord(const QString& S, bool BlankAfter, qsizetype& At, qsizetype& Length)
{
    int Best = 0;
    // The words of S one after the other; a hyphen between two word
    // characters belongs to the word.
    for (qsizetype I = 0; I < S.size();) {
        if (!IsWordCharacter(S[I])) {
            ++I;
            continue;
        }
        qsizetype End = I + 1;
        while (End < S.size()
               && (IsWordCharacter(S[End])
                   || (S[End] == QLatin1Char('-') && End + 1 < S.size() && IsWordCharacter(S[End + 1]))))
            ++End;
        const int Value = NumberWordValue(QStringView(S).mid(I, End - I));
        if (Value > 0 && (Best == 0 || Value < Best) && (!BlankAfter || (End < S.size() && S[End] == QLatin1Char(' ')))) {
            Best = Value;
            At = I;
            Length = End - I;
        }
        I = End;
    }
    return Best;
}

QString FirstNumber(const QString& S)
{
    qsizetype At = 0;
    qsizetype Length = 0;
    if (const int Word = FindNumberWord(S, true, At, Length))
        return QString::number(Word);
    qsizetype First = 0;
    while (First < S.size() && !IsDigit(S[First]))
        ++First;
    qsizetype Last = First;
    while (Last < S.size() && IsDigit(S[Last]))
        ++Last;
    return S.mid(First, Last - First);
}

QString OwnNumber(const QString& S)
{
    static const QRegularExpression Number(QStringLiteral("(?:^|[^A-Za-z0-9])(\\d+)[Xx]?(?![A-Za-z0-9])"));
    return Number.match(S).captured(1);
}

int CleanStrToInt(const QString& S)
{
    const QString T = TrimSeparators(S);
    return T.isEmpty() ? 0 : StrToInt(T);
}

int FindCharInSet(const QString& S, const QString& Set, int Start, int Step)
{
    if (S.isEmpty())
        return Start;
    for (int I = Start; I >= 1 && I <= S.size(); I += Step)
        if (In(UpperAscii(At(S, I)), Set))
            return I;
    return -1;
}

QString TextInBrackets(const QString& S)
{
    const qsizetype Open = S.indexOf(QLatin1Char('('));
    if (Open < 0)
        return {};
    const qsizetype Close = S.indexOf(QLatin1Char(')'), Open + 1);
    if (Close < 0)
        return {};
    return S.mid(Open + 1, Close - Open - 1);
}

QString NextWord(const QString& S, int& Pos)
{
    const int N = S.size();
    if (Pos >= N - 1)
        return {};
    int I = qMax(Pos, 1);
    while (I <= N && !In(At(S, I), WordSeparators))
        ++I;
    while (I <= N && In(At(S, I), WordSeparators))
        ++I;
    const int Start = I;
    while (I <= N && !In(At(S, I), WordSeparators))
        ++I;
    const QString Word = TrimBlanks(Copy(S, Start, I - Start));
    Pos = qMin(I + 1, N + 1);
    return Word;
}

QString PrevWord(const QString& S, int& Pos, bool KeepDot)
{
    const QString Separators = KeepDot ? QStringLiteral("\n\r ,:;") : QStringLiteral("\n\r ,:;.");
    int I = qMin(Pos - 1, int(S.size()));
    while (I > 1 && At(S, I) == QLatin1Char(' '))
        --I;
    if (I <= 0)
        return {};
    while (I > 1 && !In(At(S, I), Separators))
        --I;
    const QString Word = TrimBlanks(Copy(S, I, Pos - 1 - I));
    Pos = I + 1;
    return Word;
}

QString NextItem(const QString& S, int& Pos, bool SkipKeyword)
{
    const int N = S.size();
    if (Pos >= N - 1)
        return {};
    const auto EndsKeyword = [&](int I) { return At(S, I) == QLatin1Char(' ') || In(At(S, I), ItemEndSet); };
    int I = qMax(Pos, 1);
    if (SkipKeyword) {
        while (I <= N && !EndsKeyword(I))
            ++I;
    } else {
        while (I > 0 && !EndsKeyword(I))
            --I;
    }
    if (I >= N - 1) {
        // The item runs to the end: the cursor goes there, so that a caller
        // walking the items comes to an end.
        const QString Item = TrimBlanks(Copy(S, Pos, I - Pos + 1));
        Pos = I;
        return Item;
    }
    ++I;
    while (I <= N && In(At(S, I), ItemEndSet))
        ++I;
    const int Start = I;
    while (I < N && !In(At(S, I), ItemEndSet))
        ++I;
    Pos = I;
    return TrimBlanks(Copy(S, Start, I - Start + 1));
}

QString PrevItem(const QString& S, int& Pos, bool FromWordStart)
{
    if (Pos < 0)
        return {};
    int I = qMin(Pos, int(S.size()));
    if (FromWordStart)
        while (I > 0 && At(S, I) != QLatin1Char(' ') && !In(At(S, I), ItemStartSet))
            --I;
    if (I <= 1)
        return {};
    --I;
    while (I > 0 && In(At(S, I), ItemStartSet))
        --I;
    const int End = I;
    while (I > 0 && !In(At(S, I), ItemStartSet))
        --I;
    Pos = I;
    return TrimBlanks(Copy(S, I, End - qMax(I, 1) + 1));
}

namespace {

// Key found at the 0-based index I leaves S, with a comma right after it.
void RemoveAt(QString& S, qsizetype I, qsizetype Length)
{
    if (I + Length < S.size() && S[I + Length] == QLatin1Char(','))
        ++Length;
    S.remove(I, Length);
}

// Removes the key found at I (0-based; -1 when it was not found) and trims
// what is left; whether it was found.
bool RemoveFound(QString& S, qsizetype I, qsizetype KeyLength)
{
    if (I < 0)
        return false;
    RemoveAt(S, I, KeyLength);
    S = TrimSeparators(S);
    return true;
}

} // namespace

// A word stands between word boundaries: "L" in "Pulse L" is the second one.
qsizetype IndexOfWord(const QString& S, const QString& Key)
{
    for (qsizetype I = IndexOfText(S, Key); I >= 0; I = IndexOfText(S, Key, I + 1)) {
        const qsizetype After = I + Key.size();
        const bool StartsWord = I == 0 || In(S[I - 1], WordBoundarySet);
        const bool EndsWord = After >= S.size() || In(S[After], WordBoundarySet);
        if (StartsWord && EndsWord)
            return I;
    }
    return -1;
}

bool FindAndRemove(QString& S, const QString& Key)
{
    return RemoveFound(S, IndexOfText(S, Key), Key.size());
}

bool FindWordAndRemove(QString& S, const QString& Key)
{
    return RemoveFound(S, IndexOfWord(S, Key), Key.size());
}

qsizetype IndexAtWordStart(const QString& S, const QString& Key)
{
    if (Key.isEmpty())
        return -1;
    const bool LetterStart = Key.front().isLetterOrNumber();
    for (qsizetype I = IndexOfText(S, Key); I >= 0; I = IndexOfText(S, Key, I + 1))
        if (!(LetterStart && I > 0 && S[I - 1].isLetterOrNumber()))
            return I;
    return -1;
}

bool FindAtWordStartAndRemove(QString& S, const QString& Key)
{
    return RemoveFound(S, IndexAtWordStart(S, Key), Key.size());
}

int PosOfWord(const QString& Key, const QString& S, qsizetype From)
{
    if (Key.isEmpty())
        return 0;
    const bool LetterEnd = Key.back().isLetter();
    const bool LetterStart = Key.front().isLetterOrNumber();
    // A hyphen joins the words on both sides of it into one: "laser-guided"
    // and "anti-laser" hold no "laser".
    const auto JoinedBefore = [&S](qsizetype I) {
        return I > 1 && S[I - 1] == QLatin1Char('-') && S[I - 2].isLetterOrNumber();
    };
    const auto JoinedAfter = [&S](qsizetype After) {
        return After + 1 < S.size() && S[After] == QLatin1Char('-') && S[After + 1].isLetterOrNumber();
    };
    for (qsizetype I = IndexOfText(S, Key, From); I >= 0; I = IndexOfText(S, Key, I + 1)) {
        const qsizetype After = I + Key.size();
        if (LetterStart && I > 0 && (S[I - 1].isLetterOrNumber() || JoinedBefore(I)))
            continue;
        if (LetterEnd && After < S.size() && (S[After].isLetter() || JoinedAfter(After)))
            continue;
        return int(I) + 1;
    }
    return 0;
}

bool FindWholeAndRemove(QString& S, const QString& Key)
{
    return RemoveFound(S, PosOfWord(Key, S) - 1, Key.size());
}

bool HasWord(const QString& S, const QString& Key)
{
    return IndexOfWord(S, Key) >= 0;
}

void StripLeadingChar(QString& S, const QString& Set)
{
    if (!S.isEmpty() && In(S[0], Set))
        S.remove(0, 1);
    S = TrimSeparators(S);
}

namespace {

const QRegularExpression& ComponentArmorPattern()
{
    static const QRegularExpression Pattern(
        QStringLiteral("\\(\\s*(\\d{1,6})\\s*-?\\s*(?:pts?|points?)\\s*(FP\\s*)?CA\\s*\\)"),
        QRegularExpression::CaseInsensitiveOption);
    return Pattern;
}

} // namespace

QString TakeComponentArmor(QString& S, qsizetype From, bool AtFrom)
{
    // Most items hold no bracket at all.
    if (!S.contains(QLatin1Char('(')))
        return {};
    qsizetype Start = From;
    if (AtFrom)
        while (Start < S.size() && S[Start] == QLatin1Char(' '))
            ++Start;
    const QRegularExpressionMatch M
        = ComponentArmorPattern().match(S, Start, QRegularExpression::NormalMatch,
                                        AtFrom ? QRegularExpression::AnchorAtOffsetMatchOption
                                               : QRegularExpression::NoMatchOption);
    if (!M.hasMatch())
        return {};
    const QString Bracket = QStringLiteral("(%1 pt %2CA)")
                                .arg(M.captured(1).toInt())
                                .arg(M.capturedLength(2) > 0 ? QStringLiteral("FP ") : QString());
    S.remove(M.capturedStart(), M.capturedLength());
    return Bracket;
}

bool ReadComponentArmor(const QString& S, int& Points, bool& Fireproof)
{
    if (!S.contains(QLatin1Char('(')))
        return false;
    const QRegularExpressionMatch M = ComponentArmorPattern().match(S);
    if (!M.hasMatch())
        return false;
    Points = M.captured(1).toInt();
    Fireproof = M.capturedLength(2) > 0;
    return true;
}

TSearchFor MakeSearchRow(const QString& Key, const QString& Abbrev, const QString& Name, bool IsEquipment)
{
    TSearchFor Row;
    Row.Key = AnsiUpper(Key);
    Row.Abbrev = Abbrev;
    Row.Name = Name;
    Row.IsEquipment = IsEquipment;
    return Row;
}

TSearchArray SortSearchTable(const TSearchArray& Table, bool ByAbbrev)
{
    TSearchArray Sorted = Table;
    std::stable_sort(Sorted.begin(), Sorted.end(), [ByAbbrev](const TSearchFor& A, const TSearchFor& B) {
        return (ByAbbrev ? A.Abbrev : A.Key).size() > (ByAbbrev ? B.Abbrev : B.Key).size();
    });
    return Sorted;
}
