#include "GeneratedDesigns.h"
#include "StageTwoFixture.h"

#include "gamecar/OfficialDescription.h"
#include "import/BuildDesign.h"
#include "import/ImportResult.h"
#include "import/PartRecognisers.h"
#include "import/ResultKeys.h"
#include "model/Global.h"
#include "model/Vehicle.h"

namespace {

using OneVocabulary = StageTwo;

std::string Shown(const QString& Text, const TImportResult& Out)
{
    return Text.toStdString() + "\n--- result\n" + Out.Result.join(QLatin1Char('\n')).toStdString()
           + "\n--- leftovers\n" + Out.Leftovers.toStdString();
}

// Items in a block, the line stage 1 writes for them and what it leaves.
struct TLineCase {
    const char* Items;
    const char* Line;
    const char* Leftovers;
};

void ExpectLinesAndLeftovers(const QString& Before, const QString& After, std::initializer_list<TLineCase> Cases)
{
    for (const TLineCase& Case : Cases) {
        const QString Text = Before + QLatin1String(Case.Items) + After;
        const TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QLatin1String(Case.Line))) << Shown(Text, Out);
        EXPECT_EQ(Out.Leftovers.toStdString(), Case.Leftovers) << Shown(Text, Out);
    }
}

// Every key of the result text reads back as itself, and every key line
// stage 1 writes for generated designs is one stage 2 reads.
TEST_F(OneVocabulary, EveryKeyStageOneWritesIsOneStageTwoReads)
{
    for (int I = int(TResultKey::Name); I <= int(TResultKey::Cargo); ++I) {
        TResultKey Read = TResultKey::Name;
        EXPECT_TRUE(ResultKeyOf(ResultKeyText(TResultKey(I)), Read)) << I;
        EXPECT_EQ(int(Read), I);
    }
    TResultKey Unused;
    EXPECT_FALSE(ResultKeyOf(QStringLiteral("* Colour: "), Unused));
    EXPECT_FALSE(ResultKeyOf(QStringLiteral("* Rollcage: "), Unused));
    for (std::uint32_t Seed = 1; Seed <= 12; ++Seed) {
        TVehicle V;
        GenerateDesign(V, Seed, Seed % 2 == 0);
        QString Text;
        OfficialDescription(V, Seed % 2 == 0, Text);
        TImportResult Out;
        ImportDescription(Text, Out);
        for (QString Line : Out.Result) {
            if (!Line.startsWith(QLatin1Char('*')))
                continue;
            QString Key;
            SplitResultLine(Line, Key);
            TResultKey Read;
            EXPECT_TRUE(ResultKeyOf(Key, Read)) << Key.toStdString() << "\n" << Shown(Text, Out);
        }
    }
}

// Each kind's keywords count as a word of their own, in any case, and a
// power plant and a gas engine are one kind; inside a longer word or joined
// by a hyphen they count for nothing.
TEST_F(OneVocabulary, PartKindsAreNamedByTheirKeywordsOnly)
{
    for (const TPartKind Kind : {TPartKind::Chassis, TPartKind::Suspension, TPartKind::Tires, TPartKind::PowerPlant,
                                 TPartKind::GasEngine, TPartKind::Armor})
        for (const QString& Keyword : PartKeywords(Kind)) {
            const QString Word = Keyword.toLower();
            EXPECT_EQ(PartKindsNamed(QStringLiteral("Van; the ") + Word + QStringLiteral(" (new)")), 1) << Word.toStdString();
            EXPECT_EQ(PartKindsNamed(QStringLiteral("Van; un") + Word + QStringLiteral("ed")), 0) << Word.toStdString();
            EXPECT_EQ(PartKindsNamed(QStringLiteral("Van; no-") + Word + QStringLiteral("-fuss")), 0) << Word.toStdString();
        }
    const struct {
        const char* Text;
        int Kinds;
    } Cases[] = {
        {"Van, Heavy chassis, solid tires", 2},
        {"the entire crew retired to the plantation, acid rain, armored", 0},
        {"Large Power Plant, 250cid gas engine", 1},
        {"250-cid engine, Light Susp., Armor F10", 3},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PartKindsNamed(QLatin1String(Case.Text)), Case.Kinds) << Case.Text;
}

// A keyword of a part only whole: a longer word that holds it reads no part,
// while the keyword of its own still reads one.
TEST_F(OneVocabulary, KeywordsOfThePartsAreWholeWords)
{
    const struct {
        const char* Items;
        const char* Line;
        bool Read;
    } Cases[] = {
        {"front: MG, Metallic paint, F10 B10", "* Armor: ", false},
        {"front: MG, Metal F10 B10", "* Armor: Metal Armor: F10, L, R, B10, T, U", true},
        {"2 acid sprayers, Armor F10", "* Engine: ", false},
        {"250cid engine, no Tank, Armor F10", "* Engine: 250 cid Gas Engine, Gas Tank: Unknown tank type, size unknown", true},
        {"250-cid engine, no Tank, Armor F10", "* Engine: 250 cid Gas Engine, Gas Tank: Unknown tank type, size unknown", true},
        {"Medium plantation tractor, Armor F10", "* Engine: ", false},
        {"Wheelguards 10-point (frontier style), Armor F10", "* Wheelguards:  (rear) (10pt)", true},
        {"Hubcaps 4-point front (backup), Armor F10", "* Hubcaps:  (front) (4pt)", true},
        {"Radial Tires (frontier edition), Armor F10", "* Tires: Front & Rear Tires: Radial", true},
        {"Radial Tires rear, Armor F10", "* Tires: Rear Tires: Radial", true},
    };
    for (const auto& Case : Cases) {
        const QString Text = QStringLiteral("Gadfly by Uma\nVan, Heavy Chassis, ") + QLatin1String(Case.Items);
        const TImportResult Out = StageOne(Text);
        const auto Begins = [&Case](const QString& Line) { return Line.startsWith(QLatin1String(Case.Line)); };
        EXPECT_EQ(std::any_of(Out.Result.cbegin(), Out.Result.cend(), Begins), Case.Read) << Shown(Text, Out);
    }
}

// A seat's gear list ends at an item that names a part of another kind:
// a weapon's place, the tires, the engine, a kind of the armor, an
// accessory.
TEST_F(OneVocabulary, AGearListEndsAtAnotherKindOfPart)
{
    const struct {
        const char* Items;
        const char* Crew;
        const char* Other;
    } Cases[] = {
        {"Driver, Gas Mask, aft: RL", "* Crew: Driver: Gas Mask", "back:  Rocket Launcher"},
        {"Driver, IBA, Radar Detector, front: MG", "* Crew: Driver: Improved Body Armor", "Radar Detector"},
        {"Driver, BA, Composite Armor F10 B10", "* Crew: Driver: Body Armor", "* Armor: Composite Armor: F10, L, R, B10, T, U"},
        {"Driver, Gas Mask, Radial Tires, front: MG", "* Crew: Driver: Gas Mask", "* Tires: Front & Rear Tires: Radial"},
    };
    for (const auto& Case : Cases) {
        const QString Text = QStringLiteral("Gadfly by Uma\nVan, Heavy Chassis, ") + QLatin1String(Case.Items);
        const TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QLatin1String(Case.Crew))) << Shown(Text, Out);
        EXPECT_TRUE(Out.Result.contains(QLatin1String(Case.Other))) << Shown(Text, Out);
    }
}

// Every accessory of the rules, written in lower case after a seat's gear,
// ends the seat's list and is read as the accessory it is.
TEST_F(OneVocabulary, EveryAccessoryEndsAGearList)
{
    for (const auto& Row : EquipmentTypes.Items) {
        const QString Text = QStringLiteral("Gadfly by Uma\nVan, Heavy Chassis, Driver, gas mask, %1, front: MG, Armor F10")
                                 .arg(Row.Name.toLower());
        const TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Crew: Driver: Gas Mask"))) << Shown(Text, Out);
        EXPECT_FALSE(Out.Leftovers.contains(QStringLiteral("gas mask"), Qt::CaseInsensitive)) << Shown(Text, Out);
    }
}

// A count of the seats before their gear goes with the gear; any other
// count stays with the user.
TEST_F(OneVocabulary, ACountOfTheSeatsGoesWithTheirGear)
{
    ExpectLinesAndLeftovers(
        QStringLiteral("Gadfly by Uma\nVan, Heavy Chassis, "), QStringLiteral(", front: MG, Armor F10"),
        {
            {"Driver and Gunner, 2 gas masks", "* Crew: Driver and Gunner: Gas Mask", ""},
            {"Driver & Gunner (two IBA, 2 Portable Fire Extinguishers)",
             "* Crew: Driver and Gunner: Portable Fire Extinguisher, Improved Body Armor", ""},
            {"Driver, one gas mask", "* Crew: Driver: Gas Mask", ""},
            {"Driver, 2 gas masks", "* Crew: Driver: Gas Mask", "2"},
            {"Driver and Gunner, 3 BA", "* Crew: Driver and Gunner: Body Armor", "3"},
        });
}

// A tank word that opens its item reads no words of the item before it; the
// words before it in its own item are its kind.
TEST_F(OneVocabulary, TheTankReadsOnlyItsOwnItem)
{
    ExpectLinesAndLeftovers(
        QStringLiteral("Gadfly by Uma\nVan, Heavy Chassis, Driver, front: MG, Armor F10\n"), QString(),
        {
            {"250 cid engine, Tank: 15 gallons", "* Engine: 250 cid Gas Engine, Gas Tank: Unknown tank type, 15 gal.", ""},
            {"Racing stripes, 250 cid engine, Tank 12 gal",
             "* Engine: 250 cid Gas Engine, Gas Tank: Unknown tank type, 12 gal.", "Racing stripes"},
            {"250 cid engine, Duelling Tank 12 gal", "* Engine: 250 cid Gas Engine, Gas Tank: Duelling, 12 gal.", ""},
            {"250 CID ENGINE\nNO TANK", "* Engine: 250 cid Gas Engine, Gas Tank: Unknown tank type, size unknown", ""},
        });
}

// A wheelguard or hubcap item keeps for the user what it holds besides its
// keyword, place and points.
TEST_F(OneVocabulary, WheelguardItemsKeepWhatIsNotRead)
{
    ExpectLinesAndLeftovers(
        QStringLiteral("Gadfly by Uma\nVan, Heavy Chassis, Driver, front: MG, Armor F10, "), QString(),
        {
            {"Wheelguards 10-point (frontier style)", "* Wheelguards:  (rear) (10pt)", "frontier style"},
            {"Hubcaps 4-point front (backup)", "* Hubcaps:  (front) (4pt)", "backup"},
            {"Hubcaps 3-point (front)", "* Hubcaps:  (front) (3pt)", ""},
            {"Wheelguards 6-point (four)", "* Wheelguards:  (front & rear) (6pt)", ""},
        });
}

// Every phrase the chassis and the suspension are read by, as the line
// joiner is given them, read by its reader in other wordings: lower case,
// blanks and a line break between the words; the phrase leaves the text.
TEST_F(OneVocabulary, EveryFramePhraseIsReadByItsRows)
{
    for (const QString& Phrase : FramePhrases()) {
        if (Phrase.startsWith(QLatin1String("ACTIVE")))
            continue;
        QString Written = Phrase.toLower();
        Written.replace(Written.lastIndexOf(QLatin1Char(' ')), 1, QStringLiteral("  \n"));
        QString S = QStringLiteral("Van, ") + Written + QStringLiteral(", Solid Tires");
        const bool Chassis = Phrase.endsWith(QLatin1String("CHASSIS"));
        const QString Name = Chassis ? ParseChassis(S) : ParseSuspension(S);
        EXPECT_FALSE(Name.isEmpty()) << Written.toStdString();
        EXPECT_TRUE(S.startsWith(QLatin1String("Van,")) && S.endsWith(QLatin1String("Solid Tires"))
                    && !S.contains(QLatin1String(Chassis ? "chassis" : "susp")))
            << Written.toStdString() << " -> " << S.toStdString();
    }
}

} // namespace
