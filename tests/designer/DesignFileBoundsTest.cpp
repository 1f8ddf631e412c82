#include "DesignerWindow.h"
#include "ModalAnswers.h"
#include "common/FileBytes.h"

#include "designer/StoredForms.h"
#include "model/DesignValues.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/ProfileFile.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

#include <array>

namespace {

class DesignFileBoundsTest : public DesignerWindowTest
{
protected:
    // A copy of the sample design with the value of one key replaced.
    QString GadflyWith(const QString& section, const QString& key, const QString& value) const
    {
        return GadflyWith({{section, key, value}});
    }
    // A copy of the sample design with the values of keys replaced: section,
    // key, value.
    QString GadflyWith(std::initializer_list<std::array<QString, 3>> values) const
    {
        TProfileFile design(Path(QStringLiteral("Designs/Gadfly.vx")));
        for (const auto& [section, key, value] : values)
            design.WriteString(section, key, value);
        const QString path = Path(QStringLiteral("Designs/Changed.vx"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(design.ToBytes());
        return path;
    }

    TModalAnswers User;
};

// The spins that show a value of the table, by the key they edit.
const std::pair<const char*, const char*> SpinOfKey[] = {
    {"Armor Front", "edArmorFront"},   {"Armor Left", "edArmorLeft"},     {"Armor Right", "edArmorRight"},
    {"Armor Back", "edArmorRear"},     {"Armor Top", "edArmorTop"},       {"Armor Bottom", "edArmorBottom"},
    {"Armor EWP", "edArmorEWP"},       {"Armor FrontM", "edArmorMFront"}, {"Armor LeftM", "edArmorMLeft"},
    {"Armor RightM", "edArmorMRight"}, {"Armor BackM", "edArmorMRear"},   {"Armor TopM", "edArmorMTop"},
    {"Armor BottomM", "edArmorMBottom"}, {"PowerCellEngine ISC", "edISC"}, {"GasEngine TankSize", "edGasTankSize"},
    {"GasEngine NO", "edN2O"},         {"TiresFront Guards", "edTireFWheelguard"},
    {"TiresFront Hubs", "edTireFWheelHub"}, {"TiresRear Guards", "edTireRWheelguard"},
    {"TiresRear Hubs", "edTireRWheelHub"},
};

} // namespace

// Every value of the design file's table, through the window's open command:
// at its upper bound the design opens and the spin that edits it shows it;
// one beyond either bound, the one box names the line and the open design
// stays with its file name. Each spin's range is the table's.
TEST_F(DesignFileBoundsTest, EveryValueOfTheTableThroughTheOpenCommand)
{
    const QString gadfly = Path(QStringLiteral("Designs/Gadfly.vx"));
    WriteSettings("[Options]\r\nDetailLoad=0\r\n");
    TfrmMain& window = Start({gadfly});
    ASSERT_EQ(FileName, gadfly);
    struct TRow {
        QString Section;
        QString Key;
        int Low;
        int High;
    };
    QVector<TRow> rows;
    ForEachDesignValue(window.Vehicle(), [&](TDesignValue& v) { rows << TRow{v.Section, v.Key, v.Low, v.High}; });
    ASSERT_GT(rows.size(), 30);
    int spinsSeen = 0;
    for (const TRow& row : rows) {
        const QString place = row.Section + QLatin1Char(' ') + row.Key;
        SCOPED_TRACE(place.toStdString());
        QSpinBox* spin = nullptr;
        for (const auto& [key, name] : SpinOfKey)
            if (place == QLatin1String(key))
                spin = window.findChild<QSpinBox*>(QLatin1String(name));
        if (spin) {
            ++spinsSeen;
            EXPECT_EQ(spin->minimum(), row.Low);
            EXPECT_EQ(spin->maximum(), row.High);
        }

        for (const int beyond : {row.Low - 1, row.High + 1}) {
            User.Messages.clear();
            User.Files = {GadflyWith(row.Section, row.Key, QString::number(beyond))};
            const int line = int(TProfileFile(User.Files.first()).LineOf(row.Section, row.Key));
            window.acLoad->trigger();
            const QString expected =
                row.Section == QLatin1String("Weapon") && row.Key == QLatin1String("Number") && beyond > row.High
                    ? QStringLiteral("The file holds 5001 weapons, more than the 5000 a design may hold")
                    : QStringLiteral("Line %1: The value %2 of [%3] %4 is beyond its range, %5 to %6")
                          .arg(line)
                          .arg(beyond)
                          .arg(row.Section, row.Key)
                          .arg(row.Low)
                          .arg(row.High);
            EXPECT_EQ(User.Messages, QStringList{QStringLiteral("Error loading file Changed.vx:\n") + expected});
            EXPECT_EQ(FileName, gadfly);
            EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
        }

        if (row.Key == QLatin1String("Number"))
            continue;
        User.Messages.clear();
        User.Files = {GadflyWith(row.Section, row.Key, QString::number(row.High))};
        window.acLoad->trigger();
        EXPECT_TRUE(User.Messages.isEmpty()) << User.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FileName, Path(QStringLiteral("Designs/Changed.vx")));
        int held = -1;
        ForEachDesignValue(window.Vehicle(), [&](TDesignValue& v) {
            if (v.Section == row.Section && v.Key == row.Key)
                held = v.Value;
        });
        EXPECT_EQ(held, row.High);
        if (spin) {
            EXPECT_EQ(spin->value(), row.High);
        }
        window.FileLoad(gadfly, false);
    }
    EXPECT_EQ(spinsSeen, int(std::size(SpinOfKey)));
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

// A design file of thousands of accessory sections of no known accessory
// opens, or is refused, with one box at the most.
TEST_F(DesignFileBoundsTest, ThousandsOfUnknownAccessoriesMakeOneBoxAtTheMost)
{
    WriteSettings("[Options]\r\nDetailLoad=0\r\n");
    TfrmMain& window = Start();
    for (const int number : {MostDesignAccessories(), 3000}) {
        SCOPED_TRACE(number);
        QByteArray bytes = FileBytes(Path(QStringLiteral("Designs/Gadfly.vx")));
        bytes.replace("[Accessories]\r\nNumber=2", "[Accessories]\r\nNumber=" + QByteArray::number(number));
        for (int j = 2; j < 3000; ++j)
            bytes += "[Accessories_" + QByteArray::number(j) + "]\r\nNr=" + QByteArray::number(900 + j)
                     + "\r\nAmount=1\r\n";
        const QString path = Path(QStringLiteral("Designs/Many.vx"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        User.Messages.clear();
        Errors.Clear();
        User.Files = {path};
        window.acLoad->trigger();
        EXPECT_EQ(User.Messages.size() + Errors.Texts().size(), 1)
            << (User.Messages + Errors.Texts()).join(QLatin1Char('\n')).toStdString();
        if (number == 3000) {
            const qsizetype line = TProfileFile(path).LineOf(QStringLiteral("Accessories"), QStringLiteral("Number"));
            EXPECT_EQ(User.Messages, QStringList{QStringLiteral("Error loading file Many.vx:\nLine %1: The value 3000 "
                                                                "of [Accessories] Number is beyond its range, 0 to %2")
                                                     .arg(line)
                                                     .arg(MostDesignAccessories())});
        } else {
            EXPECT_EQ(FileName, path);
            ASSERT_EQ(Errors.Texts().size(), 1);
            EXPECT_TRUE(Errors.Texts()[0].startsWith(QStringLiteral(
                "An error occured in Vehicle.SetEquipment(902,1):\r\nNr not found\r\nLine ")));
        }
    }
}

// Save writes nothing that Open would refuse: a design that would make a
// file beyond the size Open takes is not written, the user is told why, and
// the file saved before stays.
TEST_F(DesignFileBoundsTest, ASaveThatWouldNotOpenAgainKeepsTheOldFile)
{
    const QString gadfly = Path(QStringLiteral("Designs/Gadfly.vx"));
    WriteSettings("[Options]\r\nDetailLoad=0\r\nConfirmSave=1\r\n");
    TfrmMain& window = Start({gadfly});
    const QByteArray before = FileBytes(gadfly);
    window.Vehicle().Comment = QString(int(LargestDesignFile) - 200, QLatin1Char('x'));
    window.acSave->trigger();
    EXPECT_EQ(User.Messages, QStringList{QStringLiteral("Vehicle could not be saved")});
    ASSERT_EQ(Errors.Texts().size(), 1);
    EXPECT_TRUE(Errors.Texts()[0].startsWith(
        QStringLiteral("An error occured in Save:\r\nThe design was not saved, as its file would not open again:\r\n"
                       "It would hold ")));
    EXPECT_EQ(FileBytes(gadfly), before);
}

// A weapon whose rules values the design's figures cannot take is not
// added: the box names the weapon and the design stays as it was.
TEST_F(DesignFileBoundsTest, AWeaponWhoseRulesOverflowTheFiguresIsNotAdded)
{
    WriteSettings("[Options]\r\nDetailLoad=0\r\n");
    TfrmMain& window = Start();
    for (TWeaponType& w : WeaponTypes.Items)
        if (w.Abbreviation == QLatin1String("MG"))
            w.NrOfObjects = 2000000000;
    window.pcWeaponSelect->SetActivePageIndex(0);
    Choose(window.cbWeapon, QStringLiteral("Machine Gun (MG)"));
    window.btnAddWeapon[0]->click();
    EXPECT_EQ(User.Messages, QStringList{QStringLiteral("The weapon Machine Gun (MG) was not added: the design's "
                                                        "figures cannot be computed with it (Arithmetic overflow)")});
    EXPECT_EQ(window.Vehicle().WeaponCount(), 0);
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

// A file name holding a line break keeps the window's caption and the first
// line of a refusal on one line.
TEST_F(DesignFileBoundsTest, AFileNameWithALineBreakKeepsItsLine)
{
    const QString path = Path(QStringLiteral("Designs/Two\nLines.vx"));
    ASSERT_TRUE(QFile::copy(Path(QStringLiteral("Designs/Gadfly.vx")), path));
    WriteSettings("[Options]\r\nDetailLoad=0\r\n");
    TfrmMain& window = Start({path});
    ASSERT_EQ(FileName, path);
    EXPECT_FALSE(window.windowTitle().contains(QLatin1Char('\n')));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" : Two Lines"))) << window.windowTitle().toStdString();

    const QString refused = Path(QStringLiteral("Designs/Bad\nName.vx"));
    WriteBytes(refused, "[Body]\r\nBodyType=Hovercraft\r\n");
    User.Files = {refused};
    window.acLoad->trigger();
    EXPECT_EQ(User.Messages,
              QStringList{QStringLiteral("Error loading file Bad Name.vx:\nBody Type 'Hovercraft' not found")});
}

// A turret, a top pod and a rocket platform each take the whole roof:
// through the window's open command a file holding two or three of them is
// refused with one box naming their lines, and the open design stays. One
// of them with side pods opens, and the lists show what the design holds.
TEST_F(DesignFileBoundsTest, AFileHoldingMoreThanOneRoofAddOnIsRefusedByTheOpenCommand)
{
    const QString gadfly = Path(QStringLiteral("Designs/Gadfly.vx"));
    WriteSettings("[Options]\r\nDetailLoad=0\r\n");
    TfrmMain& window = Start({gadfly});
    const TProfileFile file(gadfly);
    const auto line = [&file](const char* key) {
        return file.LineOf(QStringLiteral("Weapon"), QString::fromLatin1(key));
    };
    const QString why = QStringLiteral(" cannot be held together: the roof takes only one of a turret, a top pod and "
                                       "a rocket platform");
    // The largest kinds a subcompact offers.
    const struct {
        const char* Turret;
        const char* EWP;
        const char* RocketPlatform;
        QString Refusal;
    } cases[] = {
        {"1", "2", "0",
         QStringLiteral("Lines %1 and %2: [Weapon] Turret=1 and [Weapon] EWP=2").arg(line("Turret")).arg(line("EWP"))
             + why},
        {"1", "0", "1",
         QStringLiteral("Lines %1 and %2: [Weapon] Turret=1 and [Weapon] RocketPlatform=1")
                 .arg(line("Turret"))
                 .arg(line("RocketPlatform"))
             + why},
        {"0", "2", "1",
         QStringLiteral("Lines %1 and %2: [Weapon] EWP=2 and [Weapon] RocketPlatform=1")
                 .arg(line("EWP"))
                 .arg(line("RocketPlatform"))
             + why},
        {"1", "2", "1",
         QStringLiteral("Lines %1, %2 and %3: [Weapon] Turret=1, [Weapon] EWP=2 and [Weapon] RocketPlatform=1")
                 .arg(line("Turret"))
                 .arg(line("EWP"))
                 .arg(line("RocketPlatform"))
             + why},
        {"1", "1", "0", QString()},
        {"0", "1", "1", QString()},
        {"0", "2", "0", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Refusal.toStdString());
        const QString weapon = QStringLiteral("Weapon");
        User.Messages.clear();
        User.Files = {GadflyWith({{weapon, QStringLiteral("Turret"), QLatin1String(c.Turret)},
                                  {weapon, QStringLiteral("EWP"), QLatin1String(c.EWP)},
                                  {weapon, QStringLiteral("RocketPlatform"), QLatin1String(c.RocketPlatform)}})};
        window.acLoad->trigger();
        if (!c.Refusal.isEmpty()) {
            EXPECT_EQ(User.Messages, QStringList{QStringLiteral("Error loading file Changed.vx:\n") + c.Refusal});
            EXPECT_EQ(FileName, gadfly);
            EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
            continue;
        }
        EXPECT_TRUE(User.Messages.isEmpty()) << User.Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(FileName, Path(QStringLiteral("Designs/Changed.vx")));
        const TVehicle& v = window.Vehicle();
        EXPECT_EQ(v.Turret, QByteArray(c.Turret).toInt());
        EXPECT_EQ(v.EWP, QByteArray(c.EWP).toInt());
        EXPECT_EQ(v.RocketPlatform, QByteArray(c.RocketPlatform).toInt());
        EXPECT_EQ(window.cbAddOnTurret->currentIndex(), v.Turret);
        EXPECT_EQ(window.cbAddOnEWP->currentIndex(), v.EWP);
        EXPECT_EQ(window.cbRocketPlatform->currentIndex(), v.RocketPlatform);
        window.FileLoad(gadfly, false);
    }
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}
