// Drawing one record sheet and one duel sheet of a sample design into a
// printer that writes the calls down: the time of the sheet's own work, with
// no printer driver behind it. And the record sheet of that design with a
// long name and author, measured and cut in real fonts.

#include "common/WorkingFolder.h"
#include "gamecar/GameCarFixture.h"
#include "printing/ImagePrinter.h"
#include "printing/RecordingPrinter.h"

#include "gamecar/GameCar.h"
#include "gamecar/Graphics.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "printing/PrintForm.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Thunderwagon, given the name and author of `text` unless it is empty, its
// print form set up for the printer of the moment with an unfilled plan.
struct TSampleSheet
{
    TSampleSheet(benchmark::State& state, const QString& text)
    {
        QString err;
        Car.Vehicle->Load(QStringLiteral("Designs/Thunderwagon.vx"), err);
        if (!err.isEmpty())
            state.SkipWithError(err.toStdString().c_str());
        if (!text.isEmpty()) {
            Car.Vehicle->Name = text;
            Car.Vehicle->Author = text;
        }
        CrewBuffer = Car.Vehicle->Crew;
        Car.Reset();
        LayoutPicture.SetSize(365, 373);
        Form = std::make_unique<TfrmPrint>(nullptr, LayoutPicture);
        Form->SetupPrint(&Car, true);
    }

    TGameCar Car;
    TBitmap32 LayoutPicture;
    std::unique_ptr<TfrmPrint> Form;
};

// kind 0 the record sheet, 1 the duel sheet.
void BM_Sheet(benchmark::State& state, int kind)
{
    UseShippedRules();
    const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
    LoadGraphics();
    {
        TRecordingPrinter page;
        TSampleSheet sheet(state, QString());
        int calls = 0;
        for (auto _ : state) {
            page.Recorder.Log.clear();
            page.Recorder.Texts.clear();
            page.Recorder.DrawnCorners.clear();
            sheet.Form->PrintSheet(kind, &sheet.Car);
            calls = page.Recorder.Log.size();
        }
        state.counters["calls"] = calls;
    }
    FreeGraphics();
}
BENCHMARK_CAPTURE(BM_Sheet, RecordSheet, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sheet, DuelSheet, 1)->Unit(benchmark::kMillisecond);

// The record sheet of Thunderwagon whose name and author are each
// state.range(0) characters of words (0: its own), printed with the
// program's own canvas, whose fonts measure every text the title block fits,
// onto a picture of the sheet's top, where the title block stands.
void BM_LongNameAndAuthor(benchmark::State& state)
{
    UseShippedRules();
    const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
    LoadGraphics();
    {
        TImagePrinter page(4761, 6780, 600, QRect(0, 0, 4761, 600));
        const int length = int(state.range(0));
        const QString words = QStringLiteral("Thunderwagon Mark Twelve of the Northern Roads ");
        TSampleSheet sheet(state, words.repeated(length / words.size() + 1).left(length));
        for (auto _ : state) {
            page.Noted().Texts.clear();
            sheet.Form->PrintSheet(0, &sheet.Car);
        }
    }
    FreeGraphics();
}
BENCHMARK(BM_LongNameAndAuthor)->Arg(0)->Arg(320)->Arg(3200)->Arg(32000)->Unit(benchmark::kMillisecond);

} // namespace
