#include "import/PartRecognisers.h"

#include "import/ClaimedFigures.h"
#include "import/Items.h"
#include "import/PartText.h"
#include "import/ResultKeys.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"

#include <QRegularExpression>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <optional>

namespace {

// The body keywords in the order they are tried, each with its body name.
const char* const Bodies[][2] = {
    {"Subcompact", "Subcompact"},    {"Sub-compact", "Subcompact"},      {"Compact", "Compact"},
    {"Mid-Sized", "Mid-Sized"},      {"MidSized", "Mid-Sized"},          {"MidSize", "Mid-Sized"},
    {"Sedan", "Sedan"},              {"Luxury", "Luxury"},               {"Station Wagon", "Station Wagon"},
    {"Station-Wagon", "Station Wagon"}, {"Pickup", "Pickup"},            {"Pick-up", "Pickup"},
    {"Camper", "Camper"},            {"Van", "Van"}};

} // namespace

QString BodyKeywordAlternatives()
{
    QStringList Keywords;
    for (const auto& Entry : Bodies)
        Keywords << QRegularExpression::escape(QLatin1String(Entry[0])).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
    return Keywords.join(QLatin1Char('|'));
}

// Whether the text holds a body keyword anywhere, as the body's whole-text
// search finds it.
bool HoldsBodyKeyword(const QString& S)
{
    const QString U = AnsiUpper(S);
    // A body word of its own: "Vanguard" and "Caravan" hold none.
    for (const auto& Entry : Bodies)
        if (PosOfWord(AnsiUpper(QLatin1String(Entry[0])), U) > 0)
            return true;
    return false;
}

namespace {

// The first body word of U (upper-cased) in the text that stands as an item
// of its own, a separator right after it ("Van, Heavy Chassis"), never one
// inside a sentence ("a luxury ride"): its place (1-based, 0 when none), the
// end of its keyword and its table row.
struct TBodyItem {
    int At = 0;
    qsizetype KeyEnd = 0;
    const char* const* Body = nullptr;
};

TBodyItem FirstBodyItem(const QString& U)
{
    TBodyItem First;
    for (const auto& Entry : Bodies) {
        const QString Key = AnsiUpper(QLatin1String(Entry[0]));
        for (int At = PosOfWord(Key, U); At > 0 && (First.At == 0 || At < First.At);
             At = PosOfWord(Key, U, At - 1 + Key.size())) {
            qsizetype After = At - 1 + Key.size();
            while (After < U.size() && U[After] == QLatin1Char(' '))
                ++After;
            if (After < U.size() && (U[After] == QLatin1Char(',') || U[After] == QLatin1Char(';'))) {
                First = {At, At - 1 + Key.size(), Entry};
                break;
            }
        }
    }
    return First;
}

} // namespace

bool HoldsBodyItem(const QString& S)
{
    return FirstBodyItem(AnsiUpper(S)).At > 0;
}

bool BeginsWithBody(const QString& Line)
{
    QString U = AnsiUpper(Line).trimmed();
    if (U.startsWith(QLatin1String("STREAMLINED ")))
        U = U.mid(12).trimmed();
    for (const auto& Entry : Bodies) {
        const QLatin1String Key(Entry[0]);
        if (U.startsWith(AnsiUpper(Key)) && (U.size() == Key.size() || !U[Key.size()].isLetter()))
            return true;
    }
    return false;
}

QString ParseBody(QString& S, QString& Description)
{
    Description.clear();
    const QString U = AnsiUpper(S);
    // The lines above the stat block (the comment under a header) are the
    // description, even when they mention a body word, and a comment under
    // the block may begin with one too ("Van owners will love it", "Sedan
    // drivers: the heavy chassis ..."). A block starts with its body, so the
    // body is read from a line that begins with one (a body name of two words
    // may be wrapped over two lines); of several such lines, from the one
    // that carries the most kinds of parts (the body's options and the
    // claimed figures among them) up to the next of them. Where that cannot
    // be told, the first body word anywhere in the text.
    struct TBodyLine {
        qsizetype First;
        qsizetype KeyEnd;
        const char* const* Body;
    };
    QVector<TBodyLine> Lines;
    QVector<qsizetype> LineStarts;
    for (qsizetype Start = 0; Start < U.size();) {
        qsizetype End = Start;
        while (End < U.size() && !IsLineBreak(U[End]))
            ++End;
        qsizetype First = Start;
        while (First < End && U[First].isSpace())
            ++First;
        const qsizetype After = MatchAcrossBreaks(U, First, QLatin1String("STREAMLINED "));
        if (After > 0 && After < End)
            First = After;
        for (const auto& Entry : Bodies) {
            const qsizetype Matched = MatchAcrossBreaks(U, First, QLatin1String(Entry[0]));
            if (Matched > 0 && (Matched == U.size() || !U[Matched].isLetter())) {
                Lines.append({First, Matched, Entry});
                LineStarts.append(Start);
                break;
            }
        }
        Start = End + 1;
    }
    const auto PartsCarried = [&U](qsizetype From, qsizetype To) {
        const QString Span = U.mid(From, To - From);
        static const QStringList Headings = PlaceNotations(true);
        static const QStringList Flags = BodyFlagWords();
        static const QStringList Claims = ClaimLabels();
        const auto HoldsAny = [&Span](const QStringList& Words) {
            return std::any_of(Words.cbegin(), Words.cend(),
                               [&Span](const QString& Word) { return PosOfWord(Word, Span) > 0; });
        };
        return PartKindsNamed(Span) + (HoldsAny(Headings) ? 1 : 0) + (HoldsAny(Flags) ? 1 : 0)
               + (HoldsAny(Claims) ? 1 : 0);
    };
    int P = 0;
    qsizetype KeyEnd = 0;
    const char* const* Body = nullptr;
    int Best = -1;
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        const int Kinds = PartsCarried(LineStarts[I], I + 1 < Lines.size() ? LineStarts[I + 1] : U.size());
        if (Kinds == Best) {
            Body = nullptr;
        } else if (Kinds > Best) {
            Best = Kinds;
            P = int(Lines[I].First) + 1;
            KeyEnd = Lines[I].KeyEnd;
            Body = Lines[I].Body;
        }
    }
    // On one line, the body that stands as an item of the block.
    if (const TBodyItem Item = FirstBodyItem(U); !Body && Item.At > 0) {
        P = Item.At;
        KeyEnd = Item.KeyEnd;
        Body = Item.Body;
    }
    if (!Body) {
        for (const auto& Entry : Bodies) {
            if (const int At = Pos(AnsiUpper(QLatin1String(Entry[0])), U)) {
                P = At;
                KeyEnd = At - 1 + qstrlen(Entry[0]);
                Body = Entry;
                break;
            }
        }
    }
    if (!Body)
        return {};
    // "Streamlined" as the word before the body, also on the line above.
    qsizetype WordEnd = P - 1;
    while (WordEnd > 0 && U[WordEnd - 1].isSpace())
        --WordEnd;
    qsizetype WordStart = WordEnd;
    while (WordStart > 0 && !U[WordStart - 1].isSpace() && !QStringLiteral(",:;.").contains(U[WordStart - 1]))
        --WordStart;
    const bool Streamlined = Pos(QStringLiteral("STREAMLINED"), U.mid(WordStart, WordEnd - WordStart)) > 0;
    QString Value = QLatin1String(Body[1]);
    if (Streamlined)
        Value += LineBreak + ResultKeyText(TResultKey::Streamlined);
    const qsizetype DescriptionEnd = Streamlined ? WordStart : P - 1;
    if (DescriptionEnd > 0)
        Description = TrimSeparators(ReplaceLineBreaks(S.left(DescriptionEnd), QStringLiteral(" ")), true);
    S = TrimSeparators(S.mid(KeyEnd));
    return Value;
}

namespace {

// The words before a frame part's keyword, in capitals, and the name they
// give. A blank between words stands for any run of blanks.
struct TFrameRow {
    const char* Words;
    const char* Name;
};

// The chassis words in the order they are tried: "Heavy" after "Extra" is
// the extra heavy chassis.
const TFrameRow ChassisRows[] = {
    {"EXTRA HEAVY", "Extra Heavy"}, {"EXTRA-HEAVY", "Extra Heavy"}, {"X-HEAVY", "Extra Heavy"},
    {"HEAVY", "Heavy"},             {"LIGHT", "Light"},             {"STANDARD", "Standard"},
};

// "Imp," is the short form of Improved, its full stop turned into a comma.
const TFrameRow SuspensionRows[] = {
    {"LIGHT", "Light"},        {"IMPROVED", "Improved"}, {"IMP,", "Improved"}, {"HEAVY", "Heavy"},
    {"OFFROAD", "Off-Road"},   {"OFF-ROAD", "Off-Road"}, {"OFF ROAD", "Off-Road"}, {"ROAD", "Off-Road"},
    {"OR", "Off-Road"},
};

// The word that stands between an active suspension's words and its
// keyword.
const QLatin1String ActiveWord("ACTIVE");

// Each row's words as a pattern that ends right before a keyword, with
// Between, when given, standing between them and the keyword; with the
// row's name. Built once for each table.
using TFramePatterns = QVector<QPair<QRegularExpression, const char*>>;

template <size_t N>
TFramePatterns FramePatterns(const TFrameRow (&Rows)[N], QLatin1String Between = {})
{
    TFramePatterns Patterns;
    for (const TFrameRow& Row : Rows) {
        QString Words = QRegularExpression::escape(QLatin1String(Row.Words)).replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
        if (Between.size() > 0)
            Words += QStringLiteral("\\s+") + Between;
        Patterns.append({QRegularExpression(QStringLiteral("(?<![^\\s,:;])%1\\s+$").arg(Words)), Row.Name});
    }
    return Patterns;
}

// The frame part read by the first row whose words end right before its
// keyword: the part's words, the separator before them and the keyword with
// Trailing characters after it leave the text. Empty when no row's words
// stand there; none, and the text as it was, where they stand in a sentence
// or a note ("we wanted improved suspension but could not pay"), which names
// no part.
std::optional<QString> ReadFrameRow(QString& S, TKeywordMatch Keyword, int Trailing, const TFramePatterns& Patterns)
{
    const qsizetype KeywordAt = Keyword.At - 1;
    const QString Before = AnsiUpper(S.left(KeywordAt));
    for (const auto& [Pattern, Name] : Patterns) {
        // A part's words are few: the search starts shortly before them.
        if (const QRegularExpressionMatch M = Pattern.match(Before, qMax<qsizetype>(KeywordAt - 64, 0)); M.hasMatch()) {
            if (TItemText(S).InProse(M.capturedStart(), KeywordAt + Keyword.Length))
                return std::nullopt;
            S = S.left(qMax<qsizetype>(M.capturedStart() - 1, 0)) + S.mid(KeywordAt + Keyword.Length + Trailing);
            S = TrimSeparators(S);
            return QLatin1String(Name);
        }
    }
    S = TrimSeparators(S);
    return QString();
}

} // namespace

QStringList FramePhrases()
{
    QStringList Phrases;
    for (const QString& Keyword : PartKeywords(TPartKind::Chassis))
        for (const TFrameRow& Row : ChassisRows)
            Phrases << QLatin1String(Row.Words) + QLatin1Char(' ') + Keyword;
    for (const QString& Keyword : PartKeywords(TPartKind::Suspension)) {
        Phrases << ActiveWord + QLatin1Char(' ') + Keyword;
        for (const TFrameRow& Row : SuspensionRows)
            Phrases << QLatin1String(Row.Words) + QLatin1Char(' ') + Keyword;
    }
    return Phrases;
}

QString ParseChassis(QString& S)
{
    static const TFramePatterns Patterns = FramePatterns(ChassisRows);
    const QString U = AnsiUpper(S);
    for (TKeywordMatch Keyword = FindPartKeyword(U, TPartKind::Chassis); Keyword.At > 0;
         Keyword = FindPartKeyword(U, TPartKind::Chassis, Keyword.At - 1 + Keyword.Length))
        if (const std::optional<QString> Chassis = ReadFrameRow(S, Keyword, 0, Patterns))
            return *Chassis;
    return {};
}

QString ParseSuspension(QString& S)
{
    // The keyword meant is the first one outside the phrase "active
    // suspension" and outside a sentence; only when there is none is the
    // active phrase itself read, by the words before "active".
    static const TFramePatterns Patterns = FramePatterns(SuspensionRows);
    static const TFramePatterns ActivePatterns = FramePatterns(SuspensionRows, ActiveWord);
    const QString U = AnsiUpper(S);
    const auto InActivePhrase = [&U](TKeywordMatch Keyword) {
        return U.left(Keyword.At - 1).trimmed().endsWith(ActiveWord);
    };
    TKeywordMatch First;
    for (TKeywordMatch Keyword = FindPartKeyword(U, TPartKind::Suspension); Keyword.At > 0;
         Keyword = FindPartKeyword(U, TPartKind::Suspension, Keyword.At - 1 + Keyword.Length)) {
        if (!InActivePhrase(Keyword)) {
            if (const std::optional<QString> Suspension = ReadFrameRow(S, Keyword, 1, Patterns))
                return *Suspension;
            continue;
        }
        if (First.At == 0)
            First = Keyword;
    }
    if (First.At == 0)
        return {};
    const QString Suspension = ReadFrameRow(S, First, 1, ActivePatterns).value_or(QString());
    if (!Suspension.isEmpty())
        S += QStringLiteral(", Active Suspension ");
    return Suspension;
}
