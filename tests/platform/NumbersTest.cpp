/*
 * Unit tests for the number helpers. Round and RoundDiv round to the nearest int, with ties going
 * to the even neighbour, and raise EOverflow outside int. The Checked* operations raise EOverflow
 * where plain int arithmetic would wrap. TryStrToInt, StrToInt and StrToFloatDot turn text into
 * numbers. Most tests walk a table of cases and stream the offending input into each expectation,
 * so one bad row is named and does not hide the others.
 */
#include "platform/Numbers.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The int bounds serve both as expected results and as anchors for inputs just inside or just
// outside the range.
constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

// Ties go to the even neighbour in both signs: 2.5 gives 2 and -2.5 gives -2, 85.5 gives 86 and
// 86.5 also gives 86. At the edges, -2147483648.5 lands on MinInt because MinInt is even, and
// 2147483646.5 stays on 2147483646.
TEST(NumbersTest, RoundsHalvesToEven)
{
    const struct {
        Extended Value;
        int Expected;
    } cases[] = {
        {0.5L, 0},   {1.5L, 2},    {2.5L, 2},     {3.5L, 4},    {-0.5L, 0},
        {-1.5L, -2}, {-2.5L, -2},  {85.5L, 86},   {86.5L, 86},  {0.49L, 0},
        {0.51L, 1},  {-0.51L, -1}, {52.5L, 52},
        // 0.15L is stored a little above 0.15: no tie left to break.
        {350 * 0.15L, 53},
        {2147483646.5L, 2147483646},              {-2147483648.5L, MinInt},
        {2147483647.4L, MaxInt},
    };
    // The value is cast to double only for the failure message; Round itself receives the full
    // Extended value.
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.Value), c.Expected) << static_cast<double>(c.Value);
}

// The operands are 64-bit, so 113 * 3390 fits before the division. 7 * 3390 / 6780 is exactly 3.5,
// which goes to 4, and 113 * 3390 / 6780 is 56.5, which goes to 56. (2 * MaxInt - 1) / 2 is MaxInt
// - 0.5, a tie resolved to the even MaxInt - 1.
TEST(NumbersTest, DividesToTheNearestWholeNumberWithHalvesToEven)
{
    const struct {
        long long Numerator;
        long long Denominator;
        int Expected;
    } cases[] = {
        {1, 2, 0},   {3, 2, 2},   {5, 2, 2},    {7, 2, 4},   {-1, 2, 0},  {-3, 2, -2}, {-5, 2, -2},
        {7, 3, 2},   {8, 3, 3},   {-7, 3, -2},  {-8, 3, -3}, {6, 3, 2},   {0, 7, 0},
        // A page of 3390 pixels down: y 7 is exactly three and a half pixels,
        // y 113 fifty-six and a half.
        {7LL * 3390, 6780, 4},    {113LL * 3390, 6780, 56}, {6780LL * 3390, 6780, 3390},
        {2LL * MaxInt - 1, 2, MaxInt - 1},                 {2LL * MinInt, 2, MinInt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundDiv(c.Numerator, c.Denominator), c.Expected) << c.Numerator << " / " << c.Denominator;
    // (2 * MaxInt + 1) / 2 is MaxInt + 0.5, a tie whose even neighbour is MaxInt + 1, so the
    // rounded result leaves int and must throw rather than wrap.
    EXPECT_THROW(RoundDiv(2LL * MaxInt + 1, 2), EOverflow);
    // (2 * MinInt - 2) / 2 divides exactly to MinInt - 1, one below the range.
    EXPECT_THROW(RoundDiv(2LL * MinInt - 2, 2), EOverflow);
}

// 2147483647.5 overflows although its integer part fits, because the tie goes to the even 2^31,
// one past MaxInt. Infinity and NaN are refused too rather than converted.
TEST(NumbersTest, RoundOutsideTheIntegerRangeOverflows)
{
    const Extended cases[] = {
        2147483647.5L, -2147483649.0L, 1e20L, -1e20L,
        std::numeric_limits<Extended>::infinity(), std::numeric_limits<Extended>::quiet_NaN(),
    };
    for (const Extended v : cases)
        EXPECT_THROW(Round(v), EOverflow) << static_cast<double>(v);
}

// The products sit at the edge. 46340 squared is just below 2^31, while 65536 * 32768 is exactly
// 2^31 and -1 * MinInt is MaxInt + 1, both one past the range; 0 - MinInt overflows for the same
// reason.
TEST(NumbersTest, CheckedArithmeticRaisesOnOverflow)
{
    EXPECT_EQ(CheckedAdd(MaxInt - 1, 1), MaxInt);
    EXPECT_EQ(CheckedSub(MinInt + 1, 1), MinInt);
    EXPECT_EQ(CheckedMul(-46340, 46340), -2147395600);
    EXPECT_THROW(CheckedAdd(MaxInt, 1), EOverflow);
    EXPECT_THROW(CheckedAdd(MinInt, -1), EOverflow);
    EXPECT_THROW(CheckedSub(MinInt, 1), EOverflow);
    EXPECT_THROW(CheckedSub(0, MinInt), EOverflow);
    EXPECT_THROW(CheckedMul(65536, 32768), EOverflow);
    EXPECT_THROW(CheckedMul(-1, MinInt), EOverflow);
}

// With a $ or 0x prefix, hexadecimal text is read as a 32-bit pattern, so $80000000 gives MinInt
// and $FFFFFFFF gives -1. Decimal text must fit int as a signed value.
TEST(NumbersTest, ReadsIntegerTexts)
{
    const struct {
        const char* Text;
        int Expected;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {"  12 ", 12},
        {"\t7", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"$1f", 31},
        {"-$10", -16},
        {"$7FFFFFFF", MaxInt},
        {"$80000000", MinInt},
        {"$FFFFFFFF", -1},
        {"2147483647", MaxInt},
        {"-2147483648", MinInt},
        {"007", 7},
    };
    for (const auto& c : cases) {
        // The sentinel catches a parser that reports success without storing a value.
        int value = 12345;
        EXPECT_TRUE(TryStrToInt(QString::fromLatin1(c.Text), value)) << c.Text;
        EXPECT_EQ(value, c.Expected) << c.Text;
        EXPECT_EQ(StrToInt(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
    }
}

// A sign may appear once, only before the $ or the digits, never after a hex prefix. $100000000
// needs 33 bits, and -$FFFFFFFF and twenty nines are refused as well.
TEST(NumbersTest, RejectsMalformedIntegerTexts)
{
    const char* cases[] = {
        "", "   ", "+", "-", "+-1", "-+1", "--1", "1 2", "12a", "1.5", "0x", "$", "0x-1", "$-1", "$+1",
        "x1F", "1e3", "2147483648", "-2147483649", "$100000000", "-$FFFFFFFF", "99999999999999999999",
    };
    for (const char* text : cases) {
        int value = 12345;
        EXPECT_FALSE(TryStrToInt(QString::fromLatin1(text), value)) << text;
        // On failure the output argument must keep the value it had.
        EXPECT_EQ(value, 12345) << text;
    }
    // StrToInt reports failure by throwing EConvertError, whose message quotes the whole input.
    try {
        StrToInt(QStringLiteral("12a"));
        FAIL() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'12a' is not a valid integer value"));
    }
}

// Only a dot separates the fraction, and exponent notation is accepted. Every expected value is
// exact in double, so exact equality is sound here.
TEST(NumbersTest, ReadsFractionsWrittenWithADot)
{
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {
        {"1.5", 1.5}, {"-2", -2}, {"+0.25", 0.25}, {" 3.75 ", 3.75}, {"10", 10}, {"1e2", 100}, {"-0.5", -0.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloatDot(QString::fromLatin1(c.Text)), c.Expected) << c.Text;
}

// A comma as separator, the words inf and nan, and 1e999, which exceeds the double range, all
// raise EConvertError.
TEST(NumbersTest, RejectsMalformedFractions)
{
    const char* cases[] = {"", "  ", "1,5", "+-1", "-+1", "++1", "1.5.2", "abc", "1.5x", "inf", "nan", "1e999", "+"};
    for (const char* text : cases)
        EXPECT_THROW(StrToFloatDot(QString::fromLatin1(text)), EConvertError) << text;
    try {
        StrToFloatDot(QStringLiteral("1,5"));
        FAIL() << "no EConvertError";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'1,5' is not a valid floating point value"));
    }
}

} // namespace
