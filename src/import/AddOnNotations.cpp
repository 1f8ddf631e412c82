#include "import/AddOnNotations.h"

#include "import/TextSearch.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// A size written out, "Two-space" or "2-space".
const QRegularExpression& SpaceSize()
{
    static const QRegularExpression Size(QStringLiteral("\\b(zero|one|two|three|0|1|2|3)[\\s-]*space\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return Size;
}

// The words that say what an add-on holds (the "w/" of a text is gone by
// then), as alternatives of a pattern.
const QString HoldingVerbs = QStringLiteral("with|holding|mounting|carrying|containing");

const QRegularExpression& HoldingVerb()
{
    static const QRegularExpression Verb(QStringLiteral("^(?:%1)\\b\\s*").arg(HoldingVerbs),
                                         QRegularExpression::CaseInsensitiveOption);
    return Verb;
}

} // namespace

bool IsHoldingWord(const QString& Word)
{
    static const QStringList Words = HoldingVerbs.split(QLatin1Char('|'));
    return Words.contains(Word, Qt::CaseInsensitive);
}

bool UnsizedTurretHolds(const QString& Item)
{
    // A word that says what it holds, a bracket or a count after "Turret".
    static const QRegularExpression Holding(
        QStringLiteral("\\bTurret\\s*(?:\\(|\\d|(?:%1|%2)\\b)").arg(HoldingVerbs, NumberWordAlternatives()),
        QRegularExpression::CaseInsensitiveOption);
    return Holding.match(Item).hasMatch();
}

// A sized add-on named with what it holds ("Two-space Rocket Platform with
// 3 MR", "Three-space Turret (2 HR)", "Two-space turret: VMG"): Item keeps
// the add-on with the pod's own brackets (its armor points, "(Plastic)",
// "(rear)"), and the result is what it holds, under the add-on's place
// heading; empty when the item is no such add-on or holds nothing. Heading
// tells whether the add-on was written as a heading ("turret:"), whose place
// goes on to the items after it.
QString SplitAddOnContents(QString& Item, bool& Heading)
{
    Heading = false;
    if (!SpaceSize().match(Item).hasMatch())
        return {};
    static const QRegularExpression AddOn(QStringLiteral("\\b(EWP|Rocket\\s+Platform|Turret)\\b(:?)"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The pod's own brackets: its armor points, "(Plastic)", "(rear)" and its
    // size, alone or together ("(two-space, 3 pt)").
    static const QRegularExpression PodBracket(
        QStringLiteral("^\\s*\\((?:\\s*(?:\\d+\\s*-?\\s*(?:pts?|points?)?|plastic|rear|(?:zero|one|two|three|[0-3])[\\s-]*space)"
                       "\\s*,?)+\\)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch M = AddOn.match(Item);
    if (!M.hasMatch())
        return {};
    const QString Kind = AnsiUpper(M.captured(1));
    qsizetype End = M.capturedEnd(1);
    if (Kind == QLatin1String("EWP"))
        for (QRegularExpressionMatch B; (B = PodBracket.match(QStringView(Item).mid(End))).hasMatch();)
            End += B.capturedEnd();
    QString Held = Item.mid(M.capturedEnd(2) > End ? M.capturedEnd(2) : End).trimmed();
    Held.remove(HoldingVerb());
    // "(2 HR)": the whole of what it holds in one bracket.
    if (Held.startsWith(QLatin1Char('(')) && Held.endsWith(QLatin1Char(')'))
        && Held.indexOf(QLatin1Char(')')) == Held.size() - 1)
        Held = Held.mid(1, Held.size() - 2).trimmed();
    // The size is the add-on's own only where it stands before what the
    // add-on holds ("Rocket Platform (two-space)" names no size).
    if (Held.isEmpty() || !SpaceSize().match(Item.left(End)).hasMatch())
        return {};
    Heading = !M.captured(2).isEmpty();
    Item = Item.left(End).trimmed();
    const QString Place = Kind == QLatin1String("EWP")   ? QStringLiteral("EWP: ")
                          : Kind == QLatin1String("TURRET") ? QStringLiteral("Turret: ")
                                                            : QStringLiteral("Platform: ");
    return Place + Held;
}

// "FT and 2 SD", "Spoiler with 2 MG": a count after "and" or "with" begins
// an item of its own, which the result is; the place goes on to it and to
// the items after it. A pod or platform keeps what it is named with, so that
// one without a size stays in the leftovers whole.
QString SplitJoinedCount(QString& Item, bool& Heading)
{
    static const QRegularExpression Joined(QStringLiteral("\\s+(?:and|with)\\s+(?=\\d)"),
                                           QRegularExpression::CaseInsensitiveOption);
    Heading = true;
    if (HasWord(Item, QStringLiteral("EWP")) || HasWord(Item, QStringLiteral("Rocket Platform"))
        || HasWord(Item, QStringLiteral("Turret")))
        return {};
    const QRegularExpressionMatch M = Joined.match(Item);
    if (!M.hasMatch())
        return {};
    const QString Next = Item.mid(M.capturedEnd()).trimmed();
    Item = Item.left(M.capturedStart()).trimmed();
    return Next;
}

// A size written out, "Two-space" or "2-space", taken out of the item.
QString TakeSpaceSize(QString& Item)
{
    const QRegularExpression& Size = SpaceSize();
    static const char* const Sizes[] = {"Zero-space ", "One-space ", "Two-space ", "Three-space "};
    const QRegularExpressionMatch M = Size.match(Item);
    if (!M.hasMatch())
        return {};
    static const QStringList Words = {QStringLiteral("ZERO"), QStringLiteral("ONE"), QStringLiteral("TWO"),
                                      QStringLiteral("THREE")};
    const QString Word = AnsiUpper(M.captured(1));
    const int Index = Word[0].isDigit() ? Word.toInt() : int(Words.indexOf(Word));
    Item.remove(M.capturedStart(), M.capturedLength());
    Item = Item.trimmed();
    return QLatin1String(Sizes[Index]);
}

QString PopUp(QString& Item)
{
    const bool Found = FindWordAndRemove(Item, QStringLiteral("Pop-up")) || FindWordAndRemove(Item, QStringLiteral("Popup"));
    return Found ? QStringLiteral("Pop-up ") : QString();
}

QString PodName(QString& Item, const QString& Size)
{
    QString E;
    if (FindWordAndRemove(Item, QStringLiteral("Rocket")))
        E = QStringLiteral("Rocket ");
    if (FindWordAndRemove(Item, QStringLiteral("side")))
        E = QStringLiteral("Side ") + E;
    // A pod on the roof is the top pod, however the roof is written.
    static const QStringList TopWords = {QStringLiteral("on the roof"), QStringLiteral("on roof"),
                                         QStringLiteral("roof-mounted"), QStringLiteral("top-mounted"),
                                         QStringLiteral("roof"), QStringLiteral("top")};
    if (std::any_of(TopWords.cbegin(), TopWords.cend(), [&Item](const QString& Word) { return FindWordAndRemove(Item, Word); }))
        E = QStringLiteral("Top ") + E;
    if (FindWordAndRemove(Item, QStringLiteral("(rear)")) || FindWordAndRemove(Item, QStringLiteral("rear")))
        E += QStringLiteral(" (rear)");
    // The pod's armor is plastic whatever the body carries.
    FindWordAndRemove(Item, QStringLiteral("(Plastic)"));
    QString Name = Size + QLatin1Char(' ') + E;
    if (const QString Points = FirstNumber(Item); !Points.isEmpty()) {
        Name += QStringLiteral(" (") + Points + QStringLiteral(" pt)");
        static const QRegularExpression PointsText(QStringLiteral("\\(?\\s*\\d+\\s*-?\\s*(?:pts?|points?)?\\s*\\)?"),
                                                   QRegularExpression::CaseInsensitiveOption);
        Item.remove(PointsText);
    }
    // A bracket the size and the points were read from leaves no piece.
    static const QRegularExpression Emptied(QStringLiteral("\\((?:\\s|,)*(?:\\)|$)"));
    Item.remove(Emptied);
    return Name + QStringLiteral(" EWP");
}
