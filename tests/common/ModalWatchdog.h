#pragma once

#include <QObject>

// Ends the program, with the box's kind, title and texts on the standard
// error stream, when a modal box or dialog stays open unanswered: a headless
// run has nobody to answer it, and would wait for ever. The answers a test
// gives (ModalAnswers.h, a test's own timer) come within moments, so a box
// still open after waitMilliseconds is one that nothing was going to answer.
// Watches every window of the application while it lives.
class TModalWatchdog : public QObject
{
public:
    explicit TModalWatchdog(int waitMilliseconds = 30000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int FWaitMilliseconds;
    // Counts the showings, so that a box shown again later is not taken for
    // the one that was answered.
    quint64 FShows = 0;
};
