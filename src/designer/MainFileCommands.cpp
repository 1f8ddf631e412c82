// The file commands: a new design, opening through the browser or the open
// dialog, saving, saving under a new name, and the recent-files menu.

#include "designer/DesignBrowser.h"
#include "designer/LabelClicks.h"
#include "designer/MainWindow.h"
#include "designer/ImportForm.h"
#include "designer/StoredForms.h"

#include "gamecar/GameCar.h"
#include "model/ErrorReport.h"
#include "model/Global.h"
#include "model/Utils.h"
#include "model/Vehicle.h"
#include "platform/FileLookup.h"
#include "platform/Format.h"
#include "platform/widgets/MessageDlg.h"
#include "printing/PrintForm.h"
#include "printing/QtPrinter.h"

#include <QAction>
#include <QFileInfo>
#include <exception>

namespace {

// What a save tells the user.
void ReportSaved(bool saved)
{
    // A failed save always shows an error. A successful one shows a message only while ConfirmSave
    // is set.
    if (!saved)
        MessageDlg(QStringLiteral("Vehicle could not be saved"), mtError, mbOK, 0);
    else if (ConfirmSave)
        MessageDlg(QStringLiteral("Vehicle saved"), mtInformation, mbOK, 0);
}

} // namespace

// These commands connect without ShowingErrors. FileOpen, FileSave and FileSaveAs catch their own
// exceptions instead.
void TfrmMain::ConnectFileCommands()
{
    connect(acNew, &QAction::triggered, this, &TfrmMain::FileNew);
    connect(acLoad, &QAction::triggered, this, &TfrmMain::FileOpen);
    // Import shows the modeless import form. While it is already visible, a further trigger does
    // nothing.
    connect(acImport, &QAction::triggered, this, [] {
        if (!frmImport->isVisible())
            frmImport->show();
    });
    connect(acSave, &QAction::triggered, this, &TfrmMain::FileSave);
    connect(acSaveAs, &QAction::triggered, this, &TfrmMain::FileSaveAs);
    connect(acPrint, &QAction::triggered, this, &TfrmMain::FilePrint);
    connect(acPrintSetup, &QAction::triggered, this, &TfrmMain::FilePrintSetup);
    // A click on the layout picture prints, as acPrint does.
    ConnectLabelClick(imgLayout, [this] { FilePrint(); });
    // Each recent item passes itself, so that its handler can read the path it carries.
    for (QAction* item : mnuRecentItems)
        connect(item, &QAction::triggered, this, [this, item] { mnuRecentClick(item); });
}

void TfrmMain::FileNew()
{
    // With no file name, the next Save goes through FileSaveAs.
    FileName.clear();
    CarFrameNr = 1;
    Car->Vehicle->Clear();
    // The test car may share the design's vehicle, in which case it is cleared only once.
    if (TestCar->Vehicle != Car->Vehicle)
        TestCar->Vehicle->Clear();
    Car->SetFrame(CarFrameNr);
    TestCar->SetFrame(CarFrameNr);
    LoadGUI();
}

void TfrmMain::FileOpen()
{
    QString S = QStringLiteral("<none>");
    try {
        if (DetailLoad) {
            frmLoad->CollapseTree();
            // The folder keeps its trailing slash, so "/a/b/car.vx" gives "/a/b/". A name without
            // a slash makes lastIndexOf return -1 and left(0) empty, which selects the Designs
            // folder.
            const QString folder = FileName.left(FileName.lastIndexOf(QLatin1Char('/')) + 1);
            frmLoad->SetPath(folder.isEmpty() ? FPaths.ExecutableFolder() + QStringLiteral("/Designs/") : folder);
            frmLoad->exec();
            S = frmLoad->FileName;
            if (S == TfrmLoad::NoFileSelected)
                return;
        } else {
            if (!dlgOpen.Execute(this))
                return;
            S = dlgOpen.FileName;
        }
        // FileLoad reports a refused file itself, so its result is not checked here.
        FileLoad(S, false);
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()), Format(QStringLiteral("FileOpen(%s)"), {S}), 2);
    }
}

void TfrmMain::FileSave()
{
    try {
        if (FileName.isEmpty()) {
            FileSaveAs();
            return;
        }
        // Keeps the Save As dialog on the current name.
        dlgSave.FileName = FileName;
        // The design goes back into the file it came from, whatever the
        // letter case of the name it was opened by.
        const bool saved = Vehicle().Save(ResolvePath(FileName));
        ReportSaved(saved);
        // The open dialog and recent menu follow only a save that succeeded.
        if (saved) {
            dlgOpen.FileName = FileName;
            UpdateLastMenu(FileName);
        }
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()), QStringLiteral("FileSave"), 2);
    }
}

void TfrmMain::FileSaveAs()
{
    try {
        const QString suggested = FileName.isEmpty() ? SafeFileName(Vehicle().Name) : FileName;
        // A name lacking ".VX" in any letter case gets ".vx" appended, so "car" becomes "car.vx".
        if (!suggested.contains(QStringLiteral(".VX"), Qt::CaseInsensitive))
            dlgSave.FileName = suggested + QStringLiteral(".vx");
        if (!dlgSave.Execute(this))
            return;
        const QString chosen = ResolvePath(dlgSave.FileName);
        // If an existing file is not confirmed, nothing is saved.
        if (QFileInfo::exists(chosen) && !OverwriteConfirmed(chosen))
            return;
        const bool saved = Vehicle().Save(chosen);
        ReportSaved(saved);
        if (saved) {
            // Only a successful save makes the chosen path the design's file name.
            FileName = chosen;
            RememberedFileName.clear();
            UpdateLastMenu(FileName);
            ShowTitle();
        }
    } catch (const std::exception& e) {
        ReportError(QString::fromUtf8(e.what()), QStringLiteral("FileSaveAs"), 2);
    }
}

void TfrmMain::mnuRecentClick(const QAction* Sender)
{
    // An empty status tip, as on an unused recent slot, does nothing.
    if (Sender && !Sender->statusTip().isEmpty())
        FileLoad(Sender->statusTip(), false);
}

void TfrmMain::FilePrint()
{
    // The record sheet prints the layout plan.
    DrawLayoutPlan();
    frmPrint->exec();
}

void TfrmMain::FilePrintSetup()
{
    PrintSetupDialog();
}
