// The component-armor rows and the accessory rows, built at run time inside
// their scroll boxes. The controls of one row share its tag, and the handlers
// find a row's controls again by name prefix and tag.

#include "designer/MainWindow.h"
#include "platform/widgets/Application.h"

#include "designer/LabelClicks.h"

#include "model/ComponentArmor.h"
#include "model/DesignValues.h"
#include "model/EnumTexts.h"
#include "model/ErrorReport.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/widgets/Anchors.h"
#include "platform/widgets/WidgetUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Tags of the component-armor rows that are not weapons.
constexpr int DriverTag = 100;
constexpr int GunnerTag = 101;
constexpr int EngineTag = 102;

// The first accessory row's top, below the add-on lists.
constexpr int FirstEquipmentRowTop = 42;
constexpr int RowHeight = 20;
// A component-armor spin as high as its row: a higher one would cover the
// top of the next row's spin.
constexpr int CASpinHeight = RowHeight;

const QString EquipmentBoxPrefix = QStringLiteral("chkEquipment");
const QString EquipmentSpinPrefix = QStringLiteral("spinEquipment");
const QString EquipmentEditPrefix = QStringLiteral("edEquipment");

// A control of a row: a child of the scroll box's content, which scrolls as
// a whole, so the row's top is its place in the content.
template <typename T>
T* RowControl(QScrollArea* box, T* control, const QString& name, int tag, int left, int top)
{
    control->setParent(box->widget());
    control->setObjectName(name);
    SetTag(control, tag);
    control->move(left, top);
    control->setCursor(Qt::PointingHandCursor);
    return control;
}

// Spaces below 1 count as 1 for component armor.
Extended CASpaces(Extended spaces)
{
    return std::max(spaces, 1.0L);
}

// A price or weight of one point as the hints quote it: whole amounts as
// they are, a fraction of a dollar to the cent.
QString PerPointText(Extended amount)
{
    return Format(amount == std::floor(amount) ? QStringLiteral("%.0n") : QStringLiteral("%.2n"), {amount});
}

bool IsEquipmentRowControl(const QWidget* control)
{
    const QString prefix = control->objectName().section(QLatin1Char('_'), 0, 0);
    return prefix == EquipmentBoxPrefix || prefix == EquipmentSpinPrefix || prefix == EquipmentEditPrefix;
}

// The names of a row's controls carry its tag.
void NameCARow(const TCARow& row)
{
    const QString label = row.Weapon ? QStringLiteral("lblWeaponCA_%d") : QStringLiteral("lblObjectCA_%d");
    const QString spin = row.Weapon ? QStringLiteral("seWeaponCA_%d") : QStringLiteral("seObjectCA_%d");
    row.Label->setObjectName(Format(label, {row.Tag}));
    row.Box->setObjectName(Format(QStringLiteral("chkObjectCA_%d"), {row.Tag}));
    row.Spin->setObjectName(Format(spin, {row.Tag}));
    for (QWidget* control : std::initializer_list<QWidget*>{row.Label, row.Box, row.Spin})
        SetTag(control, row.Tag);
}

void PlaceCARow(const TCARow& row, int top)
{
    row.Label->move(0, top + 4);
    row.Box->move(70, top + 3);
    row.Spin->move(104, top);
}

// The label, the hints and the most points: what the row stands for.
void ShowCAThing(const TCARow& row, TCATextSizes& textSizes)
{
    const int maxPoints = MostComponentArmor(double(row.Spaces));
    row.Label->setText(row.LabelText);
    // A label's hint is the size adjustSize gives it.
    row.Label->resize(textSizes.Hint(row.Label, row.LabelText));
    if (row.Weapon) {
        SetControlHint(row.Label, Format(QStringLiteral("CA for the %s %s: max %d points, at $%s and %s lbs each"),
                                         {row.Location, row.Caption, maxPoints, PerPointText(row.Point.Price),
                                          PerPointText(row.Point.Weight)}));
        SetControlHint(row.Box, Format(QStringLiteral("Fireproof Component Armor for the %s %s?"),
                                       {row.Location, row.Caption}));
        SetControlHint(row.Spin, Format(QStringLiteral("Select amount of plastic armor for the %s %s (max: %d)"),
                                        {row.Location, row.Caption, maxPoints}));
    } else {
        SetControlHint(row.Label, Format(QStringLiteral("CA for the %s: max %d points, at $%s and %s lbs each"),
                                         {row.Caption, maxPoints, PerPointText(row.Point.Price),
                                          PerPointText(row.Point.Weight)}));
        SetControlHint(row.Box, Format(QStringLiteral("Fireproof Component Armor for the %s?"), {row.Caption}));
        SetControlHint(row.Spin, Format(QStringLiteral("Select amount of plastic armor for the %s (max: %d)"),
                                        {row.Caption, maxPoints}));
    }
    const QSignalBlocker quiet(row.Spin);
    row.Spin->setRange(0, maxPoints);
}

// The armor the row holds, shown without running the row's handlers.
void ShowCAArmor(const TCARow& row)
{
    if (row.Box->isChecked() != row.Fireproof) {
        const QSignalBlocker quiet(row.Box);
        row.Box->setChecked(row.Fireproof);
    }
    if (row.Spin->value() != row.Points) {
        const QSignalBlocker quiet(row.Spin);
        row.Spin->setValue(row.Points);
    }
}

// Gives a kept row what the recalculation wants it to show, changing only
// what differs; true when it was moved or its label changed.
bool ShowKeptCARow(TCARow& row, const TCARow& wanted, int top, TCATextSizes& textSizes)
{
    bool laidOut = false;
    if (row.Tag != wanted.Tag) {
        row.Tag = wanted.Tag;
        NameCARow(row);
    }
    if (row.Spin->y() != top) {
        PlaceCARow(row, top);
        laidOut = true;
    }
    if (!row.SameThing(wanted)) {
        row.Caption = wanted.Caption;
        row.LabelText = wanted.LabelText;
        row.Location = wanted.Location;
        row.Spaces = wanted.Spaces;
        row.Point = wanted.Point;
        ShowCAThing(row, textSizes);
        laidOut = true;
    }
    row.Points = wanted.Points;
    row.Fireproof = wanted.Fireproof;
    ShowCAArmor(row);
    return laidOut;
}

} // namespace

QSize TCATextSizes::Hint(QWidget* control, const QString& text)
{
    // Polished first, as sizeHint does: the style may set the font.
    control->ensurePolished();
    if (control->font() != FFont) {
        FFont = control->font();
        FSizes.clear();
    }
    const std::pair<const QMetaObject*, QString> key(control->metaObject(), text);
    const auto known = FSizes.constFind(key);
    if (known != FSizes.cend())
        return *known;
    return *FSizes.insert(key, control->sizeHint());
}

void TfrmMain::FillCA()
{
    if (!AllowCA)
        return;
    // The rows the design wants, in order, matched against the rows that
    // stand: those at the head and the tail that stand for the same things
    // are kept, and in between a row of the same kind is given its new
    // content. Only what is left is built or released. The rows are never
    // rebuilt from inside one of their own handlers, so they can go at once.
    const std::vector<TCARow> old = std::exchange(CARows, {});
    const std::vector<TCARow> wanted = WantedCARows();
    const size_t shorter = std::min(old.size(), wanted.size());
    size_t head = 0;
    while (head < shorter && old[head].SameThing(wanted[head]))
        ++head;
    size_t tail = 0;
    while (head + tail < shorter && old[old.size() - 1 - tail].SameThing(wanted[wanted.size() - 1 - tail]))
        ++tail;
    // For each wanted row, the row that stands for it, or none.
    std::vector<std::ptrdiff_t> kept(wanted.size(), -1);
    std::vector<bool> used(old.size(), false);
    for (size_t i = 0; i < head; ++i)
        kept[i] = static_cast<std::ptrdiff_t>(i);
    for (size_t i = 0; i < tail; ++i)
        kept[wanted.size() - 1 - i] = static_cast<std::ptrdiff_t>(old.size() - 1 - i);
    for (size_t i = head; i + tail < wanted.size() && i + tail < old.size(); ++i) {
        if (old[i].Weapon == wanted[i].Weapon)
            kept[i] = static_cast<std::ptrdiff_t>(i);
    }
    for (const std::ptrdiff_t k : kept) {
        if (k >= 0)
            used[k] = true;
    }

    QList<QWidget*> keptControls;
    QList<QWidget*> released;
    for (size_t i = 0; i < old.size(); ++i)
        (used[i] ? keptControls : released) << old[i].Label << old[i].Box << old[i].Spin;
    bool laidOut = !released.isEmpty();
    if (released.size() > keptControls.size())
        // Taken out of the box one by one, thousands of controls would each
        // search the list of the rest.
        scrCA->ReleaseRows(keptControls);
    else if (!released.isEmpty())
        DeleteWidgets(released);

    // A new control comes last in the tab order, so only a row built before
    // a kept one is moved in it.
    const auto lastKept = std::find_if(kept.rbegin(), kept.rend(), [](std::ptrdiff_t k) { return k >= 0; });
    const size_t keptUpTo = static_cast<size_t>(kept.rend() - lastKept);
    TVehicle& V = Vehicle();
    CARowTop = 0;
    for (size_t i = 0; i < wanted.size(); ++i) {
        const TCARow& row = wanted[i];
        if (kept[i] >= 0) {
            CARows.push_back(old[kept[i]]);
            laidOut = ShowKeptCARow(CARows.back(), row, CARowTop, CATextSizes) || laidOut;
            CARowTop += RowHeight;
            continue;
        }
        if (row.Weapon)
            AddWeaponToCAList(V.Weapons.Items[row.Tag], row.Tag);
        else
            AddObjectToCAList(row.Caption, row.Tag, static_cast<double>(row.Spaces), row.LabelText);
        laidOut = true;
        if (i > 0 && i < keptUpTo) {
            QWidget::setTabOrder(CARows[i - 1].Spin, CARows[i].Box);
            QWidget::setTabOrder(CARows[i].Box, CARows[i].Spin);
        }
    }
    if (!laidOut)
        return;
    scrCA->RowsChanged();
    // The rows show when the program next waits for the user: those that the
    // next recalculation of the same command replaces are never shown.
    scrCA->SizeToRows();
}

std::vector<TCARow> TfrmMain::WantedCARows()
{
    std::vector<TCARow> rows;
    rows.push_back(ObjectCARow(QStringLiteral("Driver"), DriverTag, SeatSpaces, QString()));
    if (CrewBuffer[1].Seat)
        rows.push_back(ObjectCARow(QStringLiteral("Gunner"), GunnerTag, SeatSpaces, QString()));
    TVehicle& V = Vehicle();
    QStringList engine;
    const int engineSpaces = V.GetEngineSpace(engine);
    if (!engine.isEmpty())
        rows.push_back(ObjectCARow(engine.first().section(QLatin1Char(':'), 0, 0), EngineTag, engineSpaces,
                                   QStringLiteral("Engine")));
    for (int i = 0; i < V.Weapons.Items.size(); ++i)
        rows.push_back(WeaponCARow(V.Weapons.Items[i], i));
    return rows;
}

TCARow TfrmMain::ObjectCARow(const QString& Caption, int Tag, double Spaces, const QString& LabelText)
{
    const TVehicle& V = Vehicle();
    TCARow row;
    row.Tag = Tag;
    row.Caption = Caption;
    row.LabelText = LabelText.isEmpty() ? Caption : LabelText;
    row.Spaces = CASpaces(Spaces);
    if (Tag == DriverTag || Tag == GunnerTag) {
        const TCrewType& seat = V.Crew[Tag - DriverTag];
        row.Points = seat.CA;
        row.Fireproof = seat.CA_FP;
        row.Point = ComponentArmorPoint(TCAObject::Seat, Spaces);
    } else if (Tag == EngineTag) {
        row.Points = V.EngineCA;
        row.Fireproof = V.EngineCA_FP;
        row.Point = ComponentArmorPoint(TCAObject::Engine, EngineCASpaces(V));
    }
    return row;
}

TCARow TfrmMain::WeaponCARow(const TWeaponType& Weapon, int Index)
{
    TCARow row;
    row.Weapon = true;
    row.Tag = Index;
    row.Caption = Weapon.Name;
    row.LabelText = Weapon.Abbreviation;
    row.Location = LocationToStr(Weapon.Location);
    row.Spaces = CASpaces(Weapon.Space);
    row.Point = ComponentArmorPoint(TCAObject::Weapon, Weapon.Space);
    row.Points = Weapon.CA;
    row.Fireproof = Weapon.CA_FP;
    return row;
}

void TfrmMain::AddObjectToCAList(const QString& Caption, int Tag, double Spaces, const QString& LabelText)
{
    AddCARow(ObjectCARow(Caption, Tag, Spaces, LabelText));
}

void TfrmMain::AddWeaponToCAList(const TWeaponType& Weapon, int Index)
{
    AddCARow(WeaponCARow(Weapon, Index));
}

void TfrmMain::AddCARow(TCARow row)
{
    row.Label = RowControl(scrCA, new QLabel, QString(), row.Tag, 0, 0);
    if (row.Weapon)
        // A click on the label shows the weapon in the selection box.
        ConnectLabelClick(row.Label, [this, label = row.Label] { lblNewWeaponNameClick(label); });
    else
        row.Label->unsetCursor();
    row.Box = RowControl(scrCA, new QCheckBox(QStringLiteral("FP")), QString(), row.Tag, 0, 0);
    row.Box->resize(205, CATextSizes.Hint(row.Box, row.Box->text()).height());
    row.Spin = RowControl(scrCA, new QSpinBox, QString(), row.Tag, 0, 0);
    row.Spin->resize(41, CASpinHeight);
    NameCARow(row);
    PlaceCARow(row, CARowTop);
    ShowCAThing(row, CATextSizes);
    ShowCAArmor(row);
    connect(row.Box, &QCheckBox::toggled, this, ShowingErrors([this, box = row.Box] { chkCAFPClick(box); }));
    connect(row.Spin, &QSpinBox::valueChanged, this, ShowingErrors([this, spin = row.Spin] { seCAChange(spin); }));
    for (QWidget* control : std::initializer_list<QWidget*>{row.Label, row.Box, row.Spin})
        control->show();
    CARows.push_back(row);
    CARowTop += RowHeight;
    scrCA->RowsChanged();
}

namespace {

// The component armor a row edits: a weapon by its index, a crew seat or the
// engine; null points for a tag that names nothing.
struct TCATarget {
    int* Points = nullptr;
    bool* Fireproof = nullptr;
};

TCATarget CATarget(TVehicle& V, int tag)
{
    if (tag >= 0 && tag < V.Weapons.Items.size()) {
        TWeaponType& weapon = V.Weapons.Items[tag];
        return {&weapon.CA, &weapon.CA_FP};
    }
    if (tag == DriverTag || tag == GunnerTag) {
        TCrewType& seat = V.Crew[tag - DriverTag];
        return {&seat.CA, &seat.CA_FP};
    }
    if (tag == EngineTag)
        return {&V.EngineCA, &V.EngineCA_FP};
    return {};
}

} // namespace

void TfrmMain::chkCAFPClick(QWidget* Sender)
{
    const TCATarget target = CATarget(Vehicle(), Tag(Sender));
    if (auto* box = qobject_cast<QCheckBox*>(Sender); box && target.Fireproof)
        *target.Fireproof = box->isChecked();
    // The row being edited must survive the recalculation.
    RecalcVehicle(false);
}

void TfrmMain::seCAChange(QWidget* Sender)
{
    const TCATarget target = CATarget(Vehicle(), Tag(Sender));
    if (auto* spin = qobject_cast<QSpinBox*>(Sender); spin && target.Points)
        *target.Points = spin->value();
    RecalcVehicle(false);
}

void TfrmMain::FillEquipmentList()
{
    QWidget* content = scrInstalledEquipment->widget();
    for (QWidget* control : content->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (IsEquipmentRowControl(control))
            delete control;
    }
    int top = FirstEquipmentRowTop;
    const QSize rows(TRowScrollBox::RowsWidth, 0);
    for (int i = 0; i < EquipmentTypes.Items.size(); ++i) {
        const TEquipmentType& accessory = EquipmentTypes.Items[i];
        const int nr = accessory.Nr;
        auto* box = RowControl(scrInstalledEquipment, new QCheckBox(accessory.Name),
                               Format(QStringLiteral("chkEquipment_%d"), {i}), nr, 4, top + 4);
        box->resize(205, box->sizeHint().height());
        // The box stretches with the scroll box; the amount and the
        // information move with its right edge.
        SetAnchors(box, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge, rows);
        SetControlHint(box, accessory.Comment);
        connect(box, &QCheckBox::toggled, this, ShowingErrors([this, box] { chkEquipmentClick(box); }));
        box->show();
        if (accessory.MaxAmt > 1) {
            auto* spin = RowControl(scrInstalledEquipment, new QSpinBox,
                                    Format(QStringLiteral("spinEquipment_%d"), {i}), nr, 174, top);
            spin->resize(37, 22);
            SetAnchors(spin, Qt::TopEdge | Qt::RightEdge, rows);
            spin->setRange(1, accessory.MaxAmt);
            spin->setValue(1);
            SetControlHint(spin, accessory.Comment);
            connect(spin, &QSpinBox::valueChanged, this, ShowingErrors([this, spin] { chkEquipmentClick(spin); }));
            spin->show();
        }
        if (accessory.AddInfoOk) {
            auto* edit = RowControl(scrInstalledEquipment, new QLineEdit,
                                    Format(QStringLiteral("edEquipment_%d"), {i}), nr, 215, top);
            edit->resize(rows.width() - 233, 22);
            SetAnchors(edit, Qt::TopEdge | Qt::RightEdge, rows);
            edit->setCursor(Qt::IBeamCursor);
            SetControlHint(edit, QStringLiteral("Enter additional information here"));
            connect(edit, &QLineEdit::textChanged, this, ShowingErrors([this, edit] { chkEquipmentClick(edit); }));
            edit->show();
        }
        top += RowHeight;
    }
    scrInstalledEquipment->FitToRows();
}

void TfrmMain::chkEquipmentClick(QWidget* Sender)
{
    QWidget* content = scrInstalledEquipment->widget();
    const int nr = Tag(Sender);
    auto* box = qobject_cast<QCheckBox*>(FindControlByPrefix(content, EquipmentBoxPrefix, nr));
    if (!box) {
        ReportError(Format(QStringLiteral("Checkbox with Tag %d not found"), {nr}), QStringLiteral("chkEquipmentClick"),
                    2);
        return;
    }
    TVehicle& V = Vehicle();
    if (!box->isChecked()) {
        V.SetEquipment(nr, 0, QString());
    } else {
        const auto* spin = qobject_cast<QSpinBox*>(FindControlByPrefix(content, EquipmentSpinPrefix, nr));
        const auto* edit = qobject_cast<QLineEdit*>(FindControlByPrefix(content, EquipmentEditPrefix, nr));
        V.SetEquipment(nr, spin ? spin->value() : 1, edit ? edit->text() : QString());
    }
    RecalcVehicle(true);
}

void TfrmMain::ShowEquipment()
{
    QWidget* content = scrInstalledEquipment->widget();
    const TVehicle& V = Vehicle();
    for (const TEquipmentType& accessory : EquipmentTypes.Items) {
        const int nr = accessory.Nr;
        auto* box = qobject_cast<QCheckBox*>(FindControlByPrefix(content, EquipmentBoxPrefix, nr));
        if (!box)
            continue;
        TEquipmentType fitted;
        V.GetEquipment(nr, fitted);
        {
            const QSignalBlocker quiet(box);
            box->setChecked(fitted.Amount > 0);
        }
        if (auto* spin = qobject_cast<QSpinBox*>(FindControlByPrefix(content, EquipmentSpinPrefix, nr))) {
            const QSignalBlocker quiet(spin);
            spin->setValue(fitted.Amount);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(FindControlByPrefix(content, EquipmentEditPrefix, nr))) {
            const QSignalBlocker quiet(edit);
            edit->setText(fitted.Info);
        }
    }
}
