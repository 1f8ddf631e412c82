#include "DesignerWindow.h"
#include "ModalAnswers.h"
#include "common/FileSizeLimit.h"
#include "common/NoReadPermission.h"

#include "gamecar/GameCar.h"
#include "model/Global.h"
#include "model/Vehicle.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

#include <sys/stat.h>

namespace {

class FileCommandsTest : public DesignerWindowTest
{
protected:
    // The file dialogs are used for opening, as with DetailLoad off.
    TfrmMain& StartWithOpenDialog(const QStringList& arguments = {})
    {
        WriteSettings("[Options]\r\nDetailLoad=0\r\n");
        return Start(arguments);
    }

    QString Design(const char* name) const { return Path(QStringLiteral("Designs/") + QLatin1String(name)); }

    static QByteArray Content(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static int Cost(TVehicle design)
    {
        QStringList list;
        return design.GetCost(list);
    }

    TModalAnswers User;
};

TEST_F(FileCommandsTest, NewStartsAFreshDesignWithoutAFileName)
{
    TfrmMain& window = StartWithOpenDialog({Design("Gadfly.vx")});
    ASSERT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
    CarFrameNr = 4;
    window.acNew->trigger();

    EXPECT_TRUE(FileName.isEmpty());
    EXPECT_EQ(CarFrameNr, 1);
    TVehicle fresh;
    EXPECT_EQ(window.Vehicle().Name, fresh.Name);
    EXPECT_EQ(window.Vehicle().Author, QStringLiteral("<Designer>"));
    EXPECT_EQ(window.edTextAuthor->text(), QStringLiteral("<Designer>"));
    EXPECT_EQ(window.cbBodyType->currentText(), BodyTypes.Items[0].Name);
    // The shipped tables put the plain frame first.
    EXPECT_EQ(window.cbChassis->currentText(), QStringLiteral("Standard"));
    EXPECT_EQ(window.lblCostVal->text(), QStringLiteral("$ %1").arg(Cost(fresh)));
    EXPECT_FALSE(window.windowTitle().contains(QStringLiteral(" : "))) << window.windowTitle().toStdString();
    EXPECT_EQ(TestCar->Vehicle, Car->Vehicle);
    // The recent list keeps what was opened.
    EXPECT_EQ(LastFiles[0], Design("Gadfly.vx"));
}

TEST_F(FileCommandsTest, SaveOfANewDesignSavesAsAndOpeningItGivesTheSameDesign)
{
    TfrmMain& window = StartWithOpenDialog();
    window.edTextName->setText(QStringLiteral("Round Trip"));
    Choose(window.cbBodyType, BodyTypes.Items[1].Name);
    const TVehicle saved = window.Vehicle();
    const QString file = Design("RoundTrip.vx");
    User.Files = {file};
    window.acSave->trigger();

    EXPECT_EQ(User.Offered, QStringList({QStringLiteral("RoundTrip.vx")}));
    EXPECT_EQ(User.Messages, QStringList({QStringLiteral("Vehicle saved")}));
    EXPECT_EQ(FileName, file);
    EXPECT_EQ(LastFiles[0], file);
    EXPECT_EQ(window.mnuRecentItems[0]->text(), QStringLiteral("RoundTrip"));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" : RoundTrip"))) << window.windowTitle().toStdString();

    window.acNew->trigger();
    ASSERT_NE(window.Vehicle().Name, saved.Name);
    User.Files = {file};
    window.acLoad->trigger();
    EXPECT_EQ(FileName, file);
    EXPECT_EQ(window.Vehicle().Name, saved.Name);
    EXPECT_EQ(window.Vehicle().Body.Name, saved.Body.Name);
    EXPECT_EQ(window.cbBodyType->currentText(), saved.Body.Name);
    EXPECT_EQ(window.lblCostVal->text(), QStringLiteral("$ %1").arg(Cost(saved)));
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FileCommandsTest, SaveOfAnOpenDesignWritesItsFileWithoutAsking)
{
    WriteSettings("[Options]\r\nConfirmSave=0\r\n");
    TfrmMain& window = Start({Design("Gadfly.vx")});
    window.edTextName->setText(QStringLiteral("Gadfly Mark II"));
    window.acSave->trigger();
    EXPECT_TRUE(User.Offered.isEmpty());
    EXPECT_TRUE(User.Messages.isEmpty());
    EXPECT_TRUE(Content(Design("Gadfly.vx")).contains("Name=Gadfly Mark II"));
    EXPECT_EQ(FileName, Design("Gadfly.vx"));
}

// A save that would grow the file past the process's file-size limit fails
// like one onto a full disk: the program goes on, says why, and the file and
// the design stay as they were.
TEST_F(FileCommandsTest, SaveUnderAFileSizeLimitFailsWithItsReasonAndTheProgramGoesOn)
{
    TfrmMain& window = Start({Design("Gadfly.vx")});
    const QByteArray old = Content(Design("Gadfly.vx"));
    window.edTextName->setText(QStringLiteral("Gadfly Mark II"));
    const QString result = RunWithFileSizeLimit(512, [&] {
        window.acSave->trigger();
        return (User.Messages + Errors.Texts() + QStringList({window.Vehicle().Name, FileName})).join(QLatin1Char('|'));
    });
    EXPECT_EQ(result, QStringList({QStringLiteral("Vehicle could not be saved"),
                                   QStringLiteral("An error occured in Save:\r\n%1: File too large")
                                       .arg(Design("Gadfly.vx")),
                                   QStringLiteral("Gadfly Mark II"), Design("Gadfly.vx")})
                          .join(QLatin1Char('|')));
    EXPECT_EQ(Content(Design("Gadfly.vx")), old);
}

// Without the program's own start-up step the same save ends the process.
TEST_F(FileCommandsTest, WithoutTheProgramsSetUpAWritePastTheLimitEndsTheProcess)
{
    TfrmMain& window = Start({Design("Gadfly.vx")});
    const QString result = RunWithFileSizeLimit(
        512, [&] { return window.Vehicle().Save(Design("Gadfly.vx")) ? QStringLiteral("saved") : QStringLiteral("failed"); },
        false);
    EXPECT_EQ(result, QStringLiteral("<child failed>"));
}

TEST_F(FileCommandsTest, CancellingTheSaveOfANewDesignKeepsItUnnamedSoTheNextSaveAsksAgain)
{
    TfrmMain& window = StartWithOpenDialog();
    window.edTextName->setText(QStringLiteral(" .,!? "));
    window.acSave->trigger();
    window.acSave->trigger();
    EXPECT_EQ(User.Offered, QStringList({QStringLiteral("VehicleName.vx"), QStringLiteral("VehicleName.vx")}));
    EXPECT_TRUE(FileName.isEmpty());
    EXPECT_TRUE(LastFiles[0].isEmpty());
    EXPECT_TRUE(User.Messages.isEmpty());
}

TEST_F(FileCommandsTest, SaveAsOverAnExistingFileWritesOnlyWhenTheAnswerIsYes)
{
    const struct {
        const char* Answer;
        bool Written;
    } cases[] = {{"No", false}, {"Abort", false}, {"Yes", true}};
    TfrmMain& window = StartWithOpenDialog();
    window.edTextName->setText(QStringLiteral("Overwriter"));
    const QString file = Design("Gadfly.vx");
    const QByteArray before = Content(file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        User.Messages.clear();
        User.Files = {file};
        User.Buttons = {QLatin1String(c.Answer), QStringLiteral("OK")};
        window.acSaveAs->trigger();
        ASSERT_FALSE(User.Messages.isEmpty());
        EXPECT_EQ(User.Messages[0],
                  QStringLiteral("The file Gadfly.vx already exists - are you sure you want to overwrite it?"));
        EXPECT_EQ(Content(file) != before, c.Written);
        EXPECT_EQ(FileName, c.Written ? file : QString());
    }
    EXPECT_EQ(User.Messages.last(), QStringLiteral("Vehicle saved"));
    EXPECT_TRUE(Content(file).contains("Name=Overwriter"));
}

TEST_F(FileCommandsTest, AFailedSaveSaysSoAndLeavesTheFileNameAndTheRecentList)
{
    TfrmMain& window = StartWithOpenDialog({Design("Gadfly.vx")});
    User.Files = {Path(QStringLiteral("NoSuchFolder/Gadfly.vx"))};
    window.acSaveAs->trigger();
    // Save as offers the name the design was opened by.
    EXPECT_EQ(User.Offered, QStringList({Design("Gadfly.vx")}));
    EXPECT_EQ(User.Messages, QStringList({QStringLiteral("Vehicle could not be saved")}));
    ASSERT_EQ(Errors.Texts().size(), 1);
    EXPECT_TRUE(Errors.Texts()[0].startsWith(QStringLiteral("An error occured in Save:"))) << Errors.Texts()[0].toStdString();
    EXPECT_EQ(FileName, Design("Gadfly.vx"));
    EXPECT_EQ(LastFiles[0], Design("Gadfly.vx"));
    EXPECT_TRUE(LastFiles[1].isEmpty());
}

TEST_F(FileCommandsTest, TheRecentMenuListsNewestFirstOnceEachAndReopens)
{
    TfrmMain& window = StartWithOpenDialog();
    for (const char* name : {"Gadfly.vx", "Brickhouse.vx", "Gadfly.vx"}) {
        User.Files = {Design(name)};
        window.acLoad->trigger();
    }
    EXPECT_EQ(window.mnuRecentItems[0]->text(), QStringLiteral("Gadfly"));
    EXPECT_EQ(window.mnuRecentItems[0]->statusTip(), Design("Gadfly.vx"));
    EXPECT_EQ(window.mnuRecentItems[1]->text(), QStringLiteral("Brickhouse"));
    EXPECT_TRUE(window.mnuRecentItems[1]->isVisible());
    EXPECT_FALSE(window.mnuRecentItems[2]->isVisible());

    window.mnuRecentItems[1]->trigger();
    EXPECT_EQ(FileName, Design("Brickhouse.vx"));
    EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Brickhouse"));
    EXPECT_EQ(window.mnuRecentItems[0]->text(), QStringLiteral("Brickhouse"));
    EXPECT_EQ(window.mnuRecentItems[1]->text(), QStringLiteral("Gadfly"));

    // An entry whose file is gone does nothing at all.
    ASSERT_TRUE(QFile::remove(Design("Gadfly.vx")));
    window.mnuRecentItems[1]->trigger();
    EXPECT_EQ(FileName, Design("Brickhouse.vx"));
    EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Brickhouse"));
    EXPECT_EQ(window.mnuRecentItems[1]->text(), QStringLiteral("Gadfly"));
    EXPECT_TRUE(User.Messages.isEmpty());
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

TEST_F(FileCommandsTest, ABrokenDesignShowsItsErrorAndLeavesTheOpenDesignAndItsFileName)
{
    TfrmMain& window = StartWithOpenDialog({Design("Gadfly.vx")});
    const QString broken = Design("Broken.vx");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Body]\r\nBodyType=No such body\r\n");
    }
    const QByteArray brokenContent = Content(broken);
    const QString costShown = window.lblCostVal->text();
    User.Files = {broken};
    window.acLoad->trigger();

    // The box shows the line break as a new line.
    EXPECT_EQ(User.Messages,
              QStringList({QStringLiteral("Error loading file Broken.vx:\nBody Type 'No such body' not found")}));
    EXPECT_EQ(FileName, Design("Gadfly.vx"));
    EXPECT_EQ(LastFiles[0], Design("Gadfly.vx"));
    EXPECT_TRUE(LastFiles[1].isEmpty());
    EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
    EXPECT_EQ(window.lblCostVal->text(), costShown);

    // The next save goes to the design's own file, never to the broken one.
    User.Buttons = {QStringLiteral("OK")};
    window.acSave->trigger();
    EXPECT_EQ(User.Messages.last(), QStringLiteral("Vehicle saved"));
    EXPECT_EQ(Content(broken), brokenContent);
    EXPECT_TRUE(Content(Design("Gadfly.vx")).contains("Name=Gadfly"));
}

// What cannot be read as a file is refused with its cause, and the open
// design stays with its file name.
TEST_F(FileCommandsTest, OpeningWhatCannotBeReadNamesTheCauseAndKeepsTheOpenDesign)
{
    TfrmMain& window = StartWithOpenDialog({Design("Gadfly.vx")});
    ASSERT_TRUE(QDir().mkpath(Design("Folder.vx")));
    ASSERT_EQ(mkfifo(QFile::encodeName(Design("Pipe.vx")).constData(), 0600), 0);
    {
        QFile empty(Design("Empty.vx"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::copy(Design("Brickhouse.vx"), Design("NoRead.vx")));
    const struct {
        const char* File;
        const char* Message;
    } cases[] = {
        {"Folder.vx", "Error loading file Folder.vx:\nIt is not a file"},
        {"Pipe.vx", "Error loading file Pipe.vx:\nIt is not a file"},
        {"Empty.vx", "Error loading file Empty.vx:\nThe file is empty"},
        {"NoRead.vx", "Error loading file NoRead.vx:\nThe file cannot be read: permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        User.Messages.clear();
        User.Files = {Design(c.File)};
        std::optional<TNoReadPermission> denied;
        if (QLatin1String(c.File) == QLatin1String("NoRead.vx")) {
            denied.emplace(Design("NoRead.vx"));
            ASSERT_TRUE(denied->Holds());
        }
        window.acLoad->trigger();
        denied.reset();
        EXPECT_EQ(User.Messages, QStringList({QString::fromUtf8(c.Message)}));
        EXPECT_EQ(FileName, Design("Gadfly.vx"));
        EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
    }
}

// A design whose name is as long as the system allows opens and is saved
// over; a name longer than that is refused with the reason.
TEST_F(FileCommandsTest, ANameAsLongAsTheSystemAllowsIsSavedOverAndALongerOneIsNamedTooLong)
{
    const QString longest = Design(QString(252, QLatin1Char('n')).toLatin1().constData()) + QStringLiteral(".vx");
    ASSERT_EQ(QFileInfo(longest).fileName().size(), 255);
    ASSERT_TRUE(QFile::copy(Design("Gadfly.vx"), longest));
    TfrmMain& window = StartWithOpenDialog({longest});
    ASSERT_EQ(FileName, longest);
    window.edTextName->setText(QStringLiteral("Long Gadfly"));
    User.Buttons = {QStringLiteral("OK")};
    window.acSave->trigger();
    EXPECT_EQ(User.Messages, QStringList({QStringLiteral("Vehicle saved")}));
    EXPECT_TRUE(Content(longest).contains("Name=Long Gadfly"));

    const QString tooLong = longest.chopped(3) + QStringLiteral("n.vx");
    User.Messages.clear();
    User.Files = {tooLong};
    window.acSaveAs->trigger();
    EXPECT_EQ(Errors.Texts(),
              QStringList({QStringLiteral("An error occured in Save:\r\n%1: File name too long").arg(tooLong)}));
    EXPECT_EQ(User.Messages, QStringList({QStringLiteral("Vehicle could not be saved")}));
    EXPECT_EQ(FileName, longest);
    EXPECT_FALSE(QFileInfo::exists(tooLong));
}

TEST_F(FileCommandsTest, CancellingTheOpenDialogOpensNothing)
{
    TfrmMain& window = StartWithOpenDialog({Design("Gadfly.vx")});
    window.acLoad->trigger();
    EXPECT_EQ(User.Offered, QStringList({Design("Gadfly.vx")}));
    EXPECT_EQ(FileName, Design("Gadfly.vx"));
    EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
}

TEST_F(FileCommandsTest, AFailedOpponentLoadLeavesTheOpponentAndItsHint)
{
    TfrmMain& window = StartWithOpenDialog();
    const QString enemy = Enemy;
    const QString hint = window.btnLoadOpponent->toolTip();
    const QString broken = Design("Broken.vx");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Body]\r\nBodyType=No such body\r\n");
    }
    window.FileLoad(broken, true);
    EXPECT_EQ(User.Messages.size(), 1);
    EXPECT_EQ(Enemy, enemy);
    EXPECT_EQ(window.btnLoadOpponent->toolTip(), hint);
    EXPECT_TRUE(FileName.isEmpty());
}

// The platform's save dialog, as the program runs it: its title, the folder
// it starts in and the name it offers.
TEST_F(FileCommandsTest, TheSaveDialogStartsInDesignsWithTheSuggestedName)
{
    TfrmMain& window = StartWithOpenDialog();
    window.edTextName->setText(QStringLiteral("Dune Buggy"));
    TFileDialog::Runner = &TFileDialog::RunFileDialog;
    QString title;
    QString folder;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        offered = dialog->selectedFiles();
        dialog->reject();
    });
    window.acSaveAs->trigger();
    EXPECT_EQ(title, QStringLiteral("Select a filename to save your vehicle into"));
    EXPECT_EQ(folder, Path(QStringLiteral("Designs")));
    EXPECT_EQ(offered, QStringList({Design("DuneBuggy.vx")}));
    EXPECT_TRUE(FileName.isEmpty());
}

// The save dialog greys out Save for a name longer than a file name may be;
// a line below the name says why, and goes once the name fits.
TEST_F(FileCommandsTest, TheSaveDialogSaysWhyANameTooLongCannotBeSaved)
{
    TfrmMain& window = StartWithOpenDialog();
    TFileDialog::Runner = &TFileDialog::RunFileDialog;
    QStringList seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* why = dialog->findChild<QLabel*>(QStringLiteral("lblNameTooLong"));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(why, nullptr);
        QPushButton* save = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save);
        for (const int length : {256, 255, 300}) {
            name->setText(QString(length - 3, QLatin1Char('x')) + QStringLiteral(".vx"));
            seen << QStringLiteral("%1 %2 %3")
                        .arg(length)
                        .arg(save->isEnabled())
                        .arg(why->isVisible() ? why->text() : QString());
        }
        dialog->reject();
    });
    window.acSaveAs->trigger();
    EXPECT_EQ(seen, QStringList({"256 0 The name is too long: it takes 256 bytes, and a file name here may take 255.",
                                 "255 1 ",
                                 "300 0 The name is too long: it takes 300 bytes, and a file name here may take 255."}));
    EXPECT_TRUE(FileName.isEmpty());
}

} // namespace

namespace {

// Texts of each kind the window lays out its own way, each longer than its
// box keeps in one piece: without blanks, in short words, in words as long as
// a box still wraps at word boundaries, a long run then short words, and
// characters beyond the basic plane across every place a long text is parted
// (one before them shifts each pair across the place), and characters the
// toolkit's plain text does not give back as they were.
QStringList LongTexts(QChar letter)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\x97"); // a car, one surrogate pair
    return {QString(100000, letter), (QString(4, letter) + QLatin1Char(' ')).repeated(20000) + QStringLiteral("end"),
            (QString(250, letter) + QLatin1Char(' ')).repeated(400),
            QString(999, letter) + QStringLiteral(" z").repeated(500),
            QString(letter) + emoji.repeated(20000), emoji.repeated(20000),
            QString(4096, letter), QString(4097, letter),
            // Characters the memos' toolkit takes for paragraph and line
            // breaks, and a no-break space, which its plain text turns into
            // a blank.
            QString(5000, letter) + QChar::ParagraphSeparator + QChar(0xfdd0) + QString(5000, letter) +
                QChar::LineSeparator + QChar(0xfdd1) + QChar::Nbsp + QString(letter)};
}

class LongTextsTest : public FileCommandsTest
{
protected:
    // The window started, shown and active, saving without a message.
    TfrmMain& StartShown()
    {
        WriteSettings("[Options]\r\nConfirmSave=0\r\n");
        TfrmMain& window = Start();
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }

    // The design as it is saved into Long.vx, that file opened by the window
    // and saved again by its Save command: the file's bytes after.
    QByteArray OpenAndSaveBack(TfrmMain& window, const TVehicle& design, QByteArray& before)
    {
        TVehicle saved = design;
        EXPECT_TRUE(saved.Save(Design("Long.vx")));
        before = Content(Design("Long.vx"));
        EXPECT_EQ(window.FileLoad(Design("Long.vx"), false), TfrmMain::TFileLoad::Opened);
        QCoreApplication::processEvents();
        window.acSave->trigger();
        return Content(Design("Long.vx"));
    }
};

// A long description opens whole: the description box and the record
// sheet's text hold every character of it, and Save writes the file back
// byte for byte.
TEST_F(LongTextsTest, ALongDescriptionOpensWholeAndSavesBackByteForByte)
{
    TfrmMain& window = StartShown();
    for (const QString& text : LongTexts(QLatin1Char('x'))) {
        SCOPED_TRACE(text.left(8).toStdString() + " " + std::to_string(text.size()));
        TVehicle design = window.Vehicle();
        design.Comment = text;
        QByteArray before;
        const QByteArray after = OpenAndSaveBack(window, design, before);
        EXPECT_EQ(window.Vehicle().Comment, text);
        EXPECT_EQ(window.edTextDescription->Text(), text);
        EXPECT_TRUE(window.edRecordSheet->Text().contains(QLatin1Char('\n') + text + QLatin1Char('\n')));
        EXPECT_TRUE(after == before);
    }
}

// A long name and author open whole, whatever the edits hold of them, and
// Save writes the file back byte for byte; once the user acts on an edit it
// holds the whole text, and what the user types there is kept whole.
TEST_F(LongTextsTest, ALongNameAndAuthorOpenWholeSaveBackByteForByteAndAreEditedWhole)
{
    TfrmMain& window = StartShown();
    const QStringList names = LongTexts(QLatin1Char('N'));
    const QStringList authors = LongTexts(QLatin1Char('a'));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const QString& author = authors.at(authors.size() - 1 - i);
        SCOPED_TRACE(name.left(8).toStdString() + " " + std::to_string(name.size()));
        TVehicle design = window.Vehicle();
        design.Name = name;
        design.Author = author;
        QByteArray before;
        const QByteArray after = OpenAndSaveBack(window, design, before);
        EXPECT_EQ(window.Vehicle().Name, name);
        EXPECT_EQ(window.edTextName->WholeText(), name);
        EXPECT_TRUE(name.startsWith(window.edTextName->text()));
        EXPECT_EQ(window.Vehicle().Author, author);
        EXPECT_EQ(window.edTextAuthor->WholeText(), author);
        EXPECT_TRUE(window.edRecordSheet->Text().startsWith(name + QStringLiteral(", designed by ") + author + '\n'));
        EXPECT_TRUE(window.edOutsidersSheet->Text().startsWith(name + QStringLiteral(", designed by ") + author + '\n'));
        EXPECT_TRUE(after == before);

        window.edTextName->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(window.edTextName, Qt::Key_End);
        EXPECT_EQ(window.edTextName->text(), name);
        QTest::keyClicks(window.edTextName, QStringLiteral("!"));
        window.edTextAuthor->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(window.edTextAuthor, QStringLiteral("Ann"));
        window.edTextName->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(window.edTextName, Qt::Key_Home);
        QTest::keyClicks(window.edTextName, QStringLiteral("The "));
        window.edTextDescription->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(window.Vehicle().Name, QStringLiteral("The ") + name + QStringLiteral("!"));
        EXPECT_EQ(window.edTextName->WholeText(), window.Vehicle().Name);
        EXPECT_EQ(window.Vehicle().Author, QStringLiteral("Ann"));
        window.acSave->trigger();
        EXPECT_TRUE(Content(Design("Long.vx"))
                        .contains("\nName=" + (QStringLiteral("The ") + name + QStringLiteral("!")).toUtf8() + "\r\n"));
    }
}

} // namespace
