// The main window's recalculation of a fully equipped design, headless, and
// the same with many weapon rows: recalculating and loading the design into
// the window, whose rows are rebuilt each time, and opening the design's file.
// Each time is followed by the events it left, as the program handles them
// before the next edit.

#include "designer/ImportForm.h"
#include "designer/ModalAnswers.h"
#include "designer/MainWindow.h"

#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/Vehicle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <iterator>
#include <memory>
#include <sys/resource.h>

#include "platform/widgets/PiecedMemo.h"

namespace {

void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// The window with the rules of the runtime folder; the settings file, which
// is never written here, would lie in a folder of its own.
struct TBenchWindow {
    TBenchWindow()
    {
        QDir::setCurrent(QStringLiteral(RIGSMITH_RUNTIME_DIR));
        Window = std::make_unique<TfrmMain>(TProgramPaths{ExecutableFolder.filePath(QStringLiteral("rigsmith")), {}});
        Started = Window->Init();
    }
    QTemporaryDir ExecutableFolder;
    std::unique_ptr<TfrmMain> Window;
    bool Started = false;
};

// A Van with every option, armor, every accessory, and weapons spread over
// the shipped weapons.
void EquipFully(TfrmMain& window, int weapons)
{
    Choose(window.cbBodyType, window.cbBodyType->findText(QStringLiteral("Van")));
    Choose(window.cbChassis, window.cbChassis->count() - 1);
    Choose(window.cbSuspension, window.cbSuspension->count() - 1);
    Choose(window.cbGEngine, window.cbGEngine->count() - 1);
    Choose(window.cbGasTank, window.cbGasTank->count() - 1);
    for (QCheckBox* box : {window.cbMultibarrelCarburetor, window.cbTubularHeaders, window.cbBlueprinting,
                           window.cbTurboCharger, window.cbSupercharger, window.chkStreamlining,
                           window.chkArmorSloped, window.chkArmorFP, window.cbGunnerSeat,
                           window.cbDriverImprovedBodyArmor, window.cbGunnerImprovedBodyArmor})
        box->setChecked(true);
    for (QSpinBox* spin : {window.edArmorFront, window.edArmorLeft, window.edArmorRear, window.edArmorTop,
                           window.edArmorBottom, window.edArmorMFront, window.edArmorMLeft})
        spin->setValue(20);
    window.edGasTankSize->setValue(20);
    window.edTireFWheelguard->setValue(5);
    window.edTireRWheelHub->setValue(5);
    TVehicle& design = window.Vehicle();
    const int kinds = static_cast<int>(WeaponTypes.Items.size());
    for (int i = 0; i < weapons && kinds > 0; ++i) {
        int index = 0;
        design.AddWeapon(WeaponTypes.Items[(i * kinds / std::min(weapons, kinds)) % kinds], index);
    }
    for (const TEquipmentType& accessory : EquipmentTypes.Items)
        design.SetEquipment(accessory.Nr, 1, QString());
}

// Every weapon place a design holds at once in use: a turret (the roof
// takes one add-on) and side pods, whose weapons stand left and right. The
// weapons are spread over the places in turn, each in one that its row
// offers, so that the design is one the window builds and an add-on change
// moves none of them.
void FillEveryPlace(TfrmMain& window)
{
    TVehicle& design = window.Vehicle();
    design.Turret = tkThreeSpace;
    design.EWP = ewpThreeSpaceSide;
    constexpr TLocation places[] = {locFront, locBack, locLeft, locRight, locTurret};
    constexpr int placeCount = static_cast<int>(std::size(places));
    for (int i = 0; i < design.WeaponCount(); ++i) {
        TWeaponType& weapon = design.Weapons.Items[i];
        const QStringList offered = window.AvailableLocations(weapon).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        weapon.Location = locNotPlaced;
        for (int step = 0; step < placeCount && weapon.Location == locNotPlaced; ++step) {
            const TLocation place = places[(i + step) % placeCount];
            if (offered.contains(LocationToStr(place)))
                weapon.Location = place;
        }
        weapon.SWC = i % 3 == 0;
        weapon.ExtraAmmo = i % 2 == 0;
        weapon.CA = i % 4;
    }
}

void BM_RecalcVehicle(benchmark::State& state)
{
    TBenchWindow bench;
    if (!bench.Started) {
        state.SkipWithError("the window did not start");
        return;
    }
    EquipFully(*bench.Window, 8);
    for (auto _ : state) {
        bench.Window->RecalcVehicle(true);
        QCoreApplication::processEvents();
    }
}

// The window with the design of state.range(0) weapons spread over every
// place; loaded, it has each weapon's row. False, with the error reported to
// the benchmark, when the window did not start.
bool StartWithRows(TBenchWindow& bench, benchmark::State& state, bool loaded)
{
    if (!bench.Started) {
        state.SkipWithError("the window did not start");
        return false;
    }
    EquipFully(*bench.Window, static_cast<int>(state.range(0)));
    FillEveryPlace(*bench.Window);
    if (loaded)
        bench.Window->LoadGUI();
    return true;
}

// The recalculation rebuilds the component-armor rows, one per weapon.
void BM_RecalcVehicleRows(benchmark::State& state)
{
    TBenchWindow bench;
    if (!StartWithRows(bench, state, true))
        return;
    for (auto _ : state) {
        bench.Window->RecalcVehicle(true);
        QCoreApplication::processEvents();
    }
}

// Loading the design into the window: every control, every weapon row, the
// accessory rows and one recalculation.
void BM_LoadGUIRows(benchmark::State& state)
{
    TBenchWindow bench;
    if (!StartWithRows(bench, state, false))
        return;
    for (auto _ : state) {
        bench.Window->LoadGUI();
        QCoreApplication::processEvents();
    }
}

// An add-on change with the rows in place: every row's location list is
// refilled, its weapon placed again, and the design recalculated once.
void BM_RefreshWeaponWhereRows(benchmark::State& state)
{
    TBenchWindow bench;
    if (!StartWithRows(bench, state, true))
        return;
    for (auto _ : state) {
        bench.Window->RefreshWeaponWhere();
        QCoreApplication::processEvents();
    }
}

// The shown window with the design of state.range(0) weapons, not loaded,
// and the design saved: the file's path, or empty with the error reported.
QString ShownWithRowsSaved(TBenchWindow& bench, benchmark::State& state)
{
    if (!StartWithRows(bench, state, false))
        return QString();
    // Shown, as the program's window is: controls made in a shown window
    // leave events of their own until the event loop runs.
    bench.Window->show();
    const QString file = bench.ExecutableFolder.filePath(QStringLiteral("Rows.vx"));
    if (!bench.Window->Vehicle().Save(file)) {
        state.SkipWithError("the design could not be saved");
        return QString();
    }
    return file;
}

// Opening the design's file as the open command does: reading it, loading it
// into the window and the recalculations that follow, which build and
// release the component-armor rows without the event loop between them.
void BM_OpenDesignRows(benchmark::State& state)
{
    TBenchWindow bench;
    const QString file = ShownWithRowsSaved(bench, state);
    if (file.isEmpty())
        return;
    for (auto _ : state) {
        bench.Window->FileLoad(file, false);
        QCoreApplication::processEvents();
    }
}

// The texts a long-text bench fills: the description without blanks, in
// words, in words as long as the memos still wrap at word boundaries, and the
// design's name.
enum TLongText { ltDescriptionWithoutBlanks, ltDescriptionInWords, ltDescriptionInLongWords, ltName };

// The text of that kind and length, filled with the letter.
QString LongText(TLongText kind, qsizetype length, QChar letter)
{
    switch (kind) {
    case ltDescriptionWithoutBlanks:
    case ltName:
        return QString(length, letter);
    case ltDescriptionInWords:
        return (QString(4, letter) + QLatin1Char(' ')).repeated(length / 5);
    case ltDescriptionInLongWords:
        return (QString(250, letter) + QLatin1Char(' ')).repeated(length / 251);
    }
    return QString();
}

// Opening, in the shown window, a design whose text of state.range(1) kind
// is state.range(0) characters long: the file read, the window loaded and
// recalculated, the events it left (the text laid out and painted). Two such
// designs, their texts of different letters, are opened in turn, so that
// each open shows a text other than the one shown before.
void BM_OpenLongText(benchmark::State& state)
{
    TBenchWindow bench;
    if (!bench.Started) {
        state.SkipWithError("the window did not start");
        return;
    }
    bench.Window->show();
    const auto length = static_cast<qsizetype>(state.range(0));
    const auto kind = static_cast<TLongText>(state.range(1));
    TVehicle& design = bench.Window->Vehicle();
    QStringList files;
    for (const QChar letter : {QLatin1Char('x'), QLatin1Char('y')}) {
        (kind == ltName ? design.Name : design.Comment) = LongText(kind, length, letter);
        files += bench.ExecutableFolder.filePath(QStringLiteral("Long_%1.vx").arg(letter));
        if (!design.Save(files.back())) {
            state.SkipWithError("the design could not be saved");
            return;
        }
    }
    qsizetype opened = 0;
    for (auto _ : state) {
        if (bench.Window->FileLoad(files.at(opened++ % 2), false) != TfrmMain::TFileLoad::Opened) {
            state.SkipWithError("the design did not open");
            break;
        }
        QCoreApplication::processEvents();
    }
}

// Accepting a paste of state.range(0) characters of "MG, " in the shown
// window, each weapon word a row, and then quitting: the accepted design's
// rows painted and every control released with the window. Starting the
// window and stage 1 of the import are not timed.
void BM_AcceptImportAndQuit(benchmark::State& state)
{
    const QString text = QStringLiteral("MG, ").repeated(static_cast<qsizetype>(state.range(0) / 4));
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<TBenchWindow>();
        if (!bench->Started) {
            state.SkipWithError("the window did not start");
            return;
        }
        bench->Window->show();
        frmImport->show();
        frmImport->memText->setPlainText(text);
        frmImport->btnImport->click();
        QCoreApplication::processEvents();
        // A paste of more weapons than an import adds ends with its message.
        TModalAnswers user;
        state.ResumeTiming();
        frmImport->btnAccept->click();
        QCoreApplication::processEvents();
        bench->Window->DeInit();
        bench.reset();
        QCoreApplication::processEvents();
    }
    // The most memory the program has held so far, this paste's included.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// The shipped sample designs, opened by the armor-step bench.
const char* const Samples[] = {"Brickhouse", "Gadfly", "Lightbringer", "Thunderwagon", "VezeRidiv"};

// Saves the window's design and opens it again in the shown window, as the
// open command does, with the events it left handled. False, with the error
// reported to the benchmark, when that failed.
bool ShowSaved(TBenchWindow& bench, benchmark::State& state, const QString& name)
{
    bench.Window->show();
    const QString file = bench.ExecutableFolder.filePath(name);
    if (!bench.Window->Vehicle().Save(file) || bench.Window->FileLoad(file, false) != TfrmMain::TFileLoad::Opened) {
        state.SkipWithError("the design could not be saved and opened");
        return false;
    }
    QCoreApplication::processEvents();
    return true;
}

// One armor step as the player makes it, a click on the front armor's arrow,
// up and down in turn, and the events it left (the window repainted).
void StepArmor(TfrmMain& window, benchmark::State& state)
{
    bool up = true;
    for (auto _ : state) {
        window.edArmorFront->stepBy(up ? 1 : -1);
        up = !up;
        QCoreApplication::processEvents();
    }
}

// An armor step on each sample design in the shown window.
void BM_ArmorStepSample(benchmark::State& state)
{
    TBenchWindow bench;
    if (!bench.Started) {
        state.SkipWithError("the window did not start");
        return;
    }
    bench.Window->show();
    const QString sample = QLatin1String(Samples[state.range(0)]);
    state.SetLabel(sample.toStdString());
    if (bench.Window->FileLoad(QStringLiteral("Designs/%1.vx").arg(sample), false) != TfrmMain::TFileLoad::Opened) {
        state.SkipWithError("the sample did not open");
        return;
    }
    QCoreApplication::processEvents();
    StepArmor(*bench.Window, state);
}

// An armor step on the fully equipped design with state.range(0) weapons
// spread over every place, opened in the shown window.
void BM_ArmorStepRows(benchmark::State& state)
{
    TBenchWindow bench;
    if (!StartWithRows(bench, state, false) || !ShowSaved(bench, state, QStringLiteral("Rows.vx")))
        return;
    StepArmor(*bench.Window, state);
}

// The sample Thunderwagon with a description of state.range(0) characters
// in five-letter words, opened in the shown window.
bool ShowLongDescription(TBenchWindow& bench, benchmark::State& state)
{
    if (!bench.Started) {
        state.SkipWithError("the window did not start");
        return false;
    }
    TVehicle& design = bench.Window->Vehicle();
    QString error;
    design.Load(QStringLiteral("Designs/Thunderwagon.vx"), error);
    if (!error.isEmpty()) {
        state.SkipWithError("the sample did not load");
        return false;
    }
    design.Comment = LongText(ltDescriptionInWords, static_cast<qsizetype>(state.range(0)), QLatin1Char('x'));
    return ShowSaved(bench, state, QStringLiteral("Described.vx"));
}

// An armor step on a design whose description is state.range(0) characters long.
void BM_ArmorStepDescription(benchmark::State& state)
{
    TBenchWindow bench;
    if (!ShowLongDescription(bench, state))
        return;
    StepArmor(*bench.Window, state);
}

// A key typed into a description of state.range(0) characters, the caret
// in its middle: a letter and a backspace in turn, each with the events it
// left.
void BM_DescriptionKey(benchmark::State& state)
{
    TBenchWindow bench;
    if (!ShowLongDescription(bench, state))
        return;
    QPlainTextEdit* memo = bench.Window->edTextDescription;
    memo->setFocus();
    QTextCursor caret = memo->textCursor();
    caret.setPosition(memo->document()->characterCount() / 2);
    memo->setTextCursor(caret);
    QCoreApplication::processEvents();
    bool letter = true;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, letter ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        letter ? QStringLiteral("a") : QString());
        QCoreApplication::sendEvent(memo, &press);
        letter = !letter;
        QCoreApplication::processEvents();
    }
}

// Opening a sample right after a design of state.range(0) weapons was shown:
// the sample's open releases the other design's rows.
void BM_OpenSampleAfterRows(benchmark::State& state)
{
    TBenchWindow bench;
    const QString rows = ShownWithRowsSaved(bench, state);
    if (rows.isEmpty())
        return;
    for (auto _ : state) {
        state.PauseTiming();
        bench.Window->FileLoad(rows, false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench.Window->FileLoad(QStringLiteral("Designs/Thunderwagon.vx"), false);
        QCoreApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_ArmorStepSample)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmorStepRows)->Arg(40)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmorStepDescription)->Arg(1000)->Arg(40000)->Arg(400000)->Arg(4000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescriptionKey)->Arg(1000)->Arg(40000)->Arg(400000)->Arg(4000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSampleAfterRows)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcVehicle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcVehicleRows)->Arg(48)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGUIRows)->Arg(48)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefreshWeaponWhereRows)->Arg(48)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDesignRows)->Arg(250)->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLongText)
    ->ArgsProduct({{2500, 25000, 250000, 4000000}, {ltDescriptionWithoutBlanks, ltDescriptionInWords, ltDescriptionInLongWords, ltName}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AcceptImportAndQuit)->Arg(3000)->Arg(10000)->Arg(20000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
