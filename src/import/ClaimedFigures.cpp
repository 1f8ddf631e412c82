#include "import/ClaimedFigures.h"

#include "import/TextSearch.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"
#include "platform/Format.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>
#include <limits>

namespace {

// Position of the first keyword that occurs in S, in any case, as a word of
// its own (never the "HC" of "Brushcutter"), 0 when none does.
int FirstKeyword(const QString& S, std::initializer_list<const char*> Keys)
{
    for (const char* Key : Keys) {
        const int P = PosOfWord(QLatin1String(Key), S);
        if (P > 0)
            return P;
    }
    return 0;
}

constexpr int ToEnd = std::numeric_limits<int>::max();

// The labels of the claimed figures, each claim's in the order its reader
// tries them; the weight's "LBS" and the cost's "$" stand after and before
// the figure.
constexpr std::initializer_list<const char*> AccelerationKeys = {"ACCELERATION", "ACCEL,", "ACCEL:", "ACCEL "};
constexpr std::initializer_list<const char*> SpeedKeys = {"TOP SPEED", "MAX SPEED", "SPEED"};
constexpr std::initializer_list<const char*> HCKeys = {"HC:", "HC ", "HC"};
constexpr std::initializer_list<const char*> WeightKeys = {"WEIGHT:", "WGT:"};
const QString WeightUnit = QStringLiteral("LBS");
const QString CostSign = QStringLiteral("$");
const QString CostLabel = QStringLiteral("COST");

bool IsDigit(QChar C)
{
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

// The word after the keyword at P (read from Skip characters further on);
// keyword, value and the separator after it leave the text. A number keeps
// its decimal places ("2.5"), so that no piece of it is left over.
QString CutWordAfter(QString& S, int P, int Skip)
{
    int After = P + Skip;
    QString Value = NextWord(S, After);
    if (Value.isEmpty())
        return Value;
    const qsizetype Stop = After - 2;
    if (!Value.isEmpty() && IsDigit(Value.back()) && Stop >= 0 && Stop + 1 < S.size() && S[Stop] == QLatin1Char('.')
        && IsDigit(S[Stop + 1])) {
        qsizetype End = Stop + 1;
        while (End < S.size() && IsDigit(S[End]))
            ++End;
        Value += S.mid(Stop, End - Stop);
        After = int(End) + 2;
    }
    S = TrimSeparators(Copy(S, 1, P - 1) + Copy(S, After, ToEnd));
    return Value;
}

} // namespace

QString ParseAcceleration(QString& S)
{
    const int P = FirstKeyword(S, AccelerationKeys);
    return P > 0 ? CutWordAfter(S, P, 0) : QString();
}

QString ParseTopSpeed(QString& S)
{
    const int P = FirstKeyword(S, SpeedKeys);
    return P > 0 ? CutWordAfter(S, P, 4) : QString();
}

QString ParseHC(QString& S)
{
    const int P = FirstKeyword(S, HCKeys);
    return P > 0 ? CutWordAfter(S, P, 0) : QString();
}

QString ParseWeight(QString& S)
{
    const QString U = AnsiUpper(S);
    int P = Pos(QLatin1Char(' ') + WeightUnit, U);
    if (P > 0) {
        ++P;
    } else {
        P = Pos(WeightUnit, U);
        if (P > 0) {
            // Glued to its number: read as if a blank stood between.
            if (P == 1 || !IsDigit(S[P - 2]))
                return QString();
            ++P;
        }
    }
    if (P > 0) {
        int Q = P;
        const QString Weight = AnsiUpper(PrevWord(S, Q, false));
        // A weight that opens the text has no separator before it to keep.
        if (Q == 2 && !QStringLiteral("\n\r ,:;.").contains(S[0]))
            Q = 1;
        S = Copy(S, 1, Q - 1) + Copy(S, P + 3, ToEnd);
        return Weight;
    }
    P = FirstKeyword(U, WeightKeys);
    return P > 0 ? AnsiUpper(CutWordAfter(S, P, 0)) : QString();
}

QString ParseCost(QString& S)
{
    // A "$" in a bracket belongs to an accessory's note ("Cargo Safe (holds
    // $500)"), not to the cost.
    const auto OutsideBrackets = [&S](const QString& Key) {
        int Depth = 0;
        for (qsizetype I = 0; I < S.size(); ++I) {
            if (S[I] == QLatin1Char('('))
                ++Depth;
            else if (S[I] == QLatin1Char(')') && Depth > 0)
                --Depth;
            else if (Depth == 0 && S[I] == Key[0] && QStringView(S).mid(I).startsWith(Key))
                return int(I) + 1;
        }
        return 0;
    };
    int P = OutsideBrackets(CostSign + QLatin1Char(' '));
    const bool Spaced = P > 0;
    if (Spaced)
        ++P;
    else
        P = OutsideBrackets(CostSign);
    if (P == 0) {
        // "Cost: 9870" without a dollar sign.
        static const QRegularExpression Labelled(QStringLiteral("\\bCOST\\s*[:=]\\s*(?=\\d)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch M = Labelled.match(S);
        if (!M.hasMatch())
            return QString();
        S.remove(M.capturedStart(), M.capturedLength());
        S.insert(M.capturedStart(), QStringLiteral("$ "));
        return ParseCost(S);
    }
    // The digits, and groups of three after a full stop or a comma ("$
    // 6.950"), which the figure is written with; the character that ends
    // them is no part of it.
    const int Length = static_cast<int>(S.size());
    int Stop = P + 1;
    QString Value;
    for (;;) {
        while (Stop <= Length && IsDigit(S[Stop - 1]))
            Value += S[Stop++ - 1];
        const bool Group = Stop + 3 <= Length && !Value.isEmpty()
                           && (S[Stop - 1] == QLatin1Char('.') || S[Stop - 1] == QLatin1Char(','))
                           && IsDigit(S[Stop]) && IsDigit(S[Stop + 1]) && IsDigit(S[Stop + 2])
                           && (Stop + 3 == Length || !IsDigit(S[Stop + 2 + 1]));
        if (!Group)
            break;
        ++Stop;
    }
    if (Value.isEmpty())
        return Value;
    // Decimal places ("$ 6.95") are kept, so that the claim shows as not
    // understood instead of being cut.
    if (Stop < Length && S[Stop - 1] == QLatin1Char('.') && IsDigit(S[Stop])) {
        Value += QLatin1Char('.');
        for (++Stop; Stop <= Length && IsDigit(S[Stop - 1]); ++Stop)
            Value += S[Stop - 1];
    }
    // The blank before "$ " goes with it; a glued "$" takes nothing before
    // it; the separator after the figure goes too.
    if (Stop <= Length && QStringLiteral(" ,;.").contains(S[Stop - 1]))
        ++Stop;
    S = TrimSeparators(Copy(S, 1, P - (Spaced ? 3 : 1)) + Copy(S, Stop, ToEnd));
    FindWordAndRemove(S, CostLabel + QLatin1Char(':'));
    FindWordAndRemove(S, CostLabel);
    return Value;
}

QString ParseCargo(QString& S)
{
    // The cargo space as the stat block writes it after the armor ("12
    // Cargo"), and as players write it ("Cargo: 12", "cargo space 12",
    // "12 cargo spaces"). The figure stands alone between separators, so
    // that "2 Cargo Safes" stays an accessory's count.
    static const QRegularExpression Notations[] = {
        QRegularExpression(QStringLiteral("(?:^|(?<=[\\s,;:(]))(\\d+)[ \\t]*(?:spaces?[ \\t]+(?:of[ \\t]+)?)?cargo"
                                          "(?:[ \\t]+spaces?)?[ \\t]*(?:[,;][ \\t]*|(?=[)\\r\\n]|$))"),
                           QRegularExpression::CaseInsensitiveOption),
        QRegularExpression(QStringLiteral("(?:^|(?<=[\\s,;(]))cargo(?:[ \\t]+spaces?)?[ \\t]*[:=]?[ \\t]*(\\d+)[ \\t]*"
                                          "(?:[,;][ \\t]*|(?=[)\\r\\n]|$))"),
                           QRegularExpression::CaseInsensitiveOption),
    };
    for (const QRegularExpression& Notation : Notations) {
        const QRegularExpressionMatch M = Notation.match(S);
        if (!M.hasMatch())
            continue;
        S = TrimSeparators(S.left(M.capturedStart()) + S.mid(M.capturedEnd()));
        return M.captured(1);
    }
    return QString();
}

QStringList ClaimLabels()
{
    QStringList Labels;
    for (const auto& Keys : {AccelerationKeys, SpeedKeys, HCKeys, WeightKeys})
        for (const char* Key : Keys)
            if (const QString Label = TrimSeparators(QLatin1String(Key)); !Labels.contains(Label))
                Labels << Label;
    return Labels << WeightUnit << CostSign << CostLabel;
}

QStringList ClaimPhrases()
{
    QStringList Phrases;
    for (const QString& Label : ClaimLabels())
        Phrases << (Label == WeightUnit ? QStringLiteral("1 ") + Label : Label + QStringLiteral(" 1"));
    return Phrases;
}

int ClaimValue(const QString& Value)
{
    const QString Number = FirstNumber(Value);
    const int Claim = CleanStrToInt(Number);
    // A minus sign that opens the number keeps it: "-1" is a handling class
    // of -1, as the stat block writes one.
    const qsizetype At = Number.isEmpty() ? -1 : Value.indexOf(Number);
    // A figure with decimal places ("2.5") is no whole number to compare.
    if (const qsizetype End = At + Number.size();
        At >= 0 && End + 1 < Value.size() && Value[End] == QLatin1Char('.') && IsDigit(Value[End + 1]))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(TrimSeparators(Value.mid(At))));
    const bool Negative = At > 0 && Value[At - 1] == QLatin1Char('-')
                          && (At == 1 || !Value[At - 2].isLetterOrNumber());
    return Negative ? -Claim : Claim;
}

QString CompareClaims(TVehicle& Vehicle, const TClaims& Claims)
{
    // A list of its own, so that the main window's breakdowns stay as shown;
    // the weight report runs first because the acceleration reads its result.
    QStringList List;
    const int Weight = Vehicle.GetWeight(List);
    const int Cost = Vehicle.GetCost(List);
    const int Acceleration = Vehicle.GetAcceleration();
    const int Speed = Vehicle.GetTopSpeed();
    const int HC = Vehicle.GetHC();
    const int Cargo = Vehicle.GetCargoSpace();

    QString Report;
    const auto Whole = [&Report](const char* What, int Claim, int Calculated) {
        if (Claim != 0 && Claim != Calculated)
            Report += Format(QStringLiteral("Claimed %s: %d, calculated: %d (%d)"),
                             {What, Claim, Calculated, static_cast<long long>(Calculated) - Claim}) + LineBreak;
    };
    const auto Grouped = [&Report](const char* What, int Claim, int Calculated) {
        if (Claim != 0 && Claim != Calculated)
            Report += Format(QStringLiteral("Claimed %s: %.0n, calculated: %.0n (%.0n)"),
                             {What, double(Claim), double(Calculated), double(Calculated) - double(Claim)})
                      + LineBreak;
    };
    Whole("Acceleration", Claims.Acceleration, Acceleration);
    Whole("Speed", Claims.Speed, Speed);
    Whole("HC", Claims.HC, HC);
    Grouped("Weight", Claims.Weight, Weight);
    Grouped("Cost", Claims.Cost, Cost);
    Whole("Cargo", Claims.Cargo, Cargo);
    for (const QString& Line : Claims.NotUnderstood)
        Report += QStringLiteral("Claim not understood: ") + Line + LineBreak;
    for (const QString& Line : Claims.Cut)
        Report += QStringLiteral("Count not taken whole: ") + Line + LineBreak;
    for (const QString& Line : Claims.LeftOut)
        Report += QStringLiteral("Left out: ") + Line + LineBreak;
    if (Report.isEmpty())
        return Report;
    return LineBreak + QStringLiteral("---") + LineBreak + Report;
}
