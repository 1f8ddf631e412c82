#include "import/PartRecognisers.h"

#include "import/PartText.h"
#include "import/TextSearch.h"

#include <initializer_list>

namespace {

// Cuts [From, To] out of S together with the separators that follow it; what
// stood before From stays as it was.
void CutSpan(QString& S, int From, int To)
{
    // A bracket opened inside the span closes inside it too ("(15 gal.)").
    const QString Span = Copy(S, From, To - From + 1);
    int Open = int(Span.count(QLatin1Char('('))) - int(Span.count(QLatin1Char(')')));
    const QString Separators = QStringLiteral(" ,.:;-\r\n");
    while (To < S.size() && (Separators.contains(S[To]) || (S[To] == QLatin1Char(')') && Open > 0))) {
        if (S[To] == QLatin1Char(')'))
            --Open;
        ++To;
    }
    // Words kept before the span and the text after it stay two items.
    QString Before = Copy(S, 1, From - 1);
    while (Before.endsWith(QLatin1Char(' ')))
        Before.chop(1);
    const QString Kept = Before.trimmed();
    const QString Glue = Kept.isEmpty() || Separators.contains(Kept.back()) ? QStringLiteral(" ") : QStringLiteral(", ");
    S = TrimSeparators(Before.isEmpty() ? Rest(S, To + 1) : Before + Glue + Rest(S, To + 1));
}

// The separators an engine's phrase runs back to: the items' own (comma and
// semicolon) and a dash.
const QString PhraseSeparators = QStringLiteral(",;-");

// Where the engine's phrase begins (as the 1-based place of the character
// before it) once the words before the one at Index (0-based) are no part of
// it: they name no size or cubic inches, and stay for the leftovers.
int WordStartBefore(const QString& S, int From, qsizetype Index)
{
    if (Index < 0)
        return From;
    qsizetype Start = Index;
    while (Start > From && !S[Start - 1].isSpace())
        --Start;
    return int(Start);
}

} // namespace

QString ParseGasTank(const QString& S, int& Start, int& End)
{
    const QString U = AnsiUpper(S);
    const int P = Pos(QStringLiteral("TANK"), U);
    if (P == 0)
        return {};
    int Before = P;
    const QString Item0 = PrevItem(U, Before, true);
    int After = P;
    const QString Item1 = Rest(NextItem(U, After, false), 4);
    if (Item0.contains(QLatin1String("ANTI")))
        return {};
    QString Type = QStringLiteral("Unknown tank type");
    for (const QString& Item : {Item0, Item1}) {
        if (Item.contains(QLatin1String("ECONOMY")))
            Type = QStringLiteral("Economy");
        if (Item.contains(QLatin1String("DUTY")))
            Type = QStringLiteral("Heavy Duty");
        if (Item.contains(QLatin1String("RACE")) || Item.contains(QLatin1String("RACI")))
            Type = QStringLiteral("Racing");
        if (Item.contains(QLatin1String("DUEL")))
            Type = QStringLiteral("Duelling");
    }
    // The gallons as written: a number too large to hold is passed on
    // whole, for the second stage to report, never read as 0.
    const auto Gallons = [](const QString& Item) {
        const QString N = FirstNumber(Item);
        return N.isEmpty() ? -1 : N.toLongLong();
    };
    const qlonglong G0 = Gallons(Item0);
    qlonglong G1 = Gallons(Item1);
    // The wheelguard reader has turned the "with" of "Tank with 10 gallons"
    // into a list comma, so the gallons may stand in the item after the tank.
    if (G1 < 0) {
        int Next = After;
        const QString Item2 = NextItem(U, Next, false);
        if (Next > After && Item2.contains(QLatin1String("GAL")) && !FirstNumber(Item2).isEmpty()) {
            G1 = Gallons(Item2);
            After = Next;
        }
    }
    const qlonglong G = G0 > G1 ? G0 : G1;
    Start = Before + 1;
    End = qMax(After, P + 3);
    return QStringLiteral("Gas Tank: ") + Type
           + (G < 0 ? QStringLiteral(", size unknown") : QStringLiteral(", ") + QString::number(G) + QStringLiteral(" gal."));
}

namespace {

// A word an option item loses before it is read, anywhere or as a word of
// its own.
struct TRemoval {
    const char* Key;
    bool Word;
};

// The option items after an engine keyword at P, each with its removals;
// Option gives the text an item adds (empty: the options end there). Returns
// the options and leaves in End the last position consumed.
template <typename TOption>
QString EngineOptions(const QString& S, int P, std::initializer_list<TRemoval> Removals, TOption Option, int& End)
{
    QString Options;
    int At = P;
    for (;;) {
        const int Before = At;
        QString Item = AnsiUpper(NextItem(S, At, true));
        if (Item.isEmpty() || At == Before)
            break;
        for (const TRemoval& R : Removals)
            R.Word ? FindWordAndRemove(Item, QLatin1String(R.Key)) : FindAndRemove(Item, QLatin1String(R.Key));
        Item = TrimSeparators(Item);
        if (!Item.isEmpty()) {
            const QString Text = Option(Item);
            if (Text.isEmpty())
                break;
            Options += Text;
        }
        End = At;
    }
    return Options;
}

QString ParsePowerPlant(QString& S, int P, int KeyLength)
{
    int From = FindCharInSet(S, PhraseSeparators, P, -1);
    if (From < 0)
        From = 0;
    const QString Phrase = AnsiUpper(TrimSeparators(Copy(S, From + 1, P - From - 1)));
    static const char* const Sizes[][2] = {{"SMALL", "Small Power Plant"}, {"MED", "Medium Power Plant"},
                                           {"LARGE", "Large Power Plant"}, {"SUPER", "Super Power Plant"},
                                           {"SPORT", "Sport Power Plant"}, {"TTCAT", "T-Cat Power Plant"}};
    const auto SizeIn = [](const QString& Phrase) {
        for (const auto& Entry : Sizes)
            if (Phrase.contains(QLatin1String(Entry[0])))
                return QLatin1String(Entry[1]);
        return QLatin1String();
    };
    QString Size = SizeIn(Phrase);
    for (const auto& Entry : Sizes)
        if (Phrase.contains(QLatin1String(Entry[0]))) {
            From = WordStartBefore(S, From, AnsiUpper(S).indexOf(QLatin1String(Entry[0]), From));
            break;
        }
    if (Size.isEmpty() && From > 1) {
        // A size written short with a full stop ("Med. Power Plant") stands
        // as a word of its own before the comma that the full stop became.
        int Before = FindCharInSet(S, PhraseSeparators, From - 1, -1);
        if (Before < 0)
            Before = 0;
        const QString Word = AnsiUpper(TrimSeparators(Copy(S, Before + 1, From - Before - 1)));
        if (!Word.contains(QLatin1Char(' ')) && !SizeIn(Word).isEmpty()) {
            Size = SizeIn(Word);
            From = Before;
        }
    }
    // A plant of no size the tables know is no engine; its text stays for
    // the leftovers.
    if (Size.isEmpty())
        return {};
    int End = P + KeyLength - 1;
    const QString Options = EngineOptions(
        S, P, {{"POWER PLANT", false}, {"PP", true}, {"WITH ", false}, {"PLANT", false}, {"PP", true}},
        [](const QString& Item) {
            QString Text;
            if (HasAny(Item, {"CAPACITOR"}) || HasAnyWord(Item, {"ISCS", "ISC"})) {
                const QString N = FirstNumber(Item);
                Text += N.isEmpty() || N == QLatin1String("1")
                            ? QStringLiteral(" Improved Supercharger Capacitor,")
                            : QStringLiteral(" ") + N + QStringLiteral(" Improved Supercharger Capacitors,");
            }
            if (HasAny(Item, {"SUPERCONDUCTOR", "SUPER CONDUCTOR"}) || HasAnyWord(Item, {"SCS", "SC"}))
                Text += QStringLiteral(" Superconductors,");
            if (HasAny(Item, {"CELLS", "EPCS", "EPC"}))
                Text += QStringLiteral(" Extra Power Cells,");
            if (HasAny(Item, {"PLATINUM CATALYST", "PLAT CATS"}) || HasAnyWord(Item, {"PCS", "PC"}))
                Text += QStringLiteral(" Platinum Catalyst,");
            return Text;
        },
        End);
    CutSpan(S, From + 1, qMax(End, P + KeyLength - 1));
    if (Options.isEmpty())
        return Size;
    return Size + QStringLiteral(" with") + Options.chopped(1);
}

QString ParseGasEngine(QString& S, int P)
{
    int From = FindCharInSet(S, PhraseSeparators, P, -1);
    if (From < 0)
        From = 0;
    const QString N = FirstNumber(Copy(S, From + 1, P + 3 - (From + 1)));
    if (N.isEmpty())
        return {};
    From = WordStartBefore(S, From, S.indexOf(N, From));
    QString Value = N + QStringLiteral(" cid Gas Engine ");
    int End = P + 2;
    const QString Options = EngineOptions(
        S, P, {{"WITH ", false}, {"GAS ENGINE", false}, {"ENGINE", false}, {"GAS", true}, {"ICE", true}},
        [](const QString& Item) -> QString {
            // One item may name several options ("turbocharger and nitrous").
            QString Found;
            if (HasAny(Item, {"MULTIBARREL"}) || HasWord(Item, QStringLiteral("MC")))
                Found += QStringLiteral(" Multibarrel Carburetor,");
            else if (HasAny(Item, {"CARBURETOR"}))
                Found += QStringLiteral(" Carburetor,");
            if (HasAny(Item, {"HEADER"}) || HasWord(Item, QStringLiteral("TH")))
                Found += QStringLiteral(" Tubular Headers,");
            if (HasAny(Item, {"PRINT"}) || HasWord(Item, QStringLiteral("BP")))
                Found += QStringLiteral(" Blueprinting,");
            if (HasAny(Item, {"PITCH"}) || HasAnyWord(Item, {"VPT", "VP T"}))
                Found += QStringLiteral(" VP Turbocharger,");
            else if (HasAny(Item, {"TURBO"}))
                Found += QStringLiteral(" Turbocharger,");
            if (HasAny(Item, {"SUPER"}) || HasWord(Item, QStringLiteral("SC")))
                Found += QStringLiteral(" Supercharger,");
            if (HasWord(Item, QStringLiteral("N2O")) || HasAny(Item, {"NITRO"})) {
                // The 2 of N2O is no count: only a number of its own is.
                const QString Count = OwnNumber(Item);
                Found += Count.isEmpty() || Count == QLatin1String("1") ? QStringLiteral(" N2O,")
                                                                        : QStringLiteral(" ") + Count + QStringLiteral("x N2O,");
            }
            return Found;
        },
        End);
    if (!Options.isEmpty())
        Value += QStringLiteral(" with") + Options;
    Value = Value.chopped(1).trimmed();
    int TankStart = 0;
    int TankEnd = 0;
    const QString Tank = ParseGasTank(S, TankStart, TankEnd);
    // The later span goes first, so that the earlier one keeps its place.
    if (!Tank.isEmpty() && TankStart > End) {
        CutSpan(S, TankStart, TankEnd);
        CutSpan(S, From + 1, End);
    } else if (!Tank.isEmpty() && TankEnd < From + 1) {
        CutSpan(S, From + 1, End);
        CutSpan(S, TankStart, TankEnd);
    } else if (!Tank.isEmpty()) {
        CutSpan(S, qMin(From + 1, TankStart), qMax(End, TankEnd));
    } else {
        CutSpan(S, From + 1, End);
    }
    if (Tank.isEmpty())
        return Value + LineBreak + QStringLiteral("# Engine gas tank not found");
    return Value + QStringLiteral(", ") + Tank;
}

} // namespace

QString ParseEngine(QString& S)
{
    const QString U = AnsiUpper(S);
    // A power plant's component armor stands right after its keyword and
    // goes with it into the result.
    const auto Plant = [&S](int P, int KeyLength) {
        const QString Before = S;
        const QString Armor = TakeComponentArmor(S, P - 1 + KeyLength, true);
        QString Value = ParsePowerPlant(S, P, KeyLength);
        if (Value.isEmpty())
            S = Before;
        if (!Armor.isEmpty() && !Value.isEmpty()) {
            const qsizetype With = Value.indexOf(QLatin1String(" with"));
            Value.insert(With < 0 ? Value.size() : With, QLatin1Char(' ') + Armor);
        }
        return Value;
    };
    if (const int P = Pos(QStringLiteral(" PLANT"), U))
        return Plant(P, 6);
    if (const int P = Pos(QStringLiteral(" PP"), U))
        return Plant(P, 3);
    if (const int P = Pos(QStringLiteral("CID"), U))
        return ParseGasEngine(S, P);
    return {};
}
