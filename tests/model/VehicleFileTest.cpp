/*
 * Tests that a vehicle design loads from and saves to its sectioned text file. A failed Load must
 * leave the open design untouched and hand back an error string, while notes on dropped choices,
 * repeated sections or left-out component armor go to the recorded error sink. Each load test
 * starts from a distinctive open design and checks that it survives any refusal. The fixture puts
 * the global AllowCA flag back at teardown, and the save tests switch it on by default. Save tests
 * write into a temporary folder and read the result back through TProfileFile, checking section
 * and key order, preview figures, round trips, and refusals that must keep an older file intact.
 */
#include "RulesFixture.h"
#include "common/FileSizeLimit.h"
#include "common/FileBytes.h"
#include "common/NoReadPermission.h"
#include "common/RecordingErrorSink.h"

#include "model/DesignChoices.h"
#include "model/ErrorReport.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

namespace {

// Builds the path of a named design file under the test tree's designfile folder.
// RIGSMITH_TEST_DIR is a string literal, so it joins the folder literal at compile time.
QString Fixture(const char* name)
{
    return QStringLiteral(RIGSMITH_TEST_DIR "/fixtures/designfile/") + QString::fromLatin1(name);
}

class VehicleLoadTest : public ::testing::Test
{
protected:
    // Saves the global AllowCA when each test starts, and the destructor writes it back, so a test
    // that switches the rule does not carry it into the next test.
    VehicleLoadTest() : FSavedAllowCA(AllowCA) {}
    ~VehicleLoadTest() override { AllowCA = FSavedAllowCA; }

    // A design that no file of these tests describes, to see it survive.
    static void MakeOpenDesign(TVehicle& v)
    {
        // A van named "Open design" with one weapon "L". Loads that are refused must leave exactly
        // this behind. AddWeapon fills index as an output, and the value is not checked here.
        v.Body = TRulesFixture::Body(QStringLiteral("Van"));
        v.Name = QStringLiteral("Open design");
        int index = 0;
        v.AddWeapon(TRulesFixture::Weapon(QStringLiteral("L")), index);
    }

    static void ExpectOpenDesign(const TVehicle& v)
    {
        EXPECT_EQ(v.Body.Name, QStringLiteral("Van"));
        EXPECT_EQ(v.Name, QStringLiteral("Open design"));
        // ASSERT rather than EXPECT, so Items[0] is never read when the count is wrong.
        ASSERT_EQ(v.WeaponCount(), 1);
        EXPECT_EQ(v.Weapons.Items[0].Abbreviation, QStringLiteral("L"));
    }

    // Rules and Errors live for the length of each test. Errors gathers the texts sent to the
    // error sink; Texts() reads them and Clear() empties them.
    TRulesFixture Rules;
    TRecordingErrorSink Errors;

private:
    // The value AllowCA had before the test ran.
    bool FSavedAllowCA;
};

} // namespace

// The report of the hand-written fixture's six wheels, which its mid-sized
// body does not take.
const QString SixWheelsDropped = QStringLiteral(
    "Choices the rules exclude\r\n"
    "Lines 3 and 21: [Body] BodyType=Mid-sized and [TiresRear] Axis=6 Wheels, 3 Axis cannot be held together: the "
    "Mid-sized takes four wheels only; left out: [TiresRear] Axis=6 Wheels, 3 Axis");

// Each fixture names a value that the rule tables lack. Load must quote that value in err, leave
// GUILoading off, and keep the open design. When the rear tire is missing, the quoted value is
// empty.
TEST_F(VehicleLoadTest, EveryFailedLookupNamesWhatTheFileSaid)
{
    // One fixture per part that Load looks up by name, plus the weapon count bound and an empty
    // file.
    const struct {
        const char* file;
        const char* err;
    } cases[] = {
        {"bad_body.vx", "Body Type 'Hovercraft' not found"},
        {"bad_chassis.vx", "Chassis Type 'Titanium' not found"},
        {"bad_suspension.vx", "Suspension Type 'Hover' not found"},
        {"bad_powerplant.vx", "Power Cell Engine Type 'Huge' not found"},
        {"bad_gasengine.vx", "GasEngine Type '1000 cid' not found"},
        {"bad_gastank.vx", "Gas Tank Type 'Leaky' not found"},
        {"bad_fronttire.vx", "Front Tire Type 'Balloon' not found"},
        {"bad_reartire.vx", "Rear Tire Type 'Balloon' not found"},
        {"missing_reartire.vx", "Rear Tire Type '' not found"},
        {"bad_legacy_fronttire.vx", "Front Tire Type 'Balloon' not found"},
        {"bad_legacy_reartire.vx", "Rear Tire Type 'Balloon' not found"},
        {"bad_weapon.vx", "Weapon Abbreviation 'ZAP' not found"},
        // A weapon count far beyond what a design may hold is refused as such.
        {"endless_weapons.vx", "The file holds 2147483647 weapons, more than the 5000 a design may hold"},
        {"empty.vx", "The file is empty"},
    };
    for (const auto& c : cases) {
        TVehicle v;
        MakeOpenDesign(v);
        // Cleared before each load so that the check below shows a failed Load does not leave the
        // flag set.
        GUILoading = false;
        QString err;
        v.Load(Fixture(c.file), err);
        EXPECT_EQ(err, QString::fromLatin1(c.err)) << c.file;
        EXPECT_FALSE(GUILoading) << c.file;
        ExpectOpenDesign(v);
    }
    // Lookup failures travel only through err; none of them reaches the sink.
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// A bad value is quoted whole up to 64 characters and cut after them, so that
// a value of megabytes (within the bound of a design file) makes a short
// message.
TEST_F(VehicleLoadTest, AVeryLongBadValueIsCutInTheMessage)
{
    // Four cases around the 64-character cut. Exactly 64 characters are quoted whole. At 65, the
    // first 64 are kept and an ellipsis is added. With 3 << 20 = 3145728 extra characters, the
    // message is still just as short. In the last case, 63 x's are followed by a character outside
    // the 16-bit range, which takes two UTF-16 units at positions 63 and 64. Cutting at 64 would
    // split it, so the whole character is dropped and only the 63 x's are quoted.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString x64(64, QLatin1Char('x'));
    const struct {
        QString Value;
        QString Err;
    } cases[] = {
        {x64, QStringLiteral("Body Type '%1' not found").arg(x64)},
        {x64 + QLatin1Char('y'), QStringLiteral("Body Type '%1\u2026' not found").arg(x64)},
        {x64 + QString(3 << 20, QLatin1Char('y')), QStringLiteral("Body Type '%1\u2026' not found").arg(x64)},
        // A letter beyond the 16-bit range that the cut would halve goes whole.
        {QString(63, QLatin1Char('x')) + QString::fromUtf8("\U0001F697") + QLatin1Char('y'),
         QStringLiteral("Body Type '%1\u2026' not found").arg(QString(63, QLatin1Char('x')))},
    };
    for (const auto& c : cases) {
        // Reads bad_body.vx, replaces its BodyType with the case's value, and writes the
        // serialized bytes to long.vx. WriteOnly truncates, so each case overwrites the one before
        // it.
        TProfileFile design(Fixture("bad_body.vx"));
        design.WriteString(QStringLiteral("Body"), QStringLiteral("BodyType"), c.Value);
        const QString path = dir.filePath(QStringLiteral("long.vx"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(design.ToBytes());
        file.close();
        TVehicle v;
        MakeOpenDesign(v);
        QString err;
        v.Load(path, err);
        // The value's length identifies the failing case in the output.
        EXPECT_EQ(err, c.Err) << c.Value.size();
        ExpectOpenDesign(v);
    }
}

// The error names the path as it was given. GUILoading is set before the call and is still set
// afterwards, so refusing a missing file never touches the flag.
TEST_F(VehicleLoadTest, MissingFileLeavesDesignAndLoadingFlagAlone)
{
    TVehicle v;
    MakeOpenDesign(v);
    const QString name = QStringLiteral("no/such/Design.vx");
    GUILoading = true;
    QString err;
    v.Load(name, err);
    EXPECT_EQ(err, QStringLiteral("File 'no/such/Design.vx' not found"));
    EXPECT_TRUE(GUILoading);
    // GUILoading is global, so it is cleared here so that later tests start with it off.
    GUILoading = false;
    ExpectOpenDesign(v);
}

// What stands at a design's name but cannot be read as one is refused with
// its cause, before anything is read.
TEST_F(VehicleLoadTest, AFileThatCannotBeReadIsRefusedNamingTheCause)
{
    // The fixture holds component armor, which opens without a note only
    // where the rules allow it.
    AllowCA = true;
    // Four things that stand at a design's name but cannot be read as one: a folder, a FIFO, an
    // empty file and a file without read permission. Reading a FIFO that has no writer would
    // block, so that case passes only if Load refuses it by its type. mkfifo is POSIX, and 0600
    // gives the owner read and write.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.vx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = dir.filePath(QStringLiteral("pipe.vx"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString empty = dir.filePath(QStringLiteral("empty.vx"));
    const QString noRead = dir.filePath(QStringLiteral("noread.vx"));
    // Opening both for writing creates them empty.
    for (const QString& path : {empty, noRead}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // QFile::copy does not overwrite an existing file. The contents therefore go to a side copy
    // that then replaces the empty noread.vx.
    ASSERT_TRUE(QFile::copy(Fixture("handwritten.vx"), noRead + QStringLiteral(".copy")));
    ASSERT_TRUE(QFile::remove(noRead));
    ASSERT_TRUE(QFile::rename(noRead + QStringLiteral(".copy"), noRead));

    // Each call checks that the open design survives. It returns std::string so that gtest prints
    // a failing message as readable text.
    const auto load = [this](const QString& path) {
        TVehicle v;
        MakeOpenDesign(v);
        QString err;
        v.Load(path, err);
        ExpectOpenDesign(v);
        return err.toStdString();
    };
    EXPECT_EQ(load(folder), "It is not a file");
    EXPECT_EQ(load(pipe), "It is not a file");
    EXPECT_EQ(load(empty), "The file is empty");
    {
        // Holds() is asserted so that the test cannot pass when the permission could not be taken
        // away. The block ends the guard's scope before the file is read again below.
        const TNoReadPermission denied(noRead);
        ASSERT_TRUE(denied.Holds());
        EXPECT_EQ(load(noRead), "The file cannot be read: permission denied");
    }
    // Readable again, it opens.
    TVehicle v;
    QString err;
    v.Load(noRead, err);
    EXPECT_EQ(err.toStdString(), "");
    // The sink's report about the dropped six wheels shows that the file really held the
    // handwritten contents.
    EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Load:\r\n") + SixWheelsDropped});
}

// A section the file gives again is not read, as the first of a name is the
// one that counts; the design opens, and one report names every such
// section with its lines, together with the accessories left out.
TEST_F(VehicleLoadTest, SectionsGivenMoreThanOnceAreNamedWithTheirLinesInTheLoadsOneReport)
{
    QFile fixture(Fixture("unknown_accessory.vx"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll()
        + "[ARMOR]\r\nFront=1\r\n[Armor]\r\nFront=2\r\n[Text]\r\nName=First\r\n[TEXT]\r\nName=Second\r\n"
          "[Extra]\r\n[extra]\r\n[Weird]\r\n[Weird]\r\n[body]\r\nBodyType=Van\r\n";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twice.vx"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TVehicle v;
    QString err;
    v.Load(path, err);
    ASSERT_EQ(err.toStdString(), "");
    // The first copy of each section wins: the fixture's Body, Front=1 and Name=First.
    EXPECT_EQ(v.Body.Name, QStringLiteral("Compact"));
    EXPECT_EQ(v.Armor.Front, 1);
    EXPECT_EQ(v.Name, QStringLiteral("First"));
    // One report covers all five repeated sections: three are named, ordered by their first line,
    // and the other two are counted. The accessory that was left out is added to the same report.
    EXPECT_EQ(Errors.Texts(), QStringList({"An error occured in Vehicle.SetEquipment(99,1):\r\n"
                                           "Sections given more than once\r\n"
                                           "Lines 1 and 30: [Body]\r\n"
                                           "Lines 18 and 20: [ARMOR]\r\n"
                                           "Lines 22 and 24: [Text]\r\n"
                                           "2 more sections are given more than once.\r\n"
                                           "Only the first section of each name was read; the others were left out.\r\n"
                                           "Nr not found\r\n"
                                           "Line 13: [Accessories_0] Nr=99, Amount=1\r\n"
                                           "These accessories were left out."}));
}

// With the first body's price at the int maximum, the design Load builds to read into overflows
// its cost. Only the prefix and the presence of some further text are checked.
TEST_F(VehicleLoadTest, AnyOtherErrorIsPrefixedWithTheFunction)
{
    TVehicle v;
    MakeOpenDesign(v);
    // A new design of these rules costs more than the accounting can hold,
    // so making the design to read into fails.
    BodyTypes.Items[0].Price = std::numeric_limits<int>::max();
    QString err;
    v.Load(Fixture("handwritten.vx"), err);
    EXPECT_TRUE(err.startsWith(QStringLiteral("Error in function 'Load': "))) << err.toStdString();
    EXPECT_GT(err.size(), QStringLiteral("Error in function 'Load': ").size());
    EXPECT_FALSE(GUILoading);
    ExpectOpenDesign(v);
}

TEST_F(VehicleLoadTest, HandWrittenFileOfTheOlderLayout)
{
    // With the rule on, the component armor values are read: engine 4, weapon 3, crew 2.
    AllowCA = true;
    TVehicle v;
    QString err;
    v.Load(Fixture("handwritten.vx"), err);
    ASSERT_EQ(err, QString());
    // A mid-sized body takes four wheels: the six are dropped, and said so.
    EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Load:\r\n") + SixWheelsDropped});

    // Names match without regard to case and come back as the table writes them.
    EXPECT_EQ(v.Body.Name, QStringLiteral("Mid-sized"));
    EXPECT_EQ(v.Chassis.Name, QStringLiteral("Light"));
    EXPECT_EQ(v.Suspension.Name, QStringLiteral("Heavy"));
    EXPECT_TRUE(v.Streamlined);
    EXPECT_FALSE(v.CAFrame);
    EXPECT_EQ(v.PowerCellEngine.Name, QStringLiteral("None"));
    EXPECT_EQ(v.GasEngine.Name, QStringLiteral("100 cid"));
    EXPECT_EQ(v.GasTank.Name, QStringLiteral("Racing"));
    EXPECT_EQ(v.TankSize, 12); // hexadecimal
    EXPECT_TRUE(v.GasEngine.TC);
    EXPECT_EQ(v.GasEngine.NO, 0); // malformed: the default
    EXPECT_EQ(v.EngineCA, 4);
    EXPECT_TRUE(v.EngineCA_FP);

    // The legacy tire section: sets, layout, guards and hubs, no options.
    EXPECT_EQ(v.TiresFront.Name, QStringLiteral("Plasticore"));
    EXPECT_EQ(v.TiresRear.Name, QStringLiteral("Heavy-Duty"));
    // The six-wheel layout was dropped for the mid-sized body, so the layout stays at four wheels.
    EXPECT_EQ(v.Axis, wl4Wheels);
    EXPECT_EQ(v.GuardsFront, 2);
    EXPECT_EQ(v.GuardsRear, 0);
    EXPECT_EQ(v.HubsFront, 0);
    EXPECT_EQ(v.HubsRear, 3);
    // The legacy tire section carries no tire options, so each flag stays false on both sets.
    for (const TTireType* t : {&v.TiresFront, &v.TiresRear})
        EXPECT_FALSE(t->Radial || t->OffRoad || t->Racing || t->Steelbelt || t->Fireproof);

    EXPECT_EQ(v.Armor.Front, 20);
    EXPECT_EQ(v.Armor.Back, 15);
    EXPECT_TRUE(v.Armor.FP);
    EXPECT_FALSE(v.Armor.LR);

    EXPECT_EQ(v.EWP, 2);
    EXPECT_TRUE(v.EWPFF); // absent: true
    ASSERT_EQ(v.WeaponCount(), 2);
    EXPECT_EQ(v.Weapons.Items[0].Abbreviation, QStringLiteral("MG"));
    EXPECT_EQ(v.Weapons.Items[0].Location, locTurret);
    EXPECT_EQ(v.Weapons.Items[0].Ammo, QStringLiteral("-")); // absent
    EXPECT_EQ(v.Weapons.Items[0].CA, 3);
    EXPECT_EQ(v.Weapons.Items[1].Abbreviation, QStringLiteral("RR"));
    // Mount locations are matched exactly; "BACK" is not "back".
    EXPECT_EQ(v.Weapons.Items[1].Location, locFront);
    EXPECT_EQ(v.Weapons.Items[1].Ammo, QStringLiteral("EX"));

    EXPECT_EQ(v.EquipmentAmount(6), 2);
    TEquipmentType radio;
    v.GetEquipment(6, radio);
    EXPECT_EQ(radio.Info, QStringLiteral("CB and police band"));

    EXPECT_TRUE(v.Crew[0].Seat); // whatever the file says
    EXPECT_TRUE(v.Crew[0].BodyArmor);
    EXPECT_TRUE(v.Crew[1].Seat);
    EXPECT_EQ(v.Crew[1].HandGun, QStringLiteral("SMG"));
    EXPECT_EQ(v.Crew[1].CA, 2);

    EXPECT_EQ(v.Name, QStringLiteral("<Name>"));
    EXPECT_EQ(v.Author, QStringLiteral("  Hank  "));
    EXPECT_EQ(v.Comment, QStringLiteral("<Comment>"));
}

TEST_F(VehicleLoadTest, ComponentArmorIsIgnoredWithoutTheRule)
{
    // With the rule off, each component armor value reads as 0 and its FP flag as false.
    AllowCA = false;
    TVehicle v;
    QString err;
    v.Load(Fixture("handwritten.vx"), err);
    ASSERT_EQ(err, QString());
    EXPECT_EQ(v.EngineCA, 0);
    EXPECT_FALSE(v.EngineCA_FP);
    EXPECT_EQ(v.Weapons.Items[0].CA, 0);
    EXPECT_EQ(v.Crew[1].CA, 0);
    // Said once for the whole file.
    EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Load:\r\n") + SixWheelsDropped
                                          + QStringLiteral("\r\nThe component armor the file holds was left out, as "
                                                           "\"Allow Component Armor\" is off.")});
}

// bothlayouts.vx holds the legacy tire section and the newer per-axle sections. The names and
// options come from the newer sections.
TEST_F(VehicleLoadTest, NewerTireSectionsWinOverTheLegacyOne)
{
    TVehicle v;
    QString err;
    v.Load(Fixture("bothlayouts.vx"), err);
    ASSERT_EQ(err, QString());
    EXPECT_EQ(v.TiresFront.Name, QStringLiteral("Heavy-Duty"));
    EXPECT_TRUE(v.TiresFront.Radial);
    EXPECT_EQ(v.TiresRear.Name, QStringLiteral("Standard"));
    EXPECT_TRUE(v.TiresRear.Steelbelt);
    EXPECT_EQ(v.Axis, wl4Wheels);
    EXPECT_EQ(v.GuardsFront, 1);
}

// An accessory whose name the rules know is placed by that name, whatever Nr the file gives it.
// Only a name the rules do not know falls back to the number. Nothing lands at number 3.
TEST_F(VehicleLoadTest, AccessoriesAreFoundByNameBeforeNumber)
{
    TVehicle v;
    QString err;
    v.Load(Fixture("renumbered.vx"), err);
    ASSERT_EQ(err, QString());
    EXPECT_FALSE(v.HasEquipment(3));
    EXPECT_EQ(v.EquipmentAmount(6), 1);  // "Radio", whatever its old number
    EXPECT_EQ(v.EquipmentAmount(13), 2); // an unknown name: by number
}

TEST_F(VehicleLoadTest, RecalculationIsHeldOffWhileTheFileIsRead)
{
    // An accessory number that no accessory has is reported while the file
    // is read, and reading goes on.
    QStringList seen;
    // Replaces the sink with one that marks each text with whether GUILoading was set when it
    // arrived. The "(loading)" suffix below shows the report was made while the file was still
    // being read.
    SetErrorSink([&](const QString& text) { seen.append(text + (GUILoading ? " (loading)" : "")); });
    GUILoading = false;
    TVehicle v;
    QString err;
    v.Load(Fixture("unknown_accessory.vx"), err);
    EXPECT_EQ(err, QString());
    EXPECT_EQ(seen, QStringList{"An error occured in Vehicle.SetEquipment(99,1):\r\nNr not found\r\n"
                                "Line 13: [Accessories_0] Nr=99, Amount=1\r\n"
                                "These accessories were left out. (loading)"});
    EXPECT_FALSE(GUILoading);
    // The known accessories of the same file are still read: three of number 6.
    EXPECT_EQ(v.EquipmentAmount(6), 3);
    // Without crew sections the driver's seat is taken and the gunner's is not.
    EXPECT_TRUE(v.Crew[0].Seat);
    EXPECT_FALSE(v.Crew[1].Seat);
}

// The hostile file with its numbers brought within their ranges.
QByteArray HostileFileWithinRanges()
{
    // Reads hostile.vx and moves each out-of-range value into its range. Each string is first
    // checked to exist, so the helper fails loudly if the fixture changes. replace changes every
    // occurrence. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QFile file(Fixture("hostile.vx"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    const std::pair<const char*, const char*> withinRanges[] = {
        {"ISC=-2147483648", "ISC=3"},     {"TankSize=99999999999", "TankSize=99"},
        {"NO=-7", "NO=0"},                {"Guards=2147483647", "Guards=10"},
        {"Hubs=-1", "Hubs=0"},            {"Guards=-2147483648", "Guards=0"},
        {"Front=2147483647", "Front=99"}, {"Back=-2147483648", "Back=0"},
        {"Top=0xFFFFFFFF", "Top=0x63"},   {"Turret=99", "Turret=3"},
        {"EWP=-3", "EWP=3"},              {"RocketPlatform=1000", "RocketPlatform=0"},
        {"Number=-5", "Number=0"},        {"Number=2147483647", "Number=14"},
        {"Nr=0\r\nAmount=2", "Nr=0\r\nAmount=1"},
        {"Amount=-3", "Amount=5"},        {"Amount=2147483647", "Amount=3"},
        {"[Accessories_2147483646]", "[Accessories_9]"},
    };
    for (const auto& [hostile, within] : withinRanges) {
        EXPECT_TRUE(bytes.contains(hostile)) << hostile;
        bytes.replace(hostile, within);
    }
    return bytes;
}

// Loads the hostile file with every value in range. It must open with no error. Repeated sections,
// unknown names and mixed encodings are handled inside Load, and notes go to the sink.
TEST_F(VehicleLoadTest, DamagedFileLoadsWithoutHarm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.vx"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(HostileFileWithinRanges());
    }
    TVehicle v;
    QString err;
    v.Load(path, err);
    ASSERT_EQ(err.toStdString(), "");

    // Of a section or key given twice the first counts.
    EXPECT_EQ(v.Body.Name, QStringLiteral("Compact"));
    EXPECT_FALSE(v.Rollcage);
    EXPECT_EQ(v.PowerCellEngine.ISC, 3);
    EXPECT_EQ(v.TankSize, 99);
    EXPECT_EQ(v.GuardsFront, 10);
    EXPECT_EQ(v.Axis, wl4Wheels); // bytes of no known layout
    EXPECT_EQ(v.Armor.Front, 99);
    // 0x63 is 99 in decimal, so hexadecimal values are read too.
    EXPECT_EQ(v.Armor.Top, 99); // hexadecimal
    // The largest turret and side pods a compact offers; the roof takes no
    // second add-on.
    EXPECT_EQ(v.Turret, tkOneSpacePopUp);
    EXPECT_EQ(v.EWP, ewpTwoSpaceSide);
    EXPECT_EQ(v.RocketPlatform, 0);
    EXPECT_EQ(v.WeaponCount(), 0);
    // The count of accessories reads the sections the file has below it; a
    // number without a section changes no accessory.
    EXPECT_EQ(v.EquipmentAmount(0), 1);
    EXPECT_EQ(v.EquipmentAmount(6), 5);
    EXPECT_EQ(v.EquipmentAmount(13), 3);
    EXPECT_EQ(v.EquipmentAmount(4), 1);
    EXPECT_TRUE(v.Crew[1].Seat);
    // A hand weapon the rules do not know is left out, and said so.
    EXPECT_EQ(v.Crew[1].HandGun, QString());
    // Bytes that are no UTF-8 are the older files' code page.
    EXPECT_EQ(v.Name, QStringLiteral("Stra\u00DFenkreuzer \u20AC"));
    EXPECT_EQ(Errors.Texts(), QStringList({"An error occured in Load:\r\n"
                                           "Sections given more than once\r\n"
                                           "Lines 2 and 7: [Body]\r\n"
                                           "Only the first section of each name was read; the others were left out.\r\n"
                                           "Choices the rules exclude\r\n"
                                           "Line 51: [Crew_1] HandGun=Bazooka cannot be held: the rules know no hand "
                                           "weapon of that name; left out: [Crew_1] HandGun=Bazooka"}));
}

// AllowCA keeps its default here, and that default is off, which is why the handwritten file's
// component armor is left out. The unchanged hostile file is then refused: err names the first
// out-of-range value with its line and counts the other 13. The open design keeps its name, and
// nothing goes to the sink.
TEST_F(VehicleLoadTest, AHostileFileIsRefusedNamingItsFirstValueBeyondItsRangeAndCountingTheOthers)
{
    TVehicle v;
    QString err;
    v.Load(Fixture("handwritten.vx"), err);
    ASSERT_EQ(err, QString());
    // Opened without the rule, the file's component armor is left out and
    // said so.
    EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Load:\r\n") + SixWheelsDropped
                                          + QStringLiteral("\r\nThe component armor the file holds was left out, as "
                                                           "\"Allow Component Armor\" is off.")});
    Errors.Clear();
    const QString name = v.Name;
    v.Load(Fixture("hostile.vx"), err);
    EXPECT_EQ(err.toStdString(),
              "Line 12: The value -2147483648 of [PowerCellEngine] ISC is beyond its range, 0 to 3\r\n"
              "13 more values are beyond their ranges as well.");
    EXPECT_EQ(v.Name, name);
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

TEST_F(VehicleLoadTest, AValueBeyondItsRangeIsRefusedNamingItsLine)
{
    const struct {
        const char* Section;
        const char* Key;
    } cases[] = {
        {"Armor", "Front"},
        {"Armor", "TopM"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.vx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        QFile file(path);
        // Truncate makes each case's bytes replace the previous case's in the same file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Body]\r\nBodyType=Compact\r\nChassis=Heavy\r\nSuspension=Improved\r\n"
                              "[PowerCellEngine]\r\nType=Small\r\n[GasEngine]\r\nType=None\r\nTankType=Economy\r\n"
                              "[TiresFront]\r\nName=Standard\r\n[TiresRear]\r\nName=Standard\r\n"
                              "[Accessories]\r\nNumber=1\r\n[Accessories_0]\r\nNr=0\r\nAmount=1\r\n[")
                   + c.Section + "]\r\n" + c.Key + "=2147483647\r\n");
        file.close();
        TVehicle v;
        QString err;
        v.Load(path, err);
        EXPECT_EQ(err.toStdString(),
                  QStringLiteral("Line 20: The value 2147483647 of [%1] %2 is beyond its range, 0 to 99")
                      .arg(QLatin1String(c.Section), QLatin1String(c.Key))
                      .toStdString());
    }
}

namespace {

// Every option of the design set to something other than a new design's.
void SetEveryOption(TVehicle& v)
{
    // Every option gets a value that differs from a new design's, so a key written from the wrong
    // field shows up in the round trip.
    v.Body = TRulesFixture::Body(QStringLiteral("Van"));
    v.Chassis = TRulesFixture::Chassis(QStringLiteral("Extra Heavy"));
    v.Suspension = TRulesFixture::Suspension(QStringLiteral("Off-Road"));
    v.Streamlined = v.CAFrame = v.Rollcage = true;
    v.PowerCellEngine = TRulesFixture::CEngine(QStringLiteral("Large"));
    v.PowerCellEngine.PC = v.PowerCellEngine.SC = v.PowerCellEngine.EPC = true;
    v.PowerCellEngine.ISC = 2;
    v.GasEngine = TRulesFixture::GEngine(QStringLiteral("250 cid"));
    TGEngineType& g = v.GasEngine;
    g.C = g.MC = g.TH = g.BP = g.TC = g.VTC = g.SC = true;
    g.NO = 3;
    v.GasTank = TRulesFixture::GasTank(QStringLiteral("Racing"));
    v.TankSize = 15;
    v.EngineCA = 5;
    v.EngineCA_FP = true;
    v.TiresFront = TRulesFixture::Tire(QStringLiteral("Heavy-Duty"));
    v.TiresRear = TRulesFixture::Tire(QStringLiteral("Puncture-Resistant"));
    for (TTireType* t : {&v.TiresFront, &v.TiresRear})
        t->Radial = t->OffRoad = t->Racing = t->Steelbelt = t->Fireproof = true;
    v.Axis = wl6Wheels3Axis;
    v.GuardsFront = 1;
    v.GuardsRear = 2;
    v.HubsFront = 3;
    v.HubsRear = 4;
    v.Armor = TArmor{11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, true, true};
    v.Sloped = true;
    // The roof takes one add-on, the rocket platform; side pods go with it.
    v.EWP = ewpTwoSpaceSide;
    v.EWPFF = false;
    v.EWPR = true;
    v.RocketPlatform = 2;
    // Seven weapons at different places. CA runs from 1 to 7, so each weapon's value is distinct,
    // and only the first two carry "EX" ammo.
    const TLocation places[] = {locFront, locLeft, locRight, locBack, locBack, locEWP, locRocketPlatform};
    const char* weapons[] = {"MG", "RR", "L", "HR", "MD", "SS", "HR"};
    for (int i = 0; i < 7; ++i) {
        TWeaponType w = TRulesFixture::Weapon(QString::fromLatin1(weapons[i]));
        w.Location = places[i];
        w.ExtraAmmo = w.SWC = w.HRSWC = w.LaserIR = w.LaserPulse = w.CA_FP = true;
        w.CA = i + 1;
        w.Ammo = i < 2 ? QStringLiteral("EX") : QStringLiteral("-");
        int index = 0;
        v.AddWeapon(w, index);
    }
    // Set in the order 13, 6, 0, but the file writes them as 0, 6, 13. The Info texts have leading
    // blanks, trailing blanks and both kinds of quotes so that they can be checked on reload.
    v.SetEquipment(13, 3, QString());
    v.SetEquipment(6, 2, QStringLiteral("  CB \"and\" police "));
    v.SetEquipment(0, 1, QStringLiteral("'quoted'"));
    for (TCrewType& c : v.Crew) {
        c.Seat = c.BodyArmor = c.ImprovedBodyArmor = c.ImpactArmor = c.GasMask = c.PFE = c.TC = c.ITC = true;
        c.CA_FP = true;
        c.CA = 4;
    }
    v.Crew[0].HandGun = QStringLiteral("Pistol");
    v.Crew[1].HandGun = QStringLiteral("SMG");
    v.Name = QStringLiteral(" Roadhog ");
    v.Author = QStringLiteral("\"Hank\"");
    // 3000 characters, longer than an older reader could hold.
    v.Comment = QString(3000, QLatin1Char('x'));
    // Of the options that exclude each other, the design holds the first.
    ForEachChoiceClash(v, [](TChoiceClash& c) { c.Drop(); });
}

// The base constructor runs first and saves AllowCA. This constructor then switches it on, so the
// base destructor restores the value from before the test. Dir is a temporary folder for the test,
// and Path names files inside it.
class VehicleSaveTest : public VehicleLoadTest
{
protected:
    VehicleSaveTest() { AllowCA = true; }
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir Dir;
};

} // namespace

// A new design has no weapons or accessories. Its Weapon and Accessories sections still carry
// Number=0, and no numbered sections are written.
TEST_F(VehicleSaveTest, EmptyListsWriteOnlyTheirCount)
{
    TVehicle v;
    ASSERT_TRUE(v.Save(Path("plain.vx")));
    const TProfileFile ini(Path("plain.vx"));
    EXPECT_EQ(ini.ReadSections(),
              (QStringList{"Body", "PowerCellEngine", "GasEngine", "Engine", "TiresFront", "TiresRear", "Armor",
                           "Weapon", "Accessories", "Crew_0", "Crew_1", "Text", "Preview"}));
    EXPECT_EQ(ini.ReadString("Weapon", "Number", QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString("Accessories", "Number", QString()), QStringLiteral("0"));
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// Checks the order of the sections, then the order of the keys within selected sections. The
// numbered accessory sections come before their [Accessories] count, while the weapon sections
// follow [Weapon].
TEST_F(VehicleSaveTest, SectionsAndKeysStandInTheirOrder)
{
    TVehicle v;
    SetEveryOption(v);
    ASSERT_TRUE(v.Save(Path("full.vx")));
    const TProfileFile ini(Path("full.vx"));
    EXPECT_EQ(ini.ReadSections(),
              (QStringList{"Body", "PowerCellEngine", "GasEngine", "Engine", "TiresFront", "TiresRear", "Armor",
                           "Weapon", "Weapon_0", "Weapon_1", "Weapon_2", "Weapon_3", "Weapon_4", "Weapon_5",
                           "Weapon_6", "Accessories_0", "Accessories_1", "Accessories_2", "Accessories", "Crew_0",
                           "Crew_1", "Text", "Preview"}));
    const struct {
        const char* section;
        QStringList keys;
    } layout[] = {
        {"Body", {"BodyType", "Chassis", "Suspension", "Streamlined", "CAFrame", "Rollcage"}},
        {"PowerCellEngine", {"Type", "PC", "SC", "EPC", "ISC"}},
        {"GasEngine", {"Type", "TankType", "TankSize", "C", "MC", "TH", "BP", "TC", "VTC", "SC", "NO"}},
        {"Engine", {"CA", "CA_FP"}},
        {"TiresFront", {"Name", "Radial", "OffRoad", "Racing", "Steelbelt", "Fireproof", "Guards", "Hubs"}},
        {"TiresRear", {"Name", "Axis", "Radial", "OffRoad", "Racing", "Steelbelt", "Fireproof", "Guards", "Hubs"}},
        {"Armor", {"Front", "Left", "Right", "Back", "Top", "Bottom", "EWP", "FrontM", "LeftM", "RightM", "BackM",
                   "TopM", "BottomM", "Sloped", "FP", "LR"}},
        {"Weapon", {"Turret", "EWP", "EWPFF", "EWPR", "RocketPlatform", "Number"}},
        {"Weapon_6", {"Name", "Location", "ExtraAmmo", "SWC", "HRSWC", "LaserIR", "LaserPulse", "CA", "CA_FP", "Ammo"}},
        {"Accessories_2", {"Nr", "Amount", "Info", "Name"}},
        {"Accessories", {"Number"}},
        {"Crew_1", {"Seat", "BodyArmor", "ImprovedBodyArmor", "ImpactArmor", "GasMask", "PFE", "TC", "ITC",
                    "HandGun", "CA_FP", "CA"}},
        {"Text", {"Name", "Author", "Comment"}},
        {"Preview", {"Year", "Cost", "Weight", "HC", "MaxSpeed", "MaxAcc", "Range"}},
    };
    for (const auto& s : layout)
        EXPECT_EQ(ini.ReadSection(QString::fromLatin1(s.section)), s.keys) << s.section;

    // Accessories in list order, numbered from 0 over the ones written.
    EXPECT_EQ(ini.ReadInteger("Accessories_0", "Nr", -1), 0);
    EXPECT_EQ(ini.ReadInteger("Accessories_1", "Nr", -1), 6);
    EXPECT_EQ(ini.ReadString("Accessories_1", "Name", QString()), QStringLiteral("Radio"));
    EXPECT_EQ(ini.ReadInteger("Accessories_2", "Nr", -1), 13);
    EXPECT_EQ(ini.ReadString("Weapon_6", "Location", QString()), QStringLiteral("rocket platform"));
    EXPECT_EQ(ini.ReadString("TiresRear", "Axis", QString()), QStringLiteral("6 Wheels, 3 Axis"));
}

// The preview figures must match a second design built the same way. Save also leaves CostList,
// WeightList and YearList holding the breakdowns, and sets the design's Cost and Weight fields.
TEST_F(VehicleSaveTest, PreviewHoldsTheFiguresOfTheSavedDesign)
{
    TVehicle v;
    SetEveryOption(v);
    ASSERT_TRUE(v.Save(Path("full.vx")));
    const TProfileFile ini(Path("full.vx"));
    QStringList list;
    TVehicle same;
    SetEveryOption(same);
    EXPECT_EQ(ini.ReadInteger("Preview", "Year", -1), same.GetYear(list));
    EXPECT_EQ(ini.ReadInteger("Preview", "Cost", -1), same.GetCost(list));
    EXPECT_EQ(ini.ReadInteger("Preview", "Weight", -1), same.GetWeight(list));
    EXPECT_EQ(ini.ReadInteger("Preview", "HC", -1), same.GetHC());
    EXPECT_EQ(ini.ReadInteger("Preview", "MaxSpeed", -1), same.GetTopSpeed());
    EXPECT_EQ(ini.ReadInteger("Preview", "MaxAcc", -1), same.GetAcceleration());
    EXPECT_EQ(ini.ReadInteger("Preview", "Range", -1), same.GetRange());
    // The breakdowns behind them are the saved design's.
    EXPECT_EQ(CostList, (same.GetCost(list), list));
    EXPECT_EQ(WeightList, (same.GetWeight(list), list));
    EXPECT_EQ(YearList, (same.GetYear(list), list));
    EXPECT_EQ(v.Cost, same.Cost);
    EXPECT_EQ(v.Weight, same.Weight);
}

// Save, load, then save again must give the same bytes. That requires Load to restore every option
// Save writes, in the same form.
TEST_F(VehicleSaveTest, RoundTripGivesTheSameFileAndFigures)
{
    TVehicle v;
    SetEveryOption(v);
    ASSERT_TRUE(v.Save(Path("first.vx")));
    TVehicle back;
    QString err;
    back.Load(Path("first.vx"), err);
    ASSERT_EQ(err, QString());
    ASSERT_TRUE(back.Save(Path("second.vx")));
    EXPECT_EQ(FileBytes(Path("first.vx")), FileBytes(Path("second.vx")));

    // Text values come back as they were, also beyond the length an older
    // reader could hold, with leading blanks and in quotes.
    EXPECT_EQ(back.Name, v.Name);
    EXPECT_EQ(back.Author, v.Author);
    EXPECT_EQ(back.Comment, v.Comment);
    TEquipmentType radio;
    back.GetEquipment(6, radio);
    EXPECT_EQ(radio.Info, QStringLiteral("  CB \"and\" police "));

    QStringList a, b;
    EXPECT_EQ(v.GetCost(a), back.GetCost(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(v.GetWeight(a), back.GetWeight(b));
    EXPECT_EQ(a, b);
    EXPECT_EQ(v.GetYear(a), back.GetYear(b));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// Each of "\r\n", "\n" and the trailing "\r" turns into one blank, so "Fast\r\nand\nloud\r" comes
// back as "Fast and loud ".
TEST_F(VehicleSaveTest, LineBreaksInTextsBecomeBlanks)
{
    TVehicle v;
    v.Comment = QStringLiteral("Fast\r\nand\nloud\r");
    ASSERT_TRUE(v.Save(Path("breaks.vx")));
    TVehicle back;
    QString err;
    back.Load(Path("breaks.vx"), err);
    // Each break is one blank, also the last one.
    EXPECT_EQ(back.Comment, QStringLiteral("Fast and loud "));
}

// Save writes the whole file afresh. Keys and sections it does not write are gone, and BodyType
// holds the new design's body.
TEST_F(VehicleSaveTest, SavingOverAFileLeavesNothingOfIt)
{
    WriteBytes(Path("old.vx"), "[Body]\r\nBodyType=Van\r\nColour=red\r\n[Notes]\r\nText=keep?\r\n");
    TVehicle v;
    ASSERT_TRUE(v.Save(Path("old.vx")));
    const TProfileFile ini(Path("old.vx"));
    EXPECT_FALSE(ini.ValueExists("Body", "Colour"));
    EXPECT_FALSE(ini.SectionExists("Notes"));
    EXPECT_EQ(ini.ReadString("Body", "BodyType", QString()), QStringLiteral("Subcompact"));
}

// The design is saved with component armor, then reloaded with the rule off, so the values read as
// 0. Saving again then writes 0 for every component armor key.
TEST_F(VehicleSaveTest, ComponentArmorIgnoredOnLoadIsSavedAsZero)
{
    TVehicle v;
    SetEveryOption(v);
    ASSERT_TRUE(v.Save(Path("ca.vx")));
    AllowCA = false;
    TVehicle back;
    QString err;
    back.Load(Path("ca.vx"), err);
    ASSERT_EQ(err, QString());
    ASSERT_TRUE(back.Save(Path("noca.vx")));
    const TProfileFile ini(Path("noca.vx"));
    EXPECT_EQ(ini.ReadString("Engine", "CA", QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString("Engine", "CA_FP", QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString("Weapon_3", "CA", QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString("Crew_0", "CA", QString()), QStringLiteral("0"));
    // A file whose component armor is all 0 leaves nothing out: nothing is said.
    Errors.Clear();
    back.Load(Path("noca.vx"), err);
    ASSERT_EQ(err, QString());
    EXPECT_EQ(Errors.Texts(), QStringList());
}

// A save into a folder that does not exist returns false with one report. A save whose preview
// figure overflows also fails before writing, so old.vx keeps its bytes.
TEST_F(VehicleSaveTest, FailedSaveReportsAndKeepsTheOldFile)
{
    TVehicle v;
    EXPECT_FALSE(v.Save(Path("no-such-folder/x.vx")));
    ASSERT_EQ(Errors.Texts().size(), 1);
    EXPECT_TRUE(Errors.Texts()[0].startsWith(QStringLiteral("An error occured in Save:\r\n")));

    // A figure that overflows while the preview is computed stops the save
    // before anything reaches the disk.
    const QByteArray old = "[Body]\r\nBodyType=Van\r\n";
    WriteBytes(Path("old.vx"), old);
    v.Body.Price = std::numeric_limits<int>::max();
    Errors.Clear();
    EXPECT_FALSE(v.Save(Path("old.vx")));
    EXPECT_EQ(Errors.Texts().size(), 1);
    EXPECT_EQ(FileBytes(Path("old.vx")), old);
}

// RunWithFileSizeLimit caps file size at 512 bytes while Save runs. The full design does not fit,
// so the save fails with "File too large" and names the path. The old bytes stay, and no other
// file, hidden or not, is left in the folder.
TEST_F(VehicleSaveTest, ASaveThatDoesNotFitKeepsTheOldFileAndSaysWhy)
{
    const QByteArray old = "[Body]\r\nBodyType=Van\r\n";
    WriteBytes(Path("old.vx"), old);
    TVehicle v;
    SetEveryOption(v);
    const QString result = RunWithFileSizeLimit(512, [&] {
        return v.Save(Path("old.vx")) ? QStringLiteral("saved") : Errors.Texts().join(QLatin1Char('|'));
    });
    // The box names the file, so that the user knows which save failed.
    EXPECT_EQ(result, QStringLiteral("An error occured in Save:\r\n%1: File too large").arg(Path("old.vx")));
    EXPECT_EQ(FileBytes(Path("old.vx")), old);
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"old.vx"}));
}

// Save refuses a target that is not a regular file. The pipe must still exist afterwards, and
// still not as a regular file.
TEST_F(VehicleSaveTest, APipeInTheFilesPlaceIsNotReplaced)
{
    const QString pipe = Path("pipe.vx");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TVehicle v;
    EXPECT_FALSE(v.Save(pipe));
    EXPECT_EQ(Errors.Texts(), QStringList({QStringLiteral("An error occured in Save:\r\n'%1' is not a regular file")
                                                .arg(pipe)}));
    EXPECT_FALSE(QFileInfo(pipe).isFile());
    EXPECT_TRUE(QFileInfo(pipe).exists());
}

namespace {

// A NUL anywhere in a design file (a section header, a part line, a weapon
// line, the description, a preview figure, a blank line), at the start, in
// the middle or at the end of its line, refuses the file with the line's
// number: a dropped line would lose a part or a text without a trace. The
// open design stays.
TEST_F(VehicleSaveTest, ANulInAnyLineRefusesTheFileNamingTheLine)
{
    // Saves a full design and splits it at '\n', then puts a NUL at the start, middle and end of
    // each line in turn. The end position is size - 1, so the NUL lands before the line's last
    // character. After the final '\n' the split leaves an empty last line, where all three
    // positions are 0. More than 100 lines are required, which means hundreds of loads.
    TVehicle saved;
    SetEveryOption(saved);
    saved.Comment = QStringLiteral("A long description of the design");
    ASSERT_TRUE(saved.Save(Path("full.vx")));
    const QList<QByteArray> lines = FileBytes(Path("full.vx")).split('\n');
    ASSERT_GT(lines.size(), 100);
    // The kinds of line the test must have met.
    QStringList kinds;
    // kinds records which sorts of line were met. A "Name=" line counts as a weapon line once a
    // weapon header has been seen.
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray line = lines[n];
        if (line.startsWith("[Weapon_"))
            kinds << QStringLiteral("weapon header");
        else if (line.startsWith("Name=") && n > 0 && kinds.contains(QStringLiteral("weapon header")))
            kinds << QStringLiteral("weapon line");
        else if (line.startsWith("Comment="))
            kinds << QStringLiteral("description");
        for (const qsizetype at : {qsizetype(0), line.size() / 2, std::max(qsizetype(0), line.size() - 1)}) {
            QList<QByteArray> damaged = lines;
            damaged[n].insert(at, '\0');
            WriteBytes(Path("damaged.vx"), damaged.join('\n'));
            TVehicle open;
            MakeOpenDesign(open);
            QString err;
            open.Load(Path("damaged.vx"), err);
            // The number in the message counts lines from 1, hence n + 1.
            EXPECT_EQ(err, QStringLiteral("Line %1 of the file is damaged: it holds a NUL character").arg(n + 1))
                << "line " << n + 1 << " at " << at;
            ExpectOpenDesign(open);
        }
    }
    EXPECT_TRUE(kinds.contains(QStringLiteral("weapon line")));
    EXPECT_TRUE(kinds.contains(QStringLiteral("description")));
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

} // namespace

namespace {

// A design file is bounded in its size and in its weapons: at the bound it
// opens, beyond it it is refused whole, unread, and the open design stays.
TEST_F(VehicleSaveTest, AFileBeyondTheBoundsIsRefusedWhole)
{
    // Builds the largest allowed design, with MostDesignWeapons weapons. From it come three
    // variants: one whose count is raised by one, one padded with ';' after a [Notes] section to
    // exactly LargestDesignFile bytes, and that padded file plus one more byte. The two at the
    // bound open; the two beyond it are refused, and the open design stays.
    TVehicle most;
    most.Body = TRulesFixture::Body(QStringLiteral("Van"));
    for (int i = 0; i < MostDesignWeapons; ++i) {
        int index = 0;
        most.AddWeapon(TRulesFixture::Weapon(QStringLiteral("L")), index);
    }
    ASSERT_TRUE(most.Save(Path("most.vx")));
    const QByteArray mostBytes = FileBytes(Path("most.vx"));
    QByteArray tooMany = mostBytes;
    // The saved count is written as Number=5000, the count the refusal message below names as the
    // most a design may hold.
    tooMany.replace("Number=5000", "Number=5001");
    QByteArray padded = mostBytes + "[Notes]\r\n";
    padded += QByteArray(LargestDesignFile - padded.size(), ';');
    ASSERT_EQ(padded.size(), LargestDesignFile);
    const struct {
        const char* What;
        QByteArray Bytes;
        QString Err;
    } cases[] = {
        {"the most weapons", mostBytes, QString()},
        {"the largest file", padded, QString()},
        {"a weapon more", tooMany, QStringLiteral("The file holds 5001 weapons, more than the 5000 a design may hold")},
        {"a byte more", padded + ";",
         QStringLiteral("The file holds 4194305 bytes, more than the 4194304 a design file may hold")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes(Path("bound.vx"), c.Bytes);
        TVehicle open;
        MakeOpenDesign(open);
        QString err;
        open.Load(Path("bound.vx"), err);
        EXPECT_EQ(err, c.Err);
        // An accepted file replaces the open design, so its weapon count is the bound's. A refused
        // file leaves the open design as it was.
        if (c.Err.isEmpty())
            EXPECT_EQ(open.WeaponCount(), MostDesignWeapons);
        else
            ExpectOpenDesign(open);
    }
}

} // namespace
