/*
 * Installs an application-wide event filter. On each Show of a modal top-level widget, the filter
 * stamps the widget with a showing number and starts a one-shot timer. If that same showing is
 * still visible when the timer fires, the program ends with the text of the box then waiting.
 * TextOf gathers the box's class name, its title and every non-empty label text.
 */
#include "ModalWatchdog.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace {

constexpr const char* ShowingProperty = "modalWatchdogShowing";

QString TextOf(const QWidget& box)
{
    QStringList texts{QString::fromLatin1(box.metaObject()->className()), box.windowTitle()};
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts.join(QLatin1Char('\n'));
}

} // namespace

TModalWatchdog::TModalWatchdog(int waitMilliseconds) : FWaitMilliseconds(waitMilliseconds)
{
    qApp->installEventFilter(this);
}

bool TModalWatchdog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* box = static_cast<QWidget*>(watched);
    if (!box->isWindow() || !box->isModal())
        return false;
    // A box shown again gets a new number, so a timer left from an earlier showing finds a
    // mismatch and returns without acting.
    const quint64 showing = ++FShows;
    box->setProperty(ShowingProperty, showing);
    QTimer::singleShot(FWaitMilliseconds, this, [box = QPointer<QWidget>(box), showing] {
        if (!box || !box->isVisible() || box->property(ShowingProperty).toULongLong() != showing)
            return;
        // The box waited for may be one opened above it.
        const QWidget* waiting = QApplication::activeModalWidget();
        qFatal("A modal box was left open with nobody to answer it:\n%s",
               qPrintable(TextOf(waiting != nullptr ? *waiting : *box)));
    });
    return false;
}
