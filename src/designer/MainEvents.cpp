// The handlers bound to the controls. The window keeps the event rule its
// handlers were written for: a check box's or radio button's checked state and
// a spin's value run their handler whether the user or the code sets them;
// a list's entry runs its handler only when the user chooses it.

#include "designer/MainWindow.h"
#include "platform/widgets/Application.h"
#include "designer/LabelClicks.h"

#include "model/DesignChoices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

void TfrmMain::ConnectHandlers()
{
    // Each part list connects through QComboBox::activated, which fires only when the user picks
    // an entry. Setting the index from code therefore never runs the handler. The chosen index is
    // dropped, so every handler takes no arguments.
    const auto onChoose = [this](QComboBox* list, void (TfrmMain::*handler)()) {
        connect(list, &QComboBox::activated, this, ShowingErrors([this, handler](int) { (this->*handler)(); }));
    };
    // QCheckBox::toggled fires on ticking and unticking alike, and also on setChecked from code.
    // Every ticked handler runs for both directions.
    const auto onTick = [this](QCheckBox* box, void (TfrmMain::*handler)()) {
        connect(box, &QCheckBox::toggled, this, ShowingErrors([this, handler](bool) { (this->*handler)(); }));
    };
    // A radio button's handler acts when it becomes checked, not when a
    // partner unchecks it.
    const auto onRadio = [this](QRadioButton* radio, void (TfrmMain::*handler)()) {
        // In an exclusive group a switch emits toggled twice. For example, moving from rb4Wheels
        // to rb62Wheels emits false from rb4Wheels and true from rb62Wheels. Only the second call
        // reaches rbWheelsClick.
        connect(radio, &QRadioButton::toggled, this, ShowingErrors([this, handler](bool on) {
                    if (on)
                        (this->*handler)();
                }));
    };
    // QSpinBox::valueChanged fires on every step and on setValue from code, but not when the value
    // stays the same.
    const auto onSpin = [this](QSpinBox* spin, void (TfrmMain::*handler)()) {
        connect(spin, &QSpinBox::valueChanged, this, ShowingErrors([this, handler](int) { (this->*handler)(); }));
    };
    // A box of options that exclude each other unticks the boxes of the
    // options the model's table pairs with its own.
    const auto onOneOf = [this](const auto& sets, const auto& boxes) {
        // Each box's partner boxes are found once, here at connection time. OptionPartners gives
        // the options paired with this box's option, and each one is matched to its box by member
        // pointer. A partner option with no box in the list is skipped.
        for (const auto& [box, option] : boxes) {
            QVector<QCheckBox*> others;
            for (const auto partner : OptionPartners(sets, option))
                for (const auto& [other, otherOption] : boxes)
                    if (otherOption == partner)
                        others << other;
            // The binding is copied into an init-capture because structured bindings cannot be
            // captured by name. OptionClick also runs when the box is unticked.
            connect(box, &QCheckBox::toggled, this,
                    ShowingErrors([this, box = box, others] { OptionClick(box, others); }));
        }
    };
    // QLabel has no clicked signal, so label clicks go through ConnectLabelClick.
    const auto onLabelClick = [this](QLabel* label, void (TfrmMain::*handler)()) {
        ConnectLabelClick(label, ShowingErrors([this, handler] { (this->*handler)(); }));
    };

    onChoose(cbBodyType, &TfrmMain::cbBodyTypeSelect);
    onChoose(cbChassis, &TfrmMain::cbChassisSelect);
    onChoose(cbSuspension, &TfrmMain::cbSuspensionSelect);
    onChoose(cbCEngine, &TfrmMain::cbCEngineSelect);
    onChoose(cbGEngine, &TfrmMain::cbGEngineSelect);
    onChoose(cbGasTank, &TfrmMain::cbGasTankSelect);
    onChoose(cbTireFront, &TfrmMain::cbTireFrontSelect);
    onChoose(cbTireRear, &TfrmMain::cbTireRearSelect);
    // Both hand-weapon lists run only ClickRecalcVehicle, with no handler of their own.
    onChoose(cbDriverHandgun, &TfrmMain::ClickRecalcVehicle);
    onChoose(cbGunnerHandgun, &TfrmMain::ClickRecalcVehicle);

    // All radios of a group share one handler.
    for (QRadioButton* radio : {rb4Wheels, rb62Wheels, rb63Wheels})
        onRadio(radio, &TfrmMain::rbWheelsClick);
    for (QRadioButton* radio : {rbTiresFrontNone, rbTiresFrontRadial, rbTiresFrontOffRoad, rbTiresFrontSlicks})
        onRadio(radio, &TfrmMain::rbTiresFrontClick);
    for (QRadioButton* radio : {rbTiresRearNone, rbTiresRearRadial, rbTiresRearOffRoad, rbTiresRearSlicks})
        onRadio(radio, &TfrmMain::rbTiresRearClick);
    // Both tire options of an axle share that axle's handler.
    onTick(chkTiresFrontSteelbelt, &TfrmMain::chkTiresFrontClick);
    onTick(chkTiresFrontFireProof, &TfrmMain::chkTiresFrontClick);
    onTick(chkTiresRearSteelbelt, &TfrmMain::chkTiresRearClick);
    onTick(chkTiresRearFireProof, &TfrmMain::chkTiresRearClick);

    onTick(chkStreamlining, &TfrmMain::chkStreamliningClick);
    onTick(chkCAFrame, &TfrmMain::chkCAFrameClick);
    onTick(chkRollcage, &TfrmMain::chkRollcageClick);
    onSpin(edGasTankSize, &TfrmMain::edGasTankSizeChange);
    onSpin(edN2O, &TfrmMain::edN2OChange);

    using TGasBox = std::pair<QCheckBox*, bool TGEngineType::*>;
    // The member pointers name the engine option that each box stands for. OptionPartners' results
    // are compared against these pointers.
    onOneOf(GasEngineOneOf, std::vector<TGasBox>{{cbCarburetor, &TGEngineType::C},
                                                 {cbMultibarrelCarburetor, &TGEngineType::MC},
                                                 {cbTurboCharger, &TGEngineType::TC},
                                                 {cbVPTurboCharger, &TGEngineType::VTC}});
    using TGearBox = std::pair<QCheckBox*, bool TCrewType::*>;
    // The driver and gunner are connected separately with the same CrewGearOneOf table. A driver
    // box therefore only unticks driver boxes. Gas mask and PFE are in neither set and only
    // recalculate.
    onOneOf(CrewGearOneOf, std::vector<TGearBox>{{cbDriverBodyArmor, &TCrewType::BodyArmor},
                                                 {cbDriverImprovedBodyArmor, &TCrewType::ImprovedBodyArmor},
                                                 {cbDriverImpactArmor, &TCrewType::ImpactArmor},
                                                 {cbDriverTC, &TCrewType::TC},
                                                 {cbDriverITC, &TCrewType::ITC}});
    onOneOf(CrewGearOneOf, std::vector<TGearBox>{{cbGunnerBodyArmor, &TCrewType::BodyArmor},
                                                 {cbGunnerImprovedBodyArmor, &TCrewType::ImprovedBodyArmor},
                                                 {cbGunnerImpactArmor, &TCrewType::ImpactArmor},
                                                 {cbGunnerTC, &TCrewType::TC},
                                                 {cbGunnerITC, &TCrewType::ITC}});

    // These boxes have no handler of their own and only recalculate the vehicle.
    for (QCheckBox* box : {cbSupercharger, cbGunnerSeat, cbPowerPlatinumCatalyst, cbPowerSuperconductors,
                           cbPowerExtraPowerCells, cbTubularHeaders, cbBlueprinting, cbDriverGasMask, cbDriverPFE,
                           cbGunnerGasMask, cbGunnerPFE})
        onTick(box, &TfrmMain::ClickRecalcVehicle);
    for (QSpinBox* spin : {edISC, edTireFWheelguard, edTireFWheelHub, edTireRWheelguard, edTireRWheelHub})
        onSpin(spin, &TfrmMain::ClickRecalcVehicle);

    for (QSpinBox* spin : {edArmorFront, edArmorRight, edArmorRear, edArmorTop, edArmorBottom, edArmorEWP,
                           edArmorMFront, edArmorMRight, edArmorMRear, edArmorMTop, edArmorMBottom})
        onSpin(spin, &TfrmMain::edArmorChange);
    // Only the left sides have their own handlers. ShowDesign stores LastArmorLeft and
    // LastMetalArmorLeft beside these spins.
    onSpin(edArmorLeft, &TfrmMain::edArmorLeftChange);
    onSpin(edArmorMLeft, &TfrmMain::edArmorMLeftChange);
    for (QCheckBox* box : {chkArmorSloped, chkArmorFP, chkArmorLR})
        onTick(box, &TfrmMain::edArmorChange);
    // QPushButton::clicked fires on a user click, not on setChecked or other state changes made
    // from code.
    connect(btnRemovePlasticArmor, &QPushButton::clicked, this,
        ShowingErrors([this] { btnRemovePlasticArmorClick(); }));
    connect(btnRemoveMetalArmor, &QPushButton::clicked, this, ShowingErrors([this] { btnRemoveMetalArmorClick(); }));

    // The caption label and its value label run the same handler, so a click on either works. The
    // year has only its value label connected.
    onLabelClick(lblCost, &TfrmMain::lblCostValClick);
    onLabelClick(lblCostVal, &TfrmMain::lblCostValClick);
    onLabelClick(lblWeight, &TfrmMain::lblWeightValClick);
    onLabelClick(lblWeightVal, &TfrmMain::lblWeightValClick);
    onLabelClick(lblSpace, &TfrmMain::lblSpaceValClick);
    onLabelClick(lblSpaceVal, &TfrmMain::lblSpaceValClick);
    onLabelClick(lblVehicleYearVal, &TfrmMain::lblYearValClick);

    // textChanged also fires when code sets the text, unlike textEdited. ShowDesign's SetWholeText
    // and SetText therefore run these handlers.
    connect(edTextName, &QLineEdit::textChanged, this, ShowingErrors([this] { edTextNameChange(); }));
    connect(edTextAuthor, &QLineEdit::textChanged, this, ShowingErrors([this] { edTextAuthorChange(); }));
    connect(edTextDescription, &QPlainTextEdit::textChanged, this,
        ShowingErrors([this] { edTextDescriptionChange(); }));

    connect(acQuit, &QAction::triggered, this, ShowingErrors([this] { FileExit(); }));
    // Add-on and weapon controls are connected last, by their own methods.
    ConnectAddOnHandlers();
    ConnectWeaponHandlers();
}
