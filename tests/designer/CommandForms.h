#pragma once

#include "designer/AboutForm.h"
#include "designer/DataUsedForm.h"
#include "designer/DesignBrowser.h"
#include "designer/DesignLimits.h"
#include "designer/DesignOptions.h"
#include "designer/ImportForm.h"
#include "designer/TitleForm.h"
#include "platform/widgets/MessageDlg.h"
#include "printing/PrintForm.h"

#include <QList>

// The forms the program makes on a command, beside the main window and the
// forms that start-up makes (the design browser, the import and print forms).
struct TCommandForms {
    explicit TCommandForms(QWidget* mainWindow = nullptr) : Options(mainWindow), Limits(mainWindow) {}

    // Every window of the program: the main window, the forms of start-up and
    // these.
    QList<QWidget*> EveryWindow(QWidget* mainWindow)
    {
        return {mainWindow, frmLoad, frmImport, frmPrint, &About, &DataUsed, &Title, &Options, &Limits, &Message};
    }

    TfrmAbout About;
    TfrmDataUsed DataUsed;
    TfrmTitle Title;
    TfrmDesign Options;
    TfrmConfig Limits;
    TMessageForm Message{QStringLiteral("Are you sure you want to quit?"), mtConfirmation, mbYes | mbNo, -1, -1};
};
