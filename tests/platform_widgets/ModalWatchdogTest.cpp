#include "common/ModalWatchdog.h"
#include "platform/widgets/MessageDlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A box that nobody answers ends the run, with its text, instead of holding
// it up; a box answered in time is no matter.
TEST(ModalWatchdog, ABoxLeftUnansweredEndsTheRunWithItsText)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const TModalWatchdog watchdog(50);
            MessageDlg(QStringLiteral("Nobody answers this"), mtInformation, mbOK, 0);
        },
        "A modal box was left open with nobody to answer it:\nTMessageForm\nInformation\nNobody answers this");

    const TModalWatchdog watchdog(50);
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(MessageDlg(QStringLiteral("Answered"), mtInformation, mbOK, 0), mrCancel);
    // Past the wait, the answered box is not taken for one left open.
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace
