#include "designer/RowScrollBox.h"

#include "platform/widgets/Anchors.h"
#include "platform/widgets/WidgetUtils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSet>
#include <QScrollBar>
#include <algorithm>

namespace {

// A content of this many controls or more is destroyed while the program
// waits. Taking a content out of the window walks every control of the
// window, which costs less than destroying a control several times over:
// a content of fewer controls is destroyed at once.
constexpr qsizetype ReleaseLaterFrom = 1000;
// What one slice of destroying released rows may take: well within a frame.
constexpr qint64 ReleaseSliceNs = 4'000'000;
const char* const ReleasedRowsProperty = "releasedRows";

void SetWidth(QWidget* control, int width)
{
    if (control->minimumWidth() == control->maximumWidth())
        control->setFixedWidth(width);
    else
        control->resize(width, control->height());
}

} // namespace

TRowScrollBox::TRowScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(false);
    setWidget(NewContent());
    FReleaseTimer.setSingleShot(true);
    connect(&FReleaseTimer, &QTimer::timeout, this, &TRowScrollBox::DestroyReleasedSlice);
}

TRowScrollBox::~TRowScrollBox()
{
    qDeleteAll(FReleased);
}

void TRowScrollBox::FitToRows()
{
    FFitPending = false;
    SizeToRows();
    widget()->show();
}

void TRowScrollBox::SizeToRows()
{
    QWidget* content = widget();
    const QList<QWidget*> controls = content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int bottom = 0;
    for (const QWidget* control : controls) {
        if (!control->isHidden())
            bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    const QSize room = maximumViewportSize();
    const int width = room.width() - (bottom > room.height() ? verticalScrollBar()->sizeHint().width() : 0);
    FBuiltWidths.removeIf([](const auto& built) { return built.value().Control.isNull(); });
    const QSet<const QWidget*> anchoredRight = ControlsAnchoredRight(content);
    int right = 0;
    for (QWidget* control : controls) {
        if (control->isHidden() || anchoredRight.contains(control))
            continue;
        const int built = WidthBuilt(control);
        int fitted = built;
        // Asked only of a control that does not fit: the size hint of a
        // list looks at every entry.
        if (control->x() + built > width)
            fitted = std::max(width - control->x(), std::min(built, control->minimumSizeHint().width()));
        if (fitted != control->width()) {
            if (FBuiltWidths.value(control).Control != control)
                FBuiltWidths.insert(control, {control, control->width()});
            SetWidth(control, fitted);
        }
        right = std::max(right, control->x() + fitted);
    }
    content->resize(std::max(width, right), bottom);
    ApplyAnchors(content);
}

int TRowScrollBox::WidthBuilt(const QWidget* control) const
{
    const auto built = FBuiltWidths.constFind(control);
    // A control released since leaves a null pointer behind, also where a
    // new control took its address.
    return built != FBuiltWidths.cend() && built->Control == control ? built->Width : control->width();
}

void TRowScrollBox::RowsChanged()
{
    widget()->hide();
    if (FFitPending)
        return;
    FFitPending = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void TRowScrollBox::ReleaseRows(const QList<QWidget*>& kept)
{
    QWidget* rows = widget();
    QWidget* content = NewContent();
    // As large as the old one until the box is fitted, so that the box keeps
    // its scroll position, which a new content resets.
    content->resize(rows->size());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (QWidget* control : kept) {
        const bool shown = !control->isHidden();
        control->setParent(content);
        control->setVisible(shown);
    }
    if (rows->children().size() < ReleaseLaterFrom) {
        // Taken out of their parent one by one, thousands of controls would
        // each shift the rest of its list; released with it, they go at once.
        DeleteWidgets({rows});
    } else {
        rows->setProperty(ReleasedRowsProperty, true);
        takeWidget();
        FReleased.append(rows);
        FReleaseTimer.start(0);
    }
    setWidget(content);
    horizontalScrollBar()->setValue(scrolled.x());
    verticalScrollBar()->setValue(scrolled.y());
    RowsChanged();
}

QWidget* TRowScrollBox::NewContent()
{
    // Made in the box, so that the kept controls stay in the window as they
    // move into it: a control that leaves its window is looked for along
    // the focus chain of every control of the window.
    auto* content = new QWidget(viewport());
    content->setFont(font());
    return content;
}

void TRowScrollBox::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    // The content has the box's font set, so it follows the box by hand.
    if (QWidget* content = widget(); content && event->type() == QEvent::FontChange)
        content->setFont(font());
}

bool TRowScrollBox::IsReleasedRows(const QWidget* widget)
{
    return widget->property(ReleasedRowsProperty).toBool();
}

void TRowScrollBox::DestroyReleasedSlice()
{
    QElapsedTimer slice;
    slice.start();
    while (!FReleased.isEmpty() && slice.nsecsElapsed() < ReleaseSliceNs) {
        QWidget* rows = FReleased.first();
        if (rows->children().isEmpty()) {
            delete FReleased.takeFirst();
            continue;
        }
        // The first child leaves its parent's list without shifting the
        // rest; any other would move every child after it.
        delete rows->children().first();
    }
    if (!FReleased.isEmpty())
        FReleaseTimer.start(0);
}

void TRowScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    FitToRows();
}

bool TRowScrollBox::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && FFitPending)
        FitToRows();
    return QScrollArea::event(event);
}
