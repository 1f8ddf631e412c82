/*
 * Small standalone helpers: file-name trimming, an overflow-checked squared distance, a bounded
 * random scatter value, number and name formatting for messages and file names, and the
 * recent-files list. Each works on its arguments alone except AddToLastFiles, which rewrites the
 * global LastFiles array in place.
 */
#include "model/Utils.h"

#include "model/Global.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <QFileInfo>
#include <cmath>

QString FileNameWithoutExt(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    // A name without "." gives indexOf -1, and left(-1) returns the whole name; a name starting
    // with "." gives an empty text.
    return name.left(name.indexOf(QLatin1Char('.')));
}

int SqrDistance(int x1, int y1, int x2, int y2)
{
    const int dx = CheckedSub(x1, x2);
    const int dy = CheckedSub(y1, y2);
    return CheckedAdd(CheckedMul(dx, dx), CheckedMul(dy, dy));
}

double RandomGaussUnit()
{
    double value = 0;
    // Draws outside (-1, 1) lie beyond 2.5 standard deviations, so the loop nearly always ends
    // after one draw.
    do
        value = RandG(0, 0.4);
    while (!(value > -1 && value < 1));
    return value;
}

QString FloatToText(double value)
{
    // "%.0f" of a whole number is its integer text, at any size.
    return Format(value == std::trunc(value) ? QStringLiteral("%.0f") : QStringLiteral("%.1f"), {value});
}

void AddToLastFiles(const QString& path)
{
    // A path not yet listed starts the shift from the last slot, which drops the oldest entry; a
    // path found at slot 2 moves slots 1 and 0 down to 2 and 1.
    int i = LastFilesCount - 1;
    for (int j = 0; j < LastFilesCount; ++j) {
        if (LastFiles[static_cast<size_t>(j)] == path) {
            i = j;
            break;
        }
    }
    for (; i > 0; --i)
        LastFiles[static_cast<size_t>(i)] = LastFiles[static_cast<size_t>(i - 1)];
    LastFiles[0] = path;
}

QString SafeFileName(const QString& name)
{
    QString safe;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == '-' || u == '_' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            safe += c;
    }
    return safe.isEmpty() ? QStringLiteral("VehicleName") : safe;
}

QString BriefValue(const QString& value)
{
    constexpr qsizetype Longest = 64;
    if (value.size() <= Longest)
        return value;
    // A letter beyond the 16-bit range is not cut in two.
    const qsizetype kept = value.at(Longest - 1).isHighSurrogate() ? Longest - 1 : Longest;
    return value.left(kept) + QChar(0x2026);
}

QString ListedWithAnd(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}
