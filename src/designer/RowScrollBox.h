#pragma once

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

// A scroll box of run-time rows whose content is exactly as large as its
// rows: as wide as the box when they fit it and as high as the last row
// reaches, so that no scroll bar shows without need. Every control keeps the
// width it was built with; only a control that would reach past the box's
// right edge is made narrower, down to the least it needs, so that no
// drop-down arrow hides behind the edge, and it gets its width back when the
// box grows. Controls anchored to the right follow the content's width.
class TRowScrollBox : public QScrollArea
{
    Q_OBJECT

public:
    // The width of the content that the rows are laid out for: the anchored
    // controls keep their distances to its right edge.
    static constexpr int RowsWidth = 493;

    explicit TRowScrollBox(QWidget* parent = nullptr);
    ~TRowScrollBox() override;

    // Sizes the content to the rows as they stand, at once, and shows it.
    void FitToRows();
    // Sizes the content at once and leaves it out of sight until the box is
    // fitted: rows that the same command replaces again are never shown.
    void SizeToRows();
    // Rows came or went: the box is fitted once when the program next waits
    // for the user, however many rows changed, unless FitToRows runs first.
    // Until then the content is out of sight, so that a row's controls cost
    // no repaint of their own while they are built, moved or released.
    void RowsChanged();
    // Releases every row at once with the content that holds them; the kept
    // controls (the box's own, which are no row) move to the new content.
    // A content of many rows leaves the box and every window at once, and is
    // destroyed a few controls at a time while the program waits: destroying
    // tens of thousands of controls at once would keep the next design from
    // showing for the better part of a second.
    void ReleaseRows(const QList<QWidget*>& kept = {});
    // Whether the widget is a content of released rows waiting to be
    // destroyed: hidden, and in no window of the program.
    static bool IsReleasedRows(const QWidget* widget);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The width a row control was built with, kept the first time the box
    // narrows it.
    struct TBuiltWidth {
        QPointer<const QWidget> Control;
        int Width = 0;
    };

    int WidthBuilt(const QWidget* control) const;
    // A content for rows, in the box, with the box's font set on it: a
    // content that leaves the window keeps it without telling its controls,
    // where a list told of a new font builds its drop-down.
    QWidget* NewContent();
    // Destroys released rows for a slice of time, and comes back for the
    // rest when the program next waits.
    void DestroyReleasedSlice();

    bool FFitPending = false;
    QHash<const QWidget*, TBuiltWidth> FBuiltWidths;
    // Released contents, oldest first.
    QList<QWidget*> FReleased;
    QTimer FReleaseTimer;
};
