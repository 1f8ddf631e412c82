// The add-on lists: turret, external weapon pods and rocket platform. Their
// choices grow with the body size; which of them the roof takes together,
// the model's table of choices says.

#include "designer/MainWindow.h"
#include "platform/widgets/Application.h"

#include "model/DesignChoices.h"
#include "model/DesignValues.h"
#include "model/Vehicle.h"
#include "platform/widgets/WidgetUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>

#include <tuple>

namespace {

const char* const TurretEntries[] = {
    "None",      "Zero-space",       "One-space",   "One-space Pop-up",
    "Two-space", "Two-space Pop-up", "Three-space", "Three-space Pop-up",
};

const char* const EWPEntries[] = {
    "None", "One-Space Side", "One-Space Top", "Two-Space Side", "Two-Space Top", "Three-Space Side", "Three-Space Top",
};

const char* const RocketPlatformEntries[] = {"None", "One-Space", "Two-Space", "Three-Space"};

// The kinds up to the largest the body offers, in their fixed order, so that
// an entry's index is the kind it stands for. The choice survives when the
// list still holds it.
template <std::size_t N>
void FillAddOnList(QComboBox* list, const char* const (&entries)[N], int mostKind)
{
    const int chosen = std::max(list->currentIndex(), 0);
    list->clear();
    for (int kind = 0; kind <= mostKind && kind < int(N); ++kind)
        list->addItem(QLatin1String(entries[kind]));
    list->setCurrentIndex(chosen < list->count() ? chosen : 0);
}

// A kind that the list does not offer selects "None", so that the list and
// the design never disagree.
void SelectKind(QComboBox* list, int kind)
{
    list->setCurrentIndex(kind >= 0 && kind < list->count() ? kind : 0);
}

} // namespace

void TfrmMain::BuildAddOnControls()
{
    QWidget* box = scrInstalledEquipment->widget();
    const auto place = [box](QWidget* control, const char* name, int left, int top, int width) {
        control->setObjectName(QLatin1String(name));
        control->setParent(box);
        // The add-on controls are never taken for an accessory row.
        SetTag(control, -1);
        control->setGeometry(left, top, width, 22);
        control->setCursor(Qt::PointingHandCursor);
        return control;
    };
    cbAddOnTurret = new QComboBox;
    cbAddOnEWP = new QComboBox;
    cbRocketPlatform = new QComboBox;
    chkAddOnEWPForward = new QCheckBox(QStringLiteral("Weapons face forward"));
    chkAddOnEWPRocket = new QCheckBox(QStringLiteral("Rocket EWP"));
    place(cbAddOnTurret, "cbAddOnTurret", 4, 0, 150);
    place(cbAddOnEWP, "cbAddOnEWP", 160, 0, 150);
    place(cbRocketPlatform, "cbRocketPlatform", 316, 0, 150);
    place(chkAddOnEWPForward, "chkAddOnEWPForward", 160, 20, 150);
    place(chkAddOnEWPRocket, "chkAddOnEWPRocket", 316, 20, 150);
    for (const auto& [control, hint] : {std::pair<QWidget*, const char*>{cbAddOnTurret, "Turret"},
                                        {cbAddOnEWP, "External weapon pods"},
                                        {cbRocketPlatform, "Rocket platform"}}) {
        SetControlHint(control, QLatin1String(hint));
    }
    chkAddOnEWPForward->setChecked(true);
    // A new design has no pod and no rocket platform: their options, the pod
    // armor and the firepower of both start hidden.
    for (QWidget* control : std::initializer_list<QWidget*>{
             chkAddOnEWPForward, chkAddOnEWPRocket, lblArmorEWP, edArmorEWP, lblDamageEWP, lblDamageEWPVal,
             lblDamageRocket, lblDamageRocketVal})
        control->hide();
}

void TfrmMain::ConnectAddOnHandlers()
{
    connect(cbAddOnTurret, &QComboBox::activated, this, ShowingErrors([this] { cbAddOnTurretChange(); }));
    connect(cbAddOnEWP, &QComboBox::activated, this, ShowingErrors([this] { cbAddOnEWPChange(); }));
    connect(cbRocketPlatform, &QComboBox::activated, this, ShowingErrors([this] { cbRocketPlatformChange(); }));
    connect(chkAddOnEWPForward, &QCheckBox::toggled, this, ShowingErrors([this] { chkAddOnEWPForwardClick(); }));
    connect(chkAddOnEWPRocket, &QCheckBox::toggled, this, ShowingErrors([this] { chkAddOnEWPRocketClick(); }));
}

void TfrmMain::FillAddOnTurret(QComboBox* List)
{
    FillAddOnList(List, TurretEntries, MostTurretKind(Vehicle().Body.Nr));
}

void TfrmMain::FillAddOnEWP(QComboBox* List)
{
    FillAddOnList(List, EWPEntries, MostEWPKind(Vehicle().Body.Nr));
}

void TfrmMain::FillRocketPlatform(QComboBox* List)
{
    FillAddOnList(List, RocketPlatformEntries, MostRocketPlatformKind(Vehicle().Body.Nr));
}

void TfrmMain::cbAddOnTurretChange()
{
    const TDesignChange change(*this);
    const int turret = cbAddOnTurret->currentIndex();
    if (turret < 0)
        return;
    Vehicle().Turret = turret;
    // Even a zero-space turret takes the roof; side pods stay.
    ClearRoofBesides(Vehicle().Turret);
    // The weapon rows' location lists follow the add-ons; this recalculates.
    RefreshWeaponWhere();
}

void TfrmMain::cbAddOnEWPChange()
{
    const TDesignChange change(*this);
    const int pods = cbAddOnEWP->currentIndex();
    if (pods < 0)
        return;
    Vehicle().EWP = pods;
    ClearRoofBesides(Vehicle().EWP);
    HandleEWPArmor();
    HandleRocketVis();
    RefreshWeaponWhere();
}

void TfrmMain::cbRocketPlatformChange()
{
    const TDesignChange change(*this);
    const int platform = cbRocketPlatform->currentIndex();
    if (platform < 0)
        return;
    Vehicle().RocketPlatform = platform;
    ClearRoofBesides(Vehicle().RocketPlatform);
    HandleEWPArmor();
    HandleRocketVis();
    RefreshWeaponWhere();
}

void TfrmMain::ClearRoofBesides(const int& Chosen)
{
    TVehicle& V = Vehicle();
    const std::tuple<const int*, QComboBox*, void (TfrmMain::*)()> lists[] = {
        {&V.Turret, cbAddOnTurret, &TfrmMain::cbAddOnTurretChange},
        {&V.EWP, cbAddOnEWP, &TfrmMain::cbAddOnEWPChange},
        {&V.RocketPlatform, cbRocketPlatform, &TfrmMain::cbRocketPlatformChange}};
    for (const int* other : RoofAddOnsExcludedBy(V, Chosen))
        for (const auto& [value, list, change] : lists)
            if (value == other) {
                list->setCurrentIndex(0);
                (this->*change)();
            }
}

void TfrmMain::chkAddOnEWPForwardClick()
{
    Vehicle().EWPFF = chkAddOnEWPForward->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::chkAddOnEWPRocketClick()
{
    const TDesignChange change(*this);
    Vehicle().EWPR = chkAddOnEWPRocket->isChecked();
    HandleEWPArmor();
    HandleRocketVis();
    // Rocket pods hold only one-shot rockets.
    RefreshWeaponWhere();
}

void TfrmMain::HandleEWPArmor()
{
    const TVehicle& V = Vehicle();
    const bool pods = V.EWP != ewpNone;
    // Rocket pods carry no armor of their own and fire as rockets.
    const bool armoredPods = pods && !V.EWPR;
    for (QWidget* control : std::initializer_list<QWidget*>{lblArmorEWP, edArmorEWP, lblDamageEWP, lblDamageEWPVal})
        control->setVisible(armoredPods);
    chkAddOnEWPForward->setVisible(pods);
    chkAddOnEWPRocket->setVisible(pods);
}

void TfrmMain::HandleRocketVis()
{
    const bool platform = Vehicle().RocketPlatform > 0;
    lblDamageRocket->setVisible(platform);
    lblDamageRocketVal->setVisible(platform);
}

void TfrmMain::ShowAddOns(int Turret, int EWP, int RocketPlatform)
{
    SelectKind(cbAddOnTurret, Turret);
    cbAddOnTurretChange();
    SelectKind(cbAddOnEWP, EWP);
    cbAddOnEWPChange();
    SelectKind(cbRocketPlatform, RocketPlatform);
    cbRocketPlatformChange();
    const TVehicle& V = Vehicle();
    chkAddOnEWPForward->setChecked(V.EWPFF);
    chkAddOnEWPRocket->setChecked(V.EWPR);
}
