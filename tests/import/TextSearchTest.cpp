/*
 * Table-driven checks of the text helpers the importer reads descriptions with: trimming and
 * rewriting text, case-blind and case-true search, number reading, and moving a 1-based position
 * over words and comma items. Each test feeds literal inputs and compares with the exact text,
 * position or flag expected, so a change to any helper's edge cases shows here first.
 */
#include "import/TextSearch.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace {

// One input and the exact text the helper under test must turn it into.
struct TTextCase {
    const char* Input;
    const char* Expected;
};

TEST(TextSearch, TrimSeparators)
{
    // A separator behind a tab stays: the tab ends the run of separators.
    const TTextCase Cases[] = {{" ,-.:; ", ""}, {"x.", "x"},         {" .5, ", "5"},
                               {"", ""},        {"-", ""},           {" a b ", "a b"},
                               {",\t,x,\t", ",x"}, {"\n x ;\r\n", "x"}, {"a", "a"}};
    for (const auto& C : Cases)
        EXPECT_EQ(TrimSeparators(QLatin1String(C.Input)), QLatin1String(C.Expected)) << C.Input;
}

// A comma goes only where a digit follows it: ",,5" keeps the first comma and loses the second,
// while "12," and "a, b" stay as they are.
TEST(TextSearch, RemoveThousandsCommas)
{
    const TTextCase Cases[] = {{"12,500", "12500"}, {"1,5", "15"},   {",5", "5"},     {"a, b", "a, b"},
                               {"12,", "12,"},      {",,5", ",5"},   {"1,2,3", "123"}, {"", ""}};
    for (const auto& C : Cases)
        EXPECT_EQ(RemoveThousandsCommas(QLatin1String(C.Input)), QLatin1String(C.Expected)) << C.Input;
}

TEST(TextSearch, CollapseSpacesKeepsTabsAndLineBreaks)
{
    // Only runs of blanks shrink, each to one blank, so "  a  " keeps one blank on each side.
    const TTextCase Cases[] = {{"a   b\t\t c\n\nd", "a b\t\t c\n\nd"}, {"  a  ", " a "}, {"a b", "a b"}, {"", ""}};
    for (const auto& C : Cases)
        EXPECT_EQ(CollapseSpaces(QLatin1String(C.Input)), QLatin1String(C.Expected)) << C.Input;
}

TEST(TextSearch, ReplaceLineBreaksTakesEachBreakOnce)
{
    // CR LF is one break, LF CR two.
    const TTextCase Cases[] = {{"a\r\nb", "a|b"}, {"a\rb\nc", "a|b|c"}, {"a\n\rb", "a||b"},
                               {"\r\na\r", "|a|"}, {"a b", "a b"},     {"", ""}};
    for (const auto& C : Cases)
        EXPECT_EQ(ReplaceLineBreaks(QLatin1String(C.Input), QStringLiteral("|")), QLatin1String(C.Expected))
            << C.Input;
}

TEST(TextSearch, CaseBlindSearchFoldsAsciiLettersOnly)
{
    // Positions are 1-based and 0 means not found; "mg" in "2 MG" is found at 3, and an empty key
    // finds nothing.
    struct TSearchCase {
        const char* Key;
        const char* Text;
        int Expected;
    };
    // "[" and "{", "@" and "`" differ in the bit that tells a small letter
    // from a capital; they are no letters, and neither are accented ones.
    const TSearchCase Cases[] = {{"mg", "2 MG", 3},    {"Mg", "2 mG", 3},     {"[1]", "{1} [1]", 5},
                                 {"@a", "`A", 0},      {"x", "a b x", 5},     {"abc", "ab", 0},
                                 {"TIRES", "tire", 0}, {"", "abc", 0}};
    for (const TSearchCase& C : Cases)
        EXPECT_EQ(PosText(QLatin1String(C.Key), QLatin1String(C.Text)), C.Expected) << C.Key << " in " << C.Text;
    EXPECT_EQ(PosText(QStringLiteral("\u00e9t\u00e9"), QStringLiteral("\u00c9T\u00c9 \u00e9T\u00e9")), 5);
    EXPECT_EQ(ReplaceText(QStringLiteral("Hvy hvy HVY"), QStringLiteral("hVY"), QStringLiteral("Heavy")),
              QStringLiteral("Heavy Heavy Heavy"));
    // Latin-1 keywords are searched for with their case.
    EXPECT_EQ(Pos(QLatin1String("GUNNER"), QStringLiteral("gunner, GUNNER")), 9);
    EXPECT_EQ(Pos(QLatin1String("caf\xe9"), QStringLiteral("CAF\u00c9 caf\u00e9")), 6);
    EXPECT_EQ(Pos(QLatin1String(""), QStringLiteral("x")), 0);
}

TEST(TextSearch, MarkAndWith)
{
    // An "and" or "with" before a number becomes a comma; before a word it stays, with a second
    // blank after it.
    const TTextCase Cases[] = {{"2 AND 3", "2, 3"},
                               {"front and rear", "front and  rear"},
                               {"tank with 10 gallons", "tank, 10 gallons"},
                               {"guards with spikes and 2 more", "guards with  spikes, 2 more"}};
    for (const auto& C : Cases)
        EXPECT_EQ(MarkAndWith(QLatin1String(C.Input)), QLatin1String(C.Expected)) << C.Input;
}

TEST(TextSearch, MarkAndWithStaysQuickOnALongText)
{
    // The text is 300,000 characters long; each " and " stands before a letter, so all 20,000 must
    // survive.
    const QString Text = QStringLiteral("a and b with 1 ").repeated(20000);
    EXPECT_EQ(MarkAndWith(Text).count(QLatin1String(" and ")), 20000);
}

TEST(TextSearch, CutInvalidMark)
{
    // The cut runs from the "##" to the end; a second call finds no mark and leaves the text
    // alone.
    QString S = QStringLiteral("Van, HC 2 ## Invalid design");
    EXPECT_TRUE(CutInvalidMark(S));
    EXPECT_EQ(S, QStringLiteral("Van, HC 2 "));
    EXPECT_FALSE(CutInvalidMark(S));
    // The mark's line wrapped right after "##", or a tab there.
    const TTextCase Wrapped[] = {{"Van, HC 2\r\n##\r\nINVALID ## (Max Weight exceeded)", "Van, HC 2\r\n"},
                                 {"Van, HC 2\n## \ninvalid\n##", "Van, HC 2\n"},
                                 {"Van, HC 2 ##\tINVALID", "Van, HC 2 "}};
    for (const TTextCase& C : Wrapped) {
        QString Text = QLatin1String(C.Input);
        EXPECT_TRUE(CutInvalidMark(Text)) << C.Input;
        EXPECT_EQ(Text, QLatin1String(C.Expected)) << C.Input;
    }
}

// A number word is read only in capitals, and it wins over an earlier digit: "5 SIX MG" gives "6";
// "TEN" is not among the words read.
TEST(TextSearch, FirstNumber)
{
    // A number word counts only with a blank after it.
    const TTextCase Cases[] = {{"TEN ONE ", "1"}, {"ROCKET 12 AND 3", "12"}, {"", ""},
                               {"NONE ", ""},     {"ten ", ""},              {"X7Y", "7"},
                               {"SEVEN EIGHT ", "7"}, {"EIGHT", ""},        {"TWO  3", "2"},
                               {"MG ONE", ""},    {"5 SIX MG", "6"}};
    for (const auto& C : Cases)
        EXPECT_EQ(FirstNumber(QLatin1String(C.Input)), QLatin1String(C.Expected)) << C.Input;
}

TEST(TextSearch, CleanStrToInt)
{
    // Separators around the number are trimmed, a text of separators only gives 0, and any other
    // leftover word throws.
    EXPECT_EQ(CleanStrToInt(QStringLiteral(" 12, ")), 12);
    EXPECT_EQ(CleanStrToInt(QStringLiteral(" ,")), 0);
    EXPECT_THROW(CleanStrToInt(QStringLiteral("12 lbs")), EConvertError);
}

TEST(TextSearch, FindCharInSet)
{
    // In "a, b; c" from position 4, forward finds the ";" at 5 and backward the "," at 2; on an
    // empty text the start comes back unchanged.
    EXPECT_EQ(FindCharInSet(QStringLiteral("a, b; c"), QStringLiteral(",;"), 4, 1), 5);
    EXPECT_EQ(FindCharInSet(QStringLiteral("a, b; c"), QStringLiteral(",;"), 4, -1), 2);
    EXPECT_EQ(FindCharInSet(QStringLiteral("abc"), QStringLiteral(","), 1, 1), -1);
    EXPECT_EQ(FindCharInSet(QString(), QStringLiteral(","), 7, 1), 7);
}

TEST(TextSearch, TextInBrackets)
{
    EXPECT_EQ(TextInBrackets(QStringLiteral("PP (PC, SC) x")), QStringLiteral("PC, SC"));
    // A ")" before the "(" closes nothing, so no bracket text is found.
    EXPECT_EQ(TextInBrackets(QStringLiteral(") PP (PC")), QString());
}

TEST(TextSearch, NextWord)
{
    // The word at P is passed over and the next one returned; P then stands past it and past a
    // comma right after it, at 9 for "ACCEL 10" and at 7 for "HC: 3, TOP".
    int P = 1;
    EXPECT_EQ(NextWord(QStringLiteral("ACCEL 10"), P), QStringLiteral("10"));
    EXPECT_EQ(P, 9);
    P = 1;
    EXPECT_EQ(NextWord(QStringLiteral("HC: 3, TOP"), P), QStringLiteral("3"));
    EXPECT_EQ(P, 7);
    P = 2;
    // With no word after P, the result is empty and P does not move.
    EXPECT_EQ(NextWord(QStringLiteral("HC"), P), QString());
    EXPECT_EQ(P, 2);
}

TEST(TextSearch, PrevWord)
{
    // The character right before P is passed over, then the word before it is read back to a
    // blank; P ends on its first character, 3 for "10".
    int P = 6;
    EXPECT_EQ(PrevWord(QStringLiteral("X 10 LBS"), P, false), QStringLiteral("10"));
    EXPECT_EQ(P, 3);
    P = 3;
    // The passed-over character need not be a blank: from 3 in "10LBS" the "0" is skipped and "1"
    // returned.
    EXPECT_EQ(PrevWord(QStringLiteral("10LBS"), P, false), QStringLiteral("1"));
    P = 11;
    // Only blanks end the word, so the comma before "Heavy" is kept.
    EXPECT_EQ(PrevWord(QStringLiteral("Van,Heavy Chassis"), P, false), QStringLiteral(",Heavy"));
    P = 1;
    EXPECT_EQ(PrevWord(QStringLiteral("Chassis"), P, false), QString());
}

TEST(TextSearch, NextItemWalksAListToItsEnd)
{
    // Commas inside brackets do not split an item; the first item keeps its comma, and an empty
    // item ends the walk.
    const QString S = QStringLiteral("a, b (c), d");
    QStringList Items;
    int P = 1;
    for (QString Item = NextItem(S, P, false); !Item.isEmpty(); Item = NextItem(S, P, false))
        Items += Item;
    EXPECT_EQ(Items, QStringList({QStringLiteral("a,"), QStringLiteral("b (c)"), QStringLiteral("d")}));
}

TEST(TextSearch, PrevItem)
{
    const QString S = QStringLiteral("X, HEAVY DUTY GAS TANK");
    // Position 19 is the "T" of "TANK"; the item read runs back to the comma and keeps it, and P
    // is left on that comma at 2.
    int P = 19;
    EXPECT_EQ(PrevItem(S, P, true), QStringLiteral(", HEAVY DUTY GAS"));
    EXPECT_EQ(P, 2);
    P = -1;
    EXPECT_EQ(PrevItem(S, P, true), QString());
}

TEST(TextSearch, FindAndRemoveAndItsWholeWordForm)
{
    QString S = QStringLiteral("SHP, HP");
    // The whole word is found after a part of a word.
    EXPECT_TRUE(FindWordAndRemove(S, QStringLiteral("HP")));
    EXPECT_EQ(S, QStringLiteral("SHP"));
    EXPECT_FALSE(FindWordAndRemove(S, QStringLiteral("HP")));
    S = QStringLiteral("SHP, HP");
    EXPECT_TRUE(FindAndRemove(S, QStringLiteral("hp")));
    // The comma right after the keyword goes with it.
    EXPECT_EQ(S, QStringLiteral("S HP"));
    // The blank after the removed word goes with it.
    S = QStringLiteral("HD (tires)");
    EXPECT_TRUE(FindWordAndRemove(S, QStringLiteral("hd")));
    EXPECT_EQ(S, QStringLiteral("(tires)"));
}

TEST(TextSearch, StripLeadingChar)
{
    // The character is dropped together with the separators behind it.
    QString S = QStringLiteral("(, x");
    StripLeadingChar(S, QStringLiteral("("));
    EXPECT_EQ(S, QStringLiteral("x"));
}

TEST(TextSearch, SortSearchTableLongestFirst)
{
    // Keys come back in capitals, longest first; rows of equal length keep their order, so "AB"
    // stays before "XY".
    const TSearchArray Table = {MakeSearchRow(QStringLiteral("ab"), QString(), QStringLiteral("1")),
                                MakeSearchRow(QStringLiteral("abc"), QStringLiteral("A"), QStringLiteral("2")),
                                MakeSearchRow(QStringLiteral("xy"), QStringLiteral("XYZ"), QStringLiteral("3"))};
    QStringList Keys;
    for (const TSearchFor& Row : SortSearchTable(Table, false))
        Keys += Row.Key;
    EXPECT_EQ(Keys, QStringList({QStringLiteral("ABC"), QStringLiteral("AB"), QStringLiteral("XY")}));
    QStringList Names;
    // With true the order follows the length of the second text: "XYZ", then "A", then the empty
    // one.
    for (const TSearchFor& Row : SortSearchTable(Table, true))
        Names += Row.Name;
    EXPECT_EQ(Names, QStringList({QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
}

} // namespace
