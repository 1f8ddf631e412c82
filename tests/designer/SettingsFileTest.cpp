/*
 * Tests of the settings file that Start reads and Shutdown writes. Each test seeds the file with
 * WriteSettings, or leaves none. It then starts the main window and checks the globals and
 * controls the file set. Last it shuts down and reads the written file back, as raw bytes through
 * ReadSettings or by section and key through TProfileFile. The order matters: globals hold their
 * values only after Start, the file changes only at Shutdown, and a second Start reads what the
 * first Shutdown wrote. Failures to read or write are checked through Errors.Texts(), and dialogs
 * are answered by a TModalAnswers held in scope.
 */
#include "DesignerWindow.h"
#include "ModalAnswers.h"
#include "common/FileSizeLimit.h"

#include "designer/PageControl.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/ProfileFile.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

using SettingsFileTest = DesignerWindowTest;

// No settings file is written first, so every global below must come from the program's defaults,
// and a missing file must add nothing to Errors.
TEST_F(SettingsFileTest, WithoutAFileEverySettingTakesItsDefault)
{
    TfrmMain& window = Start();
    EXPECT_EQ(Div, 15);
    EXPECT_FALSE(DivUse);
    EXPECT_EQ(Year, 2030);
    EXPECT_FALSE(YearUse);
    EXPECT_EQ(MaxHC, 3);
    EXPECT_FALSE(MaxHCUse);
    EXPECT_TRUE(AllowCA);
    EXPECT_TRUE(ConfettiNr);
    EXPECT_FALSE(AutoLoad);
    EXPECT_TRUE(ConfirmQuit);
    EXPECT_TRUE(DetailLoad);
    EXPECT_TRUE(ShowTitle);
    EXPECT_EQ(Username, QStringLiteral("<Designer>"));
    EXPECT_EQ(PrinterResX, 4761);
    EXPECT_EQ(DamageCaused, 2);
    EXPECT_EQ(CarFrameNr, 1);
    EXPECT_EQ(CarBodyView, 1);
    EXPECT_EQ(TargetView, 200);
    EXPECT_EQ(Enemy, Path(QStringLiteral("Designs/VezeRidiv.vx")));
    EXPECT_TRUE(FileName.isEmpty());
    // Every remembered-file slot is checked, not just the first, so that no slot is filled by
    // default.
    for (const QString& last : LastFiles)
        EXPECT_TRUE(last.isEmpty());
    // With no Tabs section the body page control starts on its first page.
    EXPECT_EQ(window.pcBody->ActivePageIndex(), 0);
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// The keys of AA, Options, Internal and Test are written in a fixed order, each section after a
// blank line, even when every value is a default.
TEST_F(SettingsFileTest, ShutdownWritesEverySectionAndKeyInItsOrder)
{
    Start();
    Shutdown();
    // Enemy is written as the value Path returns, so the expected text takes it through arg rather
    // than spelling it out.
    const QString expected = QStringLiteral(
        "[AA]\r\nDiv=15\r\nDivUse=0\r\nYear=2030\r\nYearUse=0\r\nMaxHC=3\r\nMaxHCUse=0\r\nTankGun=0\r\nSubHC=0\r\n"
        "ConfettiNr=1\r\nAllowCA=1\r\n"
        "\r\n[Options]\r\nAutoLoad=0\r\nConfirmQuit=1\r\nConfirmSave=1\r\nShowTitle=1\r\nDetailLoad=1\r\n"
        "Username=<Designer>\r\nPrintFont=1\r\nOldLogo=0\r\nPrinterWeaponLoc=0\r\nPrinterRes=0\r\n"
        "PrinterResX=4761\r\nPrinterResY=6780\r\nRes600=0\r\nShowEff=0\r\nIgnoreAmmo=1\r\nAlwaysHit=0\r\n"
        "DamageCaused=2\r\n"
        "\r\n[Internal]\r\nFileName=\r\nCarFrameNr=1\r\nEnemyFrameNr=1\r\nLastFile_0=\r\nLastFile_1=\r\nLastFile_2=\r\n"
        "LastFile_3=\r\nLastFile_4=\r\nLastFile_5=\r\nLastFile_6=\r\nLastFile_7=\r\nLastFile_8=\r\nLastFile_9=\r\n"
        "\r\n[Test]\r\nTrace=0\r\nAttackTarget=0\r\nAttackLocation=0\r\nTargetFacing=0\r\nCarBodyView=1\r\n"
        "Enemy=%1\r\nTargetView=200\r\n");
    const QString written = QString::fromUtf8(ReadSettings());
    // Only the start is compared, because GUI and Tabs follow and hold window places that differ
    // from run to run; for those only the key names are checked below.
    EXPECT_TRUE(written.startsWith(expected.arg(Path(QStringLiteral("Designs/VezeRidiv.vx")))))
        << written.toStdString();
    const TProfileFile ini(SettingsFile());
    EXPECT_EQ(ini.ReadSection(QStringLiteral("GUI")),
              QStringList({"WindowX", "WindowY", "LoadX", "LoadY", "LoadW", "LoadH", "LoadSort", "LoadSortInv",
                           "ImportX", "ImportY", "ImportW", "ImportH"}));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Tabs")),
              QStringList({"Testing", "Body", "Info", "Installed", "WeaponSelect", "Tires", "Crew", "Engine",
                           "Armor", "pc600"}));
    // A sort that was never chosen is stored as -1; the fallback of 99 shows that the key really
    // is present.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("GUI"), QStringLiteral("LoadSort"), 99), -1);
}

TEST_F(SettingsFileTest, ASecondStartReadsBackWhatTheFirstWrote)
{
    TfrmMain& first = Start();
    Div = 20;
    DivUse = true;
    Username = QStringLiteral("Ann");
    LastFiles[0] = Path(QStringLiteral("Designs/a.vx"));
    // Page indexes and the window's place are changed with the values, so that the second start
    // must restore controls as well as globals.
    first.pcArmor->SetActivePageIndex(2);
    first.pcInfo->SetActivePageIndex(1);
    first.move(40, 50);
    Shutdown();

    // The globals outlive Shutdown, so they are reset here; only values read back from the file
    // can then make the checks below pass.
    Div = 0;
    DivUse = false;
    Username.clear();
    LastFiles[0].clear();
    TfrmMain& second = Start();
    EXPECT_EQ(Div, 20);
    EXPECT_TRUE(DivUse);
    EXPECT_EQ(Username, QStringLiteral("Ann"));
    EXPECT_EQ(LastFiles[0], Path(QStringLiteral("Designs/a.vx")));
    EXPECT_EQ(second.pcArmor->ActivePageIndex(), 2);
    EXPECT_EQ(second.pcInfo->ActivePageIndex(), 1);
    EXPECT_EQ(second.x(), 40);
    EXPECT_EQ(second.y(), 50);
}

TEST_F(SettingsFileTest, ADamagedFileReadsAsDefaultsAndKeepsWhatItDoesNotKnow)
{
    // The file opens with a byte-order mark and a garbage line before any section. Div holds no
    // number, and Tabs names page 7, which Body does not have.
    WriteSettings("\xff\xfe garbage\r\n[AA]\r\nDiv=abc\r\nYear=2040\r\nMyOwnKey=kept\r\n[Mine]\r\nA=1\r\n"
                  "\r\n[Options]\r\nConfirmQuit=0\r\n[Tabs]\r\nBody=7\r\n");
    TfrmMain& window = Start();
    // The value that cannot be parsed falls back to its default of 15, while Year=2040 in the same
    // section is still read.
    EXPECT_EQ(Div, 15);
    EXPECT_EQ(Year, 2040);
    EXPECT_FALSE(ConfirmQuit);
    // A page that the control does not have leaves no page shown.
    EXPECT_EQ(window.pcBody->ActivePageIndex(), -1);
    // Damaged content is read quietly; none of it is reported as an error.
    EXPECT_TRUE(Errors.Texts().isEmpty());
    Shutdown();

    const TProfileFile ini(SettingsFile());
    // Both the unknown key in a known section and the whole unknown section survive the rewrite.
    EXPECT_EQ(ini.ReadString(QStringLiteral("AA"), QStringLiteral("MyOwnKey"), QString()), QStringLiteral("kept"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Mine"), QStringLiteral("A"), 0), 1);
    // The unparsable Div is replaced by the value in use, and Body by the -1 of no page shown.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("AA"), QStringLiteral("Div"), 0), 15);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Tabs"), QStringLiteral("Body"), 0), -1);
}

TEST_F(SettingsFileTest, BoundsApplyOnlyInPairsWithoutMinusOne)
{
    // WindowX=-1 voids the pair, so WindowY=200 alone must not move the main window. LoadX and
    // LoadY form a full pair, but LoadH=-1 voids the size pair, so LoadW=700 is ignored.
    WriteSettings("[GUI]\r\nWindowX=-1\r\nWindowY=200\r\nLoadX=5\r\nLoadY=6\r\nLoadW=700\r\nLoadH=-1\r\n"
                  "LoadSort=-1\r\nLoadSortInv=1\r\n");
    TfrmMain& window = Start();
    const QPoint before = window.pos();
    EXPECT_NE(window.y(), 200);
    Shutdown();
    const TProfileFile ini(SettingsFile());
    const QString gui = QStringLiteral("GUI");
    // Shutdown writes the window's real place, not the -1 it was given.
    EXPECT_EQ(ini.ReadInteger(gui, QStringLiteral("WindowX"), 0), before.x());
    EXPECT_EQ(ini.ReadInteger(gui, QStringLiteral("LoadX"), 0), 5);
    // The browser moved, but kept its own size: LoadH was not given.
    EXPECT_EQ(ini.ReadInteger(gui, QStringLiteral("LoadY"), 0), 6);
    EXPECT_EQ(ini.ReadInteger(gui, QStringLiteral("LoadW"), 0), 1000);
    EXPECT_EQ(ini.ReadInteger(gui, QStringLiteral("LoadH"), 0), 594);
    // A stored -1 sort survives the round trip unchanged.
    EXPECT_EQ(ini.ReadInteger(gui, QStringLiteral("LoadSort"), 0), -1);
    EXPECT_TRUE(ini.ReadBool(gui, QStringLiteral("LoadSortInv"), false));
}

// A remembered design that is not there at this start is not the open
// design's file: the window shows none, Save asks for a name (so that a file
// that comes back meanwhile is not overwritten), and the name is written back
// to reopen at the next start, as nothing else was opened.
TEST_F(SettingsFileTest, AutoLoadRemembersAFileThatIsMissingAtThisStartWithoutOpeningIt)
{
    // The remembered design does not exist when Start runs.
    WriteSettings("\r\n[Options]\r\nAutoLoad=1\r\n[Internal]\r\nFileName=Designs/Missing.vx\r\n");
    TfrmMain& window = Start();
    EXPECT_TRUE(FileName.isEmpty());
    // The title carries no " : " part, so it names no design.
    EXPECT_FALSE(window.windowTitle().contains(QStringLiteral(" : "))) << window.windowTitle().toStdString();
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();

    // The drive is mounted late: the design is there now.
    const QByteArray design = "[Body]\r\nBodyType=Van\r\n";
    // The design now appears at the remembered path, so a Save that wrote straight to that name
    // would replace it.
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("Designs"))));
    QFile file(Path(QStringLiteral("Designs/Missing.vx")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(design);
    file.close();
    {
        // The answers object offers no file name, so each save-as dialog it sees is cancelled.
        TModalAnswers user;
        window.acSave->trigger();
        window.acNew->trigger();
        window.acSave->trigger();
        // Both saves went to the save-as dialog, which was cancelled.
        EXPECT_EQ(user.Offered.size(), 2);
        EXPECT_TRUE(user.Messages.isEmpty()) << user.Messages.join(QLatin1Char('|')).toStdString();
    }
    // After both cancelled saves no design name is set, and the file that appeared is still byte
    // for byte as written.
    EXPECT_TRUE(FileName.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), design);
    Shutdown();
    const TProfileFile ini(SettingsFile());
    // The fallback "x" shows that the remembered name itself is written back, not an empty value.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Internal"), QStringLiteral("FileName"), QStringLiteral("x")),
              QStringLiteral("Designs/Missing.vx"));
}

// Once another design was opened or saved under a name, that one is the
// design to reopen, or none after New.
TEST_F(SettingsFileTest, AnotherDesignOpenedReplacesTheRememberedMissingFile)
{
    const QString gadfly = Path(QStringLiteral("Designs/Gadfly.vx"));
    const QString saved = Path(QStringLiteral("Designs/SavedAs.vx"));
    struct TCase {
        const char* Steps;
        QString Written;
    };
    // Each case is a list of steps split at blanks, with the FileName expected at shutdown.
    // Opening or saving as names a design, and a following New clears it. New alone, with nothing
    // opened, keeps the remembered missing name.
    for (const TCase& c : {TCase{"open", gadfly}, TCase{"open new", QString()}, TCase{"save-as", saved},
                           TCase{"save-as new", QString()}, TCase{"new", QStringLiteral("Designs/Missing.vx")}}) {
        SCOPED_TRACE(c.Steps);
        WriteSettings("[Options]\r\nAutoLoad=1\r\n[Internal]\r\nFileName=Designs/Missing.vx\r\n");
        TfrmMain& window = Start();
        {
            TModalAnswers user;
            // Removing the target first means each case's save-as starts with no file left at that
            // name by an earlier case.
            QFile::remove(saved);
            // The save-as dialog is answered with this path.
            user.Files = {saved};
            for (const QString& step : QString::fromLatin1(c.Steps).split(QLatin1Char(' '))) {
                if (step == QLatin1String("open"))
                    EXPECT_EQ(window.FileLoad(gadfly, false), TfrmMain::TFileLoad::Opened);
                else if (step == QLatin1String("save-as"))
                    window.acSaveAs->trigger();
                else
                    window.acNew->trigger();
            }
        }
        Shutdown();
        const TProfileFile ini(SettingsFile());
        EXPECT_EQ(ini.ReadString(QStringLiteral("Internal"), QStringLiteral("FileName"), QStringLiteral("x")),
                  c.Written);
    }
}

// The file is updated in place: comment lines, blank lines and lines the
// program does not know stay where they stood; only its own keys change.
TEST_F(SettingsFileTest, ShutdownUpdatesTheFileInPlace)
{
    // The file holds comment lines, a line that is not a key, an unknown section, and known
    // sections that lack most of their keys.
    WriteSettings("; Rigsmith settings, kept by hand\r\n"
                  "[AA]\r\n"
                  "; our club plays division 20\r\n"
                  "Div=20\r\n"
                  "DivUse=1\r\n"
                  "a line of notes\r\n"
                  "\r\n"
                  "[Mine]\r\n"
                  "; not the program's\r\n"
                  "Own=kept\r\n"
                  "\r\n"
                  "[Options]\r\n"
                  "ConfirmQuit=0\r\n");
    Start();
    // Div is the only value changed, so only its line may differ apart from keys that are added.
    Div = 25;
    Shutdown();
    const QByteArray written = ReadSettings();
    // Missing AA keys are added after the section's last existing line, the note line included,
    // and before the blank line that ends it.
    EXPECT_TRUE(written.startsWith("; Rigsmith settings, kept by hand\r\n"
                                   "[AA]\r\n"
                                   "; our club plays division 20\r\n"
                                   "Div=25\r\n"
                                   "DivUse=1\r\n"
                                   "a line of notes\r\n"
                                   "Year=2030\r\n"))
        << written.toStdString();
    // The unknown section stays untouched between AA and Options. In Options the existing key
    // keeps its place and the missing ones follow it.
    EXPECT_TRUE(written.contains("AllowCA=1\r\n"
                                 "\r\n"
                                 "[Mine]\r\n"
                                 "; not the program's\r\n"
                                 "Own=kept\r\n"
                                 "\r\n"
                                 "[Options]\r\n"
                                 "ConfirmQuit=0\r\n"
                                 "AutoLoad=0\r\n"))
        << written.toStdString();
    // The sections the file lacked follow, as in a file written anew.
    EXPECT_TRUE(written.contains("DamageCaused=2\r\n\r\n[Internal]\r\n")) << written.toStdString();

    // A second shutdown with nothing changed writes the same file.
    Start();
    Shutdown();
    // A start and shutdown with nothing changed must write exactly the same bytes again.
    EXPECT_EQ(ReadSettings(), written);
}

TEST_F(SettingsFileTest, AFailedWriteIsReportedAndShutdownGoesOn)
{
    // A folder in the settings file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(SettingsFile()));
    Start();
    Shutdown();
    // A failed write gives exactly one message, and Shutdown still returns.
    ASSERT_EQ(Errors.Texts().size(), 1);
    EXPECT_TRUE(Errors.Texts()[0].startsWith(QStringLiteral("An error occured in WriteConfig:\r\n")))
        << Errors.Texts()[0].toStdString();
    // The folder is left as it was, not removed to make room for the file.
    EXPECT_TRUE(QFileInfo(SettingsFile()).isDir());
}

TEST_F(SettingsFileTest, AWriteThatDoesNotFitKeepsTheOldFileByteForByte)
{
    const QByteArray old = "[Options]\r\nAutoLoad=0\r\n[Custom]\r\nKept=1\r\n";
    WriteSettings(old);
    TfrmMain& window = Start();
    // Writes are capped at 64 bytes, less than the full settings text, so WriteConfig fails
    // partway. The messages it leaves are collected inside the capped call.
    const QString result = RunWithFileSizeLimit(64, [&] {
        window.WriteConfig();
        return Errors.Texts().join(QLatin1Char('|'));
    });
    // The box names the file that could not be written.
    EXPECT_EQ(result, QStringLiteral("An error occured in WriteConfig:\r\n%1: File too large").arg(SettingsFile()));
    // The failed write leaves the old file exactly as it was.
    EXPECT_EQ(ReadSettings(), old);
    // No second file whose name starts with rigsmith.ini, hidden ones included, is left in the
    // folder.
    EXPECT_EQ(QFileInfo(SettingsFile()).dir().entryList({QStringLiteral("rigsmith.ini*")}, QDir::Files | QDir::Hidden),
              QStringList({"rigsmith.ini"}));
}

TEST_F(SettingsFileTest, APipeInTheSettingsFilesPlaceHoldsNothingUpAndStays)
{
    // A named pipe with owner read and write rights takes the settings file's place. Start and
    // Shutdown must both return, although nothing writes to the pipe.
    ASSERT_EQ(mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600), 0);
    Start();
    Shutdown();
    // The pipe is reported once, naming the path, as not a regular file.
    EXPECT_EQ(Errors.Texts(),
              QStringList({QStringLiteral("An error occured in WriteConfig:\r\n'%1' is not a regular file")
                               .arg(SettingsFile())}));
    // The pipe is left in place, not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(SettingsFile()).isFile());
}

TEST_F(SettingsFileTest, WithoutAutoLoadTheStoredFileNameIsIgnoredAndTheOpenDesignIsWrittenBack)
{
    WriteSettings("[Options]\r\nAutoLoad=0\r\n[Internal]\r\nFileName=Designs/Gadfly.vx\r\n");
    Start();
    // With AutoLoad off the stored name is neither opened nor kept as the open design.
    EXPECT_TRUE(FileName.isEmpty());
    Shutdown();
    const TProfileFile first(SettingsFile());
    // The stored name is then overwritten with the empty name of the open design.
    EXPECT_EQ(first.ReadString(QStringLiteral("Internal"), QStringLiteral("FileName"), QStringLiteral("x")),
              QString());

    const QString design = Path(QStringLiteral("Designs/Brickhouse.vx"));
    // A design given to Start is opened, and its name is written at shutdown even with AutoLoad
    // off.
    Start({design});
    Shutdown();
    const TProfileFile second(SettingsFile());
    EXPECT_EQ(second.ReadString(QStringLiteral("Internal"), QStringLiteral("FileName"), QString()), design);
}

} // namespace

namespace {

// A settings file of comment lines alone was read: it holds no section, so
// every setting takes its default, nothing is moved aside and the comments
// stay in the file written at shutdown.
TEST_F(SettingsFileTest, AFileOfCommentsAloneIsReadAndKept)
{
    // The file holds a comment, a blank line and an indented comment, and no section at all.
    const QByteArray comments = "; settings of the club machine\r\n\r\n  ; do not remove\r\n";
    // As some editors save it: UTF-16 behind its byte-order mark.
    QByteArray utf16("\xFF\xFE");
    for (const char c : comments)
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    // The same content is tried in both encodings, each with a fresh start and shutdown.
    for (const QByteArray& file : {comments, utf16}) {
        SCOPED_TRACE(file.toHex().toStdString());
        WriteSettings(file);
        Start();
        EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Div, 15);
        Shutdown();
        // No .bak copy appears, so a file with no sections is not treated as damaged and moved
        // aside.
        EXPECT_FALSE(QFileInfo::exists(SettingsFile() + QStringLiteral(".bak")));
        // Even after the UTF-16 input, the written file begins with the comments as single-byte
        // text.
        EXPECT_TRUE(ReadSettings().startsWith(comments)) << ReadSettings().toStdString();
    }
}

// A file name holding a line break, in every form, is remembered whole and
// reopens; a file of an older version, which holds such a name with blanks,
// and one whose name was edited by hand since, read as they stand.
TEST_F(SettingsFileTest, AFileNameHoldingALineBreakIsRememberedWhole)
{
    // The names cover a line feed, a CR LF pair, a lone CR, and a break just before the extension.
    // The last has leading breaks and a literal percent sign followed by digits, which must not be
    // taken as an escape.
    for (const char* name : {"two\nlines.vx", "two\r\nlines.vx", "two\rlines.vx", "trailing\n.vx", "\n\n%41.vx"}) {
        const QString file = Path(QStringLiteral("Designs/") + QString::fromLatin1(name));
        SCOPED_TRACE(QString(file).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toStdString());
        // Each name is a copy of Gadfly, so reopening it can be checked by the vehicle's name.
        ASSERT_TRUE(QFile::copy(Path(QStringLiteral("Designs/Gadfly.vx")), file));
        WriteSettings("[Options]\r\nAutoLoad=1\r\n");
        TfrmMain& first = Start();
        ASSERT_EQ(first.FileLoad(file, false), TfrmMain::TFileLoad::Opened);
        // A user name holding a line break must also survive the round trip.
        Username = QStringLiteral("Ann\nBee");
        Shutdown();

        TfrmMain& second = Start();
        EXPECT_EQ(FileName, file);
        EXPECT_EQ(LastFiles[0], file);
        EXPECT_EQ(Username, QStringLiteral("Ann\nBee"));
        // With AutoLoad on, the second start reopened the design itself, not just its name.
        EXPECT_EQ(second.Vehicle().Name, QStringLiteral("Gadfly"));
        Shutdown();
        QFile::remove(file);
    }
    // The older form holds the name with a blank and no .Exact key, and it is read as it stands.
    const QString older = QStringLiteral("[Internal]\r\nLastFile_0=two lines.vx\r\n");
    // In the edited file LastFile_0 no longer matches its .Exact companion, and the plain value is
    // expected to be read.
    const QString edited =
        QStringLiteral("[Internal]\r\nLastFile_0=other.vx\r\nLastFile_0.Exact=two%0Alines.vx\r\n");
    for (const QString& settings : {older, edited}) {
        WriteSettings(settings.toUtf8());
        Start();
        EXPECT_EQ(LastFiles[0], settings == older ? QStringLiteral("two lines.vx") : QStringLiteral("other.vx"));
        Shutdown();
    }
}

} // namespace
