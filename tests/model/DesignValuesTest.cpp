#include "RulesFixture.h"
#include "common/FileBytes.h"
#include "common/RecordingErrorSink.h"

#include "model/DesignChoices.h"
#include "model/DesignValues.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/ProfileFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

// One row of the design's table as a test reads it.
struct TRow {
    QString Section;
    QString Key;
    int Value;
    int Low;
    int High;
};

QVector<TRow> Rows(TVehicle& v)
{
    QVector<TRow> rows;
    ForEachDesignValue(v, [&](TDesignValue& d) { rows << TRow{d.Section, d.Key, d.Value, d.Low, d.High}; });
    return rows;
}

// The design's value at that place of its file; nullopt when the design
// holds none there.
std::optional<int> ValueAt(TVehicle& v, const QString& section, const QString& key)
{
    std::optional<int> found;
    ForEachDesignValue(v, [&](TDesignValue& d) {
        if (d.Section == section && d.Key == key)
            found = d.Value;
    });
    return found;
}

class DesignValuesTest : public ::testing::Test
{
protected:
    DesignValuesTest() : FSavedAllowCA(AllowCA) { AllowCA = true; }
    ~DesignValuesTest() override { AllowCA = FSavedAllowCA; }

    // A design with a value in every row of the table: both engines' boosts,
    // guards, armor of both kinds and the pods', side pods (which leave the
    // roof free for each of the other add-ons), weapons with component
    // armor, accessories with and without a spin, both seats.
    static TVehicle Base()
    {
        TVehicle v;
        v.Body = TRulesFixture::Body(QStringLiteral("Van"));
        v.PowerCellEngine = TRulesFixture::CEngine(QStringLiteral("Medium"));
        v.PowerCellEngine.ISC = 1;
        v.GasEngine = TRulesFixture::GEngine(QStringLiteral("100 cid"));
        v.GasEngine.NO = 1;
        v.TankSize = 10;
        v.EngineCA = 3;
        v.GuardsFront = v.GuardsRear = v.HubsFront = v.HubsRear = 2;
        v.Armor = TArmor{11, 12, 13, 14, 15, 16, 5, 1, 2, 3, 4, 5, 6, false, false};
        v.EWP = ewpOneSpaceSide;
        for (const char* abbreviation : {"MG", "L"}) {
            TWeaponType w = TRulesFixture::Weapon(QString::fromLatin1(abbreviation));
            w.CA = 2;
            int index = 0;
            v.AddWeapon(w, index);
        }
        v.SetEquipment(6, 2, QStringLiteral("CB"));
        v.SetEquipment(0, 1, QString());
        v.Crew[1].Seat = true;
        v.Crew[0].CA = 4;
        v.Crew[1].CA = 1;
        return v;
    }

    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    TRulesFixture Rules;
    TRecordingErrorSink Errors;
    QTemporaryDir Dir;

private:
    bool FSavedAllowCA;
};

} // namespace

// Every whole number of a design file at its lower and upper bound opens and
// reaches the design as written; one beyond either bound and far beyond, and
// a number too long for the integers, refuse the file naming its line, its
// section, key and value, and leave the open design as it was.
TEST_F(DesignValuesTest, EveryValueOfTheTableAtAndBeyondItsBoundsThroughTheReader)
{
    TVehicle base = Base();
    ASSERT_TRUE(base.Save(Path("base.vx")));
    const TProfileFile file(Path("base.vx"));
    const QVector<TRow> rows = Rows(base);
    QStringList walked;
    for (const TRow& row : rows)
        walked << row.Section + QLatin1Char(' ') + row.Key;
    // The table holds every whole number the file does.
    EXPECT_EQ(walked, (QStringList{"PowerCellEngine ISC", "GasEngine TankSize", "GasEngine NO", "Engine CA",
                                   "TiresFront Guards", "TiresFront Hubs", "TiresRear Guards", "TiresRear Hubs",
                                   "Armor Front", "Armor Left", "Armor Right", "Armor Back", "Armor Top",
                                   "Armor Bottom", "Armor EWP", "Armor FrontM", "Armor LeftM", "Armor RightM",
                                   "Armor BackM", "Armor TopM", "Armor BottomM", "Weapon Turret", "Weapon EWP",
                                   "Weapon RocketPlatform", "Weapon Number", "Weapon_0 CA", "Weapon_1 CA",
                                   "Accessories_0 Amount", "Accessories_1 Amount", "Accessories Number", "Crew_0 CA",
                                   "Crew_1 CA"}));

    for (const TRow& row : rows) {
        const int line = int(file.LineOf(row.Section, row.Key));
        ASSERT_GT(line, 0) << row.Section.toStdString() << " " << row.Key.toStdString();
        const auto beyond = [&](long long value) {
            return QStringLiteral("Line %1: The value %2 of [%3] %4 is beyond its range, %5 to %6")
                .arg(line)
                .arg(value)
                .arg(row.Section, row.Key)
                .arg(row.Low)
                .arg(row.High);
        };
        const bool weapons = row.Section == QLatin1String("Weapon") && row.Key == QLatin1String("Number");
        const struct {
            QString Text;
            QString Err;
        } cases[] = {
            {QString::number(row.Low), QString()},
            // The base design has two weapon sections, not the most a design holds.
            {QString::number(row.High),
             weapons ? QStringLiteral("The file holds 5000 weapons ([Weapon] Number, line %1), but no section "
                                      "[Weapon_2]")
                           .arg(line)
                     : QString()},
            {QString::number(row.Low - 1), beyond(row.Low - 1)},
            {QString::number(row.High + 1),
             weapons ? QStringLiteral("The file holds 5001 weapons, more than the 5000 a design may hold")
                     : beyond(row.High + 1)},
            {QStringLiteral("-2147483648"), beyond(std::numeric_limits<int>::min())},
            {QStringLiteral("2147483647"),
             weapons ? QStringLiteral("The file holds 2147483647 weapons, more than the 5000 a design may hold")
                     : beyond(std::numeric_limits<int>::max())},
            {QStringLiteral("99999999999"),
             QStringLiteral("Line %1: The value 99999999999 of [%2] %3 is beyond the whole numbers")
                 .arg(line)
                 .arg(row.Section, row.Key)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE((row.Section + QLatin1Char(' ') + row.Key + QLatin1Char('=') + c.Text).toStdString());
            TProfileFile changed = file;
            changed.WriteString(row.Section, row.Key, c.Text);
            WriteBytes(Path("changed.vx"), changed.ToBytes());
            TVehicle open = Base();
            open.Name = QStringLiteral("Open design");
            QString err;
            open.Load(Path("changed.vx"), err);
            EXPECT_EQ(err.toStdString(), c.Err.toStdString());
            if (!err.isEmpty()) {
                EXPECT_EQ(open.Name, QStringLiteral("Open design"));
            } else if (row.Key != QLatin1String("Number")
                       && !(row.Section.startsWith(QLatin1String("Accessories_")) && c.Text == QLatin1String("0"))) {
                // (An accessory's amount of 0 is one not fitted.)
                EXPECT_EQ(ValueAt(open, row.Section, row.Key), c.Text.toInt());
            }
        }
    }
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// A count that hides or overruns the file's sections refuses it like any
// other value; a weapon count beyond the sections names the missing one.
TEST_F(DesignValuesTest, ACountBeyondTheSectionsNamesTheMissingOne)
{
    TVehicle base = Base();
    ASSERT_TRUE(base.Save(Path("base.vx")));
    TProfileFile file(Path("base.vx"));
    file.WriteInteger(QStringLiteral("Weapon"), QStringLiteral("Number"), 3);
    WriteBytes(Path("changed.vx"), file.ToBytes());
    TVehicle v;
    QString err;
    v.Load(Path("changed.vx"), err);
    EXPECT_EQ(err, QStringLiteral("The file holds 3 weapons ([Weapon] Number, line %1), but no section [Weapon_2]")
                       .arg(file.LineOf(QStringLiteral("Weapon"), QStringLiteral("Number"))));
}

// Saved designs open again: generated designs with every value of the table
// at its bounds or between them save, open and hold the same values; with
// one value beyond its range, Save writes nothing, says which value, and the
// file saved before stays.
TEST_F(DesignValuesTest, WhatIsSavedOpensAgainAndWhatWouldNotOpenIsNotSaved)
{
    std::mt19937 random(39);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        TVehicle design = Base();
        ForEachDesignValue(design, [&](TDesignValue& d) {
            if (d.Key == QLatin1String("Number"))
                return;
            switch (random() % 3) {
            case 0: d.Value = d.Low; break;
            case 1: d.Value = d.High; break;
            default: d.Value = d.Low + int(random() % std::uint32_t(d.High - d.Low + 1));
            }
            // An accessory's amount of 0 would take it off the design.
            d.Value = std::max(d.Value, d.Section.startsWith(QLatin1String("Accessories_")) ? 1 : d.Low);
        });
        // The roof keeps the first of the add-ons drawn for it.
        ForEachChoiceClash(design, [](TChoiceClash& c) { c.Drop(); });
        ASSERT_TRUE(design.Save(Path("round.vx"))) << Errors.Texts().join(QLatin1Char('|')).toStdString();
        TVehicle back;
        QString err;
        back.Load(Path("round.vx"), err);
        ASSERT_EQ(err.toStdString(), "");
        const QVector<TRow> saved = Rows(design);
        const QVector<TRow> opened = Rows(back);
        ASSERT_EQ(opened.size(), saved.size());
        for (qsizetype i = 0; i < saved.size(); ++i)
            EXPECT_EQ(opened[i].Value, saved[i].Value)
                << saved[i].Section.toStdString() << " " << saved[i].Key.toStdString();

        // One value beyond its range, either way.
        const QByteArray before = FileBytes(Path("round.vx"));
        const qsizetype pick = qsizetype(random() % std::uint32_t(saved.size()));
        if (saved[pick].Key == QLatin1String("Number"))
            continue;
        const bool above = random() % 2 == 0;
        QString expected;
        int at = 0;
        ForEachDesignValue(design, [&](TDesignValue& d) {
            if (at++ == pick) {
                d.Value = above ? d.High + 1 : d.Low - 1;
                expected = d.OutOfRangeText();
            }
        });
        Errors.Clear();
        EXPECT_FALSE(design.Save(Path("round.vx")));
        ASSERT_EQ(Errors.Texts().size(), 1);
        EXPECT_EQ(Errors.Texts()[0].section(QStringLiteral("\r\n"), 0, 2).toStdString(),
                  (QStringLiteral("An error occured in Save:\r\nThe design was not saved, as its file would not open "
                                  "again:\r\n")
                   + expected)
                      .toStdString());
        EXPECT_EQ(FileBytes(Path("round.vx")), before);
        Errors.Clear();
    }
}

// A design that would make a file larger than Open takes is not written.
TEST_F(DesignValuesTest, ASaveLargerThanADesignFileIsRefusedAndTheOldFileKept)
{
    TVehicle design = Base();
    ASSERT_TRUE(design.Save(Path("big.vx")));
    const QByteArray before = FileBytes(Path("big.vx"));
    // Within the bound by itself, beyond it with the rest of the design.
    design.Comment = QString(int(LargestDesignFile) - 100, QLatin1Char('x'));
    EXPECT_FALSE(design.Save(Path("big.vx")));
    ASSERT_EQ(Errors.Texts().size(), 1);
    EXPECT_TRUE(Errors.Texts()[0].startsWith(QStringLiteral(
        "An error occured in Save:\r\nThe design was not saved, as its file would not open again:\r\nIt would hold ")))
        << Errors.Texts()[0].left(200).toStdString();
    EXPECT_TRUE(Errors.Texts()[0].endsWith(QStringLiteral(" bytes, more than the 4194304 a design file may hold")));
    EXPECT_EQ(FileBytes(Path("big.vx")), before);
}

// A text holding a NUL would make a line that Open refuses: the design is
// not written, and the message names the line.
TEST_F(DesignValuesTest, ATextHoldingANulIsNotSaved)
{
    TVehicle design = Base();
    ASSERT_TRUE(design.Save(Path("nul.vx")));
    const QByteArray before = FileBytes(Path("nul.vx"));
    const int line = int(TProfileFile(Path("nul.vx")).LineOf(QStringLiteral("Text"), QStringLiteral("Author")));
    design.Author = QStringLiteral("Hank") + QChar(u'\0');
    EXPECT_FALSE(design.Save(Path("nul.vx")));
    EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Save:\r\nThe design was not saved, as its "
                                                         "file would not open again:\r\nLine %1 would hold a NUL "
                                                         "character")
                                              .arg(line)});
    EXPECT_EQ(FileBytes(Path("nul.vx")), before);
}

// Accessory sections that name no accessory of the rules make one report
// for the file, naming the first three with their lines and counting the
// rest; the design opens with its other accessories. A count of accessory
// sections beyond the rules' accessories refuses the file without a box.
TEST_F(DesignValuesTest, ManyUnknownAccessoriesMakeOneReport)
{
    const auto designWith = [](int number, int sections) {
        QByteArray bytes = "[Body]\r\nBodyType=Compact\r\nChassis=Heavy\r\nSuspension=Improved\r\n"
                           "[PowerCellEngine]\r\nType=Small\r\n[GasEngine]\r\nType=None\r\nTankType=Economy\r\n"
                           "[Accessories]\r\nNumber=" + QByteArray::number(number) + "\r\n";
        for (int j = 0; j < sections; ++j)
            bytes += "[Accessories_" + QByteArray::number(j) + "]\r\nNr=" + QByteArray::number(j == 5 ? 6 : 999 + j)
                     + "\r\nAmount=1\r\n";
        return bytes;
    };
    WriteBytes(Path("unknown.vx"), designWith(14, 14));
    TVehicle v;
    QString err;
    v.Load(Path("unknown.vx"), err);
    EXPECT_EQ(err, QString());
    EXPECT_EQ(v.EquipmentAmount(6), 1);
    EXPECT_EQ(Errors.Texts(),
              QStringList{QStringLiteral("An error occured in Vehicle.SetEquipment(999,1):\r\n"
                                         "Nr not found\r\n"
                                         "Line 13: [Accessories_0] Nr=999, Amount=1\r\n"
                                         "Line 16: [Accessories_1] Nr=1000, Amount=1\r\n"
                                         "Line 19: [Accessories_2] Nr=1001, Amount=1\r\n"
                                         "10 more accessory sections name no accessory of the rules.\r\n"
                                         "These accessories were left out.")});

    Errors.Clear();
    WriteBytes(Path("thousands.vx"), designWith(3000, 3000));
    v.Load(Path("thousands.vx"), err);
    EXPECT_EQ(err, QStringLiteral("Line 11: The value 3000 of [Accessories] Number is beyond its range, 0 to 14"));
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// When the figures of a design overflow for the values of a weapon kind in
// the rules, the refusal names the weapon, not the design's largest number
// or its count of weapons.
TEST_F(DesignValuesTest, FiguresThatOverflowForAWeaponsRulesNameTheWeapon)
{
    TVehicle design = Base();
    ASSERT_TRUE(design.Save(Path("weapon.vx")));
    for (TWeaponType& w : WeaponTypes.Items)
        if (w.Abbreviation == QLatin1String("L"))
            w.Cost = std::numeric_limits<int>::max();
    TVehicle v;
    QString err;
    v.Load(Path("weapon.vx"), err);
    EXPECT_EQ(err.toStdString(), "The design's figures cannot be computed: Arithmetic overflow\r\n"
                                 "The weapon 'L' of [Weapon_1] makes them overflow: its values in the rules are too "
                                 "large for the design");
}

namespace {

// The add-ons of a design as its file holds them: a turret, a pod
// and a rocket platform.
struct TAddOns {
    int Turret;
    int EWP;
    int RocketPlatform;
};

} // namespace

// A turret, a top pod and a rocket platform each take the whole roof: a file
// holding two or three of them is refused naming their lines, in the one
// report of its values, and the open design stays. One of them with side
// pods opens as written. A kind beyond the lists is refused as such.
TEST_F(DesignValuesTest, AFileHoldingMoreThanOneRoofAddOnIsRefusedNamingTheirLines)
{
    TVehicle base = Base();
    ASSERT_TRUE(base.Save(Path("base.vx")));
    const TProfileFile file(Path("base.vx"));
    const auto line = [&file](const char* key) {
        return file.LineOf(QStringLiteral("Weapon"), QString::fromLatin1(key));
    };
    const QString why = QStringLiteral(" cannot be held together: the roof takes only one of a turret, a top pod and "
                                       "a rocket platform");
    const struct {
        TAddOns AddOns;
        QString Err;
    } cases[] = {
        {{tkOneSpace, ewpOneSpaceTop, 0},
         QStringLiteral("Lines %1 and %2: [Weapon] Turret=2 and [Weapon] EWP=2").arg(line("Turret")).arg(line("EWP"))
             + why},
        {{tkZeroSpace, 0, 2},
         QStringLiteral("Lines %1 and %2: [Weapon] Turret=1 and [Weapon] RocketPlatform=2")
                 .arg(line("Turret"))
                 .arg(line("RocketPlatform"))
             + why},
        {{0, ewpTwoSpaceTop, 1},
         QStringLiteral("Lines %1 and %2: [Weapon] EWP=4 and [Weapon] RocketPlatform=1")
                 .arg(line("EWP"))
                 .arg(line("RocketPlatform"))
             + why},
        {{tkTwoSpacePopUp, ewpTwoSpaceTop, 2},
         QStringLiteral("Lines %1, %2 and %3: [Weapon] Turret=5, [Weapon] EWP=4 and [Weapon] RocketPlatform=2")
                 .arg(line("Turret"))
                 .arg(line("EWP"))
                 .arg(line("RocketPlatform"))
             + why},
        // Side pods go with anything.
        {{tkTwoSpace, ewpTwoSpaceSide, 0}, QString()},
        {{0, ewpOneSpaceSide, 2}, QString()},
        {{0, ewpTwoSpaceTop, 0}, QString()},
        // A kind beyond its list is no second add-on of the roof.
        {{6, 0, 2},
         QStringLiteral("Line %1: The value 6 of [Weapon] Turret is beyond its range, 0 to 5").arg(line("Turret"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Err.toStdString());
        TProfileFile changed = file;
        changed.WriteInteger(QStringLiteral("Weapon"), QStringLiteral("Turret"), c.AddOns.Turret);
        changed.WriteInteger(QStringLiteral("Weapon"), QStringLiteral("EWP"), c.AddOns.EWP);
        changed.WriteInteger(QStringLiteral("Weapon"), QStringLiteral("RocketPlatform"), c.AddOns.RocketPlatform);
        WriteBytes(Path("roof.vx"), changed.ToBytes());
        TVehicle open = Base();
        open.Name = QStringLiteral("Open design");
        QString err;
        open.Load(Path("roof.vx"), err);
        EXPECT_EQ(err.toStdString(), c.Err.toStdString());
        if (err.isEmpty()) {
            EXPECT_EQ(open.Turret, c.AddOns.Turret);
            EXPECT_EQ(open.EWP, c.AddOns.EWP);
            EXPECT_EQ(open.RocketPlatform, c.AddOns.RocketPlatform);
        } else {
            EXPECT_EQ(open.Name, QStringLiteral("Open design"));
        }
    }

    // With values beyond their ranges, in the same one report.
    TProfileFile changed = file;
    changed.WriteInteger(QStringLiteral("Armor"), QStringLiteral("Front"), 100);
    changed.WriteInteger(QStringLiteral("Armor"), QStringLiteral("Back"), -1);
    changed.WriteInteger(QStringLiteral("Weapon"), QStringLiteral("Turret"), tkZeroSpace);
    changed.WriteInteger(QStringLiteral("Weapon"), QStringLiteral("RocketPlatform"), 1);
    WriteBytes(Path("roof.vx"), changed.ToBytes());
    TVehicle open;
    QString err;
    open.Load(Path("roof.vx"), err);
    EXPECT_EQ(err.toStdString(),
              (QStringLiteral("Line %1: The value 100 of [Armor] Front is beyond its range, 0 to 99\r\n"
                              "1 more value is beyond its range as well.\r\n"
                              "Lines %2 and %3: [Weapon] Turret=1 and [Weapon] RocketPlatform=1")
                   .arg(file.LineOf(QStringLiteral("Armor"), QStringLiteral("Front")))
                   .arg(line("Turret"))
                   .arg(line("RocketPlatform"))
               + why)
                  .toStdString());
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// Save withholds a design holding more than one roof add-on, as Open would
// refuse its file: the user is told which, and the file saved before stays.
TEST_F(DesignValuesTest, ADesignHoldingMoreThanOneRoofAddOnIsNotSaved)
{
    TVehicle design = Base();
    ASSERT_TRUE(design.Save(Path("roof.vx")));
    const QByteArray before = FileBytes(Path("roof.vx"));
    const struct {
        TAddOns AddOns;
        const char* Values;
    } cases[] = {
        {{tkOneSpacePopUp, ewpOneSpaceTop, 0}, "[Weapon] Turret=3 and [Weapon] EWP=2"},
        {{tkTwoSpace, ewpOneSpaceSide, 1}, "[Weapon] Turret=4 and [Weapon] RocketPlatform=1"},
        {{0, ewpTwoSpaceTop, 2}, "[Weapon] EWP=4 and [Weapon] RocketPlatform=2"},
        {{tkZeroSpace, ewpTwoSpaceTop, 2}, "[Weapon] Turret=1, [Weapon] EWP=4 and [Weapon] RocketPlatform=2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Values);
        design.Turret = c.AddOns.Turret;
        design.EWP = c.AddOns.EWP;
        design.RocketPlatform = c.AddOns.RocketPlatform;
        Errors.Clear();
        EXPECT_FALSE(design.Save(Path("roof.vx")));
        EXPECT_EQ(Errors.Texts().join(QLatin1Char('|')).toStdString(),
                  std::string("An error occured in Save:\r\nThe design was not saved, as its file would not open "
                              "again:\r\n")
                      + c.Values
                      + " cannot be held together: the roof takes only one of a turret, a top pod and a rocket "
                        "platform");
        EXPECT_EQ(FileBytes(Path("roof.vx")), before);
    }
}
