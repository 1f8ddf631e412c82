/*
 * Tests the readers of the rules data tables and the value parsers they use. StringToEffect,
 * StringToDamage and ParseNrOfObjects turn a value text into a kind and numbers, reporting a
 * malformed text through the error sink but throwing EConvertError for a number beyond its bounds.
 * The Read* functions open Data/<name>.txt under the TWorkingFolder in force, skip the first
 * section by position, leave out each item with a bad value and count those items in one report.
 * Fixtures come from a checked-in folder or are written into temporary folders; RulesNumbers,
 * Notations and RulesFile drive a sweep over every key and bound.
 */
#include "common/RecordingErrorSink.h"
#include "common/RulesBounds.h"
#include "common/WorkingFolder.h"
#include "model/Global.h"
#include "model/RulesReaders.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Folder of the checked-in fixture Data files, built on a macro the build defines.
const QString ReadersFixture = QStringLiteral(RIGSMITH_TEST_DIR "/fixtures/readers");

// One StringToEffect probe: the text, the kind and radius expected (-1 where the text gives none)
// and whether one report is expected.
struct TEffectCase {
    const char* Value;
    TEffectKind Kind;
    double Radius;
    bool Reported;
};

TEST(StringToEffect, ReadsKindAndRadius)
{
    // Lowercase and padded letters are read, a fraction such as "1/2" gives 0.5 and "3/4" gives
    // 0.75, an unknown letter or empty text gives ekNone without a report, and "S 3" gives no
    // radius for smoke.
    const TEffectCase cases[] = {
        {"A 2", ekArea, 2.0, false},     {"B 1/2", ekBurst, 0.5, false}, {"A", ekArea, -1.0, false},
        {"S 3", ekSmoke, -1.0, false},   {"X", ekNone, -1.0, false},     {"", ekNone, -1.0, false},
        {" p ", ekPaint, -1.0, false},   {"d", ekDropped, -1.0, false},  {"b 3/4", ekBurst, 0.75, false},
        {"A two", ekArea, -1.0, true},   {"B 1/0", ekBurst, -1.0, true},
    };
    for (const TEffectCase& c : cases) {
        // A fresh sink per case, so each count holds only that case's reports.
        TRecordingErrorSink errors;
        // Preset to 99 so that each case proves the parser wrote the radius, -1 included.
        double radius = 99;
        EXPECT_EQ(StringToEffect(QString::fromLatin1(c.Value), radius), c.Kind) << c.Value;
        EXPECT_DOUBLE_EQ(radius, c.Radius) << c.Value;
        EXPECT_EQ(errors.Texts().size(), c.Reported ? 1 : 0) << c.Value;
    }
}

TEST(StringToEffect, ReportsUnderItsOwnPlace)
{
    TRecordingErrorSink errors;
    double radius = 0;
    StringToEffect(QStringLiteral("A two"), radius);
    ASSERT_EQ(errors.Texts().size(), 1);
    // The report is placed under "ReadWeaponTypes/StringToEffect" and quotes the bad number in
    // upper case: "two" becomes 'TWO'.
    EXPECT_EQ(errors.Texts()[0],
              QStringLiteral("An error occured in ReadWeaponTypes/StringToEffect:\r\n'TWO' is not a valid integer value"));
}

// One StringToDamage probe: the text, the kind, the dice count, the modifier and whether one
// report is expected.
struct TDamageCase {
    const char* Value;
    TDamageKind Kind;
    int Dice;
    int Modifier;
    bool Reported;
};

TEST(StringToDamage, ReadsKindDiceAndModifier)
{
    // "4" is fixed damage with the number in the modifier and 0 dice, "1D" is one die with no
    // modifier, and empty text gives dkNone with both at -1. A bad dice count still gives dkDice
    // with -1s, and a text that is no number gives dkFixed with modifier -1, each reported once.
    const TDamageCase cases[] = {
        {"4", dkFixed, 0, 4, false},   {"2d6", dkDice, 2, 0, false},   {"", dkNone, -1, -1, false},
        {"2D6+2", dkDice, 2, 2, false}, {"3D-1", dkDice, 3, -1, false}, {"1D", dkDice, 1, 0, false},
        {"3d6-2", dkDice, 3, -2, false}, {"xd6", dkDice, -1, -1, true}, {"lots", dkFixed, 0, -1, true},
    };
    for (const TDamageCase& c : cases) {
        TRecordingErrorSink errors;
        // Preset so that each case shows every output was written.
        int dice = 99, modifier = 99;
        EXPECT_EQ(StringToDamage(QString::fromLatin1(c.Value), dice, modifier), c.Kind) << c.Value;
        EXPECT_EQ(dice, c.Dice) << c.Value;
        EXPECT_EQ(modifier, c.Modifier) << c.Value;
        EXPECT_EQ(errors.Texts().size(), c.Reported ? 1 : 0) << c.Value;
        // Guarded so that a missing report fails only the count check above and never indexes an
        // empty list.
        if (c.Reported && !errors.Texts().isEmpty()) {
            EXPECT_TRUE(errors.Texts()[0].startsWith(QStringLiteral("An error occured in ReadWeaponTypes/StringToDamage:\r\n")));
        }
    }
}

// A number beyond its bounds is no slip the parser reports and reads past:
// it refuses the item, so it reaches the reader.
TEST(ValueParsers, ANumberBeyondItsBoundsReachesTheReader)
{
    TRecordingErrorSink errors;
    int dice = 0, modifier = 0, count = 0;
    bool upTo = false;
    double radius = 0;
    // Even short texts such as "21d6" and "1d6-101" throw, so the bounds checked are the parsers'
    // own rather than those of int; the throw takes the place of a report, which is why the sink
    // stays empty.
    for (const char* damage : {"2000000000d6", "1d6+2147483647", "10000000", "21d6", "1d6-101", "99999999999d6"})
        EXPECT_THROW(StringToDamage(QString::fromLatin1(damage), dice, modifier), EConvertError) << damage;
    // "B -2" shows that a negative radius is out of bounds as well.
    for (const char* effect : {"A 21", "B 2147483647", "A 99999999999", "B -2"})
        EXPECT_THROW(StringToEffect(QString::fromLatin1(effect), radius), EConvertError) << effect;
    for (const char* objects : {"2000000000", "UP21", "-1"})
        EXPECT_THROW(ParseNrOfObjects(QString::fromLatin1(objects), count, upTo), EConvertError) << objects;
    EXPECT_TRUE(errors.Texts().isEmpty());
}

TEST(ParseNrOfObjects, ReadsCountAndUpTo)
{
    // Preset to values no call gives, so the empty text is seen to reset count to 0 and upTo to
    // false.
    int count = -5;
    bool upTo = true;
    ParseNrOfObjects(QString(), count, upTo);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(upTo);
    // The "up" prefix marks the count as an upper limit and is read in either case, as "UP21"
    // above also shows.
    ParseNrOfObjects(QStringLiteral("up3"), count, upTo);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(upTo);
    ParseNrOfObjects(QStringLiteral("2"), count, upTo);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(upTo);
    // Unlike a bad effect or damage, a count that is no number throws instead of being reported.
    EXPECT_THROW(ParseNrOfObjects(QStringLiteral("lots"), count, upTo), EConvertError);
}

TEST(RulesReaders, FirstSectionIsSkippedByPositionAndAbsentKeysTakeDefaults)
{
    // The readers open Data/<name>.txt under this folder for as long as it lives.
    TWorkingFolder folder(ReadersFixture);
    TRecordingErrorSink errors;
    const TBodyTypes bodies = ReadBodyTypes(QStringLiteral("BodyTypes"));
    EXPECT_TRUE(errors.Texts().isEmpty());
    EXPECT_EQ(bodies.Name, QStringLiteral("Fixture bodies"));
    EXPECT_EQ(bodies.Author, QStringLiteral("Tester"));
    // "[Lost]" stands first and is skipped; the overview becomes an item.
    ASSERT_EQ(bodies.Items.size(), 3);
    EXPECT_EQ(bodies.Items[0].Name, QStringLiteral("Overview"));
    const TBodyType& compact = bodies.Items[1];
    EXPECT_EQ(compact.Nr, 1);
    EXPECT_EQ(compact.Name, QStringLiteral("Compact"));
    EXPECT_EQ(compact.MaxLoad, 3700);
    EXPECT_DOUBLE_EQ(compact.ArmorCost, 11.5);
    const TBodyType& sparse = bodies.Items[2];
    // Keys absent from the item give -1 for numbers and false for flags.
    EXPECT_EQ(sparse.Year, -1);
    EXPECT_EQ(sparse.HcCost, -1);
    EXPECT_DOUBLE_EQ(sparse.ArmorWeight, -1.0);
    EXPECT_FALSE(sparse.SixWheels);
}

TEST(RulesReaders, ChassisNumbersComeFromTheFileOrThePosition)
{
    TWorkingFolder folder(ReadersFixture);
    const TChassisTypes chassis = ReadChassisTypes(QStringLiteral("ChassisTypes"));
    ASSERT_EQ(chassis.Items.size(), 3);
    // The first item's Nr is the one its section writes; the third writes none and takes its
    // position, 2.
    EXPECT_EQ(chassis.Items[0].Nr, 2);
    EXPECT_TRUE(chassis.Items[0].SixWheels);
    EXPECT_EQ(chassis.Items[1].Nr, 0);
    EXPECT_EQ(chassis.Items[2].Nr, 2); // the position
    EXPECT_EQ(chassis.Items[2].Price, -1);
}

TEST(RulesReaders, ADecimalCommaRefusesItsItemAndTheItemsAfterItAreRead)
{
    TWorkingFolder folder(ReadersFixture);
    TRecordingErrorSink errors;
    const TAmmoTypes ammo = ReadAmmoTypes(QStringLiteral("AmmoTypes"));
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_EQ(errors.Texts()[0],
              QStringLiteral("An error occured in ReadSmmoTypes:\r\nData/AmmoTypes.txt, item \"Broken\", key \"Cost\": "
                             "'1,5' is not a valid floating point value"));
    // The item holding "1,5" is refused whole, while the items before and after it are kept.
    ASSERT_EQ(ammo.Items.size(), 2);
    EXPECT_EQ(ammo.Items[0].Name, QStringLiteral("Normal"));
    // The list of weapons is kept as written, with ';' around each entry.
    EXPECT_EQ(ammo.Items[0].Weapons, QStringLiteral(";-ALL-;"));
    EXPECT_EQ(ammo.Items[1].Name, QStringLiteral("Read after"));
    EXPECT_EQ(ammo.Items[1].Abbreviation, QStringLiteral("N"));
}

// Every item with a bad value is left out; one report names the first bad
// value and counts the other items left out.
TEST(RulesReaders, EveryItemWithABadValueIsLeftOutAndOneReportCountsThem)
{
    // Each case writes Bad pairs of sections: a refused "Bad i" followed by a kept "Good i".
    const struct {
        int Bad;
        QString More;
    } cases[] = {{1, QString()},
                 {2, QStringLiteral("\r\n1 more item with a bad value was left out as well.")},
                 {4, QStringLiteral("\r\n3 more items with a bad value were left out as well.")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Bad);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data")));
        QByteArray text("[Overview]\r\nName=T\r\n");
        for (int i = 0; i < c.Bad; ++i)
            text += QStringLiteral("[Bad %1]\r\nPrice=1,5\r\nArmorCost=%1,5\r\n[Good %1]\r\nPrice=%1\r\n").arg(i).toUtf8();
        QFile file(dir.filePath(QStringLiteral("Data/BodyTypes.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        TWorkingFolder folder(dir.path());
        TRecordingErrorSink errors;
        const TBodyTypes bodies = ReadBodyTypes(QStringLiteral("BodyTypes"));
        // Only the first bad value is quoted and the rest are counted: 4 bad items give "3 more
        // items ... were", and 2 give the singular "1 more item ... was".
        EXPECT_EQ(errors.Texts(), QStringList{QStringLiteral("An error occured in ReadBodyTypes:\r\nData/BodyTypes.txt, "
                                                             "item \"Bad 0\", key \"ArmorCost\": '0,5' is not a valid "
                                                             "floating point value")
                                              + c.More});
        ASSERT_EQ(bodies.Items.size(), c.Bad);
        for (int i = 0; i < c.Bad; ++i) {
            EXPECT_EQ(bodies.Items[i].Name, QStringLiteral("Good %1").arg(i));
            // Nr comes from the position, which also counts refused items: "Good 1" follows Bad 0,
            // Good 0 and Bad 1, so it gets 3.
            EXPECT_EQ(bodies.Items[i].Nr, 2 * i + 1);
            EXPECT_EQ(bodies.Items[i].Price, i);
        }
    }
}

TEST(RulesReaders, WeaponMountPointsAndObjects)
{
    TWorkingFolder folder(ReadersFixture);
    TRecordingErrorSink errors;
    const TWeaponTypes weapons = ReadWeaponTypes(QStringLiteral("WeaponTypes"));
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_EQ(errors.Texts()[0], QStringLiteral("An error occured in ReadWeaponTypes:\r\nData/WeaponTypes.txt, item "
                                                "\"Bad Count\", key \"NrOfObjects\": 'LOTS' is not a valid integer value"));
    // The item with the bad NrOfObjects is refused and the two others are kept.
    ASSERT_EQ(weapons.Items.size(), 2);
    const TWeaponType& mg = weapons.Items[0];
    EXPECT_EQ(mg.Class, wcSmallBore);
    // Mount points are kept as one upper-case text with ';' around each place.
    EXPECT_EQ(mg.MountPoints, QStringLiteral(";FRONT;LEFT;RIGHT;BACK;TURRET;EWP;ROCKET PLATFORM;;"));
    EXPECT_EQ(mg.NrOfObjects, 0);
    EXPECT_DOUBLE_EQ(mg.WPS, 2.5);
    EXPECT_EQ(mg.DamageKind, dkDice);
    const TWeaponType& mines = weapons.Items[1];
    EXPECT_EQ(mines.Nr, 1);
    EXPECT_EQ(mines.Class, wcDroppedSolids);
    EXPECT_EQ(mines.EffectKind, ekDropped);
    EXPECT_EQ(mines.MountPoints, QStringLiteral(";BACK;"));
    // The mines' count is 3, marked as an upper limit.
    EXPECT_EQ(mines.NrOfObjects, 3);
    EXPECT_TRUE(mines.NrOfObjectsUpTo);
    EXPECT_EQ(mines.Year, -1);
}

TEST(RulesReaders, BadNumbersAreReportedWithFileItemAndKey)
{
    TWorkingFolder folder(ReadersFixture);
    TRecordingErrorSink errors;
    const THandGunTypes guns = ReadHandGunTypes(QStringLiteral("HandGunTypes"));
    // The effect and the damage are reported and the reading goes on; the
    // decimal of the item without a name ends it, which is named by its count.
    EXPECT_EQ(errors.Texts(),
              QStringList({QStringLiteral("An error occured in ReadWeaponTypes/StringToEffect:\r\nData/HandGunTypes.txt, "
                                          "item \"Pistol\", key \"Effect\": 'TWO' is not a valid integer value"),
                           QStringLiteral("An error occured in ReadWeaponTypes/StringToDamage:\r\nData/HandGunTypes.txt, "
                                          "item \"Pistol\", key \"Damage\": 'X' is not a valid integer value"),
                           QStringLiteral("An error occured in ReadHandGunTypes:\r\nData/HandGunTypes.txt, item 2, key "
                                          "\"CPS\": '1,5' is not a valid floating point value")}));
    // The pistol is kept, and its effect still reads as area, which is what StringToEffect gives
    // for a bad radius.
    ASSERT_EQ(guns.Items.size(), 1);
    EXPECT_EQ(guns.Items[0].EffectKind, ekArea);
}

TEST(RulesReaders, AccessoriesWithoutNumberGetMinusOne)
{
    TWorkingFolder folder(ReadersFixture);
    const TEquipmentTypes accessories = ReadEquipmentTypes(QStringLiteral("AccessoryTypes"));
    ASSERT_EQ(accessories.Items.size(), 3);
    EXPECT_EQ(accessories.Items[0].Nr, 1);
    // An accessory whose section writes no Nr gets -1 rather than its position, unlike a chassis.
    EXPECT_EQ(accessories.Items[1].Nr, -1);
    // Space is read as a decimal.
    EXPECT_DOUBLE_EQ(accessories.Items[1].Space, 0.5);
}

TEST(RulesReaders, MissingFileIsReportedAndGivesAnEmptyTable)
{
    TWorkingFolder folder(ReadersFixture);
    TRecordingErrorSink errors;
    const TGasTankTypes tanks = ReadGasTankTypes(QStringLiteral("GasTankTypes"));
    EXPECT_TRUE(tanks.Items.isEmpty());
    // With no file, the table's name is the placeholder text naming the missing key, and one
    // report says no sections were found.
    EXPECT_EQ(tanks.Name, QStringLiteral("<Overview.Name not found>"));
    ASSERT_EQ(errors.Texts().size(), 1);
    EXPECT_EQ(errors.Texts()[0],
              QStringLiteral("An error occured in ReadGasTankTypes:\r\nNo sections found in Data/GasTankTypes.txt"));
}

TEST(RulesReaders, FileWithOnlyItsOverviewIsEmptyWithoutReport)
{
    TWorkingFolder folder(ReadersFixture);
    TRecordingErrorSink errors;
    const TTireTypes tires = ReadTireTypes(QStringLiteral("TireTypes"));
    EXPECT_TRUE(tires.Items.isEmpty());
    EXPECT_EQ(tires.Name, QStringLiteral("Fixture tires"));
    // A file holding only its overview is a valid empty table: there is no report, unlike a
    // missing file.
    EXPECT_TRUE(errors.Texts().isEmpty());
}

// A Data folder of its own holding the weapon fixture in the given form.
class RulesFileFormTest : public ::testing::Test
{
protected:
    // Each test gets its own folder with a Data subfolder, and the fixture's weapon bytes are kept
    // in FWeapons so the test can rewrite them in another form.
    void SetUp() override
    {
        // An ASSERT here ends the test before any reading if the folder could not be made.
        ASSERT_TRUE(FFolder.isValid());
        QDir().mkpath(FFolder.filePath(QStringLiteral("Data")));
        QFile fixture(ReadersFixture + QStringLiteral("/Data/WeaponTypes.txt"));
        ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
        FWeapons = fixture.readAll();
    }

    // Opening for writing replaces the whole file, and the QFile closes when it leaves scope,
    // before the read that follows.
    void WriteWeapons(const QByteArray& bytes)
    {
        QFile file(FFolder.filePath(QStringLiteral("Data/WeaponTypes.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir FFolder;
    QByteArray FWeapons;
};

TEST_F(RulesFileFormTest, CrOnlyLineEndsAndUtf16ReadTheSameTable)
{
    TWorkingFolder folder(FFolder.path());
    // A UTF-16 little-endian byte order mark, then each code unit written low byte first.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QString::fromUtf8(FWeapons)) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    // Reads the table into its name followed by one line per weapon (abbreviation and mount
    // points), and returns the reports through the argument.
    const auto read = [](QStringList& reports) {
        TRecordingErrorSink errors;
        const TWeaponTypes weapons = ReadWeaponTypes(QStringLiteral("WeaponTypes"));
        reports = errors.Texts();
        QStringList items{weapons.Name};
        for (const TWeaponType& w : weapons.Items)
            items.append(w.Abbreviation + QLatin1Char(' ') + w.MountPoints);
        return items;
    };
    WriteWeapons(FWeapons);
    QStringList expectedReports;
    // The table read from the fixture's own bytes is the reference: its name and two weapons.
    const QStringList expected = read(expectedReports);
    ASSERT_EQ(expected.size(), 3);
    // Every LF becomes CR, so no line of that form ends with an LF.
    for (const QByteArray& form : {QByteArray(FWeapons).replace('\n', '\r'), utf16}) {
        WriteWeapons(form);
        QStringList reports;
        EXPECT_EQ(read(reports).join(QLatin1Char('|')).toStdString(), expected.join(QLatin1Char('|')).toStdString());
        // The reports must match the reference form as well, not only the items.
        EXPECT_EQ(reports, expectedReports);
    }
}

// Bytes of no rules file that hold bracketed lines read as sections holding
// nothing the table reads: no table, and a report on the file, unlike a file
// of its overview alone.
TEST_F(RulesFileFormTest, SectionsWithoutAnyKeyOfTheTableAreReportedAsNoTable)
{
    TWorkingFolder folder(FFolder.path());
    // What random bytes read as: bracketed lines and no key the table knows.
    static const char bytes[] = "\x8F[\x01\xFE]=\x02\n[\x9Ax\nq\x03=\xFF\x10\n[";
    // Random bytes with a single line that opens a section: the first
    // section alone, holding nothing of the overview.
    QByteArray random;
    // A xorshift generator with a fixed seed, so the bytes are the same on every run.
    quint32 state = 2463534242u;
    for (int i = 0; i < 4096; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const char c = char(state >> 24);
        // '[', LF and CR are replaced, so the random bytes by themselves open no section and break
        // no line.
        random += c == '[' || c == '\n' || c == '\r' ? 'z' : c;
    }
    // The one bracketed line is inserted between line breaks in the middle of the bytes.
    random.insert(2000, "\n[\x9A\x01=\xFF\n");
    // The sizeof minus one leaves out the literal's terminating NUL.
    for (const QByteArray& form : {QByteArray(bytes, sizeof(bytes) - 1), random}) {
        WriteWeapons(form);
        TRecordingErrorSink errors;
        const TWeaponTypes weapons = ReadWeaponTypes(QStringLiteral("WeaponTypes"));
        EXPECT_TRUE(weapons.Items.isEmpty());
        // Sections holding none of the table's keys give "No usable items", a different report
        // from that of a missing or empty file.
        EXPECT_EQ(errors.Texts(),
                  QStringList({QStringLiteral("An error occured in ReadWeaponTypes:\r\nNo usable items found in "
                                              "Data/WeaponTypes.txt")}));
    }
}

// UTF-16 without its byte-order mark reads as no section at all, reported
// like an empty file, not as a table of one unnamed item.
TEST_F(RulesFileFormTest, Utf16WithoutItsByteOrderMarkIsReportedAsNoSections)
{
    TWorkingFolder folder(FFolder.path());
    QByteArray utf16;
    // The same little-endian bytes as above, but without the mark.
    for (const QChar c : QString::fromUtf8(FWeapons)) {
        utf16 += char(c.unicode() & 0xFF);
        utf16 += char(c.unicode() >> 8);
    }
    WriteWeapons(utf16);
    TRecordingErrorSink errors;
    const TWeaponTypes weapons = ReadWeaponTypes(QStringLiteral("WeaponTypes"));
    EXPECT_TRUE(weapons.Items.isEmpty());
    // Without the mark the reader finds no section at all and makes the report of a missing file.
    EXPECT_EQ(errors.Texts(),
              QStringList({QStringLiteral("An error occured in ReadWeaponTypes:\r\nNo sections found in "
                                          "Data/WeaponTypes.txt")}));
}

} // namespace

namespace {

// Builds the expected text for a value outside a key's range, quoting the value as written.
QString Beyond(const char* value, const char* range)
{
    return QStringLiteral("'%1' is beyond %2, the range of this key").arg(QLatin1String(value), QLatin1String(range));
}

// A value too large for the figures is refused like any other bad value of
// its file, with the file, the item, the key and the value, cut to a readable
// length; the other items stay. Integers, hexadecimal integers and decimals
// alike, either way; at the bound a value is taken.
TEST(RulesReaders, AValueTooLargeForTheFiguresIsRefusedWithItsPlace)
{
    // Longer values are reported as these 64 characters followed by an ellipsis.
    const QString y64(64, QLatin1Char('y'));
    // The expected messages give Cost and Weight the range -1 to 100000 and Shots and CPS the
    // range -1 to 1000. Values past what an int or a double holds are reported as beyond the key's
    // range, not as unreadable, and "0x" and "$" both write hexadecimal.
    const struct {
        const char* File;
        const char* Key;
        QString Value;
        QString Message;
    } cases[] = {
        {"WeaponTypes", "Cost", QStringLiteral("2147483647"), Beyond("2147483647", "-1 to 100000")},
        {"WeaponTypes", "Cost", QStringLiteral("2147483648"), Beyond("2147483648", "-1 to 100000")},
        {"WeaponTypes", "Weight", QStringLiteral("-99999999999999999999999"),
         Beyond("-99999999999999999999999", "-1 to 100000")},
        {"BodyTypes", "Price", QStringLiteral("0x1FFFFFFFF"), Beyond("0x1FFFFFFFF", "-1 to 100000")},
        {"WeaponTypes", "Cost", QStringLiteral("100001"), Beyond("100001", "-1 to 100000")},
        {"WeaponTypes", "Weight", QStringLiteral("-100001"), Beyond("-100001", "-1 to 100000")},
        {"WeaponTypes", "Shots", QStringLiteral("$7FFFFFFF"), Beyond("$7FFFFFFF", "-1 to 1000")},
        {"WeaponTypes", "CPS", QStringLiteral("1e300"), Beyond("1e300", "-1 to 1000")},
        {"BodyTypes", "Price", QStringLiteral("2147483647"), Beyond("2147483647", "-1 to 100000")},
        {"BodyTypes", "ArmorCost", y64 + QString(1 << 19, QLatin1Char('z')),
         QStringLiteral("'%1\u2026' is not a valid floating point value").arg(y64)},
        {"BodyTypes", "ArmorWeight", y64 + QString(1 << 19, QLatin1Char('9')),
         QStringLiteral("'%1\u2026' is not a valid floating point value").arg(y64)},
        {"WeaponTypes", "Cost", QStringLiteral("100000"), QString()},
        {"BodyTypes", "ArmorCost", QStringLiteral("1000.0"), QString()},
    };
    // The report is placed under the reader's name, chosen below by file.
    const QString context[] = {QStringLiteral("ReadWeaponTypes"), QStringLiteral("ReadBodyTypes")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value.left(80).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Data")));
        const QString name = QLatin1String(c.File);
        QFile file(dir.filePath(QStringLiteral("Data/%1.txt").arg(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The overview, then First, the probed Second and an empty Third: 3 items when the value
        // is taken and 2 when Second is refused.
        file.write(QStringLiteral("[Overview]\r\nName=T\r\n[First]\r\nYear=2030\r\n[Second]\r\n%1=%2\r\n[Third]\r\n")
                       .arg(QLatin1String(c.Key), c.Value)
                       .toUtf8());
        file.close();
        TWorkingFolder folder(dir.path());
        TRecordingErrorSink errors;
        const qsizetype items = name == QLatin1String("WeaponTypes")
                                    ? ReadWeaponTypes(name).Items.size()
                                    : ReadBodyTypes(name).Items.size();
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(QLatin1Char('\n')).toStdString();
            // At the bound the value is taken: 100000 for Cost and 1000.0 for ArmorCost read all
            // three items without a report.
            EXPECT_EQ(items, 3);
            continue;
        }
        EXPECT_EQ(errors.Texts(),
                  QStringList({QStringLiteral("An error occured in %1:\r\nData/%2.txt, item \"Second\", key \"%3\": %4")
                                   .arg(context[name == QLatin1String("WeaponTypes") ? 0 : 1], name,
                                        QLatin1String(c.Key), c.Message)}));
        EXPECT_EQ(items, 2);
    }
}

} // namespace

namespace {

// The items the reader of the table reads from the working folder's Data.
qsizetype ReadItems(TRulesKind kind)
{
    // Only the item count is kept; BaseName gives the file name the reader is handed.
    const QString name = BaseName(kind);
    switch (kind) {
    case rkBodies: return ReadBodyTypes(name).Items.size();
    case rkChassis: return ReadChassisTypes(name).Items.size();
    case rkSuspensions: return ReadSuspensionTypes(name).Items.size();
    case rkCEngines: return ReadCEngineTypes(name).Items.size();
    case rkGEngines: return ReadGEngineTypes(name).Items.size();
    case rkGasTanks: return ReadGasTankTypes(name).Items.size();
    case rkTires: return ReadTireTypes(name).Items.size();
    case rkWeapons: return ReadWeaponTypes(name).Items.size();
    case rkAmmo: return ReadAmmoTypes(name).Items.size();
    case rkHandGuns: return ReadHandGunTypes(name).Items.size();
    case rkAccessories: return ReadEquipmentTypes(name).Items.size();
    // RulesKindCount ends the list of kinds and is no table; it falls through to -1, a count no
    // reader returns.
    case RulesKindCount: break;
    }
    return -1;
}

class RulesBoundsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QDir(FDir.path()).mkpath(QStringLiteral("Data"))); }

    // Reads the table from a file of the given item sections, recording the
    // reports.
    qsizetype Read(TRulesKind kind, const QByteArray& sections, QStringList& reports)
    {
        // Truncate makes sure nothing of the previous probe's longer bytes is left behind.
        QFile file(FDir.filePath(QStringLiteral("Data/%1.txt").arg(BaseName(kind))));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(sections);
        file.close();
        // The folder is in force only for this read, and the sink records only this read's
        // reports, which are handed back through reports.
        const TWorkingFolder folder(FDir.path());
        TRecordingErrorSink errors;
        const qsizetype items = ReadItems(kind);
        reports = errors.Texts();
        return items;
    }

    QTemporaryDir FDir;
};

// Every number of every rules key, in every way a data file writes it, is
// taken at its bounds and refused one beyond them and far beyond them, the
// report naming the file, the item, the key and the value as written; the
// items around it are read either way.
TEST_F(RulesBoundsTest, EveryNumberIsTakenAtItsBoundsAndRefusedBeyondThem)
{
    const QVector<TRulesNumber> numbers = RulesNumbers();
    // Guards against a sweep that would pass by checking nothing.
    ASSERT_FALSE(numbers.isEmpty());
    for (const TRulesNumber& number : numbers) {
        const TValueBounds& bounds = number.Bounds();
        // The bounds are widened to qint64 so that lowest - 1 and highest + far are computed
        // without overflow even when a bound sits at an int limit.
        const auto lowest = qint64(bounds.Lowest);
        const auto highest = qint64(bounds.Highest);
        // 10^12 lies far outside the 32-bit int range, so the far places also probe values no int
        // holds.
        const qint64 far = 1000000000000;
        // Both bounds are taken; one past either bound and far past it are refused.
        const struct {
            qint64 Value;
            bool Taken;
        } places[] = {{lowest, true},       {highest, true},       {lowest - 1, false},
                      {highest + 1, false}, {lowest - far, false}, {highest + far, false}};
        for (const auto& place : places) {
            // Each written form Notations gives for the value is probed in a file of its own.
            for (const QString& text : Notations(number, place.Value)) {
                SCOPED_TRACE(QStringLiteral("%1: %2=%3")
                                 .arg(BaseName(number.Kind), QLatin1String(number.Key.Key), text)
                                 .toStdString());
                QStringList reports;
                // The same layout as above, with a Year in Third too: a taken value gives 3 items
                // and a refused one 2.
                const qsizetype items =
                    Read(number.Kind,
                         QStringLiteral("[Overview]\r\nName=T\r\n[First]\r\nYear=2030\r\n[Probe]\r\n%1=%2\r\n"
                                        "[Third]\r\nYear=2031\r\n")
                             .arg(QLatin1String(number.Key.Key), text)
                             .toUtf8(),
                         reports);
                if (place.Taken) {
                    EXPECT_EQ(items, 3);
                    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
                    continue;
                }
                EXPECT_EQ(items, 2);
                ASSERT_EQ(reports.size(), 1);
                const QString place = QStringLiteral("Data/%1.txt, item \"Probe\", key \"%2\": '%3'")
                                          .arg(BaseName(number.Kind), QLatin1String(number.Key.Key), text);
                // The report must quote the value exactly as written, together with its file, item
                // and key.
                EXPECT_TRUE(reports[0].contains(place)) << reports[0].toStdString();
                // The report is placed under the reader's context name from the key table.
                EXPECT_TRUE(reports[0].startsWith(
                    QStringLiteral("An error occured in %1:").arg(QLatin1String(RulesFile(number.Kind).Context))))
                    << reports[0].toStdString();
            }
        }
    }
}

// Every key of the tables is one its reader takes: an item holding that key
// alone is an item.
TEST_F(RulesBoundsTest, EveryKeyOfTheTablesIsRead)
{
    for (int k = 0; k < RulesKindCount; ++k) {
        const auto kind = static_cast<TRulesKind>(k);
        for (const TRulesKey& key : RulesFile(kind).Keys) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(BaseName(kind), QLatin1String(key.Key)).toStdString());
            QStringList reports;
            // "[Lost]" is skipped as the first section, so Probe is the only item and must be read
            // from its one key with the value 1, without a report.
            EXPECT_EQ(Read(kind, QStringLiteral("[Lost]\r\n[Probe]\r\n%1=1\r\n").arg(QLatin1String(key.Key)).toUtf8(),
                           reports),
                      1);
            EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A line holding a NUL refuses the item it stands in, named with the file
// and the line; in the overview it costs no item but is named all the same.
// Either way the other items are read and one report is made.
TEST_F(RulesBoundsTest, ALineHoldingANulRefusesItsItemNamingTheLine)
{
    // The explicit lengths keep each NUL and the bytes after it. A NUL in a value line refuses
    // Gun. A NUL in the next section's header is charged to Gun, the item that header ends. A NUL
    // in the overview costs no item, and Gun is read.
    const struct {
        QByteArray Sections;
        qsizetype Items;
        QString Report;
    } cases[] = {
        {QByteArray("[Overview]\r\nName=T\r\n[Gun]\r\nDamage=2\0d6\r\n[Other]\r\nYear=2031\r\n", 55), 1,
         QStringLiteral("Data/WeaponTypes.txt, item \"Gun\": line 4 is damaged: it holds a NUL character")},
        {QByteArray("[Overview]\r\nName=T\r\n[Gun]\r\nYear=2030\r\n[Sec\0ond]\r\nDamage=1d6\r\n[Third]\r\n", 66), 1,
         QStringLiteral("Data/WeaponTypes.txt, item \"Gun\": line 5 is damaged: it holds a NUL character")},
        {QByteArray("[Overview]\r\nName=T\0\r\n[Gun]\r\nYear=2030\r\n", 37), 1,
         QStringLiteral("Data/WeaponTypes.txt: line 2 is damaged: it holds a NUL character")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sections.toHex().toStdString());
        QStringList reports;
        EXPECT_EQ(Read(rkWeapons, c.Sections, reports), c.Items);
        // Each case makes exactly one report, under ReadWeaponTypes.
        EXPECT_EQ(reports, QStringList({QStringLiteral("An error occured in ReadWeaponTypes:\r\n") + c.Report}));
    }
}

// A rules file larger than any table is refused unread, named with its size:
// the table is left as a missing file leaves it.
TEST_F(RulesBoundsTest, AFileLargerThanAnyTableIsRefusedUnread)
{
    QByteArray sections("[Overview]\r\nName=Huge\r\n[Gun]\r\nYear=2030\r\n");
    // Grows by whole comment lines until the size passes LargestRulesFile by at least one byte.
    while (sections.size() <= LargestRulesFile)
        sections += "; a comment line written again and again\r\n";
    QStringList reports;
    // A refused file gives no items, as a missing file does, and the report quotes the exact byte
    // count.
    EXPECT_EQ(Read(rkWeapons, sections, reports), 0);
    EXPECT_EQ(reports, QStringList({QStringLiteral("An error occured in ReadWeaponTypes:\r\nData/WeaponTypes.txt holds "
                                                   "%1 bytes, more than the 1048576 a rules data file may hold")
                                        .arg(sections.size())}));
}

} // namespace
