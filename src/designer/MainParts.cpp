// The part and option handlers: each writes one part of the design, keeps
// the controls that depend on each other in step, and recalculates.

#include "designer/MainWindow.h"

#include "model/DesignChoices.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Vehicle.h"
#include "platform/Format.h"
#include "platform/widgets/MessageDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// The rules record whose Name the list's chosen entry shows; false when no
// entry is chosen. Lists leave records out, so the entry's position is not
// the record's place in the table.
template <typename TRecord>
bool ChosenRecord(const QComboBox* list, bool (*find)(const QString&, TRecord&), TRecord& record)
{
    if (list->currentIndex() < 0)
        return false;
    TRecord found;
    if (!find(list->currentText(), found))
        return false;
    record = found;
    return true;
}

// Ticking one of a set of options that exclude each other unticks the rest;
// unticking touches nothing.
void UntickPartners(const QCheckBox* box, const QVector<QCheckBox*>& partners)
{
    if (!box->isChecked())
        return;
    for (QCheckBox* partner : partners)
        partner->setChecked(false);
}

// The tire's options are offered as the tire takes them. One it does not
// take is cleared from the controls, whose handlers clear it from the
// design; true when that was the off-road option, which a player chose.
bool ApplyTireLock(const TTireType& tire, QRadioButton* none, QRadioButton* radial, QRadioButton* offRoad,
                   QCheckBox* steelbelt)
{
    radial->setEnabled(TireTakes(tire, &TTireType::Radial));
    offRoad->setEnabled(TireTakes(tire, &TTireType::OffRoad));
    steelbelt->setEnabled(TireTakes(tire, &TTireType::Steelbelt));
    if (!steelbelt->isEnabled())
        steelbelt->setChecked(false);
    const bool offRoadCleared = !offRoad->isEnabled() && offRoad->isChecked();
    if ((!radial->isEnabled() && radial->isChecked()) || offRoadCleared)
        none->setChecked(true);
    return offRoadCleared;
}

// The player is told once of an off-road option that a new tire clears.
void TellOffRoadCleared(const TTireType& tire, const char* axle)
{
    MessageDlg(Format(QStringLiteral("%s tires cannot be off-road: the off-road option of the %s tires was cleared."),
                      {tire.Name, QString::fromLatin1(axle)}),
               mtInformation, mbOK, 0);
}

} // namespace

void TfrmMain::cbBodyTypeSelect()
{
    TVehicle& V = Vehicle();
    if (!ChosenRecord(cbBodyType, &FindBodyType, V.Body))
        return;
    ApplySixWheelRules();
    // The add-ons a body takes grow with its size.
    FillAddOnTurret(cbAddOnTurret);
    FillAddOnEWP(cbAddOnEWP);
    FillRocketPlatform(cbRocketPlatform);
    cbAddOnTurretChange();
    // A pod or platform that the smaller body no longer offers leaves the
    // design as it leaves the list.
    cbAddOnEWPChange();
    cbRocketPlatformChange();
    CheckWeaponLoad();
    RecalcVehicle(true);
}

void TfrmMain::ApplySixWheelRules()
{
    const TVehicle& V = Vehicle();
    rb62Wheels->setEnabled(BodyTakesSixWheels(V.Body));
    rb63Wheels->setEnabled(BodyTakesSixWheels(V.Body));
    if (rb62Wheels->isChecked() && !rb62Wheels->isEnabled())
        rb4Wheels->setChecked(true);
    if (rb63Wheels->isChecked() && !rb63Wheels->isEnabled())
        rb4Wheels->setChecked(true);
    rb4Wheels->setEnabled(true);
    if (V.Body.SixWheelsForce && V.Chassis.SixWheels) {
        rb4Wheels->setEnabled(false);
        if (rb4Wheels->isChecked())
            rb62Wheels->setChecked(true);
    }
}

void TfrmMain::cbChassisSelect()
{
    if (!ChosenRecord(cbChassis, &FindChassisType, Vehicle().Chassis))
        return;
    // A chassis that carries six wheels forces them under a body that
    // demands it, just as a change of body does.
    ApplySixWheelRules();
    RecalcVehicle(true);
}

void TfrmMain::cbSuspensionSelect()
{
    if (ChosenRecord(cbSuspension, &FindSuspensionType, Vehicle().Suspension))
        RecalcVehicle(true);
}

void TfrmMain::cbCEngineSelect()
{
    if (ChosenRecord(cbCEngine, &FindCEngineType, Vehicle().PowerCellEngine))
        RecalcVehicle(true);
}

void TfrmMain::cbGEngineSelect()
{
    TVehicle& V = Vehicle();
    if (!ChosenRecord(cbGEngine, &FindGEngineType, V.GasEngine))
        return;
    cbSupercharger->setEnabled(GasEngineTakes(V.GasEngine, &TGEngineType::SC));
    RecalcVehicle(true);
}

void TfrmMain::cbGasTankSelect()
{
    if (ChosenRecord(cbGasTank, &FindGasTankType, Vehicle().GasTank))
        RecalcVehicle(true);
}

void TfrmMain::cbTireFrontSelect()
{
    TVehicle& V = Vehicle();
    if (!ChosenRecord(cbTireFront, &FindTireType, V.TiresFront))
        return;
    if (ApplyTireLock(V.TiresFront, rbTiresFrontNone, rbTiresFrontRadial, rbTiresFrontOffRoad, chkTiresFrontSteelbelt))
        TellOffRoadCleared(V.TiresFront, "front");
    RecalcVehicle(true);
}

void TfrmMain::cbTireRearSelect()
{
    TVehicle& V = Vehicle();
    if (!ChosenRecord(cbTireRear, &FindTireType, V.TiresRear))
        return;
    if (ApplyTireLock(V.TiresRear, rbTiresRearNone, rbTiresRearRadial, rbTiresRearOffRoad, chkTiresRearSteelbelt))
        TellOffRoadCleared(V.TiresRear, "rear");
    RecalcVehicle(true);
}

void TfrmMain::rbWheelsClick()
{
    TVehicle& V = Vehicle();
    if (rb4Wheels->isChecked())
        V.Axis = wl4Wheels;
    else if (rb62Wheels->isChecked())
        V.Axis = wl6Wheels2Axis;
    else if (rb63Wheels->isChecked())
        V.Axis = wl6Wheels3Axis;
    RecalcVehicle(true);
}

void TfrmMain::chkStreamliningClick()
{
    Vehicle().Streamlined = chkStreamlining->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::chkCAFrameClick()
{
    Vehicle().CAFrame = chkCAFrame->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::chkRollcageClick()
{
    Vehicle().Rollcage = chkRollcage->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::edGasTankSizeChange()
{
    Vehicle().TankSize = edGasTankSize->value();
    RecalcVehicle(true);
}

void TfrmMain::edN2OChange()
{
    Vehicle().GasEngine.NO = edN2O->value();
    RecalcVehicle(true);
}

void TfrmMain::rbTiresFrontClick()
{
    TTireType& tire = Vehicle().TiresFront;
    tire.Radial = rbTiresFrontRadial->isChecked();
    tire.OffRoad = rbTiresFrontOffRoad->isChecked();
    tire.Racing = rbTiresFrontSlicks->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::chkTiresFrontClick()
{
    TTireType& tire = Vehicle().TiresFront;
    tire.Steelbelt = chkTiresFrontSteelbelt->isChecked();
    tire.Fireproof = chkTiresFrontFireProof->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::rbTiresRearClick()
{
    TTireType& tire = Vehicle().TiresRear;
    tire.Radial = rbTiresRearRadial->isChecked();
    tire.OffRoad = rbTiresRearOffRoad->isChecked();
    tire.Racing = rbTiresRearSlicks->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::chkTiresRearClick()
{
    TTireType& tire = Vehicle().TiresRear;
    tire.Steelbelt = chkTiresRearSteelbelt->isChecked();
    tire.Fireproof = chkTiresRearFireProof->isChecked();
    RecalcVehicle(true);
}

void TfrmMain::OptionClick(const QCheckBox* box, const QVector<QCheckBox*>& partners)
{
    UntickPartners(box, partners);
    RecalcVehicle(true);
}

void TfrmMain::edArmorChange()
{
    if (ArmorLoading)
        return;
    // Pod armor holds at most 10 points; setting the spin runs this
    // handler again with the capped value.
    if (edArmorEWP->value() > 10)
        edArmorEWP->setValue(10);
    TArmor armor;
    armor.Front = edArmorFront->value();
    armor.Left = edArmorLeft->value();
    armor.Right = edArmorRight->value();
    armor.Back = edArmorRear->value();
    armor.Top = edArmorTop->value();
    armor.Bottom = edArmorBottom->value();
    armor.EWP = edArmorEWP->value();
    armor.FrontM = edArmorMFront->value();
    armor.LeftM = edArmorMLeft->value();
    armor.RightM = edArmorMRight->value();
    armor.BackM = edArmorMRear->value();
    armor.TopM = edArmorMTop->value();
    armor.BottomM = edArmorMBottom->value();
    armor.FP = chkArmorFP->isChecked();
    armor.LR = chkArmorLR->isChecked();
    TVehicle& V = Vehicle();
    V.Sloped = chkArmorSloped->isChecked();
    V.Armor = armor;
    RecalcVehicle(true);
}

void TfrmMain::edArmorLeftChange()
{
    CarryLeftArmorOver(edArmorLeft, edArmorRight, LastArmorLeft);
}

void TfrmMain::edArmorMLeftChange()
{
    CarryLeftArmorOver(edArmorMLeft, edArmorMRight, LastMetalArmorLeft);
}

// Armor is mostly symmetric: a change of the left side moves the right side
// by the same amount (within the spin's range), never the other way round.
void TfrmMain::CarryLeftArmorOver(QSpinBox* left, QSpinBox* right, int& lastLeft)
{
    const int delta = left->value() - lastLeft;
    right->setValue(right->value() + delta);
    lastLeft = left->value();
    edArmorChange();
}

void TfrmMain::btnRemovePlasticArmorClick()
{
    for (QSpinBox* spin : {edArmorFront, edArmorLeft, edArmorRight, edArmorRear, edArmorTop, edArmorBottom,
                           edArmorEWP})
        spin->setValue(0);
}

void TfrmMain::btnRemoveMetalArmorClick()
{
    for (QSpinBox* spin : {edArmorMFront, edArmorMLeft, edArmorMRight, edArmorMRear, edArmorMTop, edArmorMBottom})
        spin->setValue(0);
}

void TfrmMain::ClickRecalcVehicle()
{
    RecalcVehicle(true);
}
