#include "import/ImportResult.h"

#include "import/BlockLines.h"
#include "import/ClaimedFigures.h"
#include "import/CrewRecogniser.h"
#include "import/Items.h"
#include "import/LabelLines.h"
#include "import/PartRecognisers.h"
#include "import/PartText.h"
#include "import/SecondVehicle.h"
#include "import/TextSearch.h"
#include "import/WeaponRecogniser.h"

#include <QRegularExpression>

#include <initializer_list>

void TImportResult::Clear()
{
    Result.clear();
    History.clear();
    Leftovers.clear();
}

void TImportResult::Add(const QString& Value)
{
    QStringList Lines = ReplaceLineBreaks(Value, QStringLiteral("\n")).split(QLatin1Char('\n'));
    // A block that ends in a line break adds no empty line.
    if (Lines.size() > 1 && Lines.last().isEmpty())
        Lines.removeLast();
    Result += Lines;
}

void TImportResult::Log(const QString& What, const QString& Found, const QString& Remains)
{
    const QString Rest = ReplaceLineBreaks(Remains, QStringLiteral(", "));
    if (What == QLatin1String("Init"))
        History += QStringLiteral("> %1, remains: %2").arg(What, Rest);
    else if (Rest.isEmpty())
        History += QStringLiteral("> %1 = \"%2\"").arg(What, Found);
    else
        History += QStringLiteral("> %1 = \"%2\", remains: %3").arg(What, Found, Rest);
}

QString KeyLine(TResultKey Key, const QString& Value)
{
    return ResultKeyText(Key) + Value;
}

namespace {

bool IsWordChar(QChar C)
{
    return C.isLetterOrNumber() || C == QLatin1Char('-');
}

// The first of Keys found in T as a word of its own takes the whole word it
// stands in out of T, with a comma right after it; Tail, when it matches
// right after the word, goes too and becomes the flag's value. A flag word
// in a sentence ("the rollcage was removed") is no flag: the item stays for
// the user.
bool TakeFlag(QString& T, std::initializer_list<const char*> Keys, TResultKey Flag, const QString& What,
              TImportResult& Out, const QRegularExpression& Tail = QRegularExpression())
{
    for (const char* Key : Keys) {
        const int P = PosOfWord(QLatin1String(Key), T);
        if (P == 0)
            continue;
        qsizetype First = P - 1;
        qsizetype Last = First + qstrlen(Key);
        while (First > 0 && IsWordChar(T[First - 1]))
            --First;
        while (Last < T.size() && IsWordChar(T[Last]))
            ++Last;
        QString Value;
        if (Tail.isValid() && !Tail.pattern().isEmpty()) {
            const QRegularExpressionMatch M = Tail.match(T, Last, QRegularExpression::NormalMatch,
                                                         QRegularExpression::AnchorAtOffsetMatchOption);
            if (M.hasMatch()) {
                Value = M.captured(1);
                Last = M.capturedEnd();
            }
        }
        if (TItemText(T).InProse(First, Last))
            return false;
        if (Last < T.size() && T[Last] == QLatin1Char(','))
            ++Last;
        T = TrimSeparators(T.left(First) + T.mid(Last));
        Out.Add(KeyLine(Flag, Value));
        Out.Log(What, QStringLiteral("Yes"), T);
        return true;
    }
    return false;
}

// A recogniser's key line with its history line, or its problem line.
void Report(const QString& Value, TResultKey Key, const QString& What, const QString& Problem,
            const QString& T, TImportResult& Out)
{
    if (Value.isEmpty()) {
        Out.Add(Problem);
        return;
    }
    Out.Add(KeyLine(Key, Value));
    Out.Log(What, Value, T);
}

// The text without its "w/" marks. A mark joins what stands on both sides of
// it, also where a mail program broke the line right before or after it
// ("Turret w/" over "MG" is one item); a blank line beside it still parts
// two blocks.
QString RemoveWithMarks(const QString& T)
{
    if (!T.contains(QLatin1String("w/"), Qt::CaseInsensitive))
        return T;
    static const QRegularExpression Mark(QStringLiteral(
        "(?:(?<=\\S)[ \\t]*(?:\\r\\n|\\r|\\n))?[ \\t]*[wW]/[ \\t]*(?:(?:\\r\\n|\\r|\\n)(?![ \\t]*[\\r\\n]))?"));
    return QString(T).replace(Mark, QStringLiteral(" "));
}

// The text without the quote marks a mail program or a forum sets before
// each line of a quoted text ("> ", "> > ", ">").
QString RemoveQuoteMarks(const QString& T)
{
    static const QRegularExpression Marks(QStringLiteral("(^|[\\r\\n])[ \\t]*(?:>[ \\t]?)+"));
    return T.contains(QLatin1Char('>')) ? QString(T).replace(Marks, QStringLiteral("\\1")) : T;
}

} // namespace

void ImportDescription(const QString& Text, TImportResult& Out)
{
    Out.Clear();
    QString T = ReplaceText(RemoveQuoteMarks(Text), QStringLiteral("--"), QStringLiteral("-"));
    T = RemoveThousandsCommas(T);
    T = RemoveWithMarks(T);
    T = ReplaceText(T, QStringLiteral("Hvy."), QStringLiteral("Heavy "));
    T = ReplaceText(T, QStringLiteral("Hvy-"), QStringLiteral("Heavy "));
    T = ReplaceText(T, QStringLiteral("Hvy"), QStringLiteral("Heavy"));
    T = CollapseSpaces(T);
    T = PutValuesBeforeLabels(T);
    T = TrimSeparators(T);
    Out.Log(QStringLiteral("Init"), QString(), T);

    // A second vehicle is cut off first, so that the invalid mark of the
    // first takes nothing of it.
    const QString Second = CutSecondVehicle(T);
    if (CutInvalidMark(T))
        Out.Add(QStringLiteral("# Vehicle marked as invalid!"));

    bool HasAuthor = false;
    QString Greeting;
    const QString Name = ParseName(T, HasAuthor, Greeting);
    Out.Add(Name.isEmpty() ? QStringLiteral("# Vehicle name not found") : KeyLine(TResultKey::Name, Name));
    Out.Log(QStringLiteral("Name"), Name, T);

    TAfterAuthor AfterAuthor = TAfterAuthor::Block;
    const QString Author = ParseAuthor(T, HasAuthor, &AfterAuthor);
    Out.Add(Author.isEmpty() ? QStringLiteral("# Author name not found") : KeyLine(TResultKey::Author, Author));
    Out.Log(QStringLiteral("Author"), Author, T);
    // The lines above a header are the notes where the header has none of
    // its own; above the notes (or the empty line of none) they are left to
    // the user, so that the notes come back as written.
    QStringList Unread;
    if (!Greeting.isEmpty()) {
        if (AfterAuthor == TAfterAuthor::Block)
            T = Greeting + LineBreak + T;
        else
            Unread << Greeting;
    }

    QString Description;
    const QString Body = ParseBody(T, Description);
    if (Body.isEmpty()) {
        Out.Add(QStringLiteral("# Vehicle Body Type not found!"));
    } else {
        if (!Description.isEmpty()) {
            Out.Add(KeyLine(TResultKey::Description, Description));
            Out.Log(QStringLiteral("Description"), Description, QString());
        } else if (AfterAuthor == TAfterAuthor::EmptyNotes) {
            // The header says the design has no notes.
            Out.Add(KeyLine(TResultKey::Description, QString()));
        }
        Out.Add(KeyLine(TResultKey::Type, Body));
        Out.Log(QStringLiteral("Body"), Body, T);
    }
    // A tab between the words of the parts is a blank ("front:<tab>MG").
    T = CollapseSpaces(T.replace(QLatin1Char('\t'), QLatin1Char(' ')));
    // A dash between blanks separates two items as a comma does.
    T = ReplaceText(T, QStringLiteral(" - "), QStringLiteral(", "));
    // In a block that separates its items, what a part's phrase holds
    // besides the part is left to the user as it stands, not read as a part
    // of its own.
    const bool Separated = SeparatesItems(T);
    T = JoinBlockLines(T);
    // The name, the author and the notes keep their full stops ("Mk. II");
    // no recogniser of the parts sees one, except as the decimal point of a
    // figure ("Accel. 2.5"), which it reads whole.
    static const QRegularExpression FullStop(QStringLiteral("\\.(?!(?<=\\d\\.)\\d)"));
    T.replace(FullStop, QStringLiteral(","));
    // A comma glued to the next word ("Plant,Heavy") separates as one with
    // a blank; the recognisers read words between blanks.
    static const QRegularExpression GluedComma(QStringLiteral(",(?=[A-Za-z(])"));
    T.replace(GluedComma, QStringLiteral(", "));

    const QString Chassis = ParseChassis(T);
    Out.Add(Chassis.isEmpty() ? QStringLiteral("# Vehicle Chassis Type not found!")
                              : KeyLine(TResultKey::Chassis, Chassis));
    Out.Log(QStringLiteral("Chassis"), Chassis, T);

    // "(3 axis)" right after the six wheels puts them on three axles.
    static const QRegularExpression ThreeAxles(QStringLiteral("\\s*(\\(\\s*(?:3|three)[\\s-]*ax(?:is|les?)\\s*\\))"),
                                               QRegularExpression::CaseInsensitiveOption);
    for (const TBodyFlag& Flag : BodyFlags())
        TakeFlag(T, Flag.Words, Flag.Key, QLatin1String(Flag.What), Out,
                 Flag.Key == TResultKey::SixWheeled ? ThreeAxles : QRegularExpression());

    Report(ParseSuspension(T), TResultKey::Suspension, QStringLiteral("Suspension"),
           QStringLiteral("# Vehicle Suspension Type not found!"), T, Out);
    Report(ParseTires(T), TResultKey::Tires, QStringLiteral("Tires"),
           QStringLiteral("# Vehicle Tire Info not found!"), T, Out);

    const QString Crew = ParseCrew(T, &Unread);
    if (!Crew.isEmpty()) {
        Out.Add(KeyLine(TResultKey::Crew, Crew));
        Out.Log(QStringLiteral("Crew"), Crew, T);
    }

    const QString Guards = ParseWheelguards(T);
    if (!Guards.isEmpty()) {
        Out.Add(Guards);
        Out.Log(QStringLiteral("Wheelsguards and -hubs"), Guards, T);
    }

    const QString Armor = ParseArmor(T, Separated ? &Unread : nullptr);
    if (Armor == NoArmorMarker)
        Out.Add(QStringLiteral("### The key word 'Armor' was not found - plase add it by hand ###"));
    else
        Report(Armor, TResultKey::Armor, QStringLiteral("Armor"), QStringLiteral("# Vehicle Armor Info not found"),
               T, Out);

    Report(ParseEngine(T), TResultKey::Engine, QStringLiteral("Engine"),
           QStringLiteral("# Vehicle Engine Info not found"), T, Out);

    Report(ParseAcceleration(T), TResultKey::Acceleration, QStringLiteral("Acceleration"),
           QStringLiteral("# Vehicle Acceleration Info not found"), T, Out);
    Report(ParseTopSpeed(T), TResultKey::Speed, QStringLiteral("Max. Speed"),
           QStringLiteral("# Vehicle Top Speed Info not found"), T, Out);
    Report(ParseHC(T), TResultKey::HC, QStringLiteral("HC"), QStringLiteral("# Vehicle HC Info not found"), T,
           Out);
    Report(ParseWeight(T), TResultKey::Weight, QStringLiteral("Weight"),
           QStringLiteral("# Vehicle Weight Info not found"), T, Out);
    Report(ParseCost(T), TResultKey::Cost, QStringLiteral("Cost"), QStringLiteral("# Vehicle Cost Info not found"),
           T, Out);
    // Most bodies hold no cargo, and most texts name none: no problem line.
    if (const QString Cargo = ParseCargo(T); !Cargo.isEmpty()) {
        Out.Add(KeyLine(TResultKey::Cargo, Cargo));
        Out.Log(QStringLiteral("Cargo"), Cargo, T);
    }

    const QString Weapons = ParseWeapons(T);
    if (Weapons.isEmpty()) {
        Out.Add(QStringLiteral("# Vehicle Weapon or Equipment Info not found"));
    } else {
        Out.Add(Weapons);
        Out.Log(QStringLiteral("Weapons and Equipment"), Weapons, T);
    }

    Unread.insert(Greeting.isEmpty() || AfterAuthor == TAfterAuthor::Block ? 0 : 1, T);
    if (!Second.isEmpty())
        Unread << SecondVehicleNote + LineBreak + Second;
    Out.Leftovers = TrimSeparators(Unread.join(LineBreak));
}

