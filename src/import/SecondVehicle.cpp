#include "import/SecondVehicle.h"

#include "import/PartRecognisers.h"
#include "import/TextSearch.h"

#include <QRegularExpression>
#include <QStringList>

#include <bit>
#include <vector>

namespace {

// The program's own header line, or a header line of a block after a blank
// line: a name ended by any of the separators the name is read with ("Gnat
// by Bo", "Gnat - Bo", "Second try:"), the blanks round a word of them any
// run of blanks.
bool IsHeader(const QString& Line, bool AfterBlankLine)
{
    static const QRegularExpression Own(QLatin1String(NameSeparators[0].Text), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Other = [] {
        QStringList Alternatives;
        for (const TNameSeparator& Separator : NameSeparators) {
            const QString Text = QLatin1String(Separator.Text);
            if (Text == QLatin1String(NameSeparators[0].Text))
                continue;
            const QString Word = QRegularExpression::escape(Text.trimmed());
            Alternatives << (Text.startsWith(QLatin1Char(' ')) ? QStringLiteral("\\s+") + Word + QStringLiteral("\\s+\\S")
                                                                : QStringLiteral("\\s*") + Word);
        }
        return QRegularExpression(QStringLiteral("\\S(?:%1)").arg(Alternatives.join(QLatin1Char('|'))),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    return Own.match(Line).hasMatch() || (AfterBlankLine && Other.match(Line).hasMatch());
}

// Whether the text begins with its body as an item of its own ("Van, ...",
// "Streamlined Van; ...", never "Van owners: ...").
bool BeginsWithBodyItem(const QString& Text)
{
    static const QRegularExpression Separator(QStringLiteral("[,;]"));
    const qsizetype End = Text.indexOf(Separator);
    return End > 0 && BeginsWithBody(Text.left(End)) && HoldsBodyItem(Text.left(End + 1));
}

// A line that names a vehicle and begins its block after the name ("Gnat:
// Pickup, ...", "Gnat - Pickup, ..."); with AsItem the body an item of its
// own.
bool NamesAndBegins(const QString& Line, bool AsItem)
{
    for (const TNameSeparator& Separator : NameSeparators)
        if (!Separator.Author)
            if (const qsizetype At = Line.indexOf(QLatin1String(Separator.Text)); At > 0) {
                const QString Block = Line.mid(At + qstrlen(Separator.Text));
                return AsItem ? BeginsWithBodyItem(Block) : BeginsWithBody(Block);
            }
    return false;
}

// A line that begins a block: with its body, or with a name and its body.
bool OpensBlock(const QString& Line)
{
    return BeginsWithBody(Line) || NamesAndBegins(Line, false);
}

// A roster line: a whole block on one line, its body an item of its own
// after a name or none, and parts of two kinds ("Van owners: the heavy
// chassis and solid tires" is a comment under the block).
bool IsRosterLine(const QString& Line)
{
    return (BeginsWithBodyItem(Line) || NamesAndBegins(Line, true)) && PartKindsNamed(Line) >= 2;
}

// A line of a numbered roster that opens a vehicle: after its number ("2.",
// "2)", "#2") the body as an item of its own or alone on the line, with a
// name before it or none, or the name alone with the block on the next
// line.
bool OpensNumberedBlock(const QStringList& Lines, qsizetype I)
{
    static const QRegularExpression Number(QStringLiteral("^\\s*(?:#\\s*\\d{1,3}[.):]?|\\d{1,3}[.)])\\s+"));
    const QRegularExpressionMatch M = Number.match(Lines[I]);
    if (!M.hasMatch())
        return false;
    const QString Rest = Lines[I].mid(M.capturedEnd());
    return BeginsWithBodyItem(Rest + QLatin1Char(',')) || NamesAndBegins(Rest, true)
           || (I + 1 < Lines.size() && !HoldsBodyKeyword(Rest) && BeginsWithBodyItem(Lines[I + 1]));
}

} // namespace

QString CutSecondVehicle(QString& Text)
{
    const QStringList Lines = ReplaceLineBreaks(Text, QStringLiteral("\n")).split(QLatin1Char('\n'));
    const auto Opens = [&Lines](qsizetype I) { return OpensBlock(Lines[I]) || OpensNumberedBlock(Lines, I); };
    // The kinds of parts the lines of the first block name so far, and
    // those from each line to the end, asked once for every line.
    unsigned BeforeKinds = 0;
    std::vector<unsigned> KindsFrom;
    qsizetype FirstBody = -1;
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        if (FirstBody < 0) {
            if (Opens(I))
                FirstBody = I;
            continue;
        }
        BeforeKinds |= PartKindsIn(Lines[I - 1]);
        const bool AfterBlankLine = I > 0 && Lines[I - 1].trimmed().isEmpty();
        // Right under the block, without a blank line, a roster line of its
        // own (a line of a wrapped block carries less).
        // A numbered line that opens a vehicle starts one as a roster line
        // does.
        const bool Starts = IsHeader(Lines[I], AfterBlankLine) || (AfterBlankLine && BeginsWithBody(Lines[I]))
                            || IsRosterLine(Lines[I]) || OpensNumberedBlock(Lines, I);
        if (!Starts)
            continue;
        if (KindsFrom.empty()) {
            KindsFrom.resize(Lines.size() + 1, 0);
            for (qsizetype J = Lines.size() - 1; J >= FirstBody; --J)
                KindsFrom[J] = KindsFrom[J + 1] | PartKindsIn(Lines[J]);
        }
        // Each side a complete block: a body and parts of two kinds.
        if (std::popcount(BeforeKinds) < 2 || std::popcount(KindsFrom[I]) < 2)
            continue;
        qsizetype SecondBody = -1;
        for (qsizetype J = I; J < Lines.size() && SecondBody < 0; ++J)
            if (Opens(J))
                SecondBody = J;
        if (SecondBody < 0)
            continue;
        Text = Lines.mid(0, I).join(LineBreak);
        return TrimSeparators(Lines.mid(I).join(LineBreak));
    }
    return {};
}
