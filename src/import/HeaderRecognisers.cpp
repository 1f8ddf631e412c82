#include "import/PartRecognisers.h"

#include "import/PartText.h"
#include "import/TextSearch.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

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

// The length of the longest line of S, without the blanks round it.
qsizetype LongestLine(const QString& S)
{
    qsizetype Longest = 0;
    for (const QString& Line : ReplaceLineBreaks(S, QStringLiteral("\n")).split(QLatin1Char('\n')))
        Longest = std::max(Longest, Line.trimmed().size());
    return Longest;
}

// The length of the first word of S from From (0-based) on, up to a blank
// or a line break.
qsizetype FirstWordLength(const QString& S, qsizetype From)
{
    while (From < S.size() && S[From].isSpace())
        ++From;
    qsizetype End = From;
    while (End < S.size() && !S[End].isSpace())
        ++End;
    return End - From;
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

// Where the line or piece that starts at From (1-based) ends: at a line
// break or a ";" (the header's lines joined into one), and with Colon at a
// ":" too (the author's line: "Kay: Van, ..."); 0 when it runs to the end
// of the text.
int PieceEnd(const QString& S, int From, bool Colon)
{
    for (int I = From; I <= S.size(); ++I)
        if (IsLineBreak(S[I - 1]) || S[I - 1] == QLatin1Char(';') || (Colon && S[I - 1] == QLatin1Char(':')))
            return I;
    return 0;
}

// Where the piece after the stop character at Stop begins (1-based); a
// carriage return takes its line feed with it.
int PieceAfter(const QString& S, int Stop)
{
    int From = Stop + 1;
    if (S[Stop - 1] == QLatin1Char('\r') && From <= S.size() && S[From - 1] == QLatin1Char('\n'))
        ++From;
    return From;
}

bool IsOneOf(const QString& Word, std::initializer_list<const char*> Words)
{
    for (const char* Known : Words)
        if (Word.compare(QLatin1String(Known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Whether a wrapped author goes on over the next line: it ends in an
// initial ("R." / "Calder", "J.T." / "Chen"), in an abbreviation ("Ann St."
// / "James") or in a particle of a family name ("K. van der" / "Berg"), or
// the next line is a family name that begins with a particle ("Ana" / "de
// la Cruz") or a short line that ends in a suffix ("Tom" / "Oakes III", "R.
// Calder" / "Jr."). A suffix ends no line of it ("R. Calder Jr." over the
// notes).
bool AuthorGoesOn(const QString& Author, const QString& Next)
{
    static const QRegularExpression Initial(QStringLiteral("^(?:[A-Z]\\.)+$"));
    static const std::initializer_list<const char*> Particles = {
        "van", "von", "der", "den", "de", "da", "di", "du", "del", "della", "la", "le", "ten", "ter", "zu", "af"};
    const QString Last = Author.mid(Author.lastIndexOf(QLatin1Char(' ')) + 1);
    const QStringList Words = Next.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A family name after its particles: one or two names, each capitalised
    // ("van der Berg", never "Van of the year").
    int Names = 0;
    bool FamilyName = !Words.isEmpty() && IsOneOf(Words.first(), Particles);
    for (const QString& Word : Words)
        if (!IsOneOf(Word, Particles)) {
            ++Names;
            FamilyName = FamilyName && Word[0].isUpper();
        }
    // A name before a suffix: up to two words, each capitalised ("Oakes
    // III", never "Built for Louis IV").
    const bool Suffixed = Words.size() <= 3 && IsOneOf(Words.last(), {"Jr.", "Jr", "Sr.", "Sr", "II", "III", "IV"})
                          && std::all_of(Words.begin(), Words.end(), [](const QString& Word) { return Word[0].isUpper(); });
    // An abbreviation's full stop ends no sentence, as an initial's does
    // not; the suffixes end the name.
    const bool Abbreviated =
        Author.endsWith(QLatin1Char('.')) && !EndsSentence(Author) && !IsOneOf(Last, {"Jr.", "Sr."});
    return Initial.match(Last).hasMatch() || Abbreviated || IsOneOf(Last, Particles)
           || (FamilyName && Names >= 1 && Names <= 2) || Suffixed;
}

// A name written in quotation marks stands without them.
QString Unquoted(const QString& Name)
{
    static const QRegularExpression Quoted(QStringLiteral("^[\"\\x{201C}\\x{201E}](.+)[\"\\x{201D}\\x{201C}]$"));
    const QRegularExpressionMatch M = Quoted.match(Name);
    return M.hasMatch() ? M.captured(1).trimmed() : Name;
}

// The text of a labelled header line ("Name: Brawler") taken out of S; empty
// when S holds no line of that label.
QString TakeLabelledLine(QString& S, const QRegularExpression& Label)
{
    const QRegularExpressionMatch M = Label.match(S);
    if (!M.hasMatch())
        return {};
    const QString Value = M.captured(1).trimmed();
    S = TrimSeparators(S.left(M.capturedStart()) + S.mid(M.capturedEnd()));
    return Value;
}

// A header typed as labelled lines, "Name: Brickbat" and "Author: T. Q.
// Vance", each a line of its own: the name, with the author put at the
// start of S for the author's reading.
QString LabelledName(QString& S, bool& HasAuthor)
{
    static const QRegularExpression NameLabel(
        QStringLiteral("(?:^|(?<=[\\r\\n]))[ \\t]*(?:Vehicle[ \\t]+)?Name[ \\t]*:[ \\t]*([^\\r\\n]*\\S)[ \\t]*(?:\\r\\n|\\r|\\n|$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression AuthorLabel(
        QStringLiteral("(?:^|(?<=[\\r\\n]))[ \\t]*(?:Author|Designer|Designed[ \\t]+by)[ \\t]*:[ \\t]*([^\\r\\n]*\\S)[ \\t]*(?:\\r\\n|\\r|\\n|$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString Name = TakeLabelledLine(S, NameLabel);
    if (Name.isEmpty())
        return {};
    if (const QString Author = TakeLabelledLine(S, AuthorLabel); !Author.isEmpty()) {
        S = Author + LineBreak + S;
        HasAuthor = true;
    }
    return Unquoted(Name);
}

} // namespace

QString ParseName(QString& S, bool& HasAuthor, QString& Greeting)
{
    HasAuthor = false;
    Greeting.clear();
    if (QString Name = LabelledName(S, HasAuthor); !Name.isEmpty())
        return Name;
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
        // initial end none), where the header was wrapped: inside the
        // separator, or after a line the word below it would not have fit
        // on, as long as the longest line of the text. A line above a
        // header that stands whole on its line is a line of its own ("Here
        // is my latest").
        const QStringView Separator = QStringView(S).mid(At, End - At);
        const bool WrappedHeader = std::any_of(Separator.begin(), Separator.end(), IsLineBreak);
        const qsizetype Longest = Key == QLatin1String(", designed by ") && LineStart > 0 ? LongestLine(S) : 0;
        if (Key == QLatin1String(", designed by "))
            while (LineStart > 0) {
                qsizetype Above = LineStart - 1;
                while (Above > 0 && IsLineBreak(S[Above - 1]) && Above > LineStart - 2)
                    --Above;
                qsizetype PrevStart = Above;
                while (PrevStart > 0 && !IsLineBreak(S[PrevStart - 1]))
                    --PrevStart;
                const QString Line = S.mid(PrevStart, Above - PrevStart).trimmed();
                if (Line.isEmpty() || EndsSentence(Line)
                    || (!WrappedHeader && Line.size() + 1 + FirstWordLength(S, LineStart) <= Longest))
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
        Greeting = Above.trimmed();
        return Unquoted(Name);
    }
    return {};
}

QString ParseAuthor(QString& S, bool HasAuthor, TAfterAuthor* Next)
{
    if (Next)
        *Next = TAfterAuthor::Block;
    if (!HasAuthor) {
        FindAndRemove(S, QLatin1String(UpdateLabel));
        S = TrimSeparators(S);
        return {};
    }
    int Stop = PieceEnd(S, 1, true);
    if (S.size() > 90 && (Stop == 0 || Stop > 90))
        return {};
    // The header on one line with the block: where the author ends and the
    // notes begin cannot be told, and the block is no author's; nor are
    // notes up to a colon in them ("Gas-engined pickup: ..."), which name a
    // body where a name names none ("van der Berg" holds none). The text
    // stays for the notes.
    const QString Candidate = Stop == 0 ? S : Copy(S, 1, Stop - 1);
    static const QRegularExpression Particle(QStringLiteral("\\bvan\\s+(?=\\S)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (HoldsBodyItem(Candidate)
        || (!IsLineBreak(Stop == 0 ? QChar() : S[Stop - 1]) && HoldsBodyKeyword(QString(Candidate).remove(Particle))))
        return {};
    if (Stop == 0) {
        const QString Author = S;
        S.clear();
        return Author;
    }
    // Blanks at the end of the header line are layout, not the author's; an
    // author wrapped by a mail program goes on over the next line.
    QString Author = Copy(S, 1, Stop - 1).trimmed();
    while (S[Stop - 1] != QLatin1Char(':')) {
        const int From = PieceAfter(S, Stop);
        const int NextStop = PieceEnd(S, From, true);
        const QString More = Copy(S, From, (NextStop == 0 ? int(S.size()) + 1 : NextStop) - From).trimmed();
        if (More.isEmpty() || !AuthorGoesOn(Author, More))
            break;
        Author += QLatin1Char(' ') + More;
        if (NextStop == 0) {
            S.clear();
            return Author;
        }
        Stop = NextStop;
    }
    // The line after the author's: notes, unless the block begins there
    // (notes may begin with a body word too, "Luxury laser platform": the
    // block then begins on the line after them).
    const int From = PieceAfter(S, Stop);
    const int NotesEnd = PieceEnd(S, From, false);
    const QString Piece = Copy(S, From, (NotesEnd == 0 ? int(S.size()) + 1 : NotesEnd) - From);
    const int BlockFrom = NotesEnd == 0 ? 0 : PieceAfter(S, NotesEnd);
    const bool BlockAfter = BlockFrom > 0 && BeginsWithBody(S.mid(BlockFrom - 1));
    const TAfterAuthor After = Piece.trimmed().isEmpty()
                                   ? (NotesEnd == 0 ? TAfterAuthor::Block : TAfterAuthor::EmptyNotes)
                               : BeginsWithBody(Piece) && !BlockAfter ? TAfterAuthor::Block
                                                                      : TAfterAuthor::Notes;
    if (Next)
        *Next = After;
    // The header's lines joined by "; ": the notes are a line of their own,
    // so that the block begins a line as it does when written. They run to
    // the ";" the block begins after: a ";" of their own ("Fast; cheap")
    // stays in them.
    if (After == TAfterAuthor::Notes && S[Stop - 1] == QLatin1Char(';') && NotesEnd > 0
        && S[NotesEnd - 1] == QLatin1Char(';')) {
        int End = NotesEnd;
        for (int Next = NotesEnd; Next > 0 && S[Next - 1] == QLatin1Char(';');) {
            const int PieceFrom = PieceAfter(S, Next);
            const int PieceStop = PieceEnd(S, PieceFrom, false);
            if (BeginsWithBody(Copy(S, PieceFrom, (PieceStop == 0 ? int(S.size()) + 1 : PieceStop) - PieceFrom))) {
                End = Next;
                break;
            }
            Next = PieceStop;
        }
        S[End - 1] = QLatin1Char('\n');
    }
    S = TrimSeparators(Rest(S, From));
    return Author;
}
