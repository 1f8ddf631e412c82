/*
 * Tests the design browser (TfrmLoad): how it lists a folder of designs, sorts the list, reports
 * files it cannot read, and what opening or cancelling in it does to the main window. Tests that
 * go through the window's load action set User.Browse to a function that acts on the browser while
 * it is open, then check that Browse is null again, so the browser did show and the answer was
 * taken. Other tests call SetPath on frmLoad directly and read its list. The helpers write design
 * files under the test folder, read one column of the list and find a row by its file name.
 */
#include "DesignerWindow.h"
#include "ModalAnswers.h"
#include "common/NoReadPermission.h"
#include "platform/widgets/WidgetUtils.h"

#include "model/Global.h"
#include "model/Vehicle.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

// The eleventh column holds the file name; columns 0 to 9 hold name, author, body type, year,
// cost, weight, handling class, top speed, acceleration and range, in the order the first test
// expects them.
constexpr int FileColumn = 10;

class DesignBrowserTest : public DesignerWindowTest
{
protected:
    QString Design(const char* name) const { return Path(QStringLiteral("Designs/") + QLatin1String(name)); }

    void WriteFile(const QString& name, const QByteArray& content) const
    {
        // The parent folder is made first so nested names such as Sorted/zed.vx can be written; a
        // failed open ends the helper through ASSERT_TRUE.
        QDir().mkpath(QFileInfo(Path(name)).path());
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Three previews in the folder "Sorted": names that sort differently by
    // letter case, costs that sort differently as texts, one without figures.
    void WriteSortedFolder() const
    {
        // Zed costs 10000 and alpha 900: as texts "10000" sorts before "900", as numbers after, so
        // a cost sort tells the two apart. Names by code point sort Beta, Zed, alpha; ignoring
        // case they would sort alpha, Beta, Zed.
        WriteFile(QStringLiteral("Sorted/zed.vx"),
                  "[Text]\r\nName=Zed\r\nAuthor=Ann\r\n[Body]\r\nBodyType=Van\r\n"
                  "[Preview]\r\nYear=2030\r\nCost=10000\r\nWeight=5000\r\nHC=3\r\nMaxSpeed=100\r\nMaxAcc=5\r\n"
                  "Range=200\r\n");
        WriteFile(QStringLiteral("Sorted/alpha.vx"),
                  "[Text]\r\nName=alpha\r\n[Body]\r\nBodyType=Compact\r\n"
                  "[Preview]\r\nYear=2040\r\nCost=900\r\nWeight=3000\r\nHC=0\r\nMaxSpeed=90\r\nMaxAcc=0\r\n"
                  "Range=100\r\n");
        // Beta has no Preview section, so every figure of its row is missing.
        WriteFile(QStringLiteral("Sorted/beta.vx"), "[Text]\r\nName=Beta\r\n[Body]\r\nBodyType=Pickup\r\n");
    }

    // The texts of one column from top to bottom, in the list's current order.
    static QStringList Column(const QTreeWidget* list, int column)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts.append(list->topLevelItem(i)->text(column));
        return texts;
    }

    // The first row whose file column equals the given name, or null when the file is not listed.
    static QTreeWidgetItem* RowOf(const QTreeWidget* list, const QString& file)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->text(FileColumn) == file)
                return list->topLevelItem(i);
        }
        return nullptr;
    }

    TModalAnswers User;
};

TEST_F(DesignBrowserTest, ListsTheSampleDesignsWithTheirSavedFiguresAndOpensTheChosenOne)
{
    TfrmMain& window = Start();
    // Previews must be read from the files for the figure columns to hold numbers.
    ASSERT_TRUE(DetailLoad);
    // Saved anew, the file's preview holds what the accounting gives now.
    TVehicle gadfly;
    QString err;
    // Loading and saving Gadfly again writes a preview of the figures the current accounting
    // gives, so the expected row below, computed from the same vehicle, matches it.
    gadfly.Load(Design("Gadfly.vx"), err);
    ASSERT_TRUE(gadfly.Save(Design("Gadfly.vx")));
    // list is only passed to the getters and is not read here.
    QStringList list;
    const QStringList expected = {gadfly.Name,
                                  gadfly.Author,
                                  gadfly.Body.Name,
                                  QString::number(gadfly.GetYear(list)),
                                  QString::number(gadfly.GetCost(list)),
                                  QString::number(gadfly.GetWeight(list)),
                                  QString::number(gadfly.GetHC()),
                                  QString::number(gadfly.GetTopSpeed()),
                                  QString::number(gadfly.GetAcceleration()),
                                  QString::number(gadfly.GetRange()),
                                  QStringLiteral("Gadfly.vx")};

    // Runs while the browser is open; clicking OK with Gadfly current closes it and opens that
    // design.
    User.Browse = [&](TfrmLoad& browser) {
        // No design is open: the browser starts in Designs beside the program.
        EXPECT_EQ(browser.Path(), Path(QStringLiteral("Designs")));
        EXPECT_EQ(browser.gbFiles->title(), QStringLiteral("5 vehicles in this directory"));
        EXPECT_EQ(Column(browser.lvVehicles, 0),
                  QStringList({"Brickhouse", "Gadfly", "Lightbringer", "Thunderwagon", "Veze Ridiv"}));
        // OK stays disabled until a row is current.
        EXPECT_FALSE(browser.btnOK->isEnabled());
        QTreeWidgetItem* row = RowOf(browser.lvVehicles, QStringLiteral("Gadfly.vx"));
        ASSERT_NE(row, nullptr);
        for (int column = 0; column <= FileColumn; ++column)
            EXPECT_EQ(row->text(column), expected[column]) << column;
        browser.lvVehicles->setCurrentItem(row);
        EXPECT_TRUE(browser.btnOK->isEnabled());
        browser.btnOK->click();
    };
    window.acLoad->trigger();
    // Browse being null again shows the browser did open and the answer was used.
    EXPECT_EQ(User.Browse, nullptr);
    EXPECT_EQ(FileName, Design("Gadfly.vx"));
    EXPECT_EQ(window.Vehicle().Name, gadfly.Name);
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DesignBrowserTest, TheTreeShowsTheDesignsFolderChosenAndInView)
{
    // Folders enough before Designs to push it below the tree's bottom.
    for (int i = 0; i < 60; ++i)
        QDir().mkpath(Path(QStringLiteral("Archive%1").arg(i, 2, 10, QLatin1Char('0'))));
    TfrmMain& window = Start();
    User.Browse = [&](TfrmLoad& browser) {
        QTreeView* tree = browser.tvDir;
        // The index current when the browser opens is kept as a persistent index, so it still
        // points at Designs after the folder model sorts or inserts rows.
        const QPersistentModelIndex designs = tree->currentIndex();
        EXPECT_EQ(browser.Path(), Path(QStringLiteral("Designs")));
        EXPECT_TRUE(tree->selectionModel()->isSelected(designs));
        // In view, also once the folders around it are read and sorted.
        const auto inView = [tree, designs] { return tree->viewport()->rect().contains(tree->visualRect(designs)); };
        // The check waits up to five seconds for Designs to come into view, then waits 200 ms more
        // and checks again, so a later scroll away from it fails the test.
        EXPECT_TRUE(QTest::qWaitFor(inView, 5000));
        QTest::qWait(200);
        EXPECT_TRUE(inView());
        EXPECT_EQ(QModelIndex(designs), tree->currentIndex());
        browser.btnCancel->click();
    };
    window.acLoad->trigger();
    EXPECT_EQ(User.Browse, nullptr);
}

TEST_F(DesignBrowserTest, CancelNeverOpensAnythingEvenWithARowChosen)
{
    TfrmMain& window = Start();
    User.Browse = [](TfrmLoad& browser) {
        browser.lvVehicles->setCurrentItem(browser.lvVehicles->topLevelItem(0));
        browser.btnCancel->click();
    };
    window.acLoad->trigger();
    EXPECT_EQ(User.Browse, nullptr);
    // Neither the browser nor the program holds a file name, and the body type is still the first
    // one, as in the new design the window started with.
    EXPECT_EQ(frmLoad->FileName, TfrmLoad::NoFileSelected);
    EXPECT_TRUE(FileName.isEmpty());
    EXPECT_EQ(window.cbBodyType->currentText(), BodyTypes.Items[0].Name);
}

TEST_F(DesignBrowserTest, ClickingBesideTheRowsKeepsTheChosenFileAndTheCloseButtonOpensIt)
{
    TfrmMain& window = Start();
    User.Browse = [this](TfrmLoad& browser) {
        browser.lvVehicles->setCurrentItem(RowOf(browser.lvVehicles, QStringLiteral("Brickhouse.vx")));
        // Clearing the selection leaves the current item, so OK stays enabled and the chosen file
        // remains; closing the browser then opens it.
        browser.lvVehicles->clearSelection();
        EXPECT_TRUE(browser.btnOK->isEnabled());
        EXPECT_EQ(browser.FileName, Design("Brickhouse.vx"));
        browser.close();
    };
    window.acLoad->trigger();
    EXPECT_EQ(FileName, Design("Brickhouse.vx"));
    EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Brickhouse"));
}

TEST_F(DesignBrowserTest, ADoubleClickBesideTheRowsBeforeAnyChoiceOpensNothing)
{
    TfrmMain& window = Start();
    bool shown = false;
    User.Browse = [&shown](TfrmLoad& browser) {
        shown = true;
        QWidget* rows = browser.lvVehicles->viewport();
        // The double click lands 5 pixels in from the left and bottom edges of the rows area; the
        // browser closes, yet with no row chosen no file is opened.
        QTest::mouseDClick(rows, Qt::LeftButton, {}, QPoint(5, rows->height() - 5));
        EXPECT_FALSE(browser.isVisible());
    };
    window.acLoad->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(FileName.isEmpty());
}

TEST_F(DesignBrowserTest, TheBrowserStartsInTheFolderOfTheOpenDesign)
{
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("Mine"))));
    ASSERT_TRUE(QFile::copy(Design("Gadfly.vx"), Path(QStringLiteral("Mine/Gadfly.vx"))));
    // The window starts with a copy of Gadfly in Mine open, so the browser starts there and counts
    // its single file.
    TfrmMain& window = Start({Path(QStringLiteral("Mine/Gadfly.vx"))});
    User.Browse = [this](TfrmLoad& browser) {
        EXPECT_EQ(browser.Path(), Path(QStringLiteral("Mine")));
        EXPECT_EQ(browser.gbFiles->title(), QStringLiteral("Only one vehicle in this directory"));
        browser.btnCancel->click();
    };
    window.acLoad->trigger();
    EXPECT_EQ(User.Browse, nullptr);
}

TEST_F(DesignBrowserTest, AFolderWithoutDesignsLeavesOKDisabled)
{
    Start();
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("Empty"))));
    frmLoad->show();
    // SetPath fills the list at once; with no .vx file the title reports none and OK stays off.
    frmLoad->SetPath(Path(QStringLiteral("Empty")));
    EXPECT_EQ(frmLoad->lvVehicles->topLevelItemCount(), 0);
    EXPECT_EQ(frmLoad->gbFiles->title(), QStringLiteral("No .VX vehicles in this directory"));
    EXPECT_FALSE(frmLoad->btnOK->isEnabled());
    frmLoad->hide();
}

TEST_F(DesignBrowserTest, FiguresNotStoredShowAQuestionMark)
{
    Start();
    WriteSortedFolder();
    frmLoad->SetPath(Path(QStringLiteral("Sorted")));
    const QTreeWidgetItem* beta = RowOf(frmLoad->lvVehicles, QStringLiteral("beta.vx"));
    const QTreeWidgetItem* alpha = RowOf(frmLoad->lvVehicles, QStringLiteral("alpha.vx"));
    ASSERT_NE(beta, nullptr);
    ASSERT_NE(alpha, nullptr);
    // Columns 3 to 9 are year through range, none of which beta stores.
    for (int column = 3; column <= 9; ++column)
        EXPECT_EQ(beta->text(column), QStringLiteral("?")) << column;
    // A handling class of 0 and no acceleration class.
    EXPECT_EQ(alpha->text(6), QStringLiteral("?"));
    EXPECT_EQ(alpha->text(8), QStringLiteral("?"));
    // A stored figure above zero shows as its digits, as the cost of 900 does.
    EXPECT_EQ(alpha->text(4), QStringLiteral("900"));
}

TEST_F(DesignBrowserTest, HeaderClicksSortAscendingThenDescendingByNumbersOrByCaseSensitiveText)
{
    const int name = 0;
    const int year = 3;
    const int cost = 4;
    // Each case lists header clicks and the name order expected after them. Traced: no click and
    // one name click both give Beta, Zed, alpha, and a second name click reverses it; cost gives
    // Beta (no figure), alpha (900), Zed (10000), by number not text; year gives Beta, Zed (2030),
    // alpha (2040); a third click sorts ascending again; a click on a new column starts ascending.
    const struct {
        const char* What;
        std::vector<int> Clicks;
        QStringList Order;
    } cases[] = {
        {"on showing, by name", {}, {"Beta", "Zed", "alpha"}},
        {"name", {name}, {"Beta", "Zed", "alpha"}},
        {"name twice", {name, name}, {"alpha", "Zed", "Beta"}},
        {"cost", {cost}, {"Beta", "alpha", "Zed"}},
        {"year", {year}, {"Beta", "Zed", "alpha"}},
        {"year twice", {year, year}, {"alpha", "Zed", "Beta"}},
        {"year three times", {year, year, year}, {"Beta", "Zed", "alpha"}},
        {"year then cost", {year, cost}, {"Beta", "alpha", "Zed"}},
    };
    Start();
    WriteSortedFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The sort state is reset before each case so no case inherits the clicks of the one
        // before; SortColumn -1 with no click gives the name order.
        frmLoad->LastSortColumn = -2;
        frmLoad->SortColumn = -1;
        frmLoad->SortDescending = false;
        frmLoad->SetPath(Path(QStringLiteral("Sorted")));
        frmLoad->show();
        // The header's sectionClicked signal is emitted as a click on that header emits it.
        for (int column : c.Clicks)
            emit frmLoad->lvVehicles->header()->sectionClicked(column);
        EXPECT_EQ(Column(frmLoad->lvVehicles, 0), c.Order);
        frmLoad->hide();
    }
}

// A name, author or body type of megabytes shows its start in its cell, a
// row showing one line of it; the rows sort by the whole texts, and the
// chosen design opens whole.
TEST_F(DesignBrowserTest, LongTextsShowTheirStartSortWholeAndTheChosenDesignOpensWhole)
{
    TfrmMain& window = Start();
    // A four-byte UTF-8 sequence, repeated below to make texts of megabytes.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x9A\x97");
    // Alike far beyond what a cell holds, the last letter tells them apart.
    const QString common = QLatin1Char('L') + emoji.repeated(300000);
    const struct {
        const char* File;
        QString Text;
    } designs[] = {{"long_b.vx", common + QLatin1Char('b')}, {"long_a.vx", common + QLatin1Char('a')}};
    QDir().mkpath(Path(QStringLiteral("Long")));
    for (const auto& design : designs) {
        TVehicle saved = window.Vehicle();
        saved.Name = design.Text;
        saved.Author = design.Text;
        ASSERT_TRUE(saved.Save(Path(QStringLiteral("Long/") + QLatin1String(design.File))));
    }
    // A body type of the same long text, in a folder of its own.
    WriteFile(QStringLiteral("LongBody/body.vx"), "[Text]\r\nName=Body\r\n[Body]\r\nBodyType=" + common.toUtf8() + "\r\n");
    User.Browse = [&](TfrmLoad& browser) {
        browser.SetPath(Path(QStringLiteral("LongBody")));
        ASSERT_EQ(browser.lvVehicles->topLevelItemCount(), 1);
        // The cell holds the first LongestShownStart - 1 UTF-16 units of the text, not all of it.
        EXPECT_EQ(browser.lvVehicles->topLevelItem(0)->text(2), common.left(LongestShownStart - 1));
        // grab() paints the whole browser, so painting the cut cells runs too.
        browser.grab();

        browser.SetPath(Path(QStringLiteral("Long")));
        QTreeWidget* list = browser.lvVehicles;
        ASSERT_EQ(list->topLevelItemCount(), 2);
        // Sorted by name, then by author, twice each.
        for (const int column : {-1, 0, 1, 1}) {
            SCOPED_TRACE(column);
            if (column >= 0)
                emit list->header()->sectionClicked(column);
            // The first pass checks the order before any click, then name is clicked once and
            // author twice. Since the texts differ only at their end, only a comparison of whole
            // texts puts long_a before long_b ascending; the expected order follows SortDescending
            // at each step.
            EXPECT_EQ(Column(list, FileColumn), browser.SortDescending ? QStringList({"long_b.vx", "long_a.vx"})
                                                                       : QStringList({"long_a.vx", "long_b.vx"}));
        }
        QTreeWidgetItem* row = RowOf(list, QStringLiteral("long_a.vx"));
        ASSERT_NE(row, nullptr);
        for (const int column : {0, 1})
            EXPECT_EQ(row->text(column), common.left(LongestShownStart - 1)) << column;
        browser.grab();
        list->setCurrentItem(row);
        browser.btnOK->click();
    };
    window.acLoad->trigger();
    EXPECT_EQ(User.Browse, nullptr);
    // designs[1] is long_a, the row chosen, and its name and author arrive whole.
    EXPECT_EQ(window.Vehicle().Name, designs[1].Text);
    EXPECT_EQ(window.Vehicle().Author, designs[1].Text);
}

TEST_F(DesignBrowserTest, TheSortStateComesFromTheSettingsButTheFirstClickSortsAscending)
{
    // Sub-item 3 is the Cost column.
    WriteSettings("[GUI]\r\nLoadSort=3\r\nLoadSortInv=1\r\n");
    Start();
    // LoadSort=3 is sub-item 3, the Cost column, which is list column 4 since column 0 is the
    // name.
    EXPECT_EQ(frmLoad->SortColumn, 3);
    EXPECT_TRUE(frmLoad->SortDescending);
    WriteSortedFolder();
    frmLoad->SetPath(Path(QStringLiteral("Sorted")));
    frmLoad->show();
    // Descending by cost: Zed at 10000, alpha at 900, then Beta without a figure.
    EXPECT_EQ(Column(frmLoad->lvVehicles, 0), QStringList({"Zed", "alpha", "Beta"}));
    // The first click on Cost sorts ascending although descending was stored, and shutdown writes
    // LoadSortInv=0 back.
    emit frmLoad->lvVehicles->header()->sectionClicked(4);
    EXPECT_EQ(Column(frmLoad->lvVehicles, 0), QStringList({"Beta", "alpha", "Zed"}));
    frmLoad->hide();
    Shutdown();
    EXPECT_TRUE(ReadSettings().contains("LoadSort=3\r\nLoadSortInv=0\r\n")) << ReadSettings().toStdString();
}

TEST_F(DesignBrowserTest, AStoredSortColumnThatIsNoColumnSortsByNameAndIsKept)
{
    WriteSettings("[GUI]\r\nLoadSort=42\r\n");
    Start();
    WriteSortedFolder();
    frmLoad->SetPath(Path(QStringLiteral("Sorted")));
    frmLoad->show();
    // LoadSort=42 names no column, so the list sorts by name; shutdown writes the 42 back
    // unchanged.
    EXPECT_EQ(Column(frmLoad->lvVehicles, 0), QStringList({"Beta", "Zed", "alpha"}));
    frmLoad->hide();
    Shutdown();
    EXPECT_TRUE(ReadSettings().contains("LoadSort=42\r\n"));
}

TEST_F(DesignBrowserTest, AnUnreadableFileGivesARowOfDefaults)
{
    Start();
    // 26 bytes including zero bytes, written with an explicit length so the zeros are kept, with
    // malformed section headers.
    WriteFile(QStringLiteral("Broken/broken.vx"), QByteArray("\x00\xff\xfe[Preview\r\nCost=abc\r\n[Text\x00]", 26));
    // A well-formed file whose cost is not a number and whose year does not fit an int.
    WriteFile(QStringLiteral("Broken/figures.vx"), "[Preview]\r\nCost=12x\r\nYear=99999999999\r\n");
    frmLoad->SetPath(Path(QStringLiteral("Broken")));
    ASSERT_EQ(frmLoad->lvVehicles->topLevelItemCount(), 2);
    for (const char* file : {"broken.vx", "figures.vx"}) {
        SCOPED_TRACE(file);
        const QTreeWidgetItem* row = RowOf(frmLoad->lvVehicles, QLatin1String(file));
        ASSERT_NE(row, nullptr);
        // Both rows show the defaults: the not-found name, an empty author and "?" for cost and
        // year, with no error raised.
        EXPECT_EQ(row->text(0), QStringLiteral("<Text.Name not found>"));
        EXPECT_EQ(row->text(1), QString());
        EXPECT_EQ(row->text(4), QStringLiteral("?"));
        EXPECT_EQ(row->text(3), QStringLiteral("?"));
    }
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// A file far larger than a design, however well formed, is listed as one
// that cannot be read; a design of the largest size still shows.
TEST_F(DesignBrowserTest, AFileFarLargerThanAnyDesignIsListedAsUnreadable)
{
    Start();
    const QByteArray design = "[Text]\r\nName=Padded\r\n[Preview]\r\nCost=900\r\n[Padding]\r\n";
    // 4 << 20 is 4194304 bytes, the largest size that is still read.
    const qint64 largest = qint64(4) << 20;
    const auto padded = [&design](qint64 size) {
        QByteArray bytes = design;
        const QByteArray line = "; a comment line to fill the file\r\n";
        // Comment lines of 35 bytes are added while the next one still fits, and the rest up to
        // size is filled with ";", so the file is exactly size bytes: with 40 bytes left, one more
        // line and 5 semicolons.
        while (bytes.size() + line.size() <= size)
            bytes += line;
        return bytes + QByteArray(size - bytes.size(), ';');
    };
    WriteFile(QStringLiteral("Large/largest.vx"), padded(largest));
    // One byte over the largest size turns the row into the unreadable default.
    WriteFile(QStringLiteral("Large/larger.vx"), padded(largest + 1));
    frmLoad->SetPath(Path(QStringLiteral("Large")));
    ASSERT_EQ(frmLoad->lvVehicles->topLevelItemCount(), 2);
    const struct {
        const char* File;
        const char* Name;
        const char* Cost;
    } rows[] = {{"largest.vx", "Padded", "900"}, {"larger.vx", "<Text.Name not found>", "?"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.File);
        const QTreeWidgetItem* row = RowOf(frmLoad->lvVehicles, QLatin1String(r.File));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->text(0), QLatin1String(r.Name));
        EXPECT_EQ(row->text(4), QLatin1String(r.Cost));
    }
    EXPECT_TRUE(Errors.Texts().isEmpty());
}

// The list holds regular files alone: a pipe or a folder named like a
// design is none. A chosen file that cannot be read by the time it is
// opened is reported, and the browser stays for another choice.
TEST_F(DesignBrowserTest, OnlyFilesAreListedAndAChosenFileThatCannotBeReadIsReportedWithTheBrowserKept)
{
    TfrmMain& window = Start();
    QFile sample(Design("Gadfly.vx"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray gadfly = sample.readAll();
    WriteFile(QStringLiteral("Odd/noread.vx"), gadfly);
    WriteFile(QStringLiteral("Odd/gone.vx"), gadfly);
    // A named pipe and a folder both end in .vx, yet neither is listed.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path(QStringLiteral("Odd/pipe.vx"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("Odd/folder.vx"))));
    const QString noRead = Path(QStringLiteral("Odd/noread.vx"));
    const QString gone = Path(QStringLiteral("Odd/gone.vx"));
    const auto choose = [this](TfrmLoad& browser, const char* file) {
        browser.lvVehicles->setCurrentItem(RowOf(browser.lvVehicles, QLatin1String(file)));
    };
    // The player of the boxes is busy with the browser: the box the browser
    // opens is answered here.
    QStringList messages;
    // The zero-delay timer fires once the message box's modal loop runs; it records the text and
    // rejects the box, so these boxes are answered here and not through User.
    const auto answerTheBox = [&messages] {
        QTimer::singleShot(0, [&messages] {
            auto* box = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            messages << box->MessageLabel()->text();
            box->reject();
        });
    };
    User.Browse = [&](TfrmLoad& browser) {
        browser.SetPath(Path(QStringLiteral("Odd")));
        QStringList listed = Column(browser.lvVehicles, FileColumn);
        listed.sort();
        EXPECT_EQ(listed, QStringList({"gone.vx", "noread.vx"}));
        EXPECT_EQ(browser.gbFiles->title(), QStringLiteral("2 vehicles in this directory"));

        choose(browser, "noread.vx");
        {
            // While denied is alive the file cannot be read; leaving the block makes it readable
            // again, which the last choice relies on.
            const TNoReadPermission denied(noRead);
            ASSERT_TRUE(denied.Holds());
            answerTheBox();
            // A double click on the current row tries to open it, and the box reports the refusal.
            QTest::mouseDClick(browser.lvVehicles->viewport(), Qt::LeftButton, {},
                               browser.lvVehicles->visualItemRect(browser.lvVehicles->currentItem()).center());
        }
        EXPECT_TRUE(browser.isVisible());
        // Replaced by a pipe since the list was read.
        ASSERT_TRUE(QFile::remove(gone));
        ASSERT_EQ(mkfifo(QFile::encodeName(gone).constData(), 0600), 0);
        choose(browser, "gone.vx");
        answerTheBox();
        // OK on the file now replaced by a pipe reports that it is not a file; the browser stays
        // open after each refusal.
        browser.btnOK->click();
        EXPECT_TRUE(browser.isVisible());
        EXPECT_EQ(messages,
                  QStringList({"Error loading file noread.vx:\nThe file cannot be read: permission denied",
                               "Error loading file gone.vx:\nIt is not a file"}));
        // Readable again, it opens.
        choose(browser, "noread.vx");
        browser.btnOK->click();
    };
    window.acLoad->trigger();
    EXPECT_EQ(User.Browse, nullptr);
    EXPECT_EQ(FileName, noRead);
    EXPECT_EQ(window.Vehicle().Name, QStringLiteral("Gadfly"));
    // Both refusals went to the timer-answered boxes and none to User.
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(User.Messages.isEmpty());
    EXPECT_TRUE(Errors.Texts().isEmpty()) << Errors.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST(PreviewIntToStr, ShowsDigitsAboveZeroAndAQuestionMarkOtherwise)
{
    // Positive values show their digits; 0 and negatives show "?", as missing preview figures do.
    EXPECT_EQ(PreviewIntToStr(1), QStringLiteral("1"));
    EXPECT_EQ(PreviewIntToStr(10000), QStringLiteral("10000"));
    EXPECT_EQ(PreviewIntToStr(0), QStringLiteral("?"));
    EXPECT_EQ(PreviewIntToStr(-3), QStringLiteral("?"));
}

} // namespace
