/*
 * Small text helpers. Rest cuts a text from a 1-based position to its end. WordsOutsideBrackets
 * counts the words outside parentheses that hold a letter, in one pass. MatchAcrossBreaks matches
 * a key against an already upper-cased text, where each blank in the key matches any run of
 * whitespace.
 */
#include "import/PartText.h"

#include "import/TextSearch.h"

namespace {

const int MaxPos = 0x7FFFFFFF;

} // namespace

QString Rest(const QString& S, int From)
{
    return Copy(S, From, MaxPos);
}

int WordsOutsideBrackets(const QString& Text)
{
    // One pass, copying nothing: every item of a long list is counted.
    int Words = 0;
    int Depth = 0;
    bool InWord = false;
    bool Letter = false;
    for (const QChar C : Text) {
        // Outside is taken before Depth changes, so an opening bracket and everything inside count
        // for nothing. In "heavy chassis (2 pts)" only "heavy" and "chassis" count, which gives 2.
        const bool Outside = Depth == 0 && C != QLatin1Char('(');
        if (C == QLatin1Char('('))
            ++Depth;
        else if (C == QLatin1Char(')') && Depth > 0)
            --Depth;
        const bool Part = Outside && C != QLatin1Char(')') && C != QLatin1Char(' ');
        if (!Part && InWord) {
            Words += Letter ? 1 : 0;
            InWord = Letter = false;
        }
        if (Part) {
            InWord = true;
            Letter = Letter || C.isLetter();
        }
    }
    return Words + (InWord && Letter ? 1 : 0);
}

bool IsLineBreak(QChar C)
{
    return C == QLatin1Char('\n') || C == QLatin1Char('\r');
}

qsizetype MatchAcrossBreaks(const QString& U, qsizetype First, QLatin1String Key)
{
    qsizetype I = First;
    for (const char C : Key) {
        if (C == ' ') {
            if (I >= U.size() || !U[I].isSpace())
                return 0;
            while (I < U.size() && U[I].isSpace())
                ++I;
            continue;
        }
        // Small key letters are raised to capitals, so U must already be upper-cased or a small
        // letter in it never matches.
        if (I >= U.size() || U[I] != QLatin1Char(C >= 'a' && C <= 'z' ? C - 'a' + 'A' : C))
            return 0;
        ++I;
    }
    return I;
}
