#include "import/Items.h"

#include "import/PartText.h"
#include "import/TextSearch.h"
#include "import/WeaponItemNotations.h"

#include <QRegularExpression>

namespace {

const TBodyFlag BodyFlagRows[] = {
    {{"6-wheeled", "6-wheel", "SIX-WHEELED", "SIX WHEELS"}, TResultKey::SixWheeled, "6-Wheels"},
    {{"Streamlined"}, TResultKey::Streamlined, "Streamlined"},
    {{"Rollcage", "Roll cage", "Roll-cage"}, TResultKey::Rollcage, "Rollcage"},
    {{"CA-framed", "CA-frame", "CA frame", "framed", "Frame"}, TResultKey::CAFrame, "CA Frame"},
};

bool IsItemEnd(QChar C)
{
    return C == QLatin1Char(',') || C == QLatin1Char(';') || IsLineBreak(C);
}

// Where the item that holds From ends, walking by Step (-1 back, 1 on): at
// the separator that ends it, or at the text's end; a bracket is whole.
qsizetype ItemBound(const QString& Text, qsizetype From, int Step)
{
    const QChar Opening = Step > 0 ? QLatin1Char('(') : QLatin1Char(')');
    const QChar Closing = Step > 0 ? QLatin1Char(')') : QLatin1Char('(');
    int Depth = 0;
    qsizetype I = From;
    for (; Step > 0 ? I < Text.size() : I > 0; I += Step) {
        const QChar C = Text[Step > 0 ? I : I - 1];
        if (C == Opening)
            ++Depth;
        else if (C == Closing && Depth > 0)
            --Depth;
        else if (Depth == 0 && IsItemEnd(C))
            break;
    }
    return I;
}

// The words a seat is named with; a bracket after them is the seats' own
// list ("Crew: 2 (Driver, Gunner)"), no note of another item.
bool NamesSeatsOnly(const QString& Words)
{
    static const QRegularExpression Seats(QStringLiteral("^[\\s\\d:]*(?:(?:CREW|DRIVER|GUNNER|AND|&)[\\s\\d:]*)*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return Seats.match(Words).hasMatch();
}

// A bracket is looked for this far before a place in it: an item's note is
// short.
constexpr qsizetype NoteReach = 256;

} // namespace

bool IsProse(const QString& Rest)
{
    return WordsOutsideBrackets(Rest) > 1;
}

bool IsSentence(const QString& Words)
{
    static const QStringList Phrases = WeaponItemPhrases();
    QString Rest = Words;
    // The notations of a weapon item may take several words ("Hi-Res
    // Single Weapon Computer"); a place is a word of its own ("left").
    for (const QString& Phrase : Phrases)
        while (FindWordAndRemove(Rest, Phrase)) {
        }
    int Count = 0;
    for (const QString& Word : Rest.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!IsPlaceWord(TrimSeparators(Word)) && WordsOutsideBrackets(Word) > 0)
            ++Count;
    return Count >= 3;
}

namespace {

// Whether a bracket's text (without the brackets) is an aside of its own
// ("we wanted a flamethrower, but ...") rather than what belongs to the item
// before it, its loads, options, places and sizes: a piece of it is a
// sentence.
bool IsNote(const QString& Bracket)
{
    int Depth = 0;
    qsizetype From = 0;
    for (qsizetype I = 0; I <= Bracket.size(); ++I) {
        const bool End = I == Bracket.size();
        if (!End && Bracket[I] == QLatin1Char('('))
            ++Depth;
        else if (!End && Bracket[I] == QLatin1Char(')') && Depth > 0)
            --Depth;
        if (!End && (Depth > 0 || Bracket[I] != QLatin1Char(',')))
            continue;
        if (IsSentence(Bracket.mid(From, I - From)))
            return true;
        From = I + 1;
    }
    return false;
}

} // namespace

QStringList TakeNotes(QString& Item)
{
    QStringList Notes;
    if (!Item.contains(QLatin1Char('(')))
        return Notes;
    for (qsizetype Open = Item.indexOf(QLatin1Char('(')); Open >= 0;) {
        int Depth = 0;
        qsizetype Close = Open;
        for (; Close < Item.size(); ++Close) {
            if (Item[Close] == QLatin1Char('('))
                ++Depth;
            else if (Item[Close] == QLatin1Char(')') && --Depth == 0)
                break;
        }
        if (Close >= Item.size())
            break;
        if (IsNote(Item.mid(Open + 1, Close - Open - 1))) {
            Notes << Item.mid(Open, Close - Open + 1);
            Item.remove(Open, Close - Open + 1);
            Item = Item.trimmed();
            Open = Item.indexOf(QLatin1Char('('), qMin(Open, Item.size()));
        } else {
            Open = Item.indexOf(QLatin1Char('('), Close + 1);
        }
    }
    return Notes;
}

bool SeparatesItems(const QString& Block)
{
    int Depth = 0;
    for (const QChar C : Block) {
        if (C == QLatin1Char('('))
            ++Depth;
        else if (C == QLatin1Char(')') && Depth > 0)
            --Depth;
        else if (Depth == 0 && (C == QLatin1Char(',') || C == QLatin1Char(';')))
            return true;
    }
    return false;
}

TItemText::TItemText(const QString& Text) : FText(Text), FSeparated(SeparatesItems(Text)) {}

qsizetype TItemText::OpenBracket(qsizetype At) const
{
    const qsizetype From = qMax<qsizetype>(At - NoteReach, 0);
    const QStringView Before = QStringView(FText).mid(From, At - From);
    // Most places stand in no bracket: one quick look tells.
    if (Before.lastIndexOf(QLatin1Char('(')) < 0)
        return -1;
    int Depth = 0;
    for (qsizetype I = Before.size() - 1; I >= 0; --I) {
        if (Before[I] == QLatin1Char(')'))
            ++Depth;
        else if (Before[I] == QLatin1Char('(') && Depth-- == 0)
            return From + I;
    }
    return -1;
}

bool TItemText::InNote(qsizetype At) const
{
    const qsizetype Open = OpenBracket(At);
    if (Open < 0)
        return false;
    const qsizetype Close = QStringView(FText).mid(At, NoteReach).indexOf(QLatin1Char(')'));
    return Close >= 0 && IsNote(FText.mid(Open + 1, At + Close - Open - 1));
}

bool TItemText::InProse(qsizetype First, qsizetype Last) const
{
    if (InNote(First))
        return true;
    if (!FSeparated)
        return false;
    const qsizetype Start = ItemBound(FText, First, -1);
    const qsizetype End = ItemBound(FText, Last, 1);
    return IsProse(FText.mid(Start, First - Start) + QLatin1Char(' ') + FText.mid(Last, End - Last));
}

bool TItemText::InItemNote(qsizetype At) const
{
    const qsizetype Open = OpenBracket(At);
    if (Open < 0)
        return false;
    // The item's words before the bracket, over a wrapped line.
    qsizetype Start = Open;
    while (Start > 0 && Open - Start < NoteReach && FText[Start - 1] != QLatin1Char(',') && FText[Start - 1] != QLatin1Char(';')
           && FText[Start - 1] != QLatin1Char('(') && FText[Start - 1] != QLatin1Char(')'))
        --Start;
    const QString Before = FText.mid(Start, Open - Start);
    return WordsOutsideBrackets(Before) > 0 && !NamesSeatsOnly(Before);
}

std::span<const TBodyFlag> BodyFlags()
{
    return BodyFlagRows;
}

QStringList BodyFlagWords()
{
    QStringList Words;
    for (const TBodyFlag& Flag : BodyFlagRows)
        for (const char* Word : Flag.Words)
            Words << QLatin1String(Word);
    return Words;
}
