#include "platform/widgets/WidgetUtils.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {
const char* const TagProperty = "tag";

// No memo of the window shows a line of this many characters, even on the
// widest screen.
constexpr qsizetype LongestLine = 250;
} // namespace

bool HoldsRunLongerThanALine(QStringView text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestLine)
            return true;
    }
    return false;
}

namespace {

// Whether a run longer than a line reaches into the text from `from` to `to`.
bool LongRunAround(QStringView text, qsizetype from, qsizetype to)
{
    qsizetype start = from;
    while (start > 0 && !text[start - 1].isSpace() && from - start <= LongestLine)
        --start;
    qsizetype end = to;
    while (end < text.size() && !text[end].isSpace() && end - to <= LongestLine)
        ++end;
    return HoldsRunLongerThanALine(text.mid(start, end - start));
}

} // namespace

void SetControlHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
    control->setStatusTip(hint);
}

void SetTag(QWidget* widget, int tag)
{
    widget->setProperty(TagProperty, tag);
}

int Tag(const QWidget* widget)
{
    return widget->property(TagProperty).toInt();
}

QWidget* FindControlByPrefix(QWidget* container, const QString& prefix, int tag)
{
    QList<QWidget*> widgets;
    for (QObject* child : container->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            widgets.append(widget);
    }
    return FindControlByPrefix(widgets, prefix, tag);
}

QWidget* FindControlByPrefix(const QList<QWidget*>& controls, const QString& prefix, int tag)
{
    for (QWidget* widget : controls) {
        const QString name = widget->objectName();
        const qsizetype underscore = name.indexOf(QLatin1Char('_'));
        const QStringView namePrefix = underscore < 0 ? QStringView() : QStringView(name).left(underscore);
        if (namePrefix == prefix && Tag(widget) == tag)
            return widget;
    }
    return nullptr;
}

void DeleteWidgets(const QList<QWidget*>& widgets)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    qDeleteAll(widgets);
}

void FitPlainLabel(QLabel* label)
{
    // Polished first, as adjustSize does: the style may set the font.
    label->ensurePolished();
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool bare = label->frameWidth() == 0 && label->margin() == 0 && label->indent() <= 0 &&
        label->contentsMargins().isNull() && !label->buddy() && !label->wordWrap() &&
        label->pixmap().isNull() && !label->movie() && label->picture().isNull();
    if (!plain || !bare || text.isEmpty() || label->isWindow() || label->layoutDirection() != Qt::LeftToRight) {
        label->adjustSize();
        return;
    }
    // Centring takes no part in the size; QLabel leaves it out to measure,
    // and shows tabs as blanks up to the next stop.
    const int flags = (label->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    constexpr int Room = 2000;
    label->resize(label->fontMetrics().boundingRect(0, 0, Room, Room, flags, text).size().expandedTo(
        label->minimumSize()));
}

void ScrollMemoToEnd(QPlainTextEdit* memo)
{
    memo->ensureCursorVisible();
    memo->moveCursor(QTextCursor::End);
}

QString ShownStart(const QString& text)
{
    if (text.size() <= LongestShownStart)
        return text;
    return text.left(LongestShownStart - (text.at(LongestShownStart - 1).isHighSurrogate() ? 1 : 0));
}

void ChooseMemoWrap(QPlainTextEdit* memo, const QString& text)
{
    ChooseMemoWrap(memo, HoldsRunLongerThanALine(text));
}

void ChooseMemoWrap(QPlainTextEdit* memo, bool holdsLongRun)
{
    memo->setWordWrapMode(holdsLongRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

bool MemoWrapsAnywhere(const QPlainTextEdit* memo)
{
    return memo->wordWrapMode() == QTextOption::WrapAnywhere;
}

namespace {

// How many characters the two texts have alike from their starts, or from
// their ends: compared in blocks first, which the library does fast.
qsizetype AlikeFromStart(QStringView a, QStringView b)
{
    constexpr qsizetype Block = 256;
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype alike = 0;
    while (alike + Block <= shorter && std::memcmp(a.data() + alike, b.data() + alike, Block * sizeof(QChar)) == 0)
        alike += Block;
    while (alike < shorter && a[alike] == b[alike])
        ++alike;
    return alike;
}

qsizetype AlikeFromEnd(QStringView a, QStringView b, qsizetype most)
{
    constexpr qsizetype Block = 256;
    qsizetype alike = 0;
    while (alike + Block <= most &&
           std::memcmp(a.data() + a.size() - alike - Block, b.data() + b.size() - alike - Block,
                       Block * sizeof(QChar)) == 0)
        alike += Block;
    while (alike < most && a[a.size() - 1 - alike] == b[b.size() - 1 - alike])
        ++alike;
    return alike;
}

} // namespace

TTextEdit EditBetween(QStringView before, QStringView after)
{
    TTextEdit edit;
    edit.Start = AlikeFromStart(before, after);
    qsizetype tail = AlikeFromEnd(before, after, std::min(before.size(), after.size()) - edit.Start);
    // A pair of surrogates and a "\r\n" are taken whole.
    while (edit.Start > 0 && (before[edit.Start - 1].isHighSurrogate() || before[edit.Start - 1] == u'\r'))
        --edit.Start;
    while (tail > 0 && (after[after.size() - tail].isLowSurrogate() || after[after.size() - tail] == u'\n'))
        --tail;
    edit.BeforeEnd = before.size() - tail;
    edit.AfterEnd = after.size() - tail;
    return edit;
}

bool HoldsRunAfterEdit(QStringView before, bool beforeHolds, QStringView after, const TTextEdit& edit)
{
    // A long run away from the edit stays as it was: only one that the edit
    // touched may have come or gone.
    if (!beforeHolds)
        return LongRunAround(after, edit.Start, edit.AfterEnd);
    if (!LongRunAround(before, edit.Start, edit.BeforeEnd))
        return true;
    return HoldsRunLongerThanALine(after);
}

