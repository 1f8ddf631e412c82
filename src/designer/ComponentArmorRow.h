#pragma once

#include "model/ComponentArmor.h"
#include "platform/Numbers.h"

#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <utility>

class QCheckBox;
class QLabel;
class QSpinBox;
class QWidget;
struct QMetaObject;

// One component-armor row: what it stands for (a crew seat or the engine by
// its tag, a weapon by what its row shows), the armor it holds, and its
// controls once built. A recalculation keeps a row that still stands for the
// same thing and builds only what changed.
struct TCARow {
    bool Weapon = false;
    // 100 driver, 101 gunner, 102 engine; a weapon's index in the design.
    int Tag = 0;
    // The object's name, or the weapon's, in the hints.
    QString Caption;
    // The label's caption: the object's label text, or the weapon's abbreviation.
    QString LabelText;
    // The weapon's location text in its hints.
    QString Location;
    // The spaces that give the most points, at least 1.
    Extended Spaces = 1;
    // What one point costs and weighs, as the accounting charges it.
    TCAPoint Point;
    int Points = 0;
    bool Fireproof = false;

    QLabel* Label = nullptr;
    QCheckBox* Box = nullptr;
    QSpinBox* Spin = nullptr;

    // Whether both rows stand for the same thing, whatever their armor and
    // place: a weapon may have moved up in the list, its index with it.
    bool SameThing(const TCARow& other) const
    {
        return Weapon == other.Weapon && (Weapon || Tag == other.Tag) && Caption == other.Caption &&
               LabelText == other.LabelText && Location == other.Location && Spaces == other.Spaces &&
               Point.Price == other.Point.Price && Point.Weight == other.Point.Weight;
    }
};

// The size hints of the component-armor rows' labels and boxes, which
// depend only on the control's kind, font and text. The rows of one kind of
// weapon show the same caption, and every box the same text: each is laid
// out once per font instead of once a row.
class TCATextSizes
{
public:
    // The control's size hint for its text, as sizeHint gives it.
    QSize Hint(QWidget* control, const QString& text);

private:
    QFont FFont;
    QHash<std::pair<const QMetaObject*, QString>, QSize> FSizes;
};
