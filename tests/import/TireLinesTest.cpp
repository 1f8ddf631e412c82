#include "StageTwoFixture.h"

#include "import/BuildDesign.h"
#include "import/ImportResult.h"
#include "import/TextSearch.h"
#include "model/Lookups.h"

#include <vector>

namespace {

using TireLines = StageTwo;

// A block with the tire items given, each an item of its own.
QString BlockWithTires(const QStringList& Items)
{
    return QStringLiteral("Ant by Bo\nSedan, Heavy Chassis, ") + Items.join(QStringLiteral(", "))
           + QStringLiteral(", Medium Power Plant, Armor F10, front: MG");
}

// The tire lines of a result, without their key.
QStringList TireLinesOf(const QStringList& Result)
{
    QStringList Lines;
    bool InTires = false;
    for (const QString& Line : Result) {
        if (Line.startsWith(QLatin1String("* Tires: "))) {
            InTires = true;
            Lines << Line.mid(9);
        } else if (InTires && !Line.startsWith(QLatin1Char('*')) && !Line.startsWith(QLatin1Char('#'))) {
            Lines << Line;
        } else {
            InTires = false;
        }
    }
    return Lines;
}

QString TireText(const TTireType& Tire)
{
    return Tire.Name + (Tire.Radial ? QStringLiteral(" Radial") : QString())
           + (Tire.OffRoad ? QStringLiteral(" Off-road") : QString())
           + (Tire.Racing ? QStringLiteral(" Racing") : QString())
           + (Tire.Steelbelt ? QStringLiteral(" Steelbelted") : QString())
           + (Tire.Fireproof ? QStringLiteral(" Fireproof") : QString());
}

struct TTires {
    QString Front;
    QString Rear;
};

TTires Accepted(const QStringList& Result)
{
    THeadlessMain Main;
    AcceptImport(Result, Main);
    return {TireText(Main.Design.TiresFront), TireText(Main.Design.TiresRear)};
}

// Tire items in every combination of front, rear, both and no place, with a
// kind or with options only, one to three different ones in a block: every tire
// line the result shows is built on the tires it names, and an item that is
// not read stays in the leftovers as it was written.
TEST_F(TireLines, EveryTireLineShownIsBuilt)
{
    const QStringList Items = {QStringLiteral("Solid tires front"),
                               QStringLiteral("rear tires heavy-duty fireproof"),
                               QStringLiteral("PR tires front and rear"),
                               QStringLiteral("plasticore tires"),
                               QStringLiteral("steel-belted radial tires"),
                               QStringLiteral("off-road tires in the back"),
                               QStringLiteral("front tires: racing")};
    std::vector<QStringList> Blocks;
    for (const QString& First : Items) {
        Blocks.push_back({First});
        for (const QString& Second : Items) {
            if (Second == First)
                continue;
            Blocks.push_back({First, Second});
            for (const QString& Third : Items)
                if (Third != First && Third != Second)
                    Blocks.push_back({First, Second, Third});
        }
    }
    for (const QStringList& Block : Blocks) {
        const TImportResult Out = StageOne(BlockWithTires(Block));
        const std::string Shown = Block.join(QStringLiteral(", ")).toStdString() + "\n"
                                  + Out.Result.join(QLatin1Char('\n')).toStdString() + "\n"
                                  + Out.Leftovers.toStdString();
        const QStringList Lines = TireLinesOf(Out.Result);
        ASSERT_FALSE(Lines.isEmpty()) << Shown;
        const TTires Built = Accepted(Out.Result);
        for (const QString& Line : Lines) {
            // The line alone, on the tires it names.
            const TTires Alone = Accepted({QStringLiteral("* Tires: ") + Line});
            const bool Front = !Line.startsWith(QLatin1String("Rear"));
            const bool Rear = !Line.startsWith(QLatin1String("Front Tires"));
            EXPECT_TRUE((Front && Built.Front == Alone.Front) || (Rear && Built.Rear == Alone.Rear))
                << "not built: " << Line.toStdString() << "\n"
                << Shown;
        }
        // Each item is read or left whole.
        qsizetype Left = 0;
        for (const QString& Item : Block)
            Left += Out.Leftovers.count(Item);
        EXPECT_EQ(Lines.size() + Left, Block.size()) << Shown;
    }
}

// The places a tire item names, in words other than the keys of the
// result, and what stays unread: options that name neither a kind nor their
// tires after a set, a set that would take every tire of an earlier set
// from it, and a second kind of one set.
TEST_F(TireLines, TireLinesAreBuiltAndUnplaceableItemsLeftWhole)
{
    const struct {
        const char* Items;
        std::vector<const char*> Lines;
        const char* Front;
        const char* Rear;
        const char* Leftovers;
    } Cases[] = {
        {"HD tires; tires: steel-belted radial", {"Front & Rear Tires: Heavy-Duty"}, "Heavy-Duty", "Heavy-Duty",
         "tires: steel-belted radial"},
        {"Solid tires, fireproof tires", {"Front & Rear Tires: Solid"}, "Solid", "Solid", "fireproof tires"},
        {"HD tires front & rear; steel-belted radial tires rear",
         {"Front & Rear Tires: Heavy-Duty", "Rear Tires: Radial Steelbelted"}, "Heavy-Duty",
         "Standard Radial Steelbelted", ""},
        {"PR tires all round; solid tires at the back",
         {"Front & Rear Tires: Puncture-Resistant", "Rear Tires: Solid"}, "Puncture-Resistant", "Solid",
         ""},
        {"HD tires; solid tires", {"Front & Rear Tires: Heavy-Duty", "Rear Tires: Solid"}, "Heavy-Duty", "Solid", ""},
        {"Solid tires front; PR tires front", {"Front Tires: Solid"}, "Solid", "Standard", "PR tires front"},
        {"Radial tires rear; HD tires", {"Rear Tires: Radial"}, "Standard", "Standard Radial", "HD tires"},
        {"Off-road tires front; HD tires rear; solid tires front and rear",
         {"Front Tires: Off-road", "Rear Tires: Heavy-Duty"}, "Standard Off-road", "Heavy-Duty",
         "solid tires front and rear"},
        {"racing tires", {"Front & Rear Tires: Racing"}, "Standard Racing", "Standard Racing", ""},
        // A tire is of one kind: the first named.
        {"HD solid tires", {"Front & Rear Tires: Heavy-Duty"}, "Heavy-Duty", "Heavy-Duty", "solid"},
        {"solid HD tires rear", {"Rear Tires: Solid"}, "Standard", "Solid", "HD"},
        // Plasticore takes no radial: stage 2 builds the kind and reports
        // the option it leaves out.
        {"plasticore radial metal tires front", {"Front Tires: Plasticore Radial"}, "Plasticore", "Standard",
         "metal"},
    };
    for (const auto& Case : Cases) {
        const TImportResult Out =
            StageOne(BlockWithTires(QString::fromLatin1(Case.Items).split(QStringLiteral("; "))));
        QStringList Expected;
        for (const char* Line : Case.Lines)
            Expected << QLatin1String(Line);
        EXPECT_EQ(TireLinesOf(Out.Result), Expected) << Case.Items;
        const TTires Built = Accepted(Out.Result);
        EXPECT_EQ(Built.Front.toStdString(), Case.Front) << Case.Items;
        EXPECT_EQ(Built.Rear.toStdString(), Case.Rear) << Case.Items;
        EXPECT_EQ(Out.Leftovers.toStdString(), Case.Leftovers) << Case.Items;
    }
}

// Stage 2 reads on after a line for front and rear: a rear or front line
// after it gives those tires anew.
TEST_F(TireLines, ALineAfterFrontAndRearIsBuilt)
{
    const struct {
        const char* Value;
        const char* Front;
        const char* Rear;
    } Cases[] = {
        {"Front & Rear Tires: Heavy-Duty\nRear Tires: Solid Steelbelted", "Heavy-Duty", "Solid Steelbelted"},
        {"Front & Rear Tires: Heavy-Duty\nFront Tires: Plasticore", "Plasticore", "Heavy-Duty"},
        {"Rear Tires: Solid\nFront & Rear Tires: Radial", "Standard Radial", "Standard Radial"},
        {"Front Tires: Solid\nRear Tires: Puncture-Resistant Fireproof", "Solid", "Puncture-Resistant Fireproof"},
    };
    for (const auto& Case : Cases) {
        const QString Result = QStringLiteral("* Tires: ") + QLatin1String(Case.Value);
        const TTires Built = Accepted(Result.split(QLatin1Char('\n')));
        EXPECT_EQ(Built.Front.toStdString(), Case.Front) << Case.Value;
        EXPECT_EQ(Built.Rear.toStdString(), Case.Rear) << Case.Value;
    }
}

} // namespace
