#include "DesignerWindow.h"

#include "designer/AboutForm.h"
#include "designer/CompactScreen.h"
#include "designer/DataUsedForm.h"
#include "designer/DesignBrowser.h"
#include "designer/DesignLimits.h"
#include "designer/DesignOptions.h"
#include "designer/ImportForm.h"
#include "designer/TitleForm.h"
#include "model/Global.h"
#include "platform/widgets/MessageDlg.h"
#include "printing/PrintForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

using CompactScreenTest = DesignerWindowTest;

// A screen of 600 lines holds the window with a title bar, and every button
// of the window lies inside it.
void ExpectFitsTheCompactScreen(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    QApplication::processEvents();
    const QRect frame = window->frameGeometry();
    EXPECT_LE(frame.width(), TCompactScreen::Width);
    EXPECT_LE(window->height() + std::max(frame.height() - window->height(), 24), 600);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
                << button->text().toStdString();
        }
    }
    window->hide();
}

// Every form the program opens in the compact layout, those made at
// start-up with the sizes the settings file gives them included.
TEST_F(CompactScreenTest, EveryFormOpenedInTheCompactLayoutFitsAScreenOf600Lines)
{
    WriteSettings("[Options]\r\nRes600=1\r\n[GUI]\r\nLoadW=1000\r\nLoadH=900\r\nImportW=900\r\nImportH=880\r\n");
    TfrmMain& window = Start();
    ASSERT_TRUE(Res600);
    window.show();
    TfrmAbout about;
    TfrmDataUsed dataUsed;
    TfrmTitle title;
    TfrmDesign options(&window);
    TfrmConfig limits(&window);
    TMessageForm message(QStringLiteral("Are you sure you want to quit?"), mtConfirmation, mbYes | mbNo, -1, -1);
    for (QWidget* form : std::initializer_list<QWidget*>{frmLoad, frmImport, frmPrint, &about, &dataUsed, &title,
                                                         &options, &limits, &message})
        ExpectFitsTheCompactScreen(form);
}

// Out of the compact layout a form keeps the size it was given.
TEST_F(CompactScreenTest, OutOfTheCompactLayoutAFormKeepsItsSize)
{
    WriteSettings("[Options]\r\nRes600=0\r\n[GUI]\r\nLoadW=1000\r\nLoadH=700\r\n");
    Start().show();
    frmLoad->show();
    QApplication::processEvents();
    EXPECT_EQ(frmLoad->size(), QSize(1000, 700));
    frmLoad->hide();
}

} // namespace
