#pragma once

#include <QLineEdit>
#include <QString>

class QFocusEvent;

// A line edit for a text that may run to megabytes. Qt lays out a line
// edit's whole text at every change and paint, and cuts it at 32,767
// characters unless told otherwise. Out of focus, where the edit shows the
// start of its text, it holds only that start (ShownStart) and keeps the
// whole text aside; it takes the whole text back as it gets the focus, so
// that the user edits and copies the text whole.
class TLongLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    TLongLineEdit();

    // The edit's text, of which it shows only the start while out of focus;
    // textChanged() comes as from setText().
    void SetWholeText(const QString& text);
    // The whole text, also while the edit shows only its start.
    QString WholeText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The whole text while the edit holds only its start, else null.
    QString Whole;
    // Set while the edit changes what it shows of an unchanged text.
    bool Showing = false;
};
