#include "StageTwoFixture.h"

#include "import/ImportResult.h"
#include "import/TextSearch.h"

#include <QRegularExpression>

namespace {

using Leftovers = StageTwo;

// The words the recognisers read as keywords of a part and write in other
// words ("Accel" as "Acceleration", "$" in none).
bool IsKeyword(const QString& Word)
{
    static const QStringList Keywords = {
        QStringLiteral("DESIGNED"), QStringLiteral("BY"),      QStringLiteral("CHASSIS"), QStringLiteral("SUSPENSION"),
        QStringLiteral("TIRES"),    QStringLiteral("ARMOR"),   QStringLiteral("POWER"),   QStringLiteral("PLANT"),
        QStringLiteral("ACCEL"),    QStringLiteral("TOP"),     QStringLiteral("SPEED"),   QStringLiteral("HC"),
        QStringLiteral("LBS"),      QStringLiteral("$"),       QStringLiteral("FRONT"),   QStringLiteral("GUNS"),
        QStringLiteral("GALLONS"),  QStringLiteral("WITH")};
    // "4-point" is written "(4pt)".
    return Keywords.contains(Word) || Word.endsWith(QLatin1String("-POINT"));
}

// A comma glued to the next word separates all the same.
TEST_F(Leftovers, GluedCommaSeparates)
{
    TImportResult Out;
    ImportDescription(QStringLiteral("Van,Heavy Chassis,Large Power Plant,heavy suspension,Solid Tires"), Out);
    EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Suspension: Heavy")));
    EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Engine: Large Power Plant")));
    EXPECT_EQ(Out.Leftovers, QString());
}

// Texts with unknown words among known parts, odd spacing, letter case,
// numbers in words and line breaks: every word comes back, in the result or
// in the leftovers, and the unknown ones in the leftovers.
TEST_F(Leftovers, EveryWordIsInTheResultOrTheLeftovers)
{
    const struct {
        const char* Text;
        const char* Unknown;
    } Cases[] = {
        {"Zorg, designed by Kay\nA strange one.\nVan, Heavy Chassis, Flux Capacitor, Large Power Plant, Heavy "
         "Suspension, Solid Tires, Driver (Body Armor, Lucky Charm), front: Machine Gun, Rocket Launcher, Wobbly "
         "Thing, Armor F10, B10, Accel. 5, Top Speed 100, HC 2, 3000 lbs, $ 9000",
         "Flux Capacitor Lucky Charm Wobbly Thing"},
        {"  van ,  HEAVY   chassis ;; GLORP  , large power   plant,heavy suspension , solid tires ,  driver ,"
         " front :  machine gun , x2y3 , armor f10 b10",
         "GLORP x2y3"},
        {"Van, Heavy Chassis, R2D2 unit, Large Power Plant, Heavy Suspension, Solid Tires, Driver, front: 3 "
         "Machine Guns, Model T1000, Spoiler, Armor F10",
         "R2D2 unit Model T1000"},
        {"Pickup\nHeavy Chassis\nsome odd words here\nLarge Power Plant\nDriver\nfront: Machine Gun\nmore of them\n"
         "Armor F10",
         "some odd words here more of them"},
        {"VAN, LIGHT CHASSIS, SMALL POWER PLANT, IMPROVED SUSPENSION, SOLID TIRES, DRIVER (GAS MASK, TEDDY BEAR), "
         "BACK: FLAMETHROWER (3 PT CA) (EXTRA HOT), ARMOR F5",
         "TEDDY BEAR EXTRA HOT"},
        {"Van, Heavy Chassis, Large Power Plant (Superconductors, Flux Coil), Heavy Suspension, Solid Tires "
         "(spare ones), Driver, Armor F10, B10, Shiny",
         "Flux Coil spare ones Shiny"},
        {"Van, Heavy Chassis, 250 cid Gas Engine (Turbocharger, Chrome Pipes), Heavy-Duty Tank with 10 gallons, "
         "Heavy Suspension, Solid Tires, Wheelguards 4-point (front), Driver, Armor F10",
         "Chrome Pipes"},
    };
    static const QRegularExpression Separators(QStringLiteral("[\\s,;:.()]+"));
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        TImportResult Out;
        ImportDescription(QLatin1String(Case.Text), Out);
        const QString Result = AnsiUpper(Out.Result.join(QLatin1Char('\n')));
        const QString Left = AnsiUpper(Out.Leftovers);
        for (const QString& Word : AnsiUpper(QLatin1String(Case.Text)).split(Separators, Qt::SkipEmptyParts))
            EXPECT_TRUE(IsKeyword(Word) || Result.contains(Word) || Left.contains(Word)
                        || Result.contains(QString(Word).replace(QLatin1Char('-'), QLatin1Char(' '))))
                << Word.toStdString() << " of: " << Case.Text << "\n--- result\n"
                << Result.toStdString() << "\n--- leftovers\n"
                << Left.toStdString();
        for (const QString& Word : AnsiUpper(QLatin1String(Case.Unknown)).split(Separators, Qt::SkipEmptyParts))
            EXPECT_TRUE(Left.contains(Word)) << Word.toStdString() << " of: " << Case.Text << "\n--- leftovers\n"
                                             << Left.toStdString();
    }
}

} // namespace

namespace {

// What stands before an engine in its item or in the item before it, however
// the block separates its items (comma, semicolon, dash between blanks, line
// break), in any case: the engine reads its size or cubic inches from its
// own words and leaves the rest to the user, never cutting it with the
// engine.
TEST_F(Leftovers, WordsBeforeAnEngineAreNoPartOfIt)
{
    const struct {
        const char* Engine;
        const char* Line;
    } Engines[] = {{"Large Power Plant", "* Engine: Large Power Plant"},
                   {"Super PP", "* Engine: Super Power Plant"},
                   {"300 cid Gas Engine, Racing Tank with 10 gallons",
                    "* Engine: 300 cid Gas Engine, Gas Tank: Racing, 10 gal."}};
    for (const auto& Engine : Engines)
        for (const char* Separator : {", ", "; ", " - ", "\n"})
            for (const char* Note : {"", "imp Suspension", "Flux condenser"})
                for (const bool InItem : {false, true})
                    for (const bool Capitals : {false, true}) {
                        if (InItem && !*Note)
                            continue;
                        const QString Sep = QLatin1String(Separator);
                        QString Text = QStringLiteral("Hornet by Kay\nPickup") + Sep;
                        if (*Note)
                            Text += QLatin1String(Note) + (InItem ? QStringLiteral(" ") : Sep);
                        Text += QString::fromLatin1(Engine.Engine).replace(QStringLiteral(", "), Sep) + Sep
                                + QStringLiteral("Armor F10");
                        const QString Line = QLatin1String(Engine.Line);
                        QString Left = QLatin1String(Note);
                        if (Capitals) {
                            Text = Text.toUpper();
                            Left = Left.toUpper();
                        }
                        TImportResult Out;
                        ImportDescription(Text, Out);
                        const std::string Shown = Text.toStdString() + "\n" + Out.Result.join(QLatin1Char('\n')).toStdString()
                                                  + "\n[" + Out.Leftovers.toStdString() + "]";
                        EXPECT_TRUE(Out.Result.contains(Line)) << Shown;
                        EXPECT_EQ(Out.Leftovers.toStdString(), Left.toStdString()) << Shown;
                    }
}

} // namespace

namespace {

using HeaderLines = StageTwo;

// What the header gives, each piece in its place and nothing lost: a line
// above a header that stands whole on its line is no part of the name but
// the notes, or left to the user where the header has notes of its own; an
// abbreviation's full stop ends no author ("St." over its
// name); a ";" of the notes stays when the lines are joined by "; ".
TEST_F(HeaderLines, EveryPieceOfTheHeaderKeepsItsPlace)
{
    const QString Block = QStringLiteral("Van, Heavy Chassis, PR Tires, Medium Power Plant, Armor F20");
    const struct {
        const char* Header;
        const char* Name;
        const char* Author;
        const char* Description;
        const char* Leftovers = "";
    } Cases[] = {
        {"Here is my latest\nBrickbat, designed by Ann\n", "Brickbat", "Ann", "Here is my latest"},
        {"Posted in the club letter\r\nBrickbat, designed by Ann\r\nFast and cheap\r\n", "Brickbat", "Ann",
         "Fast and cheap", "Posted in the club letter"},
        // A wrapped header keeps its name whole.
        {"Brickbat\nMk. II, designed\nby Ann\n", "Brickbat Mk. II", "Ann", nullptr},
        {"Brickbat, designed by Ann St.\nJames\n", "Brickbat", "Ann St. James", nullptr},
        {"Brickbat, designed by Dr.\nSt. John\n", "Brickbat", "Dr. St. John", nullptr},
        {"Brickbat by Mary St.\r\nClair\r\n", "Brickbat", "Mary St. Clair", nullptr},
        {"Brickbat, designed by Ann; Fast; cheap and nasty; ", "Brickbat", "Ann", "Fast; cheap and nasty"},
        {"Brickbat, designed by Ann; Fast; cheap; nasty; ", "Brickbat", "Ann", "Fast; cheap; nasty"},
        {"Brickbat, designed by Ann; Fast, cheap; ", "Brickbat", "Ann", "Fast, cheap"},
    };
    for (const auto& Case : Cases) {
        const QString Text = QLatin1String(Case.Header) + Block;
        const TImportResult Out = StageOne(Text);
        const std::string Shown = Text.toStdString() + "\n" + Out.Result.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Out.Result.value(0).toStdString(), std::string("* Name: ") + Case.Name) << Shown;
        EXPECT_EQ(Out.Result.value(1).toStdString(), std::string("* Author: ") + Case.Author) << Shown;
        if (Case.Description)
            EXPECT_EQ(Out.Result.value(2).toStdString(), std::string("* Description: ") + Case.Description) << Shown;
        else
            EXPECT_EQ(Out.Result.value(2).toStdString(), "* Type: Van") << Shown;
        EXPECT_EQ(Out.Leftovers.toStdString(), Case.Leftovers) << Shown;
    }
}

} // namespace
