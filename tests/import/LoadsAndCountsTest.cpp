#include "StageTwoFixture.h"

#include "import/BuildDesign.h"
#include "import/ImportResult.h"

namespace {

using LoadsAndCounts = StageTwo;

// A load that names fewer weapons than the group holds loads that many, the
// rest carrying the plain load, however the number is written and wherever
// it stands, before the load or after it.
TEST_F(LoadsAndCounts, ALoadForSomeWeaponsLoadsThatMany)
{
    const char* const Words[] = {"one", "two", "three"};
    // %1 the count, %2 the load; whether the count may be a word there.
    const struct {
        const char* Notation;
        bool Word;
    } Notations[] = {{"%1 %2", true},  {"%1x %2", false}, {"%1x%2", false},  {"%1 x %2", true},
                     {"x%1 %2", false}, {"%2 x%1", false}, {"%2 x %1", true}, {"%2x%1", false}};
    for (int Group = 2; Group <= 4; ++Group)
        for (int Loaded = 1; Loaded <= 3 && Loaded <= Group; ++Loaded)
            for (const auto& Notation : Notations)
                for (int Form = 0; Form < 3; ++Form)
                    for (const char* Ammo : {"HEAT", "AP"}) {
                        if (Form > 0 && !Notation.Word)
                            continue;
                        const QString Count = Form == 0   ? QString::number(Loaded)
                                              : Form == 1 ? QLatin1String(Words[Loaded - 1])
                                                          : QString(QLatin1String(Words[Loaded - 1])).toUpper();
                        const QString Bracket = QString(QLatin1String(Notation.Notation)).arg(Count, QLatin1String(Ammo));
                        const QString Text = QStringLiteral("Gadfly by Uma\nSedan, Light Chassis, back: %1 RL (%2), MG")
                                                 .arg(QString::number(Group), Bracket);
                        TImportResult Out;
                        ImportDescription(Text, Out);
                        QStringList Loads;
                        for (int I = 0; I < Loaded; ++I)
                            Loads << QLatin1String(Ammo);
                        if (Loaded < Group)
                            Loads << QStringLiteral("-");
                        const QString Expected = QStringLiteral("back:  %1x Rocket Launcher (Ammo: %2)")
                                                     .arg(QString::number(Group),
                                                          Loaded == Group ? QString(QLatin1String(Ammo))
                                                                          : Loads.join(QStringLiteral(", ")));
                        EXPECT_TRUE(Out.Result.contains(Expected))
                            << Text.toStdString() << "\n" << Out.Result.join(QLatin1Char('\n')).toStdString();
                        EXPECT_TRUE(Out.Result.contains(QStringLiteral("back:  Machine Gun"))) << Text.toStdString();
                        EXPECT_EQ(Out.Leftovers.toStdString(), "") << Text.toStdString();
                    }
}

// A count over what the import takes is built as the most it takes and
// reported with its line, as a claim not understood is.
TEST_F(LoadsAndCounts, ACutCountIsReported)
{
    const struct {
        const char* Item;
        const char* Report;
    } Cases[] = {
        {"back: 250 FT", "Count not taken whole: * Weapons: back:  250x Flamethrower"},
        {"777 Spoilers", "Count not taken whole: * Equipment: 777x Spoiler"},
        {"300 cid Gas Engine (140 N2O), Racing Tank with 9 gallons",
         "Count not taken whole: * Engine: 300 cid Gas Engine  with 140x N2O, Gas Tank: Racing, 9 gal."},
        {"300 cid Gas Engine, Racing Tank with 4000 gallons",
         "Count not taken whole: * Engine: 300 cid Gas Engine, Gas Tank: Racing, 4000 gal."},
        // More than an accessory's own most is a count over its limit too.
        {"2 Spoilers", "Count not taken whole: * Equipment: 2x Spoiler"},
    };
    for (const auto& Case : Cases) {
        TImportResult Out;
        ImportDescription(QStringLiteral("Gadfly by Uma\nSedan, Light Chassis, %1").arg(QLatin1String(Case.Item)), Out);
        THeadlessMain Main;
        const QString Report = AcceptImport(Out.Result, Main);
        EXPECT_TRUE(Report.split(QStringLiteral("\r\n")).contains(QLatin1String(Case.Report)))
            << Case.Item << "\n" << Out.Result.join(QLatin1Char('\n')).toStdString() << "\n" << Report.toStdString();
    }
    // Within what the import takes, nothing is reported.
    TImportResult Out;
    ImportDescription(QStringLiteral("Gadfly by Uma\nSedan, Light Chassis, back: 3 FT, Spoiler"), Out);
    THeadlessMain Main;
    EXPECT_FALSE(AcceptImport(Out.Result, Main).contains(QLatin1String("not taken whole")));
}

} // namespace
