/*
 * Tests the model's small helpers: file-name trimming and cleaning, overflow-checked squared
 * distance, a bounded random deviate, number formatting and the recent-files list. Tests that
 * change process-wide state (the decimal separator, the global LastFiles array) save it first and
 * restore it afterward.
 */
#include "model/Utils.h"

#include "model/Global.h"
#include "platform/Errors.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Only the last path component is split, at its first dot, so "Designs.old/Car" stays "Car" and
// "Killer.Kart.vx" gives "Killer".
TEST(UtilsTest, FileNameWithoutExtKeepsThePartBeforeTheFirstDot)
{
    const struct {
        const char* Path;
        const char* Expected;
    } cases[] = {
        {"/home/me/Designs/Killer Kart.vx", "Killer Kart"},
        {"Designs/Killer.Kart.vx", "Killer"},
        {"Designs/NoExtension", "NoExtension"},
        {"Plain.vx", "Plain"},
        {"Designs.old/Car", "Car"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileNameWithoutExt(QString::fromLatin1(c.Path)).toStdString(), c.Expected) << c.Path;
}

TEST(UtilsTest, SqrDistanceRaisesWhenItDoesNotFit)
{
    EXPECT_EQ(SqrDistance(0, 0, 3, 4), 25);
    EXPECT_EQ(SqrDistance(-3, 10, 0, 6), 25);
    EXPECT_EQ(SqrDistance(5, 5, 5, 5), 0);
    // 46340² = 2147395600 fits below INT_MAX (2147483647), but 46341² = 2147488281 does not.
    EXPECT_EQ(SqrDistance(0, 0, 46340, 0), 2147395600);
    EXPECT_THROW(SqrDistance(0, 0, 46341, 0), EOverflow);
    // Each square, 1.6e9, fits on its own, but their sum of 3.2e9 does not, so the sum is checked
    // too.
    EXPECT_THROW(SqrDistance(0, 0, 40000, 40000), EOverflow);
    // Here the difference INT_MAX − (−1) overflows before any squaring.
    EXPECT_THROW(SqrDistance(std::numeric_limits<int>::max(), 0, -1, 0), EOverflow);
}

TEST(UtilsTest, RandomGaussUnitStaysStrictlyWithinOne)
{
    // A fixed seed gives the same 20000 draws on every run, so the statistical bounds below give
    // the same result each time.
    RandSeed(31337);
    constexpr int Count = 20000;
    double sum = 0;
    double sumOfSquares = 0;
    for (int i = 0; i < Count; ++i) {
        const double g = RandomGaussUnit();
        ASSERT_GT(g, -1.0);
        ASSERT_LT(g, 1.0);
        sum += g;
        sumOfSquares += g * g;
    }
    const double mean = sum / Count;
    // A normal deviate of spread 0.4 cut at ±1 (2.5 deviations) keeps a
    // spread a little below 0.4.
    EXPECT_NEAR(mean, 0, 0.02);
    EXPECT_NEAR(std::sqrt(sumOfSquares / Count - mean * mean), 0.38, 0.02);
}

TEST(UtilsTest, FloatToTextWritesWholeNumbersWithoutDecimals)
{
    // EXPECT failures do not leave the test, so the restore at the end still runs after a
    // mismatch.
    const QChar separator = DecimalSeparator();
    SetDecimalSeparator(QLatin1Char('.'));
    const struct {
        double Value;
        const char* Expected;
    } cases[] = {
        {2.0, "2"}, {0.5, "0.5"}, {-3.0, "-3"}, {0.0, "0"}, {-0.0, "0"}, {1.25, "1.3"}, {-1.25, "-1.3"},
        {2.04, "2.0"}, {1e10, "10000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToText(c.Value).toStdString(), c.Expected) << c.Value;
    SetDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(FloatToText(0.5), QStringLiteral("0,5"));
    SetDecimalSeparator(separator);
}

class LastFilesTest : public ::testing::Test
{
protected:
    // LastFiles is global, so each test's changes are undone and the order of tests does not
    // matter.
    void SetUp() override { FSaved = LastFiles; }
    void TearDown() override { LastFiles = FSaved; }

    // "f0" (newest) to "f9" (oldest).
    static void FillNumbered()
    {
        for (int i = 0; i < LastFilesCount; ++i)
            LastFiles[static_cast<size_t>(i)] = QStringLiteral("f%1").arg(i);
    }

    static QString Joined() { return QStringList(LastFiles.begin(), LastFiles.end()).join(QLatin1Char(' ')); }

private:
    std::array<QString, LastFilesCount> FSaved;
};

TEST_F(LastFilesTest, MovesThePathToTheHead)
{
    // A path already in the list moves to the front. A path not in the list pushes out the oldest
    // entry, f9.
    const struct {
        const char* Path;
        const char* Expected;
    } cases[] = {
        {"f0", "f0 f1 f2 f3 f4 f5 f6 f7 f8 f9"},
        {"f5", "f5 f0 f1 f2 f3 f4 f6 f7 f8 f9"},
        {"f9", "f9 f0 f1 f2 f3 f4 f5 f6 f7 f8"},
        {"new", "new f0 f1 f2 f3 f4 f5 f6 f7 f8"},
        // Paths compare exactly.
        {"F5", "F5 f0 f1 f2 f3 f4 f5 f6 f7 f8"},
    };
    for (const auto& c : cases) {
        FillNumbered();
        AddToLastFiles(QString::fromLatin1(c.Path));
        EXPECT_EQ(Joined().toStdString(), c.Expected) << c.Path;
    }
}

TEST_F(LastFilesTest, FillsAnEmptyListFromTheHead)
{
    LastFiles.fill(QString());
    AddToLastFiles(QStringLiteral("a"));
    AddToLastFiles(QStringLiteral("b"));
    // Ten slots are joined by nine spaces: "b", "a" and eight empty strings give "b a" followed by
    // eight spaces.
    EXPECT_EQ(Joined(), QStringLiteral("b a        "));
}

TEST(UtilsTest, SafeFileNameKeepsOnlySafeCharacters)
{
    // Letters, digits, '-' and '_' are kept. A name left with nothing becomes "VehicleName".
    const struct {
        const char* Name;
        const char* Expected;
    } cases[] = {
        {"Killer Kart", "KillerKart"},
        {"Mk-2_Hauler 3000", "Mk-2_Hauler3000"},
        {"  ?!/\\:*. ", "VehicleName"},
        {"", "VehicleName"},
        {"Caf\xc3\xa9 Racer", "CafRacer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(QString::fromUtf8(c.Name)).toStdString(), c.Expected) << c.Name;
}

} // namespace
