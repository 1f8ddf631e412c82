#include "StageTwoFixture.h"

#include "import/ImportResult.h"
#include "import/SecondVehicle.h"
#include "import/TextSearch.h"

namespace {

using SecondVehicle = StageTwo;

// Alone and Next pasted with Between them: the first reads as it reads
// alone, and the second stays whole in the leftovers under the line that
// says it was not read.
void ExpectSecondLeftWhole(const QString& Alone, const QString& Between, const QString& Next)
{
    const QString Text = Alone + Between + Next;
    TImportResult Both;
    ImportDescription(Text, Both);
    TImportResult One;
    ImportDescription(Alone, One);
    EXPECT_EQ(Both.Result, One.Result) << Text.toStdString();
    EXPECT_EQ(Both.Leftovers.toStdString(),
              (SecondVehicleNote + LineBreak + ReplaceLineBreaks(Next, LineBreak)).toStdString())
        << Text.toStdString();
}

// Two blocks pasted at once, in every way they follow each other: the first
// reads as it reads alone, and the second stays whole in the leftovers under
// the line that says it was not read.
TEST_F(SecondVehicle, TheSecondOfTwoBlocksIsLeftWholeAndNamed)
{
    const QString First = QStringLiteral("Camper, Extra Heavy Chassis, Off-Road Suspension, PR Tires, Super Power Plant, "
                                         "Driver, back: 2 FT, Fireproof Plastic Armor F20, B15, Accel. 5");
    const QString Second = QStringLiteral("Pickup, Standard Chassis, Light Suspension, Radial Tires, 250 cid Gas Engine, "
                                          "Economy Tank with 8 gallons, top: VMG, Metal Armor F4, U2");
    const QString Headers[][2] = {{QStringLiteral("Mole, designed by Ann Ode"), QStringLiteral("Gnat, designed by Bo Ri")},
                                  {QStringLiteral("Mole by Ann Ode"), QStringLiteral("Gnat by Bo Ri")},
                                  {QStringLiteral("Mole - Ann Ode"), QStringLiteral("Gnat - Bo Ri")},
                                  {QStringLiteral("Mole:"), QStringLiteral("Gnat:")},
                                  {QStringLiteral("Mole by Ann Ode"), QStringLiteral("Second try, lighter:")},
                                  {QString(), QString()}};
    for (const auto& Header : Headers)
        for (const char* Between : {"\n\n", "\r\n\r\n", "\n \n", "\n"})
            for (const bool Capitals : {false, true}) {
                const QString Break = QLatin1String(Between);
                // Without a blank line only the program's own header starts
                // a vehicle.
                if (Break.count(QLatin1Char('\n')) < 2 && !Header[1].contains(QLatin1String("designed")))
                    continue;
                const QString Alone = (Header[0].isEmpty() ? QString() : Header[0] + QLatin1Char('\n')) + First;
                const QString Next = (Header[1].isEmpty() ? QString() : Header[1] + QLatin1Char('\n')) + Second;
                if (Capitals)
                    ExpectSecondLeftWhole(AnsiUpper(Alone), Break, AnsiUpper(Next));
                else
                    ExpectSecondLeftWhole(Alone, Break, Next);
            }
}

// Two roster lines right under each other, each a whole block on its line,
// with or without a name before its body: the second starts a vehicle of
// its own without a blank line between them.
TEST_F(SecondVehicle, ARosterLineRightUnderABlockIsASecondVehicle)
{
    const QString First = QStringLiteral("Sedan, Heavy Chassis, Improved Suspension, HD Tires, Medium Power Plant, "
                                         "Driver, front: 2 RL, Armor F25, B10");
    const QString Second = QStringLiteral("Station Wagon, Light Chassis, Solid Tires, 150 cid Gas Engine, "
                                          "Gunner, back: MD, Armor F8, T2");
    for (const char* FirstName : {"", "Dart: ", "Dart - "})
        for (const char* SecondName : {"", "Moth: ", "Moth - ", "Streamlined "})
            for (const char* Between : {"\n", "\r\n", "\r"})
                for (const bool Capitals : {false, true}) {
                    const QString Alone = QLatin1String(FirstName) + First;
                    const QString Next = QLatin1String(SecondName) + Second;
                    const auto Cased = [Capitals](const QString& Text) { return Capitals ? AnsiUpper(Text) : Text; };
                    ExpectSecondLeftWhole(Cased(Alone), QLatin1String(Between), Cased(Next));
                }
}

// A "w/" joins a line broken beside it, but a blank line beside it still
// parts the two blocks.
TEST_F(SecondVehicle, ABlankLineBesideAWithMarkStillPartsTheBlocks)
{
    const QString First = QStringLiteral("Mole by Ann Ode\nCamper, Extra Heavy Chassis, Super Power Plant, Driver, "
                                         "Fireproof Plastic Armor F20, B15, front: MG w/");
    const QString Next = QStringLiteral("Gnat by Bo Ri\nPickup, Standard Chassis, 250 cid Gas Engine, top: VMG");
    for (const char* Between : {"\n\n", "\r\n\r\n", "\n \n", "\n\t\n", "\r\r"})
        ExpectSecondLeftWhole(First, QLatin1String(Between), Next);
}

// A comment under a block that mentions a body or a part is no second
// vehicle: it stays in the leftovers as it stood.
TEST_F(SecondVehicle, ACommentUnderTheBlockIsNoSecondVehicle)
{
    for (const char* Comment : {"\n\nSedan owners: the chassis is the thing.", "\nVan by the door, heavy armor.",
                                "\nVan owners: heavy chassis, solid tires and armor are a must.",
                                "\nPickup drivers swear by it; the chassis and the tires hold up.",
                                "\n\nPickup trucks with solid tires are rare",
                                "\n\nPS: Van drivers swear by the heavy chassis."}) {
        TImportResult Out;
        ImportDescription(QStringLiteral("Mole by Ann\nVan, Heavy Chassis, Solid Tires, Plastic Armor F2%1")
                              .arg(QLatin1String(Comment)),
                          Out);
        EXPECT_FALSE(Out.Leftovers.contains(SecondVehicleNote)) << Comment << "\n" << Out.Leftovers.toStdString();
    }
}

using NumberedRoster = StageTwo;

// A numbered roster in every layout a list takes: the number before a name
// and its block on one line, before a name line over the block, before the
// body itself, with or without a blank line between the vehicles. The
// first vehicle reads as it reads alone, and the second stays whole in the
// leftovers.
TEST_F(NumberedRoster, ANumberedLineThatOpensABlockStartsASecondVehicle)
{
    const QString First = QStringLiteral("Compact, Heavy Chassis, Improved Suspension, PR Tires, Medium Power Plant, "
                                         "Driver, Armor F20, B10, front: MG");
    const QString Second = QStringLiteral("Sedan, Light Chassis, Light Suspension, Solid Tires, Small Power Plant, "
                                          "Gunner, Armor F5, top: RL");
    const char* const Numbers[][2] = {{"1. ", "2. "}, {"1) ", "2) "}, {"#1 ", "#2 "}, {"# 1: ", "# 2: "}};
    const char* const Names[][2] = {{"Ant - ", "Bee - "}, {"Ant: ", "Bee: "}, {"Ant\n", "Bee\n"},
                                    {"Ant by Kay\n", "Bee by Lu\n"}, {"", ""}};
    for (const auto& Number : Numbers)
        for (const auto& Name : Names)
            for (const char* Between : {"\n", "\r\n", "\n\n"})
                for (const bool Capitals : {false, true}) {
                    const auto Cased = [Capitals](const QString& Text) { return Capitals ? AnsiUpper(Text) : Text; };
                    ExpectSecondLeftWhole(Cased(QLatin1String(Number[0]) + QLatin1String(Name[0]) + First),
                                          QLatin1String(Between),
                                          Cased(QLatin1String(Number[1]) + QLatin1String(Name[1]) + Second));
                }
}

// The invalid mark under one vehicle of a roster marks that one alone and
// takes nothing of the other.
TEST_F(NumberedRoster, TheInvalidMarkOfOneVehicleTakesNothingOfTheOther)
{
    const QString First = QStringLiteral("1. Ant: Compact, Heavy Chassis, PR Tires, Medium Power Plant, Armor F20");
    const QString Mark = QStringLiteral("## INVALID ## (Max Weight exceeded)");
    const QString Second = QStringLiteral("2. Bee: Sedan, Light Chassis, Solid Tires, Small Power Plant, Armor F5");
    const TImportResult Alone = StageOne(First);
    const TImportResult FirstMarked = StageOne(First + LineBreak + Mark + LineBreak + Second);
    EXPECT_EQ(FirstMarked.Result, QStringList(QStringLiteral("# Vehicle marked as invalid!")) + Alone.Result);
    EXPECT_EQ(FirstMarked.Leftovers, SecondVehicleNote + LineBreak + Second);
    const TImportResult SecondMarked = StageOne(First + LineBreak + Second + LineBreak + Mark);
    EXPECT_EQ(SecondMarked.Result, Alone.Result);
    EXPECT_EQ(SecondMarked.Leftovers, SecondVehicleNote + LineBreak + Second + LineBreak + Mark);
}

// Numbered lines that open no vehicle of their own stay in the block they
// stand in: a numbered list of weapons, a numbered note that names parts in
// a sentence, a numbered line over a block of no second vehicle.
TEST_F(NumberedRoster, ANumberedLineOfTheBlockIsNoSecondVehicle)
{
    for (const char* Lines : {"\n1. MG front\n2. RL back",
                              "\n2. Sedan drivers swear by the heavy chassis and solid tires",
                              "\n2) Van owners: the heavy chassis and the tires hold up.", "\n#2 Spare tire, heavy"}) {
        const TImportResult Out =
            StageOne(QStringLiteral("1. Mole by Ann\nVan, Heavy Chassis, Solid Tires, Plastic Armor F2%1")
                         .arg(QLatin1String(Lines)));
        EXPECT_FALSE(Out.Leftovers.contains(SecondVehicleNote)) << Lines << "\n" << Out.Leftovers.toStdString();
    }
}

} // namespace
