#pragma once

#include <QLineEdit>
#include <QString>

class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// A line edit for a text that may run to megabytes. Qt lays out a line
// edit's whole text at every change and paint, and cuts it at 32,767
// characters unless told otherwise. Until the user acts on it, where the edit
// shows the start of its text, it holds only that start (ShownStart) and
// keeps the whole text aside; a key, a click, a context menu, an input
// method or a drop first gives it the whole text, so that the user edits and
// copies the text whole. Losing the focus, it holds the start again; Qt
// clears an edit's undo history when its text is set, so this costs the
// history only of a text longer than its start, never of one it shows whole.
class TLongLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    TLongLineEdit();

    // The edit's text, of which it holds only the start until the user acts
    // on it; textChanged() comes as from setText().
    void SetWholeText(const QString& text);
    // The whole text, also while the edit holds only its start.
    QString WholeText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Puts the whole text into the edit, the caret and the selection where
    // they were in its start (a selection of the whole start selects all).
    void TakeWholeText();

    // The whole text while the edit holds only its start, else null.
    QString Whole;
    // Set while the edit changes what it holds of an unchanged text.
    bool Showing = false;
};
