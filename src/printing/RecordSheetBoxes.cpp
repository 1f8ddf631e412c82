// The sections of the upper half of the record sheet: title, names, skills,
// figures, deceleration table, armor, tires and description. Several of them
// serve the duel sheet as well.

#include "printing/ArmorFigures.h"
#include "printing/PrintForm.h"
#include "printing/PrintUtils.h"

#include "gamecar/GameCar.h"
#include "gamecar/LayoutPlan.h"
#include "gamecar/OfficialDescription.h"
#include "model/Global.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

#include <QVector>
#include <algorithm>

namespace {

constexpr int ValueRight = 1275;
// What the vehicle's name keeps free inside the title box, at either end and
// above it.
constexpr int TitleMargin = 40;

void PrintTitle(const QString& text, int X, int Y)
{
    PrintText(text, X, Y, 10, fsBold, false);
}

void PrintLabel(const QString& text, int X, int y)
{
    PrintText(text, X + 75, y, 10, 0, false);
}

// A figure whose right edge stands at X + 1275. The canvas returns to left
// alignment at once, so that the next row's label starts at its left edge.
void PrintValue(const QString& text, int X, int y)
{
    TPageCanvas& canvas = Printer().Canvas();
    canvas.SetTextAlign(TTextAlign::taRight);
    PrintText(text, X + ValueRight, y, 10, 0, false);
    canvas.SetTextAlign(TTextAlign::taLeft);
}

void SetCanvasFont(const QString& name, int size)
{
    TCanvasFont& font = Printer().Canvas().Font;
    font.Name = name;
    font.Size = ScaleFontSize(size);
    font.Style = fsBold;
    font.PixelsPerInch = PagePixelsPerInch;
}

void TextOutCentred(int centre, int y, const QString& text)
{
    TPageCanvas& canvas = Printer().Canvas();
    canvas.TextOut(centre - canvas.TextWidth(text) / 2, y, text);
}

// One side's armor as its armor kind counts it.
QString ArmorValue(TArmorKind kind, int plastic, int metal)
{
    switch (kind) {
    case akPlastic:
        return Format(QStringLiteral("%d"), {plastic});
    case akMetal:
        return Format(QStringLiteral("%d"), {metal});
    case akComposite:
        break;
    }
    return Format(QStringLiteral("%d/%d"), {metal, plastic});
}

QString ArmorTypeText(const TVehicle& V)
{
    QString a = QStringLiteral("Standard");
    if (V.Sloped)
        a += QStringLiteral(", Sloped");
    if (V.Armor.FP)
        a += QStringLiteral(", FP");
    if (V.Armor.LR)
        a += QStringLiteral(", LR");
    if (V.ArmorKind() == akMetal)
        a += QStringLiteral(", Metal");
    else if (V.ArmorKind() == akComposite)
        a += QStringLiteral(", Composite");
    // Only the options are named once there are any.
    if (a.size() > 8)
        a.remove(0, 10);
    return a;
}

// Whether a line may break after the character at p: after a blank, a
// comma, a hyphen, a full stop or a semicolon, but never inside a number, so
// that "5,273 lbs" is not read as "5," and "273 lbs", nor "-1" as "-" and "1",
// nor "$ 9,160" as "$" and a bare "9,160", nor "10-point" as "10-" and
// "point".
bool IsBreakPoint(const QString& line, qsizetype p)
{
    const QChar c = line[p];
    const bool digitBefore = p > 0 && line[p - 1].isDigit();
    const bool digitAfter = p + 1 < line.size() && line[p + 1].isDigit();
    if (c == QLatin1Char(',') || c == QLatin1Char('.'))
        return !(digitBefore && digitAfter);
    if (c == QLatin1Char('-'))
        return !digitAfter && !digitBefore;
    if (c == QLatin1Char(' '))
        return !(p > 0 && line[p - 1] == QLatin1Char('$') && digitAfter);
    return c == QLatin1Char(';');
}

// The pieces one line of the description breaks into in the canvas font,
// each trimmed, the rest after the last break last (empty when nothing is
// left). A piece ends at the last place to break before its width (scaled
// as a font size is) reaches limit; where it has none, the line runs on to
// the first place after. The place it reaches the limit is found by
// measuring starts in doubling steps and then by halving, so that a line
// costs about its length however long it runs on.
QStringList BreakLine(const QString& line, int limit)
{
    TPageCanvas& canvas = Printer().Canvas();
    const qsizetype n = line.size();
    QStringList pieces;
    qsizetype start = 0;
    // The first character that may end a piece: none before the one at
    // which the piece before was found too wide.
    qsizetype from = 0;
    for (;;) {
        from = std::max(from, start);
        if (from >= n)
            break;
        const auto reaches = [&](qsizetype i) {
            return ScaleFontSize(canvas.TextWidth(line.mid(start, i + 1 - start))) >= limit;
        };
        // The first character from `from` on at which the piece reaches the limit.
        qsizetype reached = from;
        if (!reaches(from)) {
            qsizetype below = from;
            // n where no character is known to reach it.
            reached = n;
            for (qsizetype step = 1; below + step < n; step *= 2) {
                if (reaches(below + step)) {
                    reached = below + step;
                    break;
                }
                below += step;
            }
            while (reached - below > 1) {
                const qsizetype middle = below + (reached - below) / 2;
                if (reaches(middle))
                    reached = middle;
                else
                    below = middle;
            }
            if (reached >= n)
                break;
        }
        qsizetype p = reached;
        while (p >= start && !IsBreakPoint(line, p))
            --p;
        qsizetype found = reached;
        if (p < start) {
            // Without a place to break before, the line runs on to the next.
            p = reached + 1;
            while (p < n && !IsBreakPoint(line, p))
                ++p;
            if (p >= n)
                break;
            found = p;
        }
        pieces << line.mid(start, p + 1 - start).trimmed();
        from = found + 1;
        start = p + 1;
        while (start < n && line[start] == QLatin1Char(' '))
            ++start;
    }
    return pieces << line.mid(start).trimmed();
}

// Where the description's closing figures start (acceleration, top speed,
// handling class, weight and cost), -1 when the line has none.
qsizetype FiguresStart(const QString& line)
{
    const qsizetype p = line.lastIndexOf(QLatin1String(", Accel. "));
    return p < 0 ? -1 : p + 2;
}

} // namespace

void TfrmPrint::PrintTitleBlock(int X, int Y, int W)
{
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, 514);
    const int centre = ScaleX(X) + ScaleX(W) / 2;
    const int authorTop = ScaleY(Y) + ScaleY(300);
    const int highest = ScaleY(Y) + ScaleY(TitleMargin);
    const int limit = ScaleX(W - 2 * TitleMargin);
    // The name keeps inside its box and clear of the author line below it:
    // its letters rise towards the box's top as far as its descenders need,
    // and a name too wide, or whose letters reach too high and low, even so
    // is printed smaller, down to the readable size, then cut. What the
    // letters ink counts, not the font's whole line.
    SetCanvasFont(PrintFont ? QStringLiteral("StopD") : QStringLiteral("Courier New"), 30);
    TPageCanvas& canvas = Printer().Canvas();
    const auto fits = [&](int) {
        return TextFits(V.Name, limit) && canvas.TextInk(V.Name).Height() <= authorTop - highest;
    };
    ShrinkToFit(30, ReadableFontSize, fsBold, fits);
    const QString name = ElideText(V.Name, limit);
    TextOutCentred(centre, std::min(ScaleY(Y) + ScaleY(50), authorTop - canvas.TextInk(name).Bottom), name);
    // The author keeps inside the box as the name does: smaller, then cut.
    SetCanvasFont(QStringLiteral("MS Sans Serif"), 8);
    ShrinkToFit(8, ReadableFontSize, fsBold, [&](int) { return TextFits(V.Author, limit); });
    TextOutCentred(centre, authorTop, ElideText(V.Author, limit));
    SetCanvasFont(QStringLiteral("MS Sans Serif"), 8);
    TextOutCentred(centre, ScaleY(Y) + ScaleY(400), Format(QStringLiteral("- %d -"), {V.GetYear(YearList)}));
}

void TfrmPrint::PrintNames(int X, int Y, int W)
{
    PrintRect(X, Y, W, 200);
    PrintRect(X + W / 2, Y, 2, 200);
    PrintTitle(QStringLiteral("Player Name:"), X, Y);
    PrintTitle(QStringLiteral("Driver Name:"), X + W / 2, Y);
}

void TfrmPrint::PrintDriverSkills(int X, int Y, int W)
{
    PrintRect(X, Y, W, 459);
    PrintTitle(QStringLiteral("Driver Skills:"), X, Y);
}

void TfrmPrint::PrintGunnerSkills(int X, int Y, int W)
{
    PrintRect(X, Y, W, 459);
    PrintTitle(QStringLiteral("Gunner Skills:"), X, Y + 20);
}

void TfrmPrint::PrintBasicInfo(int X, int Y, int W)
{
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, 730);
    PrintTitle(QStringLiteral("Basic Info"), X, Y);

    PrintLabel(QStringLiteral("Size:"), X, Y + 120);
    PrintValue(V.Body.Name, X, Y + 120);
    PrintLabel(QStringLiteral("Chassis:"), X, Y + 220);
    PrintValue(V.Chassis.Name, X, Y + 220);
    PrintLabel(QStringLiteral("Suspension:"), X, Y + 320);
    PrintValue(V.Suspension.Name, X, Y + 320);

    PrintLabel(QStringLiteral("Weight:"), X, Y + 420);
    const int weight = V.GetWeight(WeightList);
    PrintValue(Format(QStringLiteral("%d/%d"), {weight, V.MaxWeight}), X, Y + 420);

    PrintLabel(QStringLiteral("Cost:"), X, Y + 520);
    PrintValue(Format(QStringLiteral("$%d"), {V.GetCost(CostList)}), X, Y + 520);

    PrintLabel(QStringLiteral("Space:"), X, Y + 620);
    const int spaceLeft = V.GetSpace(SpaceList);
    const QString cargo = V.GetCargoSpace() != 0 ? Format(QStringLiteral("+ %d"), {V.CargoSpace}) : QString();
    PrintValue(Format(QStringLiteral("%d/%d %s"), {spaceLeft, V.Body.Space, cargo}), X, Y + 620);
}

void TfrmPrint::PrintPerformance(int X, int Y, int W, int H, bool ShowHC)
{
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, H);
    PrintTitle(QStringLiteral("Basic Performance:"), X, Y);
    const auto row = [X](const char* label, int y, int value) {
        PrintLabel(QString::fromLatin1(label), X, y);
        PrintValue(Format(QStringLiteral("%3d"), {value}), X, y);
    };
    if (ShowHC)
        row("Handling Class:", Y + 120, V.GetHC());
    const int b = ShowHC ? Y + 220 : Y + 110;
    row("Acceleration:", b, V.GetAcceleration());
    row("Forward Top Speed:", b + 100, V.GetTopSpeed());
    row("Reverse Top Speed:", b + 200, V.GetReverseSpeed());
    row("Cruising Speed:", b + 300, V.GetCruisingSpeed());
    row("Range:", b + 400, V.GetRange());
    if (!ShowHC)
        row("Power Units:", b + 500, V.PowerCellEngine.Power > 0 ? V.PowerCellEngine.Power : V.GasEngine.Power);
}

void TfrmPrint::PrintHandling(int X, int Y, int W)
{
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, 420);
    PrintTitle(QStringLiteral("Handling:"), X, Y);
    const int hc = V.GetHC();
    const int offroad = V.TiresFront.OffRoad && V.TiresRear.OffRoad ? hc + 1 : hc;
    PrintLabel(QStringLiteral("Normal HC:"), X, Y + 120);
    PrintValue(Format(QStringLiteral("%3d"), {hc}), X, Y + 120);
    PrintLabel(QStringLiteral("Offroad HC:"), X, Y + 220);
    PrintValue(Format(QStringLiteral("%3d"), {offroad}), X, Y + 220);
    PrintLabel(QStringLiteral("HC Regain:"), X, Y + 320);
    PrintValue(Format(QStringLiteral("%3d"), {V.Suspension.HC}), X, Y + 320);
}

void TfrmPrint::PrintDecelerationTable(int X, int Y, int W)
{
    TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, 1041);
    PrintTitle(QStringLiteral("Deceleration Difficulty & Damage"), X, Y);

    // Accessory 5 lets the vehicle brake 5 mph harder at every difficulty.
    TEquipmentType accessory;
    V.GetEquipment(5, accessory);
    const int slowest = accessory.Installed ? 15 : 10;
    static const char* const Difficulties[] = {"safe", "D1", "D2", "D3", "D5", "D7", "D9", "D11", "impossible"};
    static const char* const Damages[] = {"2", "1d", "1d+3"};
    for (int i = 0; i < 9; ++i) {
        const int y = Y + 120 + 100 * i;
        PrintText(Format(QStringLiteral("%d mph"), {slowest + 5 * i}), X + 75, y, 10, 0, false);
        PrintText(QString::fromLatin1(Difficulties[i]), X + 650, y, 10, 0, false);
    }
    for (int i = 0; i < 3; ++i)
        PrintText(QString::fromLatin1(Damages[i]), X + 1050, Y + 620 + 100 * i, 10, 0, false);
}

void TfrmPrint::PrintArmor(int X, int Y, int W)
{
    const TVehicle& V = *FCar->Vehicle;
    const TArmor& a = V.Armor;
    const TArmorKind kind = V.ArmorKind();
    // The centred rows keep clear of the side columns.
    const int centreWidth = W - 4 * 200;
    const bool pod = V.EWP > 0 && !V.EWPR;
    // Each figure's rank is its place in the order in which the sheet
    // writes them: front, left, right, top, under, back, pod, type line.
    TArmorFigures figures(FLayoutPicture, ComponentArmorList(*FCar, FLayoutPicture.Width(), FLayoutPicture.Height()),
                          X, Y, W);
    // The centred figures stand where the plan leaves them free, so that
    // none hides a picture of it (the nose's and the tail's weapons, an
    // airdam).
    figures.PlaceCentred(0, {QStringLiteral("Front Armor:"), ArmorValue(kind, a.Front, a.FrontM)}, Y + 40,
                         centreWidth, 12, fsBold);
    if (!pod)
        figures.PlaceCentred(10, {QStringLiteral("Back: ") + ArmorValue(kind, a.Back, a.BackM)}, Y + 2020,
                             centreWidth, 12, fsBold);
    // The type line comes below the centred back row and keeps clear of the
    // back and pod figures beside it (up to 200 either side of theirs).
    figures.PlaceCentred(14, {Format(QStringLiteral("Armor Type: %s"), {ArmorTypeText(V)})}, Y + 2120,
                         pod ? centreWidth : W, 10, 0);

    QVector<int> rows{Y + 500, Y + 1300};
    // A plain pod has armor of its own, shown beside the back's.
    if (pod)
        rows << Y + 2000;
    const QVector<int> leftRows = figures.BelowList(rows, true);
    const QVector<int> rightRows = figures.BelowList(rows, false);
    QVector<TSideFigure> left{{2, QStringLiteral("Left:"), ArmorValue(kind, a.Left, a.LeftM), leftRows[0]},
                              {6, QStringLiteral("Top:"), ArmorValue(kind, a.Top, a.TopM), leftRows[1]}};
    QVector<TSideFigure> right{{4, QStringLiteral("Right:"), ArmorValue(kind, a.Right, a.RightM), rightRows[0]},
                               {8, QStringLiteral("Under:"), ArmorValue(kind, a.Bottom, a.BottomM), rightRows[1]}};
    if (pod) {
        left.append({10, QStringLiteral("Back:"), ArmorValue(kind, a.Back, a.BackM), leftRows[2]});
        right.append({12, QStringLiteral("EWP:"), Format(QStringLiteral("%d"), {a.EWP}), rightRows[2]});
    }
    figures.PlaceColumn(left, true);
    figures.PlaceColumn(right, false);

    // Where the plan has drawn something under a figure still, a white field
    // behind it keeps it readable; the fields come first, so that none
    // covers a neighbour's descenders.
    for (const TPlacedText& text : figures.Texts())
        if (figures.DrawnUnder(text))
            PrintField(text.Place);
    for (const TPlacedText& text : figures.InWritingOrder())
        PrintPlacedText(text);
}

void TfrmPrint::PrintTires(int X, int Y, int W)
{
    const TVehicle& V = *FCar->Vehicle;
    PrintRect(X, Y, W, 320);
    PrintTitle(QStringLiteral("Tires:"), X, Y);
    PrintLabel(Format(QStringLiteral("Front: %s"), {V.TiresFront.Name}), X, Y + 120);
    PrintLabel(Format(QStringLiteral("Rear: %s"), {V.TiresRear.Name}), X, Y + 220);
}

void TfrmPrint::PrintDescription(int X, int Y, int W, int H, bool WithHeader)
{
    PrintRect(X, Y, W, H);
    QString text;
    OfficialDescription(*FCar->Vehicle, WithHeader, text);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // A closing line break ends the last line; it starts no empty one.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int limit = ScaleX(Round(W * 0.98L));
    const int width = ScaleX(W);
    const int bottom = ScaleY(Y + H);
    TPageCanvas& canvas = Printer().Canvas();

    // The lines as the text breaks in the canvas font, each with its offset
    // below Y: broken lines follow 9 tenths of the size in points apart, the
    // lines of the text a whole size (90 and 100 at size 10).
    struct TPrintedLine
    {
        QString Text;
        int Offset;
    };
    QVector<TPrintedLine> printed;
    const auto breakLines = [&](const QStringList& source, int size) {
        printed.clear();
        int y = 0;
        // The first line holds the header, or nothing when there is none.
        for (qsizetype l = 1; l < source.size(); ++l) {
            const QStringList pieces = BreakLine(source[l], limit);
            for (qsizetype k = 0; k + 1 < pieces.size(); ++k) {
                printed.append({pieces[k], y});
                y += 9 * size;
            }
            if (!pieces.last().isEmpty())
                printed.append({pieces.last(), y});
            y += 10 * size;
        }
    };
    const auto above = [&](const TPrintedLine& line) {
        return ScaleY(Y + line.Offset) + canvas.TextHeight(line.Text) <= bottom;
    };
    const auto fitsAs = [&](const QStringList& source, int size) {
        breakLines(source, size);
        return std::all_of(printed.begin(), printed.end(), [&](const TPrintedLine& line) {
            return above(line) && TextFits(line.Text, width);
        });
    };
    // A long description is printed smaller until it fits its box, so that
    // it never runs on under the next section.
    const int size = ShrinkToFit(10, ReadableFontSize, 0, [&](int s) { return fitsAs(lines, s); });
    const auto allAbove = [&](const QStringList& source) {
        breakLines(source, size);
        return std::all_of(printed.begin(), printed.end(), above);
    };
    if (!fitsAs(lines, size) && !allAbove(lines)) {
        // Even the smallest print does not hold it: the parts list is cut
        // short, with an ellipsis, and the closing figures and the lines
        // after them are kept, with as many words of the list as the box
        // holds.
        const qsizetype figures = lines.size() > 1 ? FiguresStart(lines[1]) : -1;
        if (figures > 0) {
            const QString parts = lines[1].left(figures);
            const QString tail = lines[1].mid(figures);
            QVector<qsizetype> cuts{0};
            for (qsizetype p = 0; p < parts.size(); ++p)
                if (parts[p] == QLatin1Char(' '))
                    cuts << p;
            QStringList cut = lines;
            const auto keep = [&](qsizetype n) {
                QString head = parts.left(cuts[n]).trimmed();
                while (head.endsWith(QLatin1Char(',')))
                    head.chop(1);
                cut[1] = head + Ellipsis + QStringLiteral(", ") + tail;
                return allAbove(cut);
            };
            // The most words that fit, found by halving.
            qsizetype lo = 0;
            qsizetype hi = cuts.size() - 1;
            while (lo < hi) {
                const qsizetype mid = (lo + hi + 1) / 2;
                if (keep(mid))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            if (keep(lo))
                lines = cut;
        }
    }
    if (!fitsAs(lines, size)) {
        // What still reaches below the box is left out, the last line kept
        // ending with an ellipsis; a line without a place to break is cut.
        const auto first = std::find_if_not(printed.begin(), printed.end(), above);
        const bool cut = first != printed.end();
        printed.erase(first, printed.end());
        for (TPrintedLine& line : printed)
            line.Text = ElideText(line.Text, width);
        if (cut && !printed.isEmpty())
            printed.last().Text = CutText(printed.last().Text, width);
    }
    for (const TPrintedLine& line : printed)
        PrintText(line.Text, X, Y + line.Offset, size, 0, false);
}
