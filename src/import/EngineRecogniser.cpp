#include "import/PartRecognisers.h"

#include "import/Items.h"
#include "import/PartText.h"
#include "import/TextSearch.h"
#include "model/RulesTypes.h"

#include <QRegularExpression>
#include <QStringList>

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

// Where the engine's phrase before the keyword at P (1-based) begins: the
// 1-based place of the items' separator (comma, semicolon) or dash before it,
// 0 when none. A hyphen inside a word ("T-Cat", "250-cid") is no dash.
int PhraseStart(const QString& S, int P)
{
    for (int I = qMin(P, int(S.size())); I >= 1; --I) {
        const QChar C = S[I - 1];
        if (C == QLatin1Char(',') || C == QLatin1Char(';'))
            return I;
        if (C == QLatin1Char('-') && !(I > 1 && I < S.size() && S[I - 2].isLetterOrNumber() && S[I].isLetterOrNumber()))
            return I;
    }
    return 0;
}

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

QStringList GasTankPhrases()
{
    // "No" before the tank's word is read as its item's word, like a kind.
    return {QStringLiteral("no Tank"), QStringLiteral("Tank with 1 gallons"), QStringLiteral("with one gallon")};
}

QString ParseGasTank(const QString& S, int& Start, int& End)
{
    const QString U = AnsiUpper(S);
    // A word that begins with the keyword ("Tank", "tanks"), never one that
    // holds it ("antitank").
    const int P = int(IndexAtWordStart(U, QStringLiteral("TANK"))) + 1;
    if (P == 0)
        return {};
    // The words before the tank's in its own item ("Heavy Duty Tank"); a
    // tank word that opens its item has none, and the item before it is
    // another part's ("250 cid engine, Tank: 15 gal").
    qsizetype WordStart = P - 1;
    while (WordStart > 0 && !U[WordStart - 1].isSpace() && !QStringLiteral(",;(").contains(U[WordStart - 1]))
        --WordStart;
    qsizetype Back = WordStart;
    while (Back > 0 && U[Back - 1].isSpace())
        --Back;
    int Before = int(WordStart);
    QString Item0;
    if (Back > 0 && !QStringLiteral(",;(").contains(U[Back - 1])) {
        Before = P;
        Item0 = PrevItem(U, Before, true);
    }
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

// One engine option with its notations: texts found anywhere (the whole
// word holding one goes: "Blueprinted" holds "PRINT"), abbreviations as words
// of their own, and the words that go with the option's name ("Tubular" of
// "Tubular Headers"). Counted options read the count written with them.
template <typename TEngine>
struct TEngineOption {
    std::initializer_list<const char*> Texts;
    std::initializer_list<const char*> Words;
    std::initializer_list<const char*> WithIt;
    // The option's name in the result text, and the engine's mark it sets
    // there; an option that is counted has no mark but the text of a count
    // above one ("%1" the count).
    const char* Text;
    bool TEngine::*Mark;
    const char* Many = nullptr;
};

// One option holds another's name ("Multibarrel Carburetor" and
// "Carburetor"): the longer comes first.
const TEngineOption<TGEngineType> GasEngineOptions[] = {
    {{"MULTIBARREL", "MULTI-BARREL"}, {"MC"}, {"CARBURETOR", "CARBURETTOR", "CARB"}, " Multibarrel Carburetor",
     &TGEngineType::MC},
    {{"CARBURETOR", "CARBURETTOR"}, {"CARB", "CARBS"}, {}, " Carburetor", &TGEngineType::C},
    {{"HEADER"}, {"TH"}, {"TUBULAR"}, " Tubular Headers", &TGEngineType::TH},
    {{"PRINT"}, {"BP"}, {}, " Blueprinting", &TGEngineType::BP},
    {{"PITCH"}, {"VPT", "VP T", "VP"}, {"VARIABLE", "TURBO"}, " VP Turbocharger", &TGEngineType::VTC},
    {{"TURBO"}, {}, {}, " Turbocharger", &TGEngineType::TC},
    {{"SUPER"}, {"SC"}, {"CHARGER"}, " Supercharger", &TGEngineType::SC},
    {{"NITRO"}, {"N2O", "NOS"}, {}, " N2O", nullptr, " %1x N2O"},
};

const TEngineOption<TCEngineType> PowerPlantOptions[] = {
    {{"CAPACITOR"}, {"ISCS", "ISC"}, {"IMPROVED", "SUPERCHARGER"}, " Improved Supercharger Capacitor", nullptr,
     " %1 Improved Supercharger Capacitors"},
    {{"SUPERCONDUCTOR", "SUPER CONDUCTOR"}, {"SCS", "SC"}, {}, " Superconductors", &TCEngineType::SC},
    {{"CELLS", "EPCS", "EPC"}, {}, {"EXTRA", "POWER"}, " Extra Power Cells", &TCEngineType::EPC},
    {{"PLATINUM CATALYST", "PLAT CATS"}, {"PCS", "PC"}, {"PLATINUM", "CATALYST", "CATALYSTS"}, " Platinum Catalyst",
     &TCEngineType::PC},
};

// The marks of the options the result text's engine line names, each name
// taken out of U (in capitals).
template <typename TEngine, size_t N>
void SetMarks(QString& U, TEngine& Engine, const TEngineOption<TEngine> (&Options)[N])
{
    for (const TEngineOption<TEngine>& Option : Options)
        if (Option.Mark)
            Engine.*Option.Mark = FindAndRemove(U, AnsiUpper(QString::fromLatin1(Option.Text).trimmed()));
}

} // namespace

QStringList EngineOptionPhrases()
{
    QStringList Phrases;
    const auto Add = [&Phrases](const auto& Options) {
        for (const auto& Option : Options)
            Phrases << QString::fromLatin1(Option.Text).trimmed();
    };
    Add(GasEngineOptions);
    Add(PowerPlantOptions);
    return Phrases;
}

void SetEngineOptionMarks(QString& U, TGEngineType& Engine)
{
    SetMarks(U, Engine, GasEngineOptions);
}

void SetEngineOptionMarks(QString& U, TCEngineType& Plant)
{
    SetMarks(U, Plant, PowerPlantOptions);
}

namespace {

bool IsWordEnd(QChar C)
{
    return C.isSpace() || QStringLiteral(",;()").contains(C);
}

// Takes the word that holds Text (from its start to its end) out of Item;
// whether there was one.
bool TakeWordHolding(QString& Item, const char* Text)
{
    const int P = PosText(QLatin1String(Text), Item);
    if (P == 0)
        return false;
    qsizetype First = P - 1;
    qsizetype Last = First + qstrlen(Text);
    while (First > 0 && !IsWordEnd(Item[First - 1]))
        --First;
    while (Last < Item.size() && !IsWordEnd(Item[Last]))
        ++Last;
    Item.replace(First, Last - First, QLatin1Char(' '));
    return true;
}

// The options an item names, each taken out of it; what is left holds what
// no option read.
template <typename TEngine, size_t N>
QString ReadOptions(QString& Item, const TEngineOption<TEngine> (&Options)[N])
{
    QString Found;
    for (const TEngineOption<TEngine>& Option : Options) {
        bool Read = false;
        for (const char* Text : Option.Texts)
            Read = TakeWordHolding(Item, Text) || Read;
        for (const char* Word : Option.Words)
            Read = FindWordAndRemove(Item, QLatin1String(Word)) || Read;
        if (!Read)
            continue;
        for (const char* Word : Option.WithIt)
            TakeWordHolding(Item, Word);
        if (Option.Many) {
            // "3 ISCs", "2x N2O": the count is a number of its own (never the
            // 2 of N2O) or a number word.
            QString Count = OwnNumber(Item);
            if (Count.isEmpty())
                Count = FirstNumber(Item);
            static const QRegularExpression Number(QStringLiteral("\\b(?:\\d+\\s*X?|X\\s*\\d+|%1)\\b").arg(NumberWordAlternatives()),
                                                   QRegularExpression::CaseInsensitiveOption);
            Item.remove(Number);
            Found += (Count.isEmpty() || Count == QLatin1String("1") ? QString::fromLatin1(Option.Text)
                                                                     : QString::fromLatin1(Option.Many).arg(Count))
                     + QLatin1Char(',');
        } else {
            Found += QLatin1String(Option.Text) + QLatin1Char(',');
        }
    }
    return Found;
}

// The words of an option item that no option read, once the words that
// join options ("and") are gone; empty when it read whole.
QString UnreadOptionWords(const QString& Item)
{
    QStringList Words;
    for (const QString& Word : QString(Item).replace(QRegularExpression(QStringLiteral("[,;()]")), QStringLiteral(" "))
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!QStringList{QStringLiteral("AND"), QStringLiteral("&"), QStringLiteral("PLUS")}.contains(AnsiUpper(Word)))
            Words << Word;
    return Words.join(QLatin1Char(' '));
}

// The option items after an engine keyword at P, each with its removals,
// read with the option table. Returns the options and leaves in End the last
// position consumed; the words of a consumed item that no option read go to
// Unread, as written.
template <typename TEngine, size_t N>
QString EngineOptions(const QString& S, int P, std::initializer_list<TRemoval> Removals,
                      const TEngineOption<TEngine> (&Table)[N], int& End, QStringList& Unread)
{
    QString Options;
    int At = P;
    for (;;) {
        const int Before = At;
        QString Item = NextItem(S, At, true);
        if (Item.isEmpty() || At == Before)
            break;
        for (const TRemoval& R : Removals)
            R.Word ? FindWordAndRemove(Item, QLatin1String(R.Key)) : FindAndRemove(Item, QLatin1String(R.Key));
        Item = TrimSeparators(Item);
        if (!Item.isEmpty()) {
            const QString Text = ReadOptions(Item, Table);
            if (Text.isEmpty())
                break;
            Options += Text;
            if (const QString Rest = UnreadOptionWords(Item); !Rest.isEmpty())
                Unread << Rest;
        }
        End = At;
    }
    return Options;
}

// The working text once the engine's phrase is cut, with the option words
// that were read with it but name no option after it.
void KeepUnread(QString& S, const QStringList& Unread)
{
    if (!Unread.isEmpty())
        S = TrimSeparators(S + QStringLiteral(", ") + Unread.join(QStringLiteral(", ")));
}

// Whether an engine's phrase stands in a sentence ("we could not afford a
// super power plant back then"): the words before it in its item, from
// ItemStart to From, and those of it its options did not read make one. The
// engine then names no part, and its text stays as it stood.
bool InSentence(const QString& S, int ItemStart, int From, const QStringList& Unread)
{
    return IsSentence(Copy(S, ItemStart + 1, From - ItemStart) + QLatin1Char(' ') + Unread.join(QLatin1Char(' ')));
}

QString ParsePowerPlant(QString& S, int P, int KeyLength)
{
    const int ItemStart = PhraseStart(S, P);
    int From = ItemStart;
    const QString Phrase = AnsiUpper(TrimSeparators(Copy(S, From + 1, P - From - 1)));
    static const char* const Sizes[][2] = {{"SMALL", "Small Power Plant"}, {"MED", "Medium Power Plant"},
                                           {"LARGE", "Large Power Plant"}, {"SUPER", "Super Power Plant"},
                                           {"SPORT", "Sport Power Plant"}, {"T-CAT", "T-Cat Power Plant"}};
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
        const int Before = PhraseStart(S, From - 1);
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
    QStringList Unread;
    const QString Options = EngineOptions(
        S, P, {{"POWER PLANT", false}, {"PP", true}, {"WITH ", false}, {"PLANT", false}, {"PP", true}},
        PowerPlantOptions, End, Unread);
    if (InSentence(S, ItemStart, From, Unread))
        return {};
    CutSpan(S, From + 1, qMax(End, P + KeyLength - 1));
    KeepUnread(S, Unread);
    if (Options.isEmpty())
        return Size;
    return Size + QStringLiteral(" with") + Options.chopped(1);
}

QString ParseGasEngine(QString& S, int P)
{
    const int ItemStart = PhraseStart(S, P);
    int From = ItemStart;
    const QString N = FirstNumber(Copy(S, From + 1, P + 3 - (From + 1)));
    if (N.isEmpty())
        return {};
    From = WordStartBefore(S, From, S.indexOf(N, From));
    QString Value = N + QStringLiteral(" cid Gas Engine ");
    int End = P + 2;
    QStringList Unread;
    const QString Options = EngineOptions(
        S, P, {{"WITH ", false}, {"GAS ENGINE", false}, {"ENGINE", false}, {"GAS", true}, {"ICE", true}},
        GasEngineOptions, End, Unread);
    if (InSentence(S, ItemStart, From, Unread))
        return {};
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
    KeepUnread(S, Unread);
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
    // The keywords as words of their own ("plantation", "acid" hold none),
    // each with the blank before it.
    if (const TKeywordMatch Keyword = FindPartKeyword(U, TPartKind::PowerPlant); Keyword.At > 1)
        return Plant(Keyword.At - 1, Keyword.Length + 1);
    if (const TKeywordMatch Keyword = FindPartKeyword(U, TPartKind::GasEngine); Keyword.At > 0)
        return ParseGasEngine(S, Keyword.At);
    return {};
}
