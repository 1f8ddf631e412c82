// The program options dialog.

#include "designer/DesignOptions.h"
#include "designer/MainWindow.h"

#include "model/Global.h"
#include "printing/PrintForm.h"
#include "printing/PrintUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <climits>

// Held in a std::function, so another function returning a page size can be assigned in its place;
// btnPrinterReadClick takes the size through it rather than asking the printer directly.
std::function<QSize()> PrinterPageSize = [] { return QSize(Printer().PageWidth(), Printer().PageHeight()); };

namespace {

// IgnoreAmmo as it was when the dialog was shown: only a real change resets
// the test firing.
bool LastIgnoreAmmo = false;

} // namespace

// Builds the four option groups and the OK button; the controls start unset, and Init fills them
// from the program's settings.
TfrmDesign::TfrmDesign(QWidget* parent) : TSettingsDialog(parent)
{
    setObjectName(QStringLiteral("frmDesign"));
    setWindowTitle(QStringLiteral("Program Options"));

    QLabel* info = InfoText(
        QStringLiteral("These are the program's own options. The design rules of your games (division, year, "
                       "allowed weapons) are under \"Settings\" in the Design menu."));

    gbGeneralUI = new QGroupBox(QStringLiteral(" Genral User Interface "), this);
    chkAutoLoad = Check("chkAutoLoad", QStringLiteral("Automatically load last vehicle"));
    chkConfirmQuit = Check("chkConfirmQuit", QStringLiteral("Ask for confirmation upon exit"));
    chkConfirmSave = Check("chkConfirmSave", QStringLiteral("Confirm that the vehicle was saved"));
    edUser = new QLineEdit(this);
    edUser->setObjectName(QStringLiteral("edUser"));
    chkShowTitle = Check("chkShowTitle", QStringLiteral("Show Title Screen"));
    chk600 = Check("chk600", QStringLiteral("Resolution 1024x600"));
    chkShowEff = Check("chkShowEff", QStringLiteral("Show efficiency ratings"));
    chkDetailLoad = Check("chkDetailLoad", QStringLiteral("Detailed loading screen"));
    auto* general = new QGridLayout(gbGeneralUI);
    general->addWidget(chkAutoLoad, 0, 0, 1, 2);
    general->addWidget(chkConfirmQuit, 1, 0, 1, 2);
    general->addWidget(chkConfirmSave, 2, 0, 1, 2);
    general->addWidget(new QLabel(QStringLiteral("Username:"), this), 3, 0);
    general->addWidget(edUser, 3, 1);
    general->addWidget(chkShowTitle, 4, 0, 1, 2);
    general->addWidget(chk600, 5, 0, 1, 2);
    general->addWidget(chkShowEff, 6, 0, 1, 2);
    general->addWidget(chkDetailLoad, 7, 0, 1, 2);

    gbPrinter = new QGroupBox(QStringLiteral(" Printing Options "), this);
    chkPrintFont = Check("chkPrintFont", QStringLiteral("Use special font for the vehicle name"));
    chkOldLogo = Check("chkOldLogo", QStringLiteral("Use classic 2D logo"));
    chkPrintWeaponLoc = Check("chkPrintWeaponLoc", QStringLiteral("Show weapon location in list, too"));
    auto* printing = new QVBoxLayout(gbPrinter);
    printing->addWidget(chkPrintFont);
    printing->addWidget(chkOldLogo);
    printing->addWidget(chkPrintWeaponLoc);

    gbDebug = new QGroupBox(QStringLiteral(" Debug (You usually won't need these) "), this);
    // The run of spaces between X and Y sets how wide both fields are, since their widths are
    // measured from the two letters' places below.
    chkPrinterRes = Check("chkPrinterRes", QStringLiteral("Set printer resolution:  X                       Y"));
    // The spin boxes take the whole int range, so setValue in Init never clamps a stored
    // resolution to a narrower range.
    edPrinterResX = Spin("edPrinterResX", INT_MIN, INT_MAX);
    edPrinterResY = Spin("edPrinterResY", INT_MIN, INT_MAX);
    btnPrinterRead = new QPushButton(QStringLiteral("[Read]"), this);
    btnPrinterRead->setObjectName(QStringLiteral("btnPrinterRead"));
    auto* debug = new QVBoxLayout(gbDebug);
    debug->addWidget(chkPrinterRes);
    // The caption's "X" and "Y" stand over their fields: each field begins
    // below its letter.
    const QString caption = chkPrinterRes->text();
    // option describes the check box as drawn, so subElementRect measures it with its current
    // style, font and size.
    QStyleOptionButton option;
    option.initFrom(chkPrinterRes);
    // textLeft is where the caption's text starts inside the check box, past its indicator.
    const int textLeft = chkPrinterRes->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, chkPrinterRes).left();
    const QFontMetrics metrics = chkPrinterRes->fontMetrics();
    // The width of the caption up to the given letter, added to textLeft: if the text starts at 20
    // and the part before X is 180 pixels wide, X stands at 200.
    const auto letterLeft = [&](QChar letter) {
        return textLeft + metrics.horizontalAdvance(caption.left(caption.indexOf(letter)));
    };
    const int xLeft = letterLeft(QLatin1Char('X'));
    const int yLeft = letterLeft(QLatin1Char('Y'));
    auto* fields = new QHBoxLayout;
    // No spacing of the layout's own: the fields' places come only from the spacings and widths
    // set here, and any extra gap would move the Y field off its letter.
    fields->setSpacing(0);
    fields->addSpacing(xLeft);
    fields->addWidget(edPrinterResX);
    fields->addSpacing(4);
    // The X field fills from its letter to 4 pixels short of Y, and the 4 pixel spacing brings the
    // Y field to the Y letter: with X at 200 and Y at 320 each field is 116 wide, X covering 200
    // to 316 and Y starting at 320.
    edPrinterResX->setFixedWidth(yLeft - xLeft - 4);
    fields->addWidget(edPrinterResY);
    edPrinterResY->setFixedWidth(yLeft - xLeft - 4);
    fields->addSpacing(4);
    fields->addWidget(btnPrinterRead);
    fields->addStretch();
    debug->addLayout(fields);

    gbTesting = new QGroupBox(QStringLiteral(" Testing "), this);
    chkIgnoreAmmo = Check("chkIgnoreAmmo", QStringLiteral("Ignore Ammo"));
    chkAlwaysHit = Check("chkAlwaysHit", QStringLiteral("Always hit the target"));
    cbDamageCaused = new QComboBox(this);
    cbDamageCaused->setObjectName(QStringLiteral("cbDamageCaused"));
    // The entry's index is the value kept in DamageCaused, so the order here must stay minimum,
    // maximum, roll.
    cbDamageCaused->addItems({QStringLiteral("Always minimum"), QStringLiteral("Always maximum"), QStringLiteral("Roll")});
    auto* testing = new QGridLayout(gbTesting);
    testing->addWidget(chkIgnoreAmmo, 0, 0, 1, 2);
    testing->addWidget(chkAlwaysHit, 1, 0, 1, 2);
    testing->addWidget(new QLabel(QStringLiteral("Damage:"), this), 2, 0);
    testing->addWidget(cbDamageCaused, 2, 1);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter in the dialog presses OK.
    btnOK->setDefault(true);

    // The groups stand in two columns, so that the dialog fits the compact
    // layout's screen of 600 lines.
    auto* layout = new QGridLayout(this);
    layout->addWidget(info, 0, 0, 1, 2);
    // The general group spans rows 1 to 3 of the left column, beside the printing, debug and
    // testing groups stacked in the right one.
    layout->addWidget(gbGeneralUI, 1, 0, 3, 1);
    layout->addWidget(gbPrinter, 1, 1);
    layout->addWidget(gbDebug, 2, 1);
    layout->addWidget(gbTesting, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    layout->addLayout(buttons, 4, 0, 1, 2);

    // OK stores nothing itself: it only closes the dialog, and the controls' values are written
    // back in DeInit.
    connect(btnOK, &QPushButton::clicked, this, &TfrmDesign::btnOKClick);
    connect(btnPrinterRead, &QPushButton::clicked, this, &TfrmDesign::btnPrinterReadClick);
}

void TfrmDesign::FormShow()
{
    // The controls are refilled at each showing, so they reflect settings changed elsewhere since
    // the last time.
    Init();
    LastIgnoreAmmo = IgnoreAmmo;
}

// Copies each setting into its control; DeInit copies the same settings back, so a setting added
// to one needs the matching line in the other.
void TfrmDesign::Init()
{
    chkAutoLoad->setChecked(AutoLoad);
    chkConfirmQuit->setChecked(ConfirmQuit);
    chkConfirmSave->setChecked(ConfirmSave);
    chkShowTitle->setChecked(ShowTitle);
    chkDetailLoad->setChecked(DetailLoad);
    edUser->setText(Username);
    chkPrintFont->setChecked(PrintFont);
    chkOldLogo->setChecked(OldLogo);
    chkPrintWeaponLoc->setChecked(PrinterWeaponLoc);
    chkPrinterRes->setChecked(PrinterRes);
    edPrinterResX->setValue(PrinterResX);
    edPrinterResY->setValue(PrinterResY);
    chk600->setChecked(Res600);
    chkShowEff->setChecked(ShowEff);
    chkIgnoreAmmo->setChecked(IgnoreAmmo);
    chkAlwaysHit->setChecked(AlwaysHit);
    cbDamageCaused->setCurrentIndex(DamageCaused);
}

void TfrmDesign::FormClose()
{
    // DeInit must run first: the comparison below needs IgnoreAmmo already holding the check box's
    // new value.
    DeInit();
    // The ammunition counts start afresh when their rule changed.
    if (IgnoreAmmo != LastIgnoreAmmo && frmMain)
        frmMain->acTestResetExecute();
}

void TfrmDesign::DeInit()
{
    AutoLoad = chkAutoLoad->isChecked();
    ConfirmQuit = chkConfirmQuit->isChecked();
    ConfirmSave = chkConfirmSave->isChecked();
    ShowTitle = chkShowTitle->isChecked();
    DetailLoad = chkDetailLoad->isChecked();
    Username = edUser->text();
    PrinterWeaponLoc = chkPrintWeaponLoc->isChecked();
    PrintFont = chkPrintFont->isChecked();
    PrinterRes = chkPrinterRes->isChecked();
    PrinterResX = SpinValue(edPrinterResX);
    PrinterResY = SpinValue(edPrinterResY);
    IgnoreAmmo = chkIgnoreAmmo->isChecked();
    AlwaysHit = chkAlwaysHit->isChecked();
    DamageCaused = cbDamageCaused->currentIndex();

    // OldLogo is compared before it is overwritten, so the print sheet is set up again only when
    // the logo choice really changes.
    if (chkOldLogo->isChecked() != OldLogo) {
        OldLogo = chkOldLogo->isChecked();
        // As at the program's start, without the sheet font.
        if (frmPrint)
            frmPrint->SetupPrint(Car, true);
    }
    // The main window shows the efficiency labels and its layout anew after
    // the dialog has closed.
    ShowEff = chkShowEff->isChecked();
    Res600 = chk600->isChecked();
}

void TfrmDesign::btnOKClick()
{
    close();
}

void TfrmDesign::btnPrinterReadClick()
{
    // The page width goes to X and the height to Y; the PrinterRes check box is left as it is, and
    // nothing reaches the settings until DeInit runs.
    const QSize page = PrinterPageSize();
    edPrinterResY->setValue(page.height());
    edPrinterResX->setValue(page.width());
}
