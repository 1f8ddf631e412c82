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

// The figure that begins at Start (0-based) as claims write it: an opening
// minus sign, digits, groups of exactly three digits after a full stop or a
// comma, which separate thousands and are dropped ("4.100" and "4,100" are
// 4100), and decimal places after a full stop, kept so that the claim shows
// as not understood ("2.5") instead of being cut. Returns where the figure
// ends (0-based, one past it), Start when no figure begins there.
qsizetype ReadFigure(const QString& S, qsizetype Start, QString& Figure)
{
    Figure.clear();
    const auto DigitsEnd = [&S](qsizetype From) {
        while (From < S.size() && IsDigit(S[From]))
            ++From;
        return From;
    };
    const qsizetype First = Start < S.size() && S[Start] == QLatin1Char('-') ? Start + 1 : Start;
    qsizetype End = DigitsEnd(First);
    if (End == First)
        return Start;
    Figure = S.mid(Start, End - Start);
    while (End < S.size() && (S[End] == QLatin1Char('.') || S[End] == QLatin1Char(','))) {
        const qsizetype GroupEnd = DigitsEnd(End + 1);
        if (GroupEnd - End - 1 == 3) {
            Figure += S.mid(End + 1, 3);
        } else {
            if (S[End] == QLatin1Char('.') && GroupEnd > End + 1) {
                Figure += S.mid(End, GroupEnd - End);
                End = GroupEnd;
            }
            break;
        }
        End = GroupEnd;
    }
    return End;
}

// The word after the keyword at P (read from Skip characters further on);
// keyword, value and the separator after it leave the text. A word that
// begins with a figure gives the figure alone: what is glued to it ("100mph",
// "3)") stays in the text.
QString CutWordAfter(QString& S, int P, int Skip)
{
    int After = P + Skip;
    QString Value = NextWord(S, After);
    if (Value.isEmpty())
        return Value;
    const qsizetype Begin = S.indexOf(Value, P - 1 + Skip);
    QString Figure;
    if (const qsizetype End = Begin < 0 ? Begin : ReadFigure(S, Begin, Figure); End > Begin) {
        Value = Figure;
        After = int(End) + 1;
        if (End < S.size() && QStringLiteral(" ,.:;").contains(S[End]))
            ++After;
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
        // The figure that ends right before the unit, read whole ("4.100");
        // a number it cannot read as one ("4.1.00") leaves the weight unread.
        qsizetype Last = P - 3;
        while (Last >= 0 && S[Last] == QLatin1Char(' '))
            --Last;
        qsizetype First = Last + 1;
        const auto InFigure = [](QChar C) { return IsDigit(C) || C == QLatin1Char('.') || C == QLatin1Char(','); };
        while (First > 0 && InFigure(S[First - 1]))
            --First;
        while (First <= Last && !IsDigit(S[First]))
            ++First;
        if (First <= Last) {
            QString Weight;
            if (ReadFigure(S, First, Weight) != Last + 1)
                return QString();
            S = S.left(First) + Copy(S, P + 3, ToEnd);
            return Weight;
        }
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
    QString Value;
    int Stop = int(ReadFigure(S, P, Value)) + 1;
    if (Value.isEmpty())
        return Value;
    const int Length = static_cast<int>(S.size());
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
