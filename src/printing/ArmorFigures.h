#pragma once

#include "gamecar/LayoutPlanPlaces.h"
#include "platform/gui/Bitmap32.h"
#include "printing/PrintUtils.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct TCAListText;

// A side's armor figure on the sheet: its label with its value on the row
// below, wanted at the row Y (layout units), and its rank in the order in
// which the sheet writes its figures.
struct TSideFigure
{
    int Rank = 0;
    QString Label;
    QString Value;
    int Y = 0;
};

// The armor figures of a sheet placed round the printed layout plan, inside
// the armor frame at (X, Y) of width W. Texts added at their places stay
// there; a side's figures go down their column clear of what the plan has
// drawn (wheel guards and hubcaps a player ticks, pods), of its
// component-armor list and of each other, keeping their order down it.
class TArmorFigures
{
public:
    // plan is the picture printed at (PlanX, PlanY) enlarged by PlanFactor;
    // list, the lines of its component-armor list in the plan's pixels.
    TArmorFigures(const TBitmap32& plan, const QVector<TCAListText>& list, int X, int Y, int W);
    // The places ask this object about the plan: it stays where it was made.
    TArmorFigures(const TArmorFigures&) = delete;
    TArmorFigures& operator=(const TArmorFigures&) = delete;

    void Add(int rank, const TPlacedText& text);
    // Places a figure centred on the frame's middle within width W, its
    // texts one below the other from the row Y (a label and its value, or
    // one line; ranks from rank on), where the plan leaves it free and
    // clear of the list and the figures placed: at its row, else at the
    // nearest such place a little up or down, centred or against the
    // frame's left or right edge, in size or smaller down to size 7; then
    // anywhere up or down the frame. Where the plan leaves no such place
    // at all, it stays at its row (a field behind it keeps it readable).
    void PlaceCentred(int rank, const QStringList& texts, int Y, int W, int size, TFontStyles style);
    // The rows at which a column's figures are wanted, moved below the
    // component-armor list where it reaches them, and kept inside the frame.
    QVector<int> BelowList(QVector<int> rows, bool leftColumn) const;
    // Places a column's figures together, in their order down it.
    void PlaceColumn(const QVector<TSideFigure>& figures, bool leftColumn);

    // Whether the plan has drawn under a text, so that it needs a white field.
    bool DrawnUnder(const TPlacedText& text) const;
    // The texts in the order the sheet writes them.
    QVector<TPlacedText> InWritingOrder() const;
    const QVector<TPlacedText>& Texts() const { return FTexts; }

private:
    QVector<TPlacedText> Pair(const TSideFigure& figure, bool leftColumn, int size, int dy) const;
    bool InColumnClear(const QVector<TPlacedText>& pair, bool clearOfPlan) const;
    bool InFrameClear(const QVector<TPlacedText>& texts) const;
    bool PlaceInColumn(const TSideFigure& figure, bool leftColumn, int largest, bool clearOfPlan, int maxShift);
    void Keep(int rank, const QVector<TPlacedText>& pair);
    void KeepFirst(qsizetype count);
    // The text's place with a blank's width of paper round it.
    QRect WithBlank(const TPlacedText& text) const;
    bool OnList(const TPlacedText& text) const;
    bool MeetsFigure(const TPlacedText& text) const;

    const TBitmap32& FPlan;
    int FX;
    int FY;
    int FW;
    // The lines of the component-armor list where the printed plan has them,
    // and the figures placed so far, in printer pixels.
    TTextPlaces FList;
    TTextPlaces FFigures;
    // A blank's width in the figures' largest print, printer pixels.
    int FBlank = 0;
    // How far down each side of the frame the list reaches (layout units, 0
    // where it has no line there).
    int FListBottom[2] = {0, 0};
    // A column's figures keep their order down it: each pair starts below
    // the one placed before it.
    int FColumnFloor = 0;
    QVector<TPlacedText> FTexts;
    QVector<int> FRanks;
};
