#pragma once

#include <QList>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// A control's hint, shown beside the mouse and, while the mouse is over the
// control, in the status bar of its window.
void SetControlHint(QWidget* control, const QString& hint);

// A control's tag: the index of the weapon or accessory that a control built
// at run time stands for. Kept in the widget's dynamic property "tag"; a
// widget never given one has tag 0.
void SetTag(QWidget* widget, int tag);
int Tag(const QWidget* widget);

// The first direct child widget of the container, in the container's child
// order, whose object name up to its first "_" is exactly the prefix and
// whose tag is the tag; a name without "_" has the empty prefix. Null when
// there is none.
QWidget* FindControlByPrefix(QWidget* container, const QString& prefix, int tag);
// The same search in a list of controls kept in the order they were built.
QWidget* FindControlByPrefix(const QList<QWidget*>& controls, const QString& prefix, int tag);

// Deletes the widgets (and their children) at once. Each widget made since
// the event loop last ran still has its polish request queued, and deleting
// it searches the whole queue for it, so that many controls built and deleted
// in one step would cost the square of their count; the requests are
// delivered first, in one pass over the queue.
void DeleteWidgets(const QList<QWidget*>& widgets);

// Sizes a label to its text as adjustSize does. QLabel measures its text
// three times for that (for its hint and twice for its least size); a plain
// one-line label without frame, margin or indent is measured once. Any other
// label is left to adjustSize.
void FitPlainLabel(QLabel* label);

// Scrolls the caret into view, then puts it after the text's last character,
// which brings the end of the memo into view.
void ScrollMemoToEnd(QPlainTextEdit* memo);

// Qt lays out each line of a word-wrapped text by measuring the word it ends
// in up to that word's end, so that a run without a place to break costs the
// square of its length. A memo whose text holds a run longer than any line
// (where word wrapping could not keep it whole anyway) wraps anywhere
// instead; any other text wraps at word boundaries.
void ChooseMemoWrap(QPlainTextEdit* memo, const QString& text);
void ChooseMemoWrap(QPlainTextEdit* memo, bool holdsLongRun);
bool MemoWrapsAnywhere(const QPlainTextEdit* memo);
// Whether the text holds a run without a blank or a line break longer than
// any memo's line.
bool HoldsRunLongerThanALine(QStringView text);

// Where two texts differ: the text before had [Start, BeforeEnd) where the
// text after has [Start, AfterEnd), the rest alike; a pair of surrogates or
// a "\r\n" is never parted.
struct TTextEdit {
    qsizetype Start = 0;
    qsizetype BeforeEnd = 0;
    qsizetype AfterEnd = 0;
};
TTextEdit EditBetween(QStringView before, QStringView after);
// Whether the text after an edit holds a run longer than any memo line,
// given whether the text before did; a long run that the edit did not
// touch is not searched for again.
bool HoldsRunAfterEdit(QStringView before, bool beforeHolds, QStringView after, const TTextEdit& edit);

// What a control that shows one line of a text from the start holds of it:
// Qt lays out a control's whole text at every change and paint, a second or
// more for a text of megabytes. A line across the widest screen shows fewer
// than LongestShownStart characters; a pair of surrogates is never parted.
constexpr qsizetype LongestShownStart = 4096;
QString ShownStart(const QString& text);
