#include "printing/ArmorFigures.h"

#include "gamecar/LayoutPlan.h"
#include "printing/PrintForm.h"

#include <QRect>
#include <algorithm>
#include <numeric>

namespace {

// A side column is centred this far inside the frame's edge, and its
// figures keep to the plan's margins.
constexpr int SideInset = 200;
constexpr int SideWidth = 2 * SideInset - 2 * FieldMargin;
// The columns with their fields lie where the plan's list leaves room for
// them (the frame's left edge is at 1).
static_assert(PlanX + PlanFactor * CAFiguresLeftEnd >= 1 + 2 * SideInset);
static_assert(PlanX + PlanFactor * CAFiguresRightStart <= 1 + 1857 - 2 * SideInset);
// How far a figure may move up or down from its row to a free place, and
// by what steps, before the column is tried in smaller print.
constexpr int MaxShift = 400;
constexpr int ShiftStep = 20;
constexpr int SmallestSideSize = 7;
// The side columns run from just below the frame's top to its bottom.
constexpr int ColumnTop = 45;
constexpr int ColumnBottom = 2210;
// The frame's top and bottom edges below the armor section's Y: the sheet
// draws it from layout row 540 to 2717 round the section at 500.
constexpr int FrameTop = 40;
constexpr int FrameBottom = 2217;
// How far a centred figure may move up or down from its row to a free place.
constexpr int CentredShift = 200;
// A pair's value stands this far below its label at size 12, and the next
// pair below the list this far below the one before it.
constexpr int ValueDrop = 100;
constexpr int PairPitch = 220;

QRect Inclusive(const TRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

void Move(TPlacedText& text, int dx, int dy)
{
    text.Place = TRect{text.Place.Left + dx, text.Place.Top + dy, text.Place.Right + dx, text.Place.Bottom + dy};
}

// Texts placed at their layout rows, as they are placed at those rows moved
// down by shift: they are fitted once, not again at every place tried.
QVector<TPlacedText> Shifted(QVector<TPlacedText> texts, const QVector<int>& rows, int shift)
{
    for (qsizetype k = 0; k < texts.size(); ++k)
        Move(texts[k], 0, ScaleY(rows[k] + shift) - ScaleY(rows[k]));
    return texts;
}

// The text's place with a field's margin of air beside it.
TRect WithAir(const TPlacedText& text)
{
    const int air = ScaleX(FieldMargin);
    return TRect{text.Place.Left - air, text.Place.Top, text.Place.Right + air, text.Place.Bottom};
}

} // namespace

TArmorFigures::TArmorFigures(const TBitmap32& plan, const QVector<TCAListText>& list, int X, int Y, int W)
    : FPlan(plan), FX(X), FY(Y), FW(W),
      FList([this](const QRect& r) {
          return ::DrawnUnder(FPlan, PlanX, PlanY, PlanFactor, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
      }),
      // The figures are looked up on the same plan, before any list line
      // is taken.
      FFigures(FList)
{
    for (const TCAListText& line : list) {
        const QRect r = line.Place;
        FList.Take(Inclusive(TRect{ScaleX(PlanX + PlanFactor * r.left()), ScaleY(PlanY + PlanFactor * r.top()),
                                   ScaleX(PlanX + PlanFactor * (r.right() + 1)),
                                   ScaleY(PlanY + PlanFactor * (r.bottom() + 1))}));
        // Only lines that reach into a column push its figures down.
        for (const int side : {0, 1})
            if (side == 0 ? r.left() < CAFiguresLeftEnd : r.right() >= CAFiguresRightStart)
                FListBottom[side] = std::max(FListBottom[side], PlanY + PlanFactor * (r.bottom() + 1));
    }
    SetPrintFont(12, fsBold);
    FBlank = Printer().Canvas().TextWidth(QStringLiteral(" "));
}

void TArmorFigures::Add(int rank, const TPlacedText& text)
{
    FTexts << text;
    FRanks << rank;
    FFigures.Take(Inclusive(text.Place));
}

void TArmorFigures::Keep(int rank, const QVector<TPlacedText>& pair)
{
    Add(rank, pair[0]);
    Add(rank + 1, pair[1]);
}

void TArmorFigures::KeepFirst(qsizetype count)
{
    FTexts.resize(count);
    FRanks.resize(count);
    FFigures.KeepTaken(count);
}

bool TArmorFigures::DrawnUnder(const TPlacedText& text) const
{
    return FList.Drawn(Inclusive(text.Place));
}

QRect TArmorFigures::WithBlank(const TPlacedText& text) const
{
    return Inclusive(text.Place).adjusted(-FBlank, -FBlank, FBlank, FBlank);
}

bool TArmorFigures::OnList(const TPlacedText& text) const
{
    return FList.MeetsTaken(WithBlank(text));
}

bool TArmorFigures::MeetsFigure(const TPlacedText& text) const
{
    return FFigures.MeetsTaken(WithBlank(text));
}

QVector<int> TArmorFigures::BelowList(QVector<int> rows, bool leftColumn) const
{
    const int bottom = FListBottom[leftColumn ? 0 : 1];
    if (bottom <= 0)
        return rows;
    int next = bottom + 20;
    for (int& row : rows) {
        row = std::max(row, next);
        next = row + PairPitch;
    }
    // Below a list that fills the column they stay inside the frame.
    int last = FY + ColumnBottom - 200;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        *row = std::min(*row, last);
        last = *row - PairPitch;
    }
    return rows;
}

QVector<TPlacedText> TArmorFigures::Pair(const TSideFigure& figure, bool leftColumn, int size, int dy) const
{
    const int x = leftColumn ? FX + SideInset : FX + FW - SideInset;
    return {PlaceFittedText(figure.Label, x, figure.Y + dy, SideWidth, size, fsBold, true),
            PlaceFittedText(figure.Value, x, figure.Y + dy + ValueDrop * size / 12, SideWidth, size, fsBold, true)};
}

bool TArmorFigures::InColumnClear(const QVector<TPlacedText>& pair, bool clearOfPlan) const
{
    const int highest = std::max(ScaleY(FY + ColumnTop), FColumnFloor);
    const int lowest = ScaleY(FY + ColumnBottom);
    return std::none_of(pair.begin(), pair.end(), [&](const TPlacedText& text) {
        return text.Place.Top < highest || text.Place.Bottom > lowest
            || (clearOfPlan && FList.Drawn(Inclusive(WithAir(text)))) || OnList(text) || MeetsFigure(text);
    });
}

// The centred figures stand one below the other as rows of their own, so
// they keep clear of the figures' places without a blank between.
bool TArmorFigures::InFrameClear(const QVector<TPlacedText>& texts) const
{
    return std::none_of(texts.begin(), texts.end(), [&](const TPlacedText& text) {
        const TRect aired = WithAir(text);
        return text.Place.Top < ScaleY(FY + FrameTop) || text.Place.Bottom > ScaleY(FY + FrameBottom)
            || aired.Left < ScaleX(FX) || aired.Right > ScaleX(FX + FW) || FList.Drawn(Inclusive(aired))
            || OnList(text) || FFigures.MeetsTaken(Inclusive(text.Place));
    });
}

void TArmorFigures::PlaceCentred(int rank, const QStringList& texts, int Y, int W, int size, TFontStyles style)
{
    const int middle = FX + FW / 2;
    QVector<int> rows;
    QVector<TPlacedText> fitted;
    const auto fit = [&](int s) {
        rows.clear();
        fitted.clear();
        for (qsizetype k = 0; k < texts.size(); ++k) {
            rows << Y + int(k) * ValueDrop * s / 12;
            fitted << PlaceFittedText(texts[k], middle, rows.last(), W, s, style, true);
        }
    };
    // Centred, or against the frame's left (side -1) or right (1) edge.
    const auto place = [&](int shift, int side) {
        QVector<TPlacedText> placed = Shifted(fitted, rows, shift);
        for (TPlacedText& text : placed) {
            if (side < 0)
                Move(text, ScaleX(FX + 2 * FieldMargin) - text.Place.Left, 0);
            else if (side > 0)
                Move(text, ScaleX(FX + FW - 2 * FieldMargin) - text.Place.Right, 0);
        }
        return placed;
    };
    const auto keep = [&](const QVector<TPlacedText>& placed) {
        for (qsizetype k = 0; k < placed.size(); ++k)
            Add(rank + int(k), placed[k]);
    };
    for (const int reach : {CentredShift, FrameBottom - FrameTop}) {
        for (int s = size; s >= SmallestSideSize; --s) {
            fit(s);
            QVector<TPlacedText> placed;
            const auto shift = NearestAccepted(reach, ShiftStep, [&](int shift) {
                for (const int side : {0, -1, 1}) {
                    placed = place(shift, side);
                    if (InFrameClear(placed))
                        return true;
                }
                return false;
            });
            if (shift) {
                keep(placed);
                return;
            }
        }
    }
    fit(size);
    keep(fitted);
}

// The pair at its row when the plan leaves it free; else at the nearest free
// place up or down the column, centred on it or against the frame's outer
// edge, in size largest or a little smaller.
bool TArmorFigures::PlaceInColumn(const TSideFigure& figure, bool leftColumn, int largest, bool clearOfPlan,
                                  int maxShift)
{
    QVector<TPlacedText> fitted;
    const auto place = [&](int size, int shift, bool outer) {
        QVector<TPlacedText> pair = Shifted(fitted, {figure.Y, figure.Y + ValueDrop * size / 12}, shift);
        if (outer) {
            for (TPlacedText& text : pair) {
                const int dx = leftColumn ? ScaleX(FX + 2 * FieldMargin) - text.Place.Left
                                          : ScaleX(FX + FW - 2 * FieldMargin) - text.Place.Right;
                Move(text, dx, 0);
            }
        }
        return pair;
    };
    for (int size = largest; size >= largest - 2; --size) {
        fitted = Pair(figure, leftColumn, size, 0);
        QVector<TPlacedText> pair;
        const auto shift = NearestAccepted(maxShift, ShiftStep, [&](int shift) {
            for (const bool outer : {false, true}) {
                pair = place(size, shift, outer);
                if (InColumnClear(pair, clearOfPlan))
                    return true;
            }
            return false;
        });
        if (shift) {
            Keep(figure.Rank, pair);
            FColumnFloor = pair[1].Place.Bottom;
            return true;
        }
    }
    return false;
}

// Where the plan leaves too little room for all of a column's figures in
// size 12, they are printed smaller, down to size 7, then anywhere up or
// down the column, before any goes over the plan; only then the nearest
// places clear of the other figures and of the component-armor list are
// taken, over the plan with a field behind them, then such places anywhere
// up or down the column. The list keeps out of
// the columns below its sides, so that they always find room there; should
// they not, they stay at their rows, on their own side all the same.
void TArmorFigures::PlaceColumn(const QVector<TSideFigure>& figures, bool leftColumn)
{
    const qsizetype before = FTexts.size();
    for (const int pass : {0, 1, 2, 3}) {
        for (int largest = 12; largest - 2 >= SmallestSideSize; --largest) {
            FColumnFloor = 0;
            if (std::all_of(figures.begin(), figures.end(), [&](const TSideFigure& figure) {
                    return PlaceInColumn(figure, leftColumn, largest, pass < 2,
                                         pass % 2 == 0 ? MaxShift : ColumnBottom - ColumnTop);
                }))
                return;
            KeepFirst(before);
        }
    }
    for (const TSideFigure& figure : figures)
        Keep(figure.Rank, Pair(figure, leftColumn, 12, 0));
}

QVector<TPlacedText> TArmorFigures::InWritingOrder() const
{
    QVector<qsizetype> order(FTexts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](qsizetype i, qsizetype j) { return FRanks[i] < FRanks[j]; });
    QVector<TPlacedText> texts;
    for (const qsizetype i : order)
        texts << FTexts[i];
    return texts;
}
