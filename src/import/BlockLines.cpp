#include "import/BlockLines.h"

#include "import/AddOnNotations.h"
#include "import/ClaimedFigures.h"
#include "import/CrewRecogniser.h"
#include "import/Items.h"
#include "import/KeywordTables.h"
#include "import/PartRecognisers.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"
#include "model/Global.h"

#include <QHashFunctions>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// A word as the pairs compare it: upper-cased, without the separators and
// brackets around it; a word holding a number is any number ("4-point",
// "130"), while digits between letters belong to a name (N2O).
QString PairWord(QString Word)
{
    // Options and brackets glued to a weapon ("LL+SWC", "SD(3 pt CA)") are
    // not part of its name.
    for (const QChar Glue : {QLatin1Char('+'), QLatin1Char('(')})
        if (const qsizetype At = Word.indexOf(Glue); At > 0)
            Word.truncate(At);
    Word = AnsiUpper(TrimSeparators(Word));
    while (Word.endsWith(QLatin1Char(')')) || Word.endsWith(QLatin1Char('(')))
        Word.chop(1);
    while (Word.startsWith(QLatin1Char('(')) || Word.startsWith(QLatin1Char(')')))
        Word.remove(0, 1);
    for (qsizetype I = 0; I < Word.size(); ++I)
        if (Word[I].isDigit() && !(I > 0 && Word[I - 1].isLetter() && I + 1 < Word.size() && Word[I + 1].isLetter()))
            return QStringLiteral("#");
    return Word;
}

// Marks a word in the pair set as one that can begin a part.
const QString FirstWordMark = QStringLiteral("^");

void AddPairs(QSet<QString>& Pairs, const QString& Phrase)
{
    const QStringList Words = Phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!Words.isEmpty())
        Pairs.insert(FirstWordMark + PairWord(Words.first()));
    for (qsizetype I = 1; I < Words.size(); ++I)
        Pairs.insert(PairWord(Words[I - 1]) + QLatin1Char(' ') + PairWord(Words[I]));
}

// Every pair of words that stands together in a part's name or in a phrase
// the recognisers read, and (marked) every word that begins one.
QSet<QString> KnownPairs()
{
    QSet<QString> Pairs;
    static const char* const Phrases[] = {
        "Power Plant", "Gas Engine", "Front Tires", "Rear Tires", "Front & Rear Tires",
        "Wheelguards 1-point", "Hubcaps 1-point", "Wheel guards", "Wheel hubs", "Hub caps",
        "Rocket Platform", "Top Rocket EWP",
        "Side Rocket EWP", "Top EWP", "Side EWP", "Pop-up Turret", "1-space Turret", "One-space Turret",
        "Two-space Turret", "Three-space Turret", "Zero-space Turret", "One-space Rocket Platform",
        "Two-space Rocket Platform", "Three-space Rocket Platform", "One-space EWP", "Two-space EWP",
        "Three-space EWP", "1 Bumper Triggers", "1 Cargo", "Improved Supercharger Capacitors",
        "1 pt", "1 pt CA", "1 pt FP CA", "1 x", "Variable-pitch Turbocharger"};
    for (const char* Phrase : Phrases)
        AddPairs(Pairs, QLatin1String(Phrase));
    // The phrases of the parts as their readers know them: the frame, the
    // engine's options and tank, a weapon item's notations, the claims and
    // the body's flags.
    for (const QString& Phrase : FramePhrases() + EngineOptionPhrases() + GasTankPhrases() + WeaponItemPhrases()
                                     + ClaimPhrases() + BodyFlagWords())
        AddPairs(Pairs, Phrase);
    // The header's phrases before the author's name ("designed by"); a
    // lone "by" begins no part.
    QStringList Header = {QString::fromLatin1(UpdateLabel)};
    for (const TNameSeparator& Separator : NameSeparators)
        if (Separator.Author)
            Header << QString::fromLatin1(Separator.Text).remove(QLatin1Char(','));
    for (const QString& Phrase : Header)
        if (Phrase.trimmed().contains(QLatin1Char(' ')))
            AddPairs(Pairs, Phrase.trimmed());
    // The seats' label and the crew's gear in every spelling the crew reads
    // ("Hi-Res Targeting Computer").
    AddPairs(Pairs, BothSeatsLabel);
    for (const QString& Key : CrewSynonymKeys())
        AddPairs(Pairs, Key);
    const auto AddNames = [&Pairs](const auto& Table, const char* Keyword) {
        for (const auto& Row : Table.Items) {
            AddPairs(Pairs, Row.Name);
            if (Keyword)
                AddPairs(Pairs, Row.Name + QLatin1Char(' ') + QLatin1String(Keyword));
        }
    };
    // The words that chain into one part in any order, up to the word that
    // ends it: tire, armor and add-on words.
    const auto AddGroup = [&Pairs](const QStringList& Words, const QStringList& Ends) {
        for (const QString& A : Words)
            for (const QString& B : Words + Ends) {
                Pairs.insert(FirstWordMark + PairWord(A));
                Pairs.insert(PairWord(A) + QLatin1Char(' ') + PairWord(B));
            }
    };
    // The places of a tire set end its options: a word after "Front" or
    // "Rear" ("(front), Fireproof Armor" joined) is no tire option.
    // The tire recogniser's short forms are tire words too ("PR radial").
    QStringList Tires;
    for (const QString& Word : TireWords()) {
        // A notation of two words ("Heavy Duty") is a pair of its own.
        if (Word.contains(QLatin1Char(' ')))
            AddPairs(Pairs, Word);
        else
            Tires << Word;
    }
    for (const auto& Row : TireTypes.Items)
        Tires += Row.Name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    AddGroup(Tires, {QStringLiteral("Tires"), QStringLiteral("Tire"), QStringLiteral("Front"),
                     QStringLiteral("Rear")});
    AddGroup(ArmorKindWords(), {QStringLiteral("Armor")});
    AddGroup({QStringLiteral("Zero-space"), QStringLiteral("One-space"), QStringLiteral("Two-space"),
              QStringLiteral("Three-space"), QStringLiteral("Pop-up"), QStringLiteral("Top"),
              QStringLiteral("Side"), QStringLiteral("Rocket")},
             {QStringLiteral("EWP"), QStringLiteral("Turret"), QStringLiteral("Platform")});
    // A count before a weapon or an accessory.
    // Counted names are read in the plural too ("2 Bumper Triggers").
    for (const auto& Row : WeaponTypes.Items) {
        AddPairs(Pairs, QStringLiteral("1 ") + Row.Name);
        AddPairs(Pairs, QStringLiteral("1 ") + Row.Name + QLatin1Char('s'));
        AddPairs(Pairs, QStringLiteral("1 ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("1 IR Pulse ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("1 Pulse ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("IR ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("1 IR P ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("1 P ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("Infrared ") + Row.Abbreviation);
        AddPairs(Pairs, QStringLiteral("Infra-red ") + Row.Abbreviation);
        AddPairs(Pairs, Row.Abbreviation);
    }
    for (const auto& Row : EquipmentTypes.Items) {
        AddPairs(Pairs, QStringLiteral("1 ") + Row.Name);
        AddPairs(Pairs, QStringLiteral("1 ") + Row.Name + QLatin1Char('s'));
    }
    // A load written out, "HEAT ammo".
    for (const auto& Row : AmmoTypes.Items)
        if (Row.Abbreviation != QLatin1String("-"))
            AddPairs(Pairs, Row.Abbreviation + QStringLiteral(" ammo"));
    AddNames(BodyTypes, nullptr);
    AddNames(ChassisTypes, "Chassis");
    AddNames(SuspensionTypes, "Suspension");
    AddNames(CEngineTypes, "Power Plant");
    AddNames(GEngineTypes, "Gas Engine");
    AddNames(GasTankTypes, "Tank");
    AddNames(TireTypes, "Tires");
    AddNames(WeaponTypes, nullptr);
    AddNames(HandGunTypes, nullptr);
    AddNames(EquipmentTypes, nullptr);
    return Pairs;
}

// What the pairs are built from: the names of the rules tables (and the
// abbreviations of weapons and loads), so that the pairs are built again only
// when other rules were read.
size_t RulesFingerprint()
{
    size_t Seed = 0;
    const auto Mix = [&Seed](const auto& Table) {
        Seed = qHashMulti(Seed, Table.Items.size());
        for (const auto& Row : Table.Items)
            Seed = qHashMulti(Seed, Row.Name);
    };
    Mix(BodyTypes);
    Mix(ChassisTypes);
    Mix(SuspensionTypes);
    Mix(CEngineTypes);
    Mix(GEngineTypes);
    Mix(GasTankTypes);
    Mix(TireTypes);
    Mix(WeaponTypes);
    Mix(HandGunTypes);
    Mix(EquipmentTypes);
    for (const auto& Row : WeaponTypes.Items)
        Seed = qHashMulti(Seed, Row.Abbreviation);
    for (const auto& Row : AmmoTypes.Items)
        Seed = qHashMulti(Seed, Row.Abbreviation);
    return Seed;
}

// The known pairs of the rules in force, built once for them rather than for
// every block.
const QSet<QString>& RulesPairs()
{
    static QSet<QString> Pairs;
    static std::optional<size_t> BuiltFor;
    const size_t Fingerprint = RulesFingerprint();
    if (BuiltFor != Fingerprint) {
        Pairs = KnownPairs();
        BuiltFor = Fingerprint;
    }
    return Pairs;
}

QString LastWord(const QString& Line)
{
    const qsizetype Blank = Line.lastIndexOf(QLatin1Char(' '));
    return Line.mid(Blank + 1);
}

QString FirstWord(const QString& Line)
{
    const qsizetype Blank = Line.indexOf(QLatin1Char(' '));
    return Blank < 0 ? Line : Line.left(Blank);
}

// A word that joins what stands on both sides of it into one part; the
// words that also open an item ("in turret:", "on EWP:") join only what
// stands before them.
bool IsJoiningWord(const QString& Word, bool AtEnd)
{
    static const QStringList Words = {QStringLiteral("AND"), QStringLiteral("&"), QStringLiteral("OF")};
    static const QStringList Openers = {QStringLiteral("BY"), QStringLiteral("IN"), QStringLiteral("ON")};
    const QString U = AnsiUpper(Word);
    return Words.contains(U) || IsHoldingWord(U) || (AtEnd && Openers.contains(U));
}

// Whether a word that follows a blank can begin a part of its own: a place
// heading ("back:") does, a bare place word ("2 MG front") ends the part
// before it.
bool BeginsAPart(const QSet<QString>& Pairs, const QString& Word)
{
    if (Word.endsWith(QLatin1Char(':')))
        return true;
    const QString Key = PairWord(Word);
    return !(IsPlaceWord(Key) && Key != QLatin1String("TOP")) && Pairs.contains(FirstWordMark + Key);
}

// Whether a line break between these two words falls inside a group of
// armor sides that share one value ("L /" "R 20", "sides" "20", "left and"
// "right 20"): a side letter (in capitals), a side's name or a group of
// them, a joiner between sides, and the value after them.
bool InsideArmorSides(const QString& Joined, const QString& Next)
{
    // The sides and joiners as the armor reads them; letters only in
    // capitals, names in any case.
    static const QStringList SideWords = ArmorSideNames();
    static const QStringList Joiners = ArmorSideJoiners();
    const auto IsLetter = [](const QString& Word) { return Word.size() == 1; };
    // Only inside the armor's list of sides: nothing but sides, joiners and
    // values since the word "Armor".
    static const QRegularExpression SidesSoFar = [] {
        QStringList Letters;
        QStringList Names;
        for (const QString& Word : SideWords)
            (Word.size() == 1 ? Letters : Names) << Word;
        QStringList Glue;
        for (const QString& Joiner : Joiners)
            if (Joiner.size() == 1)
                Glue << QRegularExpression::escape(Joiner);
        return QRegularExpression(
            QStringLiteral("ARMOR:?((?:[\\s,;:%1]|\\d|(?<![A-Z])(?:[%2]|%3|AND)(?![A-Z]))*)$")
                .arg(Glue.join(QString()), Letters.join(QString()), Names.join(QLatin1Char('|'))),
            QRegularExpression::CaseInsensitiveOption);
    }();
    if (!SidesSoFar.match(QStringView(Joined).right(200)).hasMatch())
        return false;
    const QStringList Tail = Joined.right(40).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString Last = Tail.isEmpty() ? QString() : Tail.last();
    const QString Before = Tail.size() > 1 ? Tail[Tail.size() - 2] : QString();
    const auto IsJoiner = [](const QString& Word) { return Joiners.contains(AnsiUpper(Word)); };
    // A group "L/R" of its own.
    const auto IsSides = [&IsLetter](const QString& Word, bool LettersToo) {
        QString Piece;
        int Pieces = 0;
        for (qsizetype I = 0; I <= Word.size(); ++I) {
            if (I < Word.size() && !Joiners.contains(QString(Word[I]))) {
                Piece += Word[I];
                continue;
            }
            const bool Side = IsLetter(Piece) ? LettersToo && ArmorSidesNamed(Piece) > 0
                                              : ArmorSidesNamed(AnsiUpper(Piece)) > 0;
            if (!Side)
                return false;
            Piece.clear();
            ++Pieces;
        }
        return Pieces > 0;
    };
    const bool Group = std::any_of(Last.cbegin(), Last.cend(), [](QChar C) { return Joiners.contains(QString(C)); })
                       || IsJoiner(Before);
    const bool NextIsValue = !Next.isEmpty() && Next[0].isDigit();
    if (IsJoiner(Last))
        return IsSides(Next, true);
    if (!IsSides(Last, true))
        return false;
    if (IsJoiner(Next))
        return true;
    // A single side's name before a number may be a place and a count
    // ("front" "2 MG"); a letter, a group, "sides" and a name right after
    // the keyword ("Armor front" "5") are sides.
    const bool AfterKeyword = AnsiUpper(Before).startsWith(QLatin1String("ARMOR"));
    const bool Single = !Group && !AfterKeyword && Last.size() > 1 && ArmorSidesNamed(AnsiUpper(Last)) == 1;
    return NextIsValue && !Single;
}

// Whether the next word stands inside the armor's kind phrase that the
// joined text ends in: it names a kind with the words right before it
// ("Laser" "Reflective", "Laser Resistant" "Plastic", "Anti" "Laser"), or it
// is the keyword after a kind ("Laser-proof" "Armor"), or it begins a kind
// with the word after it ("Laser-proof" "Fire" "Resistant"), also right after
// the keyword. The armor reads them as one kind, never as a laser and a kind.
bool InsideArmorKind(const QString& Joined, const QString& Next, const QString& After)
{
    // A kind named right after the keyword ("Armor" "Laser Resistant F9").
    if (PairWord(LastWord(Joined)) == QLatin1String("ARMOR"))
        return NamesArmorKindsOnly(Next) || NamesArmorKindsOnly(Next + QLatin1Char(' ') + After);
    // The longest notation of a kind runs over three words ("Fire Resistant"
    // after "Laser").
    QString Words;
    qsizetype End = Joined.size();
    for (int Count = 0; Count < 3 && End > 0; ++Count) {
        const qsizetype Blank = Joined.lastIndexOf(QLatin1Char(' '), End - 1);
        const QString Word = Joined.mid(Blank + 1, End - Blank - 1);
        if (Word.isEmpty() || QStringLiteral(",;:()").contains(Word.back()))
            break;
        Words = Words.isEmpty() ? Word : Word + QLatin1Char(' ') + Words;
        const bool Kind = Next == QLatin1String("ARMOR")
                              ? NamesArmorKindsOnly(Words)
                              : NamesArmorKindsOnly(Words + QLatin1Char(' ') + Next)
                                    || (NamesArmorKindsOnly(Words) && NamesArmorKindsOnly(Next + QLatin1Char(' ') + After));
        if (Kind)
            return true;
        End = Blank;
    }
    return false;
}

} // namespace

// Whether a line break falls inside the armor's kind phrase: the line before
// is a wrapped line of items (it separates items and does not end in a
// separator) and the next line's first item is the armor ("Laser" /
// "Reflective Armor F10"), the words before its keyword kinds of armor
// only: a sentence that names the armor ("the armor was never any good")
// begins an item of its own. A line of one item ends its item.
bool WrapsIntoArmor(const QString& Previous, const QString& Line)
{
    if (!SeparatesItems(Previous))
        return false;
    static const QRegularExpression Armor(QStringLiteral("^([^,;()]*)(?<!BODY |IMPACT |COMPONENT )\\bARMOR\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch M = Armor.match(Line);
    if (!M.hasMatch())
        return false;
    const QString Words = M.captured(1).trimmed();
    return Words.isEmpty() || NamesArmorKindsOnly(Words);
}

QString JoinBlockLines(const QString& Block)
{
    const QStringList Lines = ReplaceLineBreaks(Block, QStringLiteral("\n")).split(QLatin1Char('\n'));
    // A block written without separators between its items: a blank may end
    // an item too, where the next word can begin a part.
    const bool ByWords = !SeparatesItems(Block);
    struct TPiece {
        QString Text;
        bool AfterBlank;
    };
    QVector<TPiece> Pieces;
    for (const QString& Line : Lines) {
        if (!ByWords) {
            Pieces.append({Line.trimmed(), false});
            continue;
        }
        bool AfterBlank = false;
        for (const QString& Word : Line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Pieces.append({Word.trimmed(), AfterBlank});
            AfterBlank = true;
        }
    }
    const QSet<QString>* Pairs = nullptr;
    QString Joined;
    int OpenBrackets = 0;
    QString Previous;
    // The word after the first word of the piece at Index: its second word,
    // or the first of the next piece.
    const auto WordAfter = [&Pieces](qsizetype Index) {
        const QStringList Words = Pieces[Index].Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (Words.size() > 1)
            return Words[1];
        for (qsizetype I = Index + 1; I < Pieces.size(); ++I)
            if (!Pieces[I].Text.isEmpty())
                return FirstWord(Pieces[I].Text);
        return QString();
    };
    for (qsizetype Index = 0; Index < Pieces.size(); ++Index) {
        const TPiece& Piece = Pieces[Index];
        const QString& Line = Piece.Text;
        if (Line.isEmpty())
            continue;
        if (!Joined.isEmpty()) {
            const QChar Last = Joined.back();
            const QChar First = Line.front();
            // A full stop ends an item as a comma does (the recognisers see
            // it as one).
            // An option glued to what it goes with ("+HRSWC") goes on with it
            // over the line break, as on one line.
            const bool Separated = QStringLiteral(",;:.").contains(Last) || QStringLiteral(",;:()+").contains(First);
            if (Last == QLatin1Char('-') && Joined.size() > 1 && Joined[Joined.size() - 2].isLetter()) {
                // A word divided at its hyphen: "Puncture-" "Resistant".
            } else if (Separated || OpenBrackets > 0 || IsJoiningWord(LastWord(Joined), true)
                       || IsJoiningWord(FirstWord(Line), false)
                       || InsideArmorSides(Joined, FirstWord(Line))) {
                Joined += QLatin1Char(' ');
            } else if (Last == QLatin1Char(')')) {
                // A closed bracket ends its part: "(Plastic)" of a pod is no
                // armor word of the line after it.
                Joined += QStringLiteral(", ");
            } else if (!ByWords && WrapsIntoArmor(Previous, Line)) {
                Joined += QLatin1Char(' ');
            } else {
                if (!Pairs)
                    Pairs = &RulesPairs();
                const QString Next = PairWord(FirstWord(Line));
                const bool OnePart = Pairs->contains(PairWord(LastWord(Joined)) + QLatin1Char(' ') + Next)
                                     || (Piece.AfterBlank && !BeginsAPart(*Pairs, FirstWord(Line)))
                                     || InsideArmorKind(Joined, Next, WordAfter(Index));
                Joined += OnePart ? QStringLiteral(" ") : QStringLiteral(", ");
            }
        }
        for (const QChar C : Line) {
            if (C == QLatin1Char('('))
                ++OpenBrackets;
            else if (C == QLatin1Char(')') && OpenBrackets > 0)
                --OpenBrackets;
        }
        Joined += Line;
        Previous = Line;
    }
    return Joined;
}
