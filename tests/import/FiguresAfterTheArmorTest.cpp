#include "StageTwoFixture.h"

#include "import/BuildDesign.h"
#include "import/ImportResult.h"
#include "model/Global.h"

#include <QLocale>

namespace {

using FiguresAfterTheArmor = StageTwo;

// What follows the armor's last side value is read by its own reader, however
// it is written and whatever of the figures the text gives: the cargo space
// in each of its notations, the cost with its "$" glued or apart, with or
// without its label, right after the armor or after the cargo, on the same
// line or the next. Nothing is left over, and the claims agree with the
// design built.
TEST_F(FiguresAfterTheArmor, TheCargoAndTheCostAreReadInEveryNotation)
{
    // A Van: its body holds cargo.
    const QString Block = QStringLiteral("Gadfly by Uma\nVan, Standard Chassis, Large Power Plant, Improved Suspension, "
                                         "Solid Tires, Driver, front: MG, %1%2%3");
    const char* const Armors[] = {"Armor F5, R5, L5, B5, T5, U5", "Sloped Metal Armor F1, R1, L1, B1, T1, U1",
                                  "Composite Armor F2/5, R2/5, L2/5, B2/5, T2/5, U2/5"};
    const char* const Cargos[] = {"", "%1 Cargo", "Cargo: %1", "cargo space %1", "%1 cargo spaces", "CARGO %1"};
    const char* const Costs[] = {"$%1", "$ %1", "Cost: $%1", "COST $ %1"};
    const char* const Separators[] = {", ", "; ", ",\n", "\n"};
    int Case = 0;
    for (const char* Armor : Armors)
        for (const char* Cargo : Cargos)
            for (const char* Cost : Costs) {
                TVehicle Built;
                // The figures of the design the text names, to claim them.
                {
                    TImportResult Plain;
                    ImportDescription(Block.arg(QLatin1String(Armor), QString(), QString()), Plain);
                    THeadlessMain Main;
                    AcceptImport(Plain.Result, Main);
                    Built = Main.Design;
                }
                QStringList Costed;
                const int Price = Built.GetCost(Costed);
                const QString Separator = QLatin1String(Separators[Case++ % std::size(Separators)]);
                const QString CargoText =
                    *Cargo ? Separator + QString(QLatin1String(Cargo)).arg(Built.GetCargoSpace()) : QString();
                // The cost with its thousands separator, as a stat block writes it.
                const QString CostText = Separator + QString(QLatin1String(Cost)).arg(QLocale(QLocale::English).toString(Price));
                const QString Text = Block.arg(QLatin1String(Armor), CargoText, CostText);
                TImportResult Out;
                ImportDescription(Text, Out);
                const std::string Shown = Text.toStdString() + "\n" + Out.Result.join(QLatin1Char('\n')).toStdString();
                EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Cost: %1").arg(Price))) << Shown;
                EXPECT_EQ(Out.Result.contains(QStringLiteral("* Cargo: %1").arg(Built.GetCargoSpace())), *Cargo != 0)
                    << Shown;
                EXPECT_EQ(Out.Leftovers.toStdString(), "") << Shown;
                THeadlessMain Main;
                EXPECT_EQ(AcceptImport(Out.Result, Main).toStdString(), "") << Shown;
            }
}

// A cargo figure that is not the body's is reported as a claim that differs.
TEST_F(FiguresAfterTheArmor, ACargoThatIsNotTheBodysIsReported)
{
    TImportResult Out;
    ImportDescription(QStringLiteral("Gadfly by Uma\nVan, Standard Chassis, Driver, front: MG, Armor F5, R5, L5, B5, "
                                     "T5, U5, 40 Cargo"),
                      Out);
    THeadlessMain Main;
    const QString Report = AcceptImport(Out.Result, Main);
    EXPECT_TRUE(Report.contains(QStringLiteral("Claimed Cargo: 40, calculated: %1 (%2)")
                                    .arg(Main.Design.CargoSpace)
                                    .arg(Main.Design.CargoSpace - 40)))
        << Report.toStdString();
}

} // namespace
