#pragma once

#include <QString>
#include <QVector>

// The text primitives every recogniser of the import is built from. Positions
// are 1-based character positions, 0 meaning "not found", so that the rules of
// the recognisers read the way they are stated. Upper-casing and case-blind
// comparisons fold ASCII letters only, whatever the user's locale.

// The line break that joins the lines of one value in the result text.
inline const QString LineBreak = QStringLiteral("\r\n");

QString AnsiUpper(const QString& S);

// Position of the first occurrence of Sub in S, 0 when absent; PosText
// ignores case.
int Pos(const QString& Sub, const QString& S);
int Pos(QLatin1String Sub, const QString& S);
int PosText(const QString& Sub, const QString& S);

// Count characters of S from Index on, clamped to the text like the
// one-based substring of the rules: a start before 1 counts from 1, a start
// past the end or a count below 1 gives an empty text.
QString Copy(const QString& S, int Index, int Count);

// Every occurrence of From replaced by To, ignoring case.
QString ReplaceText(const QString& S, const QString& From, const QString& To);

// Every line break (CR LF, a lone CR or a lone LF) replaced by With.
QString ReplaceLineBreaks(const QString& S, const QString& With);

// Text cleaning.
// With KeepStops a full stop is no separator: the name, the author and the
// notes keep theirs.
QString TrimSeparators(const QString& S, bool KeepStops = false);
QString CollapseSpaces(const QString& S);
QString RemoveThousandsCommas(const QString& S);
QString MarkAndWith(const QString& S);
bool CutInvalidMark(QString& S);

// Numbers. CleanStrToInt raises EConvertError for a text that is no number.
// The number words a count or a figure may be written in, ONE to TEN, as
// alternatives of a pattern ("ONE|TWO|...").
QString NumberWordAlternatives();
// The value (1 to 10) of Word, a number word in capitals, else 0.
int NumberWordValue(QStringView Word);
// The number word of S that comes first in the list (ONE before TWO), as a
// word of its own: a hyphen joins the words on both sides of it, so that
// "NONE", "NETWORK", "LIGHTWEIGHT" and "ONE-SPACE" hold none. With
// BlankAfter only a word followed by a blank counts. S is compared as it
// stands: callers pass capitals. Its value, 0 when none; At and Length give
// where it stands (0-based).
int FindNumberWord(const QString& S, bool BlankAfter, qsizetype& At, qsizetype& Length);
// The number word followed by a blank (as its value in digits), else the
// first run of digits; empty when none.
QString FirstNumber(const QString& S);
// The first number standing as a word of its own, a count such as "2x" or
// "3"; digits inside a word (the 2 of N2O) are none. Empty when none.
QString OwnNumber(const QString& S);
int CleanStrToInt(const QString& S);

// Scanning around a cursor. Set is the list of characters searched for.
int FindCharInSet(const QString& S, const QString& Set, int Start, int Step);
QString TextInBrackets(const QString& S);
QString NextWord(const QString& S, int& Pos);
QString PrevWord(const QString& S, int& Pos, bool KeepDot);
QString NextItem(const QString& S, int& Pos, bool SkipKeyword);
QString PrevItem(const QString& S, int& Pos, bool FromWordStart);

// Keyword removal, ignoring case; a comma right after the keyword goes with
// it.
bool FindAndRemove(QString& S, const QString& Key);
bool FindWordAndRemove(QString& S, const QString& Key);
// The 0-based index of the first occurrence of Key in S, ignoring case, that
// begins no later than a word does: no letter or digit right before it where
// Key begins with one ("H Pistol" is not found in "with Pistol"); -1 when
// none. The key may end inside a word ("Gas Mask" in "Gas Masks").
qsizetype IndexAtWordStart(const QString& S, const QString& Key);
// FindAndRemove of the occurrence IndexAtWordStart finds.
bool FindAtWordStartAndRemove(QString& S, const QString& Key);
// Position (1-based) of the first occurrence of Key in S, ignoring case,
// that is no piece of a longer word: no letter or digit right before it,
// and no letter right after it where Key ends in one ("HC" is not found in
// "Brushcutter"), nor a hyphen that joins it to a word ("laser-guided");
// 0 when none.
int PosOfWord(const QString& Key, const QString& S, qsizetype From = 0);
// The 0-based index of the first occurrence of Key that FindWordAndRemove
// takes, -1 when none.
qsizetype IndexOfWord(const QString& S, const QString& Key);
// FindAndRemove of the occurrence PosOfWord finds.
bool FindWholeAndRemove(QString& S, const QString& Key);
// Whether FindWordAndRemove would find Key in S.
bool HasWord(const QString& S, const QString& Key);
void StripLeadingChar(QString& S, const QString& Set);

// A component-armor bracket, "(5 pt CA)" or "(5 pt FP CA)", in any case and
// spacing: the first one at or after From (0-based) is taken out of S, and
// returned as the result text writes it; empty when none. With AtFrom only a
// bracket that starts at From, after blanks, counts.
QString TakeComponentArmor(QString& S, qsizetype From = 0, bool AtFrom = false);
// The points and fireproof mark of such a bracket; false when S holds none.
bool ReadComponentArmor(const QString& S, int& Points, bool& Fireproof);

// One row of a keyword table: the search text, a whole-word abbreviation
// searched in a second pass, and the canonical name it stands for.
struct TSearchFor {
    QString Key;
    QString Abbrev;
    QString Name;
    bool IsEquipment = false;
};
using TSearchArray = QVector<TSearchFor>;

// A row as a table builder sets it: the key upper-cased.
TSearchFor MakeSearchRow(const QString& Key, const QString& Abbrev, const QString& Name,
                         bool IsEquipment = false);

// The table longest key (or abbreviation) first, ties in table order; by
// abbreviation, rows without one come last.
TSearchArray SortSearchTable(const TSearchArray& Table, bool ByAbbrev);
