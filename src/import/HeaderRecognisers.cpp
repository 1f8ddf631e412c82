#include "import/PartRecognisers.h"

#include "import/PartText.h"
#include "import/TextSearch.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The first place (0-based) where Key matches S ignoring case, a blank of
// the key standing for any run of blanks and line breaks, with the end of
// the match in End; -1 when it matches nowhere.
qsizetype FindAcrossBreaks(const QString& S, QLatin1String Key, qsizetype& End)
{
    const QString U = AnsiUpper(S);
    for (qsizetype I = 0; I < U.size(); ++I)
        if ((End = MatchAcrossBreaks(U, I, Key)) > 0)
            return I;
    return -1;
}

// Where the first line of S ends (0-based), -1 when S is one line.
qsizetype FirstLineEnd(const QString& S)
{
    for (qsizetype I = 0; I < S.size(); ++I)
        if (IsLineBreak(S[I]))
            return I;
    return -1;
}

// Whether a separator on a later line stands in a header line of its own:
// the line opens a paragraph (a blank line above it) and nothing of the
// stat block (a body word) follows the separator on it.
bool IsHeaderLine(const QString& Above, const QString& After, bool OwnHeader)
{
    const QStringList Lines = ReplaceLineBreaks(Above, QStringLiteral("\n")).split(QLatin1Char('\n'));
    const qsizetype LineEnd = FirstLineEnd(After);
    // The program's own header needs no blank line above it: a greeting may
    // stand right over it.
    const bool Opens = OwnHeader || (Lines.size() >= 3 && Lines[Lines.size() - 2].trimmed().isEmpty());
    return Opens && !HoldsBodyKeyword(LineEnd < 0 ? After : After.left(LineEnd));
}

// Whether a line ends a sentence: a "!" or "?", a colon that opens what
// follows ("here it is:"), or a full stop after a word that is no
// capitalised abbreviation or initial ("it." does, "Mk." and "R." do not).
bool EndsSentence(const QString& Line)
{
    if (Line.endsWith(QLatin1Char('!')) || Line.endsWith(QLatin1Char('?')) || Line.endsWith(QLatin1Char(':')))
        return true;
    if (!Line.endsWith(QLatin1Char('.')))
        return false;
    const qsizetype Blank = Line.lastIndexOf(QLatin1Char(' '));
    const QString Word = Line.mid(Blank + 1).chopped(1);
    return Word.size() > 2 || Word.isEmpty() || !Word[0].isUpper();
}

} // namespace

QString ParseName(QString& S, bool& HasAuthor)
{
    HasAuthor = false;
    for (const TNameSeparator& Sep : NameSeparators) {
        const QLatin1String Key(Sep.Text);
        // The header line a mail program wrapped: the blanks of "designed
        // by" may be line breaks.
        qsizetype End = 0;
        const qsizetype At = Sep.Author ? FindAcrossBreaks(S, Key, End) : PosText(Key, S) - 1;
        if (!Sep.Author)
            End = At + Key.size();
        if (At < 0 || (Key == QLatin1String(" - ") && At >= 100))
            continue;
        // The name begins at the start of the line that holds the separator;
        // on a later line only a header line of its own names the vehicle.
        qsizetype LineStart = At;
        while (LineStart > 0 && !IsLineBreak(S[LineStart - 1]))
            --LineStart;
        // The program's own header wrapped inside its name: the lines right
        // above it that end no sentence are the name's too ("Mk." and an
        // initial end none).
        if (Key == QLatin1String(", designed by "))
            while (LineStart > 0) {
                qsizetype Above = LineStart - 1;
                while (Above > 0 && IsLineBreak(S[Above - 1]) && Above > LineStart - 2)
                    --Above;
                qsizetype PrevStart = Above;
                while (PrevStart > 0 && !IsLineBreak(S[PrevStart - 1]))
                    --PrevStart;
                const QString Line = S.mid(PrevStart, Above - PrevStart).trimmed();
                if (Line.isEmpty() || EndsSentence(Line))
                    break;
                LineStart = PrevStart;
            }
        const QString Above = S.left(LineStart);
        const QString After = S.mid(End);
        if (LineStart > 0 && !IsHeaderLine(Above, After, Key == QLatin1String(", designed by ")))
            continue;
        // "Van - Heavy Chassis - ...", a block without commas whose first
        // heading ends in ":", or "Searchlight (mounted by the door)" in a
        // block without a name line: the body before the separator and none
        // after it puts the separator inside the stat block.
        if (Key != QLatin1String(", designed by ") && HoldsBodyKeyword(S.left(At)) && !HoldsBodyKeyword(After))
            continue;
        // "Hellcat -- by Marla", "Hellcat \u2014 by Marla": the dash before
        // the separator, of whatever length, is no part of the name.
        QString Name = ReplaceLineBreaks(S.mid(LineStart, At - LineStart), QStringLiteral(" ")).simplified();
        static const QRegularExpression DashAtEnd(QStringLiteral("[\\s\\x{2012}-\\x{2015}-]+$"));
        Name = TrimSeparators(Name.remove(DashAtEnd), true);
        S = TrimSeparators(After);
        HasAuthor = Sep.Author;
        // The lines above the header go on to the description: after the
        // author's line, which the author is read from.
        if (const QString Greeting = Above.trimmed(); !Greeting.isEmpty()) {
            const qsizetype LineEnd = HasAuthor ? FirstLineEnd(S) : 0;
            S = LineEnd < 0 ? S + LineBreak + Greeting
                            : S.left(LineEnd) + (LineEnd > 0 ? LineBreak : QString()) + Greeting + LineBreak
                                  + TrimSeparators(S.mid(LineEnd));
        }
        return Name;
    }
    return {};
}

QString ParseAuthor(QString& S, bool HasAuthor)
{
    if (!HasAuthor) {
        FindAndRemove(S, QStringLiteral("update by "));
        S = TrimSeparators(S);
        return {};
    }
    int Stop = 0;
    for (int I = 1; I <= S.size() && Stop == 0; ++I)
        if (S[I - 1] == QLatin1Char('\n') || S[I - 1] == QLatin1Char('\r') || S[I - 1] == QLatin1Char(':'))
            Stop = I;
    if (S.size() > 90 && (Stop == 0 || Stop > 90))
        return {};
    if (Stop == 0) {
        const QString Author = S;
        S.clear();
        return Author;
    }
    // Blanks at the end of the header line are layout, not the author's; an
    // author that ends in an initial was wrapped, and goes on over the next
    // line ("R." / "Calder").
    QString Author = Copy(S, 1, Stop - 1).trimmed();
    while (S[Stop - 1] != QLatin1Char(':') && !EndsSentence(Author) && Author.endsWith(QLatin1Char('.'))) {
        int Next = Stop + 1;
        if (S[Stop - 1] == QLatin1Char('\r') && Next <= S.size() && S[Next - 1] == QLatin1Char('\n'))
            ++Next;
        int NextStop = 0;
        for (int I = Next; I <= S.size() && NextStop == 0; ++I)
            if (S[I - 1] == QLatin1Char('\n') || S[I - 1] == QLatin1Char('\r') || S[I - 1] == QLatin1Char(':'))
                NextStop = I;
        const QString More = Copy(S, Next, (NextStop == 0 ? int(S.size()) + 1 : NextStop) - Next).trimmed();
        if (More.isEmpty())
            break;
        Author += QLatin1Char(' ') + More;
        if (NextStop == 0) {
            S.clear();
            return Author;
        }
        Stop = NextStop;
    }
    int After = Stop + 1;
    if (S[Stop - 1] == QLatin1Char('\r') && After <= S.size() && S[After - 1] == QLatin1Char('\n'))
        ++After;
    S = TrimSeparators(Rest(S, After));
    return Author;
}
