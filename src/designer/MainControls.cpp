// The main window's controls, built in code and named as the design names
// them, so that the handlers and the tests find each by its name.

#include "designer/MainWindow.h"
#include "designer/OneLineMemo.h"
#include "designer/PageControl.h"
#include "model/DesignValues.h"

#include "platform/widgets/WidgetUtils.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Gives the widget the object name that the handlers and tests look it up by, then hands the same
// pointer back so that creating, naming and storing a control fits in one expression.
template <typename T>
T* Named(T* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}
// Lets callers pass a plain string literal as the name; the text is read as Latin-1 and forwarded
// to the QString overload.
template <typename T>
T* Named(T* widget, const char* name)
{
    return Named(widget, QString(QLatin1String(name)));
}

// A group box whose page control fills it.
TPageControl* GroupPages(QGroupBox*& box, const char* boxName, const QString& caption, const char* pagesName)
{
    // Sets the caller's box pointer through the reference and returns the page control. The page
    // control is made a child of the box and is the layout's only widget. The 1-pixel margins
    // leave it nearly the box's whole inside.
    box = Named(new QGroupBox(caption), boxName);
    auto* pages = Named(new TPageControl(box), pagesName);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(pages);
    return pages;
}

// Fills one tab page row by row, in as many columns as the page asks for:
// a control alone, or a caption beside it, fills one column of a row.
class TPageBuilder
{
public:
    // Creates the page with no parent; addTab then reparents it into the page control. The builder
    // only holds raw pointers and owns nothing, so it can go out of scope at the end of each block
    // while the page stays.
    TPageBuilder(TPageControl* pages, const QString& name, const QString& caption)
        : FPage(Named(new QWidget, name)), FGrid(new QGridLayout(FPage))
    {
        // Rows are packed with no vertical gap and only 4 pixels between a caption and its
        // control.
        FGrid->setContentsMargins(3, 2, 3, 2);
        FGrid->setHorizontalSpacing(4);
        FGrid->setVerticalSpacing(0);
        pages->addTab(FPage, caption);
    }
    // When no control was given the page's spare height through Fill, an empty row below the last
    // one takes the stretch instead. For example, three controls in one column leave FRow at 3, so
    // row 3 is stretched and the controls stay at the top.
    ~TPageBuilder()
    {
        if (FFilled)
            return;
        // Moves past a row that is only partly filled, so the stretch never lands on a row that
        // holds controls.
        NewRow();
        FGrid->setRowStretch(FRow, 1);
    }

    QWidget* Page() const { return FPage; }

    // The rows that follow have this many columns.
    void Columns(int count)
    {
        // A half-filled row is closed first, so a change in column count always starts on a fresh
        // row.
        NewRow();
        FColumns = count;
    }
    // Advances only when the current row already holds something; calling it on a fresh row is a
    // no-op, so repeated calls never leave blank rows.
    void NewRow()
    {
        if (FColumn > 0) {
            ++FRow;
            FColumn = 0;
        }
    }

    // A bare control takes both grid columns of its slot (2 * FColumn and the one after). In a
    // single-column page it spans to the right edge of the grid, so it lines up under any wider
    // rows above.
    template <typename T>
    T* Add(T* widget)
    {
        FGrid->addWidget(widget, FRow, 2 * FColumn, 1, Span());
        Next();
        return widget;
    }
    // The caption goes in the slot's even grid column and the control in the odd one. With one
    // column the control stretches to the grid's right edge; with more, it keeps to its own slot.
    template <typename T>
    T* Add(const QString& caption, T* widget)
    {
        FGrid->addWidget(new QLabel(caption), FRow, 2 * FColumn);
        FGrid->addWidget(widget, FRow, 2 * FColumn + 1, 1, FColumns == 1 ? -1 : 1);
        Next();
        return widget;
    }
    // A control of its own row that takes the height the page has left.
    template <typename T>
    T* Fill(T* widget)
    {
        // Starts a fresh row and stretches it, so this control gets all the spare height. FFilled
        // stops the destructor from adding its own stretched row, which would split that height.
        NewRow();
        FGrid->setRowStretch(FRow, 1);
        FFilled = true;
        return Add(widget);
    }
    // A caption label and a value label beside it, named after the caption
    // with "Val" added.
    void Pair(QLabel*& caption, const QString& name, const QString& text, QLabel*& value)
    {
        // The caption pointer is written back through the reference, so a caller that needs only
        // the value label can pass one throwaway variable for every caption.
        caption = Named(new QLabel(text), name);
        value = Named(new QLabel, name + QStringLiteral("Val"));
        FGrid->addWidget(caption, FRow, 2 * FColumn);
        FGrid->addWidget(value, FRow, 2 * FColumn + 1);
        Next();
    }

private:
    // Rows of one column reach across the columns of rows with more.
    int Span() const { return FColumns == 1 ? -1 : 2; }
    // Moves to the next slot, wrapping to a new row once the row holds FColumns slots. For
    // example, with 3 columns the third Add leaves FColumn at 0 and FRow one higher.
    void Next()
    {
        if (++FColumn == FColumns) {
            ++FRow;
            FColumn = 0;
        }
    }

    // The page widget that the grid lays out. It is owned by the page control once addTab has run.
    QWidget* FPage;
    QGridLayout* FGrid;
    // Grid row that the next control goes into.
    int FRow = 0;
    // Slot within the current row, from 0 to FColumns - 1. Each slot covers two grid columns.
    int FColumn = 0;
    // Slots per row, set by Columns. The default of 1 gives one control or caption pair per row.
    int FColumns = 1;
    // Set by Fill; it tells the destructor that the page already has a stretched row.
    bool FFilled = false;
};

// Several controls side by side, as one control of a page.
QWidget* Row(std::initializer_list<QWidget*> controls)
{
    // The strip has no parent until the caller adds it to a page or layout. Its zero margins let
    // it line up with the plain controls in the grid.
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Lists take the room that is left; without a list the controls keep
    // to the left.
    bool stretched = false;
    for (QWidget* control : controls) {
        // Only combo boxes get a stretch factor of 1. If a row holds several, they share the spare
        // width equally.
        const bool list = qobject_cast<QComboBox*>(control) != nullptr;
        layout->addWidget(control, list ? 1 : 0);
        stretched = stretched || list;
    }
    // Without a list, a trailing stretch soaks up the spare width, so buttons and spin boxes keep
    // their natural size.
    if (!stretched)
        layout->addStretch();
    return row;
}

// A caption label for a control of a row.
QLabel* Caption(const QString& text)
{
    return new QLabel(text);
}

QCheckBox* Check(const QString& name, const QString& caption)
{
    return Named(new QCheckBox(caption), name);
}

QRadioButton* Radio(const QString& name, const QString& caption)
{
    return Named(new QRadioButton(caption), name);
}

QComboBox* Choice(const QString& name)
{
    auto* box = Named(new QComboBox, name);
    // The width hint comes from room for 8 characters rather than from the longest entry, so long
    // item texts do not widen the page.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

// Both bounds are inclusive; every caller in this file uses 0 as the minimum.
QSpinBox* Spin(const QString& name, int min, int max)
{
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(min, max);
    return spin;
}

QLabel* Value(const QString& name)
{
    return Named(new QLabel, name);
}

// Shared by every report and text box here: read-only and unwrapped by default. Several callers
// switch wrapping back to the widget's width afterwards.
TPiecedMemo* Memo(const char* name)
{
    auto* memo = Named(new TPiecedMemo, name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

TRowScrollBox* ScrollBox(const char* name)
{
    return Named(new TRowScrollBox, name);
}

// The controls of one crew member's page, named after the member
// ("Driver", "Gunner").
struct TCrewControls {
    // Each member is a reference to one of the window's pointer fields, bound by brace
    // initialisation at the call. Assigning through it in AddCrewControls sets the window's field
    // directly.
    QCheckBox*& BodyArmor;
    QCheckBox*& ImprovedBodyArmor;
    QCheckBox*& ImpactArmor;
    QCheckBox*& GasMask;
    QCheckBox*& PFE;
    QCheckBox*& TC;
    QCheckBox*& ITC;
    QComboBox*& Handgun;
};

// Names are the prefix "cb" plus the member plus the item, e.g. "cbDriverGasMask" or
// "cbGunnerITC". The page's column count is left as it is, so on the default one-column page each
// check box takes a row of its own.
void AddCrewControls(TPageBuilder& page, const QString& member, const TCrewControls& c)
{
    const QString prefix = QStringLiteral("cb") + member;
    c.BodyArmor = page.Add(Check(prefix + QStringLiteral("BodyArmor"), QStringLiteral("Body armor")));
    c.ImprovedBodyArmor =
        page.Add(Check(prefix + QStringLiteral("ImprovedBodyArmor"), QStringLiteral("Improved body armor")));
    c.ImpactArmor = page.Add(Check(prefix + QStringLiteral("ImpactArmor"), QStringLiteral("Impact armor")));
    c.GasMask = page.Add(Check(prefix + QStringLiteral("GasMask"), QStringLiteral("Gas mask")));
    c.PFE = page.Add(Check(prefix + QStringLiteral("PFE"), QStringLiteral("Portable fire extinguisher")));
    c.TC = page.Add(Check(prefix + QStringLiteral("TC"), QStringLiteral("Targeting computer")));
    c.ITC = page.Add(Check(prefix + QStringLiteral("ITC"), QStringLiteral("Improved targeting computer")));
    // The hand weapon list is the only control with a caption. Its entries are not filled here.
    c.Handgun = page.Add(QStringLiteral("Hand weapon:"), Choice(prefix + QStringLiteral("Handgun")));
}

// The six armor sides of one armor kind; the spin boxes are named after
// the kind's prefix ("edArmor", "edArmorM").
struct TArmorSides {
    QSpinBox*& Front;
    QSpinBox*& Left;
    QSpinBox*& Right;
    QSpinBox*& Rear;
    QSpinBox*& Top;
    QSpinBox*& Bottom;
};

// Names are the prefix plus the side, e.g. "edArmorMRear". The captions say "Back:" and
// "Underbody:", but the names keep "Rear" and "Bottom", which are what lookups by name must use.
void AddArmorSides(TPageBuilder& page, const QString& prefix, const TArmorSides& c)
{
    // Every side has the range 0 to MostArmorPoints.
    c.Front = page.Add(QStringLiteral("Front:"), Spin(prefix + QStringLiteral("Front"), 0, MostArmorPoints));
    c.Left = page.Add(QStringLiteral("Left:"), Spin(prefix + QStringLiteral("Left"), 0, MostArmorPoints));
    c.Right = page.Add(QStringLiteral("Right:"), Spin(prefix + QStringLiteral("Right"), 0, MostArmorPoints));
    c.Rear = page.Add(QStringLiteral("Back:"), Spin(prefix + QStringLiteral("Rear"), 0, MostArmorPoints));
    c.Top = page.Add(QStringLiteral("Top:"), Spin(prefix + QStringLiteral("Top"), 0, MostArmorPoints));
    c.Bottom = page.Add(QStringLiteral("Underbody:"), Spin(prefix + QStringLiteral("Bottom"), 0, MostArmorPoints));
}

// The points and weight of the armor, shown at the foot of each armor page.
void AddArmorSums(TPageBuilder& page, QLabel* (&points)[3], QLabel* (&weight)[3], int kind)
{
    // The kind selects a slot of the two three-slot arrays and goes into the name: kind 1 gives
    // "lblArmorSumPts1" and "lblArmorSumLbs1". Callers here pass 0, 1 and 2. Each label takes a
    // row of its own.
    points[kind] = page.Add(Value(QStringLiteral("lblArmorSumPts%1").arg(kind)));
    weight[kind] = page.Add(Value(QStringLiteral("lblArmorSumLbs%1").arg(kind)));
}

// The controls of one axle's tire page; the names carry the axle's name
// ("Front", "Rear") and, for the wheel guards and hubs, its letter.
struct TTireControls {
    QComboBox*& Tire;
    QLabel*& DP;
    QLabel*& Cost;
    QLabel*& Weight;
    QRadioButton*& None;
    QRadioButton*& Radial;
    QRadioButton*& OffRoad;
    QRadioButton*& Slicks;
    QCheckBox*& Steelbelt;
    QCheckBox*& FireProof;
    QSpinBox*& Wheelguard;
    QSpinBox*& WheelHub;
};

// For axle "Front" and letter "F" the page is "tsTiresFront", the list is "cbTireFront", the
// labels are "lblTiresFrontDP" and the like, the radios are "rbTiresFrontRadial" and the like, and
// the guard spin boxes are "edTireFWheelguard" and "edTireFWheelHub".
void BuildTirePage(TPageControl* pages, const QString& axle, const QString& letter, const TTireControls& c)
{
    const QString tires = QStringLiteral("Tires") + axle;
    TPageBuilder page(pages, QStringLiteral("ts") + tires, axle);
    // The list and its three value labels are made before the row so that the fields are set
    // before Row lays them out.
    c.Tire = Choice(QStringLiteral("cbTire") + axle);
    c.DP = Value(QStringLiteral("lbl") + tires + QStringLiteral("DP"));
    c.Cost = Value(QStringLiteral("lbl") + tires + QStringLiteral("Cost"));
    c.Weight = Value(QStringLiteral("lbl") + tires + QStringLiteral("Weight"));
    // The list is the row's only combo box, so it takes the spare width and the three value labels
    // stay at their natural size.
    page.Add(Row({c.Tire, c.DP, c.Cost, c.Weight}));
    // The long caption of the first choice takes a row of its own.
    c.None = page.Add(Radio(QStringLiteral("rb") + tires + QStringLiteral("None"),
                            QStringLiteral("No Handling Modifications")));
    // None ended its row, so FColumn is already 0 here and the three radios fill exactly one row
    // of three slots.
    page.Columns(3);
    // All four radios end up as children of the same page, which makes them mutually exclusive
    // under Qt's auto-exclusive rule. Each axle's page forms its own group.
    c.Radial = page.Add(Radio(QStringLiteral("rb") + tires + QStringLiteral("Radial"), QStringLiteral("Radial")));
    c.OffRoad = page.Add(Radio(QStringLiteral("rb") + tires + QStringLiteral("OffRoad"), QStringLiteral("Off-road")));
    c.Slicks =
        page.Add(Radio(QStringLiteral("rb") + tires + QStringLiteral("Slicks"), QStringLiteral("Racing slicks")));
    // The three radios closed their row, so the two check boxes share the next row.
    page.Columns(2);
    c.Steelbelt =
        page.Add(Check(QStringLiteral("chk") + tires + QStringLiteral("Steelbelt"), QStringLiteral("Steelbelted")));
    c.FireProof =
        page.Add(Check(QStringLiteral("chk") + tires + QStringLiteral("FireProof"), QStringLiteral("Fireproof")));
    page.Columns(1);
    // Wheelguards and hubs share the range 0 to MostGuardPoints.
    c.Wheelguard = Spin(QStringLiteral("edTire") + letter + QStringLiteral("Wheelguard"), 0, MostGuardPoints);
    c.WheelHub = Spin(QStringLiteral("edTire") + letter + QStringLiteral("WheelHub"), 0, MostGuardPoints);
    page.Add(Row({Caption(QStringLiteral("Wheelguards:")), c.Wheelguard, Caption(QStringLiteral("Wheelhubs:")),
                  c.WheelHub}));
    // Starts each axle with the no-modification choice selected, so one of the four radios is
    // always checked.
    c.None->setChecked(true);
}

} // namespace

// Builds every group box, places each at a fixed rectangle in a layout-free central widget, and
// then adds the actions and the add-on controls. The fields set here are what BuildActions,
// BuildAddOnControls and the handlers read later.
void TfrmMain::BuildControls()
{
    setObjectName(QStringLiteral("frmMain"));
    resize(1014, 800);
    // The window was laid out for "MS Sans Serif" 8; where it is missing, a
    // sans family of like width stands in.
    QFont font;
    // Qt tries the families in order, so the first one installed is used.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    setFont(font);

    // View: layout plan, test map, statistics.
    pcTesting = GroupPages(gbImages, "gbImages", QStringLiteral(" View "), "pcTesting");
    {
        // Each page gets its own block, so its builder's destructor runs, and any bottom stretch
        // row is added, before the next page starts.
        TPageBuilder layout(pcTesting, "tsLayout", QStringLiteral("Layout"));
        tsLayout = layout.Page();
        imgLayout = layout.Add(Named(new QLabel, "imgLayout"));
        // Fixed at 365 by 373 pixels, the size the layout picture is drawn for.
        imgLayout->setFixedSize(365, 373);
    }
    {
        TPageBuilder testing(pcTesting, "tsTesting", QStringLiteral("Test"));
        tsTesting = testing.Page();
        // Two rows of controls above the map, so that the whole map shows
        // below them whatever the target.
        cbAttackTarget = Choice("cbAttackTarget");
        // The order of the entries is the order of the list's indices.
        cbAttackTarget->addItems({QStringLiteral("Map"), QStringLiteral("Wall, 8 DP"), QStringLiteral("Wall, 30 DP"),
                                  QStringLiteral("Vehicle")});
        btnTestAttack = Named(new QPushButton(QStringLiteral("Fire")), "btnTestAttack");
        btnReset = Named(new QPushButton(QStringLiteral("Reset")), "btnReset");
        chkTestTrace = Check("chkTestTrace", QStringLiteral("Trace"));
        SetControlHint(chkTestTrace,
                       QStringLiteral("Upon firing, each weapon will leave a trace to show exactly what happened"));
        // The whole first row is one row widget with a single list, so only the target list grows
        // with the page width.
        testing.Add(Row({Caption(QStringLiteral("Target:")), cbAttackTarget, btnTestAttack, btnReset, chkTestTrace}));
        lblAttackLocation = Named(Caption(QStringLiteral("Location:")), "lblAttackLocation");
        cbAttackLocation = Choice("cbAttackLocation");
        cbAttackLocation->addItems(
            {QStringLiteral("Front"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Back")});
        lblTargetFacing = Named(Caption(QStringLiteral("Facing:")), "lblTargetFacing");
        cbTargetFacing = Choice("cbTargetFacing");
        cbTargetFacing->addItems(
            {QStringLiteral("Up"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Down")});
        // Their entries are short.
        for (QComboBox* list : {cbAttackLocation, cbTargetFacing})
            list->setMinimumContentsLength(5);
        // The facing caption and list start hidden; other code decides when they show.
        lblTargetFacing->hide();
        cbTargetFacing->hide();
        btnLoadOpponent = Named(new QPushButton(QStringLiteral("Opponent...")), "btnLoadOpponent");
        SetControlHint(btnLoadOpponent,
                       QStringLiteral("Decide which opponent to load. Shift-click to change the opponents appearance"));
        // Holds the row widget so that its height can be pinned below.
        QWidget* placement =
            testing.Add(Row({lblAttackLocation, cbAttackLocation, lblTargetFacing, cbTargetFacing, btnLoadOpponent}));
        // The map stays in its place while the target hides the row's controls.
        placement->setMinimumHeight(cbAttackLocation->sizeHint().height());
        // The map is a fixed 365 by 317 pixels, so it never resizes as rows above it appear or
        // hide.
        imgTest = testing.Add(Named(new QLabel, "imgTest"));
        imgTest->setFixedSize(365, 317);
        imgTest->setCursor(Qt::CrossCursor);
        SetControlHint(imgTest, QStringLiteral("Click into here for a target"));
        // The opponent's log takes the place of the text box while it shows.
        gbTest = Named(new QGroupBox(QStringLiteral(" Test ")), "gbTest");
        edTestText = Memo("edTestText");
        // Unlike the other memos, the test log wraps at the widget's width.
        edTestText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        auto* log = new QVBoxLayout(gbTest);
        log->setContentsMargins(2, 2, 2, 2);
        log->addWidget(edTestText);
    }
    {
        TPageBuilder stats(pcTesting, "tsStats", QStringLiteral("Stats"));
        tsStats = stats.Page();
        // A fixed-pitch face, so that the columns of the weapon table line up.
        QFont fixed(QStringLiteral("Courier"));
        fixed.setStyleHint(QFont::TypeWriter);
        // Each entry binds a reference to one of the window's memo fields, so the loop can create
        // and store both memos the same way.
        const struct {
            QPlainTextEdit*& Memo;
            const char* Name;
            const char* Box;
            const char* Caption;
            const char* Hint;
        } reports[] = {
            {edStatsVehicle, "edStatsVehicle", "gbStatsVehicle", " Own Vehicle ", "Weapon usage and efficiency"},
            {edStatsOpponent, "edStatsOpponent", "gbStatsOpponent", " Opponent Damage ",
             "Damage taken by the opponent"},
        };
        // Each report sits in its own group box, added as its own row of the page in table order:
        // own vehicle above opponent.
        for (const auto& report : reports) {
            auto* box = Named(new QGroupBox(QLatin1String(report.Caption)), report.Box);
            report.Memo = Memo(report.Name);
            report.Memo->setFont(fixed);
            SetControlHint(report.Memo, QLatin1String(report.Hint));
            // Both scroll bars stay visible even when the text fits, so the text area keeps the
            // same width and height whatever the report's length.
            report.Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            report.Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            auto* layout = new QVBoxLayout(box);
            layout->setContentsMargins(2, 2, 2, 2);
            layout->addWidget(report.Memo);
            stats.Add(box);
        }
    }

    // Info: the figures of the design.
    pcInfo = GroupPages(gbInfo, "gbInfo", QStringLiteral(" Info "), "pcInfo");
    {
        TPageBuilder basics(pcInfo, "tsInfoBasics", QStringLiteral("Basics"));
        // Two caption-and-value pairs per row use four grid columns. The ten pairs below fill rows
        // 0 to 4 exactly.
        basics.Columns(2);
        // Gives "lblCost" and "lblCostVal"; each pair keeps both labels in window fields.
        basics.Pair(lblCost, "lblCost", QStringLiteral("Cost:"), lblCostVal);
        basics.Pair(lblWeight, "lblWeight", QStringLiteral("Weight:"), lblWeightVal);
        basics.Pair(lblSpace, "lblSpace", QStringLiteral("Spaces:"), lblSpaceVal);
        basics.Pair(lblHC, "lblHC", QStringLiteral("Handling class:"), lblHCVal);
        basics.Pair(lblMaxSpeed, "lblMaxSpeed", QStringLiteral("Top speed:"), lblMaxSpeedVal);
        basics.Pair(lblMaxReverse, "lblMaxReverse", QStringLiteral("Reverse speed:"), lblMaxReverseVal);
        basics.Pair(lblMaxAcc, "lblMaxAcc", QStringLiteral("Acceleration:"), lblMaxAccVal);
        basics.Pair(lblCruisingSpeed, "lblCruisingSpeed", QStringLiteral("Cruising speed:"), lblCruisingSpeedVal);
        basics.Pair(lblRange, "lblRange", QStringLiteral("Range:"), lblRangeVal);
        basics.Pair(lblVehicleYear, "lblVehicleYear", QStringLiteral("Design year:"), lblVehicleYearVal);
        // After ten pairs FColumn is already 0, so the row does not change; the two labels that
        // follow each span the full width.
        basics.Columns(1);
        lblMaxWeightNow = basics.Add(Value("lblMaxWeightNow"));
        lblMaxWeightWant = basics.Add(Value("lblMaxWeightWant"));
    }
    {
        TPageBuilder damage(pcInfo, "tsInfoDamage", QStringLiteral("Damage"));
        // Seven pairs in two columns leave the last row half full: "Rocket platform" is alone in
        // the left slot of row 3.
        damage.Columns(2);
        // Receives the captions that no handler needs. Each call overwrites it, and the labels
        // stay reachable by their names.
        QLabel* caption = nullptr;
        damage.Pair(caption, "lblDamageFront", QStringLiteral("Front:"), lblDamageFrontVal);
        damage.Pair(caption, "lblDamageBack", QStringLiteral("Back:"), lblDamageBackVal);
        damage.Pair(caption, "lblDamageLeft", QStringLiteral("Left:"), lblDamageLeftVal);
        damage.Pair(caption, "lblDamageRight", QStringLiteral("Right:"), lblDamageRightVal);
        damage.Pair(caption, "lblDamageTurret", QStringLiteral("Turret:"), lblDamageTurretVal);
        damage.Pair(lblDamageEWP, "lblDamageEWP", QStringLiteral("EWP:"), lblDamageEWPVal);
        damage.Pair(lblDamageRocket, "lblDamageRocket", QStringLiteral("Rocket platform:"), lblDamageRocketVal);
        // Closes the half-filled row 3, so the ram figures start at row 4, one pair per row in the
        // leftmost two grid columns.
        damage.Columns(1);
        damage.Pair(caption, "lblDamageRamMod", QStringLiteral("Ram modifier:"), lblDamageRamModVal);
        damage.Pair(caption, "lblDamageRamCruise", QStringLiteral("Ram at cruising speed:"), lblDamageRamCruiseVal);
        damage.Pair(caption, "lblDamageRamMax", QStringLiteral("Ram at top speed:"), lblDamageRamMaxVal);
    }
    {
        TPageBuilder official(pcInfo, "tsOfficialInfo", QStringLiteral("Official Data"));
        // Not added through Fill, so the page's destructor adds its own stretched empty row below
        // the memo.
        edRecordSheet = official.Add(Memo("edRecordSheet"));
        edRecordSheet->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    {
        TPageBuilder outsider(pcInfo, "tsInfoOutsider", QStringLiteral("Outsider Data"));
        edOutsidersSheet = outsider.Add(Memo("edOutsidersSheet"));
        edOutsidersSheet->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    }
    {
        TPageBuilder debug(pcInfo, "tsDebug", QStringLiteral("Debug"));
        tsDebug = debug.Page();
        edDebug = debug.Add(Memo("edDebug"));
    }

    // Text: name, author, description.
    gbText = Named(new QGroupBox(QStringLiteral(" Text ")), "gbText");
    {
        // A two-column grid: captions on the left, edit fields on the right, and the description
        // spanning both columns on the third row.
        auto* grid = new QGridLayout(gbText);
        grid->setContentsMargins(4, 2, 4, 4);
        grid->setSpacing(2);
        edTextName = Named(new TLongLineEdit, "edTextName");
        edTextAuthor = Named(new TLongLineEdit, "edTextAuthor");
        edTextDescription = Named(new TOneLineMemo, "edTextDescription");
        grid->addWidget(new QLabel(QStringLiteral("Name:")), 0, 0);
        grid->addWidget(edTextName, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Author:")), 1, 0);
        grid->addWidget(edTextAuthor, 1, 1);
        grid->addWidget(edTextDescription, 2, 0, 1, 2);
    }

    pcBody = GroupPages(gbBody, "gbBody", QStringLiteral(" Body "), "pcBody");
    {
        TPageBuilder body(pcBody, "tsBody", QStringLiteral("Body"));
        // List and check box each take a row of their own on the default one-column page.
        cbBodyType = body.Add(Choice("cbBodyType"));
        chkStreamlining = body.Add(Check("chkStreamlining", QStringLiteral("Streamlining")));
    }
    {
        TPageBuilder chassis(pcBody, "tsChassis", QStringLiteral("Chassis"));
        cbChassis = chassis.Add(Choice("cbChassis"));
        chkRollcage = chassis.Add(Check("chkRollcage", QStringLiteral("Roll cage")));
        chkCAFrame = chassis.Add(Check("chkCAFrame", QStringLiteral("Component armor frame")));
    }
    {
        TPageBuilder suspension(pcBody, "tsSuspension", QStringLiteral("Suspension"));
        cbSuspension = suspension.Add(Choice("cbSuspension"));
    }

    pcCrew = GroupPages(gbCrew, "gbCrew", QStringLiteral(" Crew "), "pcCrew");
    {
        TPageBuilder driver(pcCrew, "tsCrewDriver", QStringLiteral("Driver"));
        // Binds the driver's eight window fields, in the order TCrewControls declares them, so
        // that AddCrewControls can assign them.
        AddCrewControls(driver, QStringLiteral("Driver"),
                        {cbDriverBodyArmor, cbDriverImprovedBodyArmor, cbDriverImpactArmor, cbDriverGasMask,
                         cbDriverPFE, cbDriverTC, cbDriverITC, cbDriverHandgun});
    }
    {
        TPageBuilder gunner(pcCrew, "tsCrewGunner", QStringLiteral("Gunner"));
        // The seat check box is added first, so it sits above the gunner's equipment rows.
        cbGunnerSeat = gunner.Add(Check("cbGunnerSeat", QStringLiteral("Gunner on board")));
        AddCrewControls(gunner, QStringLiteral("Gunner"),
                        {cbGunnerBodyArmor, cbGunnerImprovedBodyArmor, cbGunnerImpactArmor, cbGunnerGasMask,
                         cbGunnerPFE, cbGunnerTC, cbGunnerITC, cbGunnerHandgun});
    }

    pcEngine = GroupPages(gbEngine, "gbEngine", QStringLiteral(" Power Plant "), "pcEngine");
    {
        TPageBuilder cell(pcEngine, "tsEngineElectric", QStringLiteral("Power Cell"));
        cbCEngine = cell.Add(Choice("cbCEngine"));
        // The engine list took row 0 alone; the three check boxes then fill two slots of row 1 and
        // the left slot of row 2.
        cell.Columns(2);
        cbPowerPlatinumCatalyst = cell.Add(Check("cbPowerPlatinumCatalyst", QStringLiteral("Platinum catalysts")));
        cbPowerSuperconductors = cell.Add(Check("cbPowerSuperconductors", QStringLiteral("Superconductors")));
        cbPowerExtraPowerCells = cell.Add(Check("cbPowerExtraPowerCells", QStringLiteral("Extra power cells")));
        // Closes the half-filled row 2 before the capacitor row.
        cell.Columns(1);
        edISC = Spin("edISC", 0, MostBoosts);
        cell.Add(Row({Caption(QStringLiteral("Improved supercharger capacitors:")), edISC}));
        lblPowerCell = cell.Add(Value("lblPowerCell"));
    }
    {
        TPageBuilder gas(pcEngine, "tsEngineGas", QStringLiteral("Gasoline"));
        cbGEngine = Choice("cbGEngine");
        cbGasTank = Choice("cbGasTank");
        // Both lists are combo boxes, so they split the spare width of the row equally, with the
        // "Tank:" caption between them at its natural size.
        gas.Add(Row({cbGEngine, Caption(QStringLiteral("Tank:")), cbGasTank}));
        edGasTankSize = Spin("edGasTankSize", 0, MostTankSize);
        edN2O = Spin("edN2O", 0, MostBoosts);
        lblPowerGas = Value("lblPowerGas");
        gas.Add(Row({Caption(QStringLiteral("Gallons:")), edGasTankSize, Caption(QStringLiteral("Nitrous oxide:")),
                     edN2O}));
        // Seven check boxes fill three full rows and the left slot of a fourth, where
        // "Supercharger" lands.
        gas.Columns(2);
        cbCarburetor = gas.Add(Check("cbCarburetor", QStringLiteral("Carburetor")));
        cbMultibarrelCarburetor =
            gas.Add(Check("cbMultibarrelCarburetor", QStringLiteral("Multibarrel carb.")));
        cbTubularHeaders = gas.Add(Check("cbTubularHeaders", QStringLiteral("Tubular headers")));
        cbBlueprinting = gas.Add(Check("cbBlueprinting", QStringLiteral("Blueprinting")));
        cbTurboCharger = gas.Add(Check("cbTurboCharger", QStringLiteral("Turbocharger")));
        cbVPTurboCharger = gas.Add(Check("cbVPTurboCharger", QStringLiteral("VP turbocharger")));
        cbSupercharger = gas.Add(Check("cbSupercharger", QStringLiteral("Supercharger")));
        // With two columns still set, the power label takes the right slot of the row that holds
        // "Supercharger" instead of a row of its own.
        gas.Add(lblPowerGas);
    }

    pcArmor = GroupPages(gbArmor, "gbArmor", QStringLiteral(" Armor "), "pcArmor");
    {
        TPageBuilder plastic(pcArmor, "tsNormal", QStringLiteral("Plastic"));
        // The plastic sides get the names "edArmorFront" through "edArmorBottom".
        AddArmorSides(plastic, QStringLiteral("edArmor"),
                      {edArmorFront, edArmorLeft, edArmorRight, edArmorRear, edArmorTop, edArmorBottom});
        btnRemovePlasticArmor = plastic.Add(Named(new QPushButton(QStringLiteral("Clear")), "btnRemovePlasticArmor"));
        // Slot 0 of the sum arrays belongs to the plastic page; the metal page uses 1 and the type
        // page uses 2.
        AddArmorSums(plastic, lblArmorSumPts, lblArmorSumLbs, 0);
    }
    {
        TPageBuilder metal(pcArmor, "tsMetal", QStringLiteral("Metal"));
        AddArmorSides(metal, QStringLiteral("edArmorM"),
                      {edArmorMFront, edArmorMLeft, edArmorMRight, edArmorMRear, edArmorMTop, edArmorMBottom});
        btnRemoveMetalArmor = metal.Add(Named(new QPushButton(QStringLiteral("Clear")), "btnRemoveMetalArmor"));
        AddArmorSums(metal, lblArmorSumPts, lblArmorSumLbs, 1);
    }
    {
        TPageBuilder type(pcArmor, "tsType", QStringLiteral("Type"));
        // Each item here takes a row of its own; the EWP caption and its spin box sit on separate
        // rows, since neither uses the caption form of Add.
        chkArmorSloped = type.Add(Check("chkArmorSloped", QStringLiteral("Sloped")));
        chkArmorFP = type.Add(Check("chkArmorFP", QStringLiteral("Fireproof")));
        chkArmorLR = type.Add(Check("chkArmorLR", QStringLiteral("Laser-reflective")));
        lblArmorEWP = Named(new QLabel(QStringLiteral("EWP armor:")), "lblArmorEWP");
        type.Add(lblArmorEWP);
        // The EWP armor range is 0 to MostPodArmorPoints, separate from the six sides.
        edArmorEWP = type.Add(Spin("edArmorEWP", 0, MostPodArmorPoints));
        AddArmorSums(type, lblArmorSumPts, lblArmorSumLbs, 2);
    }
    {
        TPageBuilder ca(pcArmor, "tsCA", QStringLiteral("CA"));
        tsCA = ca.Page();
        // The scroll box takes all of the page's height, and no stretch row is added below it.
        scrCA = ca.Fill(ScrollBox("scrCA"));
    }

    pcTires = GroupPages(gbTires, "gbTires", QStringLiteral(" Tires "), "pcTires");
    // The two calls give the front and rear pages; tab order follows the call order, then the
    // wheels page.
    BuildTirePage(pcTires, QStringLiteral("Front"), QStringLiteral("F"),
                  {cbTireFront, lblTiresFrontDP, lblTiresFrontCost, lblTiresFrontWeight, rbTiresFrontNone,
                   rbTiresFrontRadial, rbTiresFrontOffRoad, rbTiresFrontSlicks, chkTiresFrontSteelbelt,
                   chkTiresFrontFireProof, edTireFWheelguard, edTireFWheelHub});
    BuildTirePage(pcTires, QStringLiteral("Rear"), QStringLiteral("R"),
                  {cbTireRear, lblTiresRearDP, lblTiresRearCost, lblTiresRearWeight, rbTiresRearNone,
                   rbTiresRearRadial, rbTiresRearOffRoad, rbTiresRearSlicks, chkTiresRearSteelbelt,
                   chkTiresRearFireProof, edTireRWheelguard, edTireRWheelHub});
    {
        TPageBuilder wheels(pcTires, "tsTiresWheels", QStringLiteral("Wheels"));
        // The three radios share the page as their parent, so exactly one wheel layout can be
        // checked.
        rb4Wheels = wheels.Add(Radio("rb4Wheels", QStringLiteral("4 Wheels")));
        rb62Wheels = wheels.Add(Radio("rb62Wheels", QStringLiteral("6 Wheels, 2 Axis")));
        rb63Wheels = wheels.Add(Radio("rb63Wheels", QStringLiteral("6 Wheels, 3 Axis")));
        // Four wheels is the starting choice.
        rb4Wheels->setChecked(true);
    }

    pcInstalled = GroupPages(gbInstalled, "gbInstalled", QStringLiteral(" Installed "), "pcInstalled");
    {
        TPageBuilder weapons(pcInstalled, "tsInstalledWeapons", QStringLiteral("Weapons"));
        // The weapons scroll box takes the whole page height.
        scrInstalledWeapons = weapons.Fill(ScrollBox("scrInstalledWeapons"));
        // Created as a child of the scroll box's content widget but kept out of any layout, so it
        // stays at its own geometry over the top of the rows.
        lblInvalidWeaponLoad = Named(new QLabel(scrInstalledWeapons->widget()), "lblInvalidWeaponLoad");
        // Fixed at the content's top-left corner, 493 pixels wide and one line high. It stays
        // hidden until other code shows it.
        lblInvalidWeaponLoad->setGeometry(0, 0, 493, 16);
        lblInvalidWeaponLoad->hide();
    }
    // Runs after the weapons page is added and before the accessories page. gbSelection, which the
    // placement table below reads, is not set anywhere in this method.
    BuildWeaponSelection();
    {
        TPageBuilder equipment(pcInstalled, "tsInstalledEquipment", QStringLiteral("Accessories"));
        scrInstalledEquipment = equipment.Fill(ScrollBox("scrInstalledEquipment"));
    }

    gbIcon = Named(new QGroupBox(QStringLiteral(" Icon ")), "gbIcon");
    {
        // The box is laid out top to bottom; the closing stretch keeps the buttons right under the
        // list rather than at the bottom.
        auto* layout = new QVBoxLayout(gbIcon);
        // The compact layout gives the box 221 lines: the picture, the list
        // and the buttons fit them one below the other only this close.
        layout->setContentsMargins(9, 1, 9, 1);
        layout->setSpacing(1);
        imgIcon = Named(new QLabel, "imgIcon");
        // Fixed at 100 by 150 pixels, so the picture never changes the box's layout.
        imgIcon->setFixedSize(100, 150);
        cbCarBodyView = Choice("cbCarBodyView");
        cbCarBodyView->addItems({QStringLiteral("Solid Car Body"), QStringLiteral("Near Solid"),
                                 QStringLiteral("Half View"), QStringLiteral("Quarter View"),
                                 QStringLiteral("Invisible")});
        btnPrevCar = Named(new QPushButton(QStringLiteral("<")), "btnPrevCar");
        SetControlHint(btnPrevCar, QStringLiteral("Previous car graphics"));
        btnNextCar = Named(new QPushButton(QStringLiteral(">")), "btnNextCar");
        SetControlHint(btnNextCar, QStringLiteral("Next car graphics"));
        layout->addWidget(imgIcon);
        layout->addWidget(cbCarBodyView);
        layout->addWidget(Row({btnPrevCar, btnNextCar}));
        layout->addStretch();
    }

    // Shown only in the compact layout.
    pc600 = Named(new TPageControl, "pc600");
    // The tab pages are empty named widgets.
    pc600->addTab(Named(new QWidget, "ts600Info"), QStringLiteral("Info"));
    {
        // The "Data" tab holds a second page control, which fills it through a layout, with one
        // empty tab for each data group box.
        QWidget* data = Named(new QWidget, "ts600DataSubs");
        auto* subs = Named(new TPageControl(data), "pc600DataSubs");
        (new QVBoxLayout(data))->addWidget(subs);
        subs->addTab(Named(new QWidget, "ts600Body"), QStringLiteral("Body"));
        subs->addTab(Named(new QWidget, "ts600PowerPlant"), QStringLiteral("Power Plant"));
        subs->addTab(Named(new QWidget, "ts600Tires"), QStringLiteral("Tires"));
        subs->addTab(Named(new QWidget, "ts600Crew"), QStringLiteral("Crew"));
        subs->addTab(Named(new QWidget, "ts600Armor"), QStringLiteral("Armor"));
        pc600->addTab(data, QStringLiteral("Data"));
    }
    // Hidden before it is placed, so it stays out of sight when the window shows and only appears
    // when other code shows it.
    pc600->hide();

    // Every box at its fixed place in the window of 1014 x 800, below the
    // tool bar; the compact layout moves them.
    auto* central = new QWidget;
    // The rectangles tile the window in columns. The left column stacks 422 + 178 + 105 = 705
    // pixels. The column at x 380 stacks body (0 to 96), crew (96 to 281), selection (281 to 465)
    // and installed (465 to 705). The boxes at x 824 and 890 end exactly at the window's
    // 1014-pixel width.
    const struct {
        QWidget* Box;
        QRect Place;
    } places[] = {
        {gbImages, {0, 0, 380, 422}},   {gbInfo, {0, 422, 380, 178}},    {gbText, {0, 600, 380, 105}},
        {gbTest, {0, 600, 380, 105}},   {gbBody, {380, 0, 182, 96}},     {gbCrew, {380, 96, 182, 185}},
        {gbEngine, {562, 0, 262, 144}}, {gbTires, {562, 144, 262, 137}}, {gbArmor, {824, 0, 190, 281}},
        {gbSelection, {380, 281, 634, 184}}, {gbInstalled, {380, 465, 509, 240}}, {gbIcon, {890, 465, 124, 239}},
        {pc600, {380, 0, 508, 220}},
    };
    // The central widget has no layout, so these geometries are final until code moves the boxes.
    for (const auto& place : places) {
        // Reparenting comes first, because a geometry only means a place in the central widget
        // once the box belongs to it.
        place.Box->setParent(central);
        place.Box->setGeometry(place.Place);
    }
    // gbText and gbTest share the rectangle (0, 600, 380, 105). Raising gbTest puts it on top in
    // the stacking order, so it covers the text box whenever it is visible.
    gbTest->raise();
    setCentralWidget(central);

    // Calling statusBar() creates the bar if the window has none yet, so it exists and is named
    // before later code looks it up.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    // Actions and add-on controls are built last, after every field they might read has been set
    // above.
    BuildActions();
    BuildAddOnControls();
}

void TfrmMain::BuildActions()
{
    // Every action is owned by the window, so it lives as long as the window does. The same hint
    // text serves as both the status bar tip and the tool tip.
    auto action = [this](QAction*& target, const char* name, const QString& caption, const QString& hint) {
        target = new QAction(caption, this);
        target->setObjectName(QLatin1String(name));
        target->setStatusTip(hint);
        target->setToolTip(hint);
    };
    action(acNew, "acNew", QStringLiteral("New"), QStringLiteral("Create a new vehicle"));
    action(acLoad, "acLoad", QStringLiteral("Load..."), QStringLiteral("Load an existing vehicle"));
    action(acImport, "acImport", QStringLiteral("Import"), QStringLiteral("Import a vehicle description text"));
    action(acSave, "acSave", QStringLiteral("Save"), QStringLiteral("Save the current vehicle"));
    action(acSaveAs, "acSaveAs", QStringLiteral("Save as..."), QStringLiteral("Save vehicle under a new name"));
    action(acPrint, "acPrint", QStringLiteral("Print..."), QStringLiteral("Print the current vehicle"));
    action(acPrintSetup, "acPrintSetup", QStringLiteral("Print setup..."), QStringLiteral("Set up the printer"));
    // The same action objects appear on both the tool bar and the menus, so enabling or disabling
    // one updates every place it is shown.
    action(acQuit, "acQuit", QStringLiteral("Quit"), QStringLiteral("Ooooh, guess!"));
    action(acSettings, "acSettings", QStringLiteral("Settings"),
           QStringLiteral("Settings, such as Division, Year and allowed Weapons"));
    action(acOptions, "acOptions", QStringLiteral("Options"), QStringLiteral("General options"));
    action(acInfo, "acInfo", QStringLiteral("Info..."), QStringLiteral("Show some general program info."));
    action(acDataUsed, "acDataUsed", QStringLiteral("Data used"), QStringLiteral("Show which data is being used"));
    action(acTestFire, "acTestFire", QStringLiteral("Fire"), QStringLiteral("Fire at the given target"));
    action(acTestReset, "acTestReset", QStringLiteral("Reset"), QStringLiteral("Reset everything here"));

    // The tool bar's title and its object name are both "tbMain".
    tbMain = addToolBar(QStringLiteral("tbMain"));
    tbMain->setObjectName(QStringLiteral("tbMain"));
    // Pinned in place at 29 pixels high, so the fixed rectangles of the central widget stay below
    // it at a constant offset.
    tbMain->setMovable(false);
    tbMain->setFixedHeight(29);
    // Separators split the bar into four groups: file, print, settings and info.
    tbMain->addActions({acNew, acLoad, acImport, acSave, acSaveAs});
    tbMain->addSeparator();
    tbMain->addActions({acPrint, acPrintSetup});
    tbMain->addSeparator();
    tbMain->addActions({acSettings, acOptions});
    tbMain->addSeparator();
    tbMain->addActions({acInfo, acDataUsed});

    QMenu* files = menuBar()->addMenu(QStringLiteral("Files"));
    files->addAction(acNew);
    mnuRecent = files->addMenu(QStringLiteral("Recent..."));
    // Ten placeholder entries, from "mnuRecent0" to "mnuRecent9", are made up front. Their
    // captions are empty and all ten start hidden, so the submenu shows nothing until code gives
    // an entry a caption and makes it visible. mnuRecentItems must hold at least ten slots.
    for (int i = 0; i < 10; ++i) {
        mnuRecentItems[i] = mnuRecent->addAction(QString());
        mnuRecentItems[i]->setObjectName(QStringLiteral("mnuRecent%1").arg(i));
        mnuRecentItems[i]->setVisible(false);
    }
    // Loading and saving come after the Recent submenu in the Files menu.
    files->addActions({acLoad, acImport, acSave, acSaveAs});
    files->addSeparator();
    files->addActions({acPrint, acPrintSetup});
    files->addSeparator();
    files->addAction(acQuit);
    QMenu* design = menuBar()->addMenu(QStringLiteral("Design"));
    design->addAction(acSettings);
    design->addSeparator();
    design->addAction(acOptions);
    // acTestFire and acTestReset are created above but are not put on the tool bar or in any menu
    // here.
    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(acInfo);
    help->addSeparator();
    help->addAction(acDataUsed);
}
