/*
 * Keeps anchored child controls at fixed distances from their parent's right and bottom edges.
 * SetAnchors stores the sides and gaps on the control as dynamic properties and, for a right or
 * bottom anchor, registers it with the parent's one TAnchorKeeper, made on first need and found
 * through a property on the parent. On each parent resize the keeper moves or stretches every
 * registered control still parented there; ApplyAnchors does the same at once.
 */
#include "platform/widgets/Anchors.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

// The sides as an int; with no property a control counts as anchored left and top.
const char* const SidesProperty = "rigsmithAnchors";
// The distances of the control's right and bottom edges to its parent's.
const char* const GapsProperty = "rigsmithAnchorGaps";
// The parent's keeper of its anchored controls.
const char* const KeeperProperty = "rigsmithAnchorKeeper";

// Keeps the anchored controls of one parent in place when it is resized.
class TAnchorKeeper : public QObject
{
public:
    // Parented to the widget, so it is deleted with it.
    explicit TAnchorKeeper(QWidget* parent) : QObject(parent), FParent(parent)
    {
        parent->setProperty(KeeperProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        parent->installEventFilter(this);
    }

    static TAnchorKeeper* Of(const QWidget* parent)
    {
        return static_cast<TAnchorKeeper*>(parent->property(KeeperProperty).value<QObject*>());
    }

    void Keep(QWidget* control)
    {
        // A second SetAnchors on the same control keeps it only once.
        if (!FControls.contains(control))
            FControls.append(control);
    }

    QSet<const QWidget*> AnchoredRight() const
    {
        QSet<const QWidget*> controls;
        for (const QWidget* control : FControls) {
            if (control && control->parentWidget() == FParent && (Anchors(control) & Qt::RightEdge))
                controls.insert(control);
        }
        return controls;
    }

    void Apply()
    {
        // Deleted controls read as null through their QPointer and are dropped here.
        FControls.removeAll(nullptr);
        const QSize room = FParent->size();
        for (QWidget* control : std::as_const(FControls)) {
            if (control->parentWidget() == FParent)
                Place(control, room);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FParent && event->type() == QEvent::Resize)
            Apply();
        // Never consumes the resize, so the parent still handles it.
        return false;
    }

private:
    static void Place(QWidget* control, QSize room)
    {
        const Qt::Edges sides = Anchors(control);
        const QSize gaps = control->property(GapsProperty).toSize();
        QRect place = control->geometry();
        // With room width 400 and a right gap of 20, an 80-wide control anchored right alone goes
        // to x 300; anchored left too at x 100, it widens to 280, never below its minimum width.
        if (sides & Qt::RightEdge) {
            if (sides & Qt::LeftEdge)
                place.setWidth(std::max(room.width() - place.x() - gaps.width(), control->minimumWidth()));
            else
                place.moveLeft(room.width() - gaps.width() - place.width());
        }
        if (sides & Qt::BottomEdge) {
            if (sides & Qt::TopEdge)
                place.setHeight(std::max(room.height() - place.y() - gaps.height(), control->minimumHeight()));
            else
                place.moveTop(room.height() - gaps.height() - place.height());
        }
        // Leaves an unmoved control without a needless geometry change.
        if (place != control->geometry())
            control->setGeometry(place);
    }

    QWidget* FParent;
    QList<QPointer<QWidget>> FControls;
};

} // namespace

void SetAnchors(QWidget* control, Qt::Edges sides, QSize parentSize)
{
    control->setProperty(SidesProperty, static_cast<int>(sides));
    const QRect place = control->geometry();
    // Measured against parentSize, not the parent's present size.
    control->setProperty(GapsProperty, QSize(parentSize.width() - place.x() - place.width(),
                                             parentSize.height() - place.y() - place.height()));
    QWidget* parent = control->parentWidget();
    // Left and top alone need no keeping.
    if (!parent || !(sides & (Qt::RightEdge | Qt::BottomEdge)))
        return;
    TAnchorKeeper* keeper = TAnchorKeeper::Of(parent);
    if (!keeper)
        keeper = new TAnchorKeeper(parent);
    keeper->Keep(control);
}

void SetAnchors(QWidget* control, Qt::Edges sides)
{
    // Without a parent nothing is kept, so the size passed does not matter.
    SetAnchors(control, sides, control->parentWidget() ? control->parentWidget()->size() : QSize());
}

Qt::Edges Anchors(const QWidget* control)
{
    const QVariant sides = control->property(SidesProperty);
    return sides.isValid() ? Qt::Edges(sides.toInt()) : Qt::Edges(Qt::LeftEdge | Qt::TopEdge);
}

QSet<const QWidget*> ControlsAnchoredRight(const QWidget* parent)
{
    // Only a control anchored to the right or the bottom is kept.
    const TAnchorKeeper* keeper = TAnchorKeeper::Of(parent);
    return keeper ? keeper->AnchoredRight() : QSet<const QWidget*>();
}

void ApplyAnchors(QWidget* parent)
{
    if (TAnchorKeeper* keeper = TAnchorKeeper::Of(parent))
        keeper->Apply();
}
