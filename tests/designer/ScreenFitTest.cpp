#include "CommandForms.h"
#include "DesignerWindow.h"

#include "designer/ScreenFit.h"
#include "model/Global.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <memory>

namespace {

using ScreenFitTest = DesignerWindowTest;

// The window's frame with a title bar's room above the window at least,
// which a window manager adds where the window system does not say.
QRect FrameWithTitleRoom(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return QRect(frame.topLeft(),
                 QSize(frame.width(), std::max(frame.height(), window->height() + TScreenFit::FrameRoom)));
}

// A screen of 600 lines holds the window with a title bar, and every button
// of the window lies inside it.
void ExpectFitsTheCompactScreen(QWidget* window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    QApplication::processEvents();
    const QRect frame = window->frameGeometry();
    EXPECT_LE(frame.width(), TScreenFit::Width);
    EXPECT_LE(window->height() + std::max(frame.height() - window->height(), 24), 600);
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            EXPECT_TRUE(window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
                << button->text().toStdString();
        }
    }
    window->hide();
}

// Every form the program opens in the compact layout, the main window and
// those made at start-up with the sizes the settings file gives them
// included.
TEST_F(ScreenFitTest, EveryFormOpenedInTheCompactLayoutFitsAScreenOf600Lines)
{
    WriteSettings("[Options]\r\nRes600=1\r\n[GUI]\r\nLoadW=1000\r\nLoadH=900\r\nImportW=900\r\nImportH=880\r\n");
    TfrmMain& window = Start();
    ASSERT_TRUE(Res600);
    TCommandForms forms(&window);
    for (QWidget* form : forms.EveryWindow(&window))
        ExpectFitsTheCompactScreen(form);
}

// Out of the compact layout a form keeps the size it was given, where the
// screen holds it.
TEST_F(ScreenFitTest, OutOfTheCompactLayoutAFormKeepsItsSize)
{
    WriteSettings("[Options]\r\nRes600=0\r\n[GUI]\r\nLoadW=760\r\nLoadH=700\r\n");
    Start().show();
    frmLoad->show();
    QApplication::processEvents();
    EXPECT_EQ(frmLoad->size(), QSize(760, 700));
    frmLoad->hide();
}

// Places stored on a larger screen, or on a screen to the left and above
// that is gone, in both layouts: every window opens with its frame and a
// title bar inside the available area of its screen, shrunk where it is
// larger; across or down where it cannot be as small as that, it starts
// where the area does.
TEST_F(ScreenFitTest, EveryWindowOpensInsideTheAvailableAreaOfItsScreen)
{
    for (const char* compact : {"0", "1"}) {
        SCOPED_TRACE(compact);
        WriteSettings(QByteArray("[Options]\r\nRes600=") + compact
                      + "\r\n[GUI]\r\nWindowX=3000\r\nWindowY=2000\r\nLoadX=-900\r\nLoadY=1500\r\nLoadW=1600\r\n"
                        "LoadH=1200\r\nImportX=100\r\nImportY=4000\r\nImportW=1500\r\nImportH=1000\r\n");
        TfrmMain& window = Start();
        auto forms = std::make_unique<TCommandForms>(&window);
        for (QWidget* form : forms->EveryWindow(&window)) {
            SCOPED_TRACE(form->objectName().toStdString());
            form->move(form->pos() + QPoint(-2000, 3000));
            form->show();
            QApplication::processEvents();
            const QRect area = form->screen()->availableGeometry();
            const QRect frame = FrameWithTitleRoom(form);
            const QSize least = form->minimumSize() + frame.size() - form->size();
            if (least.width() <= area.width()) {
                EXPECT_GE(frame.left(), area.left());
                EXPECT_LE(frame.right(), area.right());
            } else {
                EXPECT_EQ(frame.left(), area.left());
            }
            if (least.height() <= area.height()) {
                EXPECT_GE(frame.top(), area.top());
                EXPECT_LE(frame.bottom(), area.bottom());
            } else {
                EXPECT_EQ(frame.top(), area.top());
            }
            form->hide();
        }
        forms.reset();
        Shutdown();
    }
}

// A window that the window system shows again (restored from the task bar)
// stays where the player dragged it, partly off the screen; the program
// showing it anew brings it back inside.
TEST_F(ScreenFitTest, AWindowShownAgainByTheWindowSystemStaysWhereThePlayerPutIt)
{
    Start().show();
    frmLoad->show();
    QApplication::processEvents();
    const QPoint dragged = frmLoad->screen()->availableGeometry().bottomRight() - QPoint(100, 100);
    frmLoad->move(dragged);
    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    QApplication::instance()->notify(frmLoad, &restored);
    EXPECT_EQ(frmLoad->pos(), dragged);
    frmLoad->hide();
    frmLoad->show();
    QApplication::processEvents();
    EXPECT_TRUE(frmLoad->screen()->availableGeometry().contains(frmLoad->frameGeometry()));
    frmLoad->hide();
}

// The frame's place for a table of frames and areas: moved just inside,
// shrunk about its centre, or at the area's top left corner where it cannot
// be as small as the area.
TEST(ScreenFitPlaceTest, AFrameMovesAndShrinksIntoTheArea)
{
    const QSize any(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize compact(TScreenFit::Width, TScreenFit::Height);
    const QRect small(0, 0, 1024, 600);
    const QRect belowAPanel(0, 24, 1024, 576);
    const QRect large(0, 0, 1920, 1080);
    const struct {
        const char* Case;
        QRect Frame;
        QSize Least;
        QSize Largest;
        QRect Area;
        QRect Expected;
    } cases[] = {
        {"inside", {10, 20, 400, 300}, {100, 100}, any, small, {10, 20, 400, 300}},
        {"stored on a larger screen", {1500, 900, 400, 300}, {100, 100}, any, small, {624, 300, 400, 300}},
        {"above and left of the area", {-50, -20, 400, 300}, {100, 100}, any, belowAPanel, {0, 24, 400, 300}},
        {"larger than the area", {100, 50, 1200, 800}, {200, 200}, any, small, {0, 0, 1024, 600}},
        {"larger than the area below a panel", {0, 0, 1046, 600}, {1046, 500}, any, belowAPanel, {0, 24, 1046, 576}},
        {"as small as it can be, larger still", {300, 200, 1046, 800}, {1046, 800}, any, belowAPanel,
         {0, 24, 1046, 800}},
        {"larger than the compact screen", {460, 240, 1000, 632}, {200, 200}, compact, large, {460, 256, 1000, 600}},
        {"on a second screen", {100, 100, 400, 300}, {100, 100}, any, {1920, 0, 1280, 1024}, {1920, 100, 400, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        EXPECT_EQ(TScreenFit::FrameInside(c.Frame, c.Least, c.Largest, c.Area), c.Expected);
    }
}

} // namespace
