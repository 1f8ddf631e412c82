#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <vector>

class QKeyEvent;
class QMimeData;

// A memo that lays out a long line in pieces. Qt lays out a paragraph whole
// as soon as any of it shows or the caret is in it, so that a line of
// megabytes takes seconds each time; this memo keeps each line of its text in
// paragraphs of a bounded length, each piece after a line's first marked as
// going on with that line. Its text, and what is copied or dragged out of it,
// holds the lines whole and each line end as it was given, and the caret
// steps and deletes over the place between two pieces as over any place
// inside a line.
class TPiecedMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    // Shows the text, its wrap chosen for it first (ChooseMemoWrap). A line
    // ends where Qt's plain text begins a paragraph: at "\r\n", "\n", "\r",
    // a paragraph separator or a frame mark.
    void SetText(const QString& text);
    // Shows the parts as one text, each part's lines after those of the part
    // before it and a "\n" between them: a part as it was shown last stays
    // as it stands, and one changed within a line changes there only, so
    // that showing a long text again with another part changed costs what
    // changed. Nothing changed, nothing happens; else textChanged follows.
    void SetParts(const QStringList& parts);
    // The text as it was given, with what the user changed in it; a line the
    // user began ends in "\n". For a text of short lines ended by "\n", what
    // toPlainText() gives.
    QString Text() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text from the document position start up to end, pieces joined.
    QString TextBetween(int start, int end) const;

    // A part of the text shown by SetParts, the paragraphs it takes, and
    // whether it holds a run that makes the memo wrap anywhere.
    struct TPart {
        QString Text;
        int Blocks = 0;
        bool HoldsLongRun = false;
    };
    void ShowAll(const QStringList& parts);
    // Changes the part whose paragraphs begin at firstBlock into the text.
    void ChangePart(TPart& part, int firstBlock, const QString& text);
    // The document position of a place in the text of the part whose
    // paragraphs begin at firstBlock.
    int PositionInPart(int firstBlock, qsizetype at) const;

    std::vector<TPart> FParts;
    // The document's revision when the memo last showed its parts: a
    // document the user changed since is shown anew.
    int FRevision = -1;
};
