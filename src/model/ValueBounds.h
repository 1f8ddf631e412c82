#pragma once

#include <QString>

// The range a number of a file may hold, both ends included. A file kind's
// table of keys gives one per number; its reader refuses a value beyond it,
// naming the file, the place, the key and the value.
struct TValueBounds {
    double Lowest = 0;
    double Highest = 0;
    // What the number is, for the refusal: "this key", "the damage's dice".
    const char* What = "this key";

    constexpr bool Holds(double value) const { return value >= Lowest && value <= Highest; }
};

// Why text, which holds a number beyond bounds, is refused.
inline QString BeyondBoundsText(const QString& text, const TValueBounds& bounds)
{
    return QStringLiteral("'%1' is beyond %2 to %3, the range of %4")
        .arg(text.trimmed(), QString::number(bounds.Lowest), QString::number(bounds.Highest),
             QLatin1String(bounds.What));
}
