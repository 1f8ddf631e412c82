#include "PrintFixture.h"

#include "common/RecordingErrorSink.h"
#include "common/RulesBounds.h"
#include "common/WorkingFolder.h"
#include "gamecar/OfficialDescription.h"
#include "gamecar/OutsiderDescription.h"
#include "model/Global.h"
#include "model/VehicleFigures.h"

#include <QRegularExpression>


namespace {

// The rules tables with an item at every bound of every number: a design of
// any of them has its figures, both sheets and both descriptions, each in a
// moment (a hang shows as the test timing out), without an error.
class RulesBoundsSheetTest : public PrintFixture, public ::testing::WithParamInterface<int>
{
protected:
    static void SetUpTestSuite()
    {
        PrintFixture::SetUpTestSuite();
        ReadProbeTables();
    }
};

// One rules table a test, so that the tables' tests run side by side.
TEST_P(RulesBoundsSheetTest, EveryItemAtItsBoundsHasItsFiguresSheetsAndDescriptions)
{
    // The sheets' logos and font.
    const TWorkingFolder folder(QStringLiteral(RIGSMITH_RUNTIME_DIR));
    const auto kind = static_cast<TRulesKind>(GetParam());
    for (const QString& name : ProbeNames(kind)) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(BaseName(kind), name).toStdString());
        FCar = std::make_unique<TGameCar>();
        CrewBuffer = V().Crew;
        FitProbe(V(), kind, name);
        TRecordingErrorSink errors;
        EXPECT_NO_THROW(ComputeFigures(V()));
        FCar->Reset();
        Form->SetupPrint(FCar.get(), true);
        for (const int sheet : {0, 1}) {
            Log().clear();
            Form->PrintSheet(sheet, nullptr);
            EXPECT_FALSE(Log().isEmpty());
        }
        QString official;
        QString outsider;
        EXPECT_NO_THROW(OfficialDescription(V(), true, official));
        EXPECT_NO_THROW(OutsiderDescription(V(), outsider));
        EXPECT_FALSE(official.isEmpty());
        EXPECT_FALSE(outsider.isEmpty());
        EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTable, RulesBoundsSheetTest, ::testing::Range(0, int(RulesKindCount)),
                         [](const ::testing::TestParamInfo<int>& info) {
                             QString name = BaseName(static_cast<TRulesKind>(info.param));
                             name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                             return name.toStdString();
                         });

} // namespace
