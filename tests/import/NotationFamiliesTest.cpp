#include "StageTwoFixture.h"

#include "import/BuildDesign.h"
#include "import/ImportResult.h"
#include "import/PartRecognisers.h"
#include "import/TextSearch.h"
#include "model/Global.h"

namespace {

// Each family of notations read only whole, only from an item that names
// its part, and the same whatever the line breaks: checked over every row
// of the family as the program knows it, in wordings of players.
using NotationFamilies = StageTwo;

QString Shown(const QString& Text, const TImportResult& Out)
{
    return Text + QStringLiteral("\n") + Out.Result.join(QLatin1Char('\n')) + QStringLiteral("\n[")
           + Out.Leftovers + QStringLiteral("]");
}

QStringList Lines(const TImportResult& Out, const QString& Key)
{
    QStringList Found;
    bool In = false;
    for (const QString& Line : Out.Result) {
        if (Line.startsWith(QLatin1Char('*')) || Line.startsWith(QLatin1Char('#')))
            In = Line == Key;
        else if (In)
            Found << Line;
    }
    return Found;
}

// The weapon lines, one after the other.
std::string WeaponLines(const TImportResult& Out)
{
    return Lines(Out, QStringLiteral("* Weapons: ")).join(QStringLiteral(" | ")).toStdString();
}

const QString Block = QStringLiteral("Gnat by Ida\nVan, Heavy Chassis, Solid Tires, Armor F10, %1");

// Every number word of the list, inside a longer word or joined to one by a
// hyphen, counts nothing; as a word of its own it is the count.
TEST_F(NotationFamilies, NumberWordsCountOnlyAsWordsOfTheirOwn)
{
    for (const QString& Word : NumberWordAlternatives().split(QLatin1Char('|'))) {
        const int Value = NumberWordValue(Word);
        for (const QString& Holder : {QStringLiteral("x") + Word.toLower(), Word.toLower() + QStringLiteral("ful"),
                                      Word.toLower() + QStringLiteral("-linked"), QStringLiteral("pre-") + Word}) {
            const QString Text = Block.arg(QStringLiteral("back: %1 SD").arg(Holder));
            const TImportResult Out = StageOne(Text);
            EXPECT_EQ(WeaponLines(Out), "back:  Spikedropper") << Shown(Text, Out).toStdString();
            EXPECT_EQ(Out.Leftovers.toStdString(), Holder.toStdString()) << Shown(Text, Out).toStdString();
            EXPECT_EQ(FirstNumber(AnsiUpper(Holder) + QLatin1Char(' ')), QString()) << Holder.toStdString();
        }
        const QString Text = Block.arg(QStringLiteral("back: %1 SD").arg(Word.toLower()));
        const TImportResult Out = StageOne(Text);
        const QString Count = Value == 1 ? QString() : QString::number(Value) + QStringLiteral("x ");
        EXPECT_EQ(WeaponLines(Out), QString(QStringLiteral("back:  ") + Count + QStringLiteral("Spikedropper")).toStdString())
            << Shown(Text, Out).toStdString();
    }
    // The wordings of stat blocks as pasted.
    const struct {
        const char* Item;
        const char* Line;
        const char* Leftovers;
    } Cases[] = {
        {"SD back (low weight version)", "back:  Spikedropper", "(low weight version)"},
        {"MG (network-linked)", "front:  Machine Gun", "(network-linked)"},
        {"back: lightweight SD", "back:  Spikedropper", "lightweight"},
    };
    for (const auto& Case : Cases) {
        const QString Text = Block.arg(QLatin1String(Case.Item));
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(WeaponLines(Out), std::string(Case.Line)) << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), std::string(Case.Leftovers)) << Shown(Text, Out).toStdString();
    }
    const TImportResult None = StageOne(Block.arg(QStringLiteral("none")));
    EXPECT_EQ(None.Leftovers.toStdString(), "none");
    EXPECT_EQ(WeaponLines(None), "");
}

// Every weapon of the rules named in a sentence, a note or a word joined by a
// hyphen is no weapon: the sentence stays whole with the user.
TEST_F(NotationFamilies, NoWeaponIsReadOutOfProseOrAHyphenatedWord)
{
    const char* const Sentences[] = {"%1s are for wimps", "the %1 was removed", "my brother likes %1s",
                                     "2 MG front linked to %1-guided targeting", "(he runs a %1-tag arena)",
                                     "%1-proof paint job"};
    for (const TWeaponType& Weapon : WeaponTypes.Items)
        for (const char* Sentence : Sentences) {
            const QString Item = QLatin1String(Sentence).arg(Weapon.Name.toLower());
            const QString Text = Block.arg(Item);
            const TImportResult Out = StageOne(Text);
            EXPECT_EQ(WeaponLines(Out), "") << Shown(Text, Out).toStdString();
            EXPECT_EQ(Out.Leftovers.toStdString(), Item.toStdString()) << Shown(Text, Out).toStdString();
        }
}

// Every accessory of the rules named in a sentence is no accessory.
TEST_F(NotationFamilies, NoAccessoryIsReadOutOfProse)
{
    for (const TEquipmentType& Accessory : EquipmentTypes.Items) {
        const QString Item = QStringLiteral("the %1 fell off twice").arg(Accessory.Name.toLower());
        const QString Text = Block.arg(Item);
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(Lines(Out, QStringLiteral("* Equipment: ")).join(QStringLiteral(" | ")).toStdString(), "")
            << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), Item.toStdString()) << Shown(Text, Out).toStdString();
    }
}

// The program's own notes, quoted in the text, add none of the parts they
// name.
TEST_F(NotationFamilies, NotesNamingPartsAddNone)
{
    const QString Text = QStringLiteral("Gnat by Ida\nLuxury, Heavy Chassis, Solid Tires, Armor F10, MG. Notes: a luxury "
                                        "laser platform for the rich; a machine gun and a rocket launcher up front");
    const TImportResult Out = StageOne(Text);
    EXPECT_EQ(WeaponLines(Out), "front:  Machine Gun") << Shown(Text, Out).toStdString();
    EXPECT_TRUE(Out.Leftovers.contains(QLatin1String("a machine gun and a rocket launcher up front")))
        << Shown(Text, Out).toStdString();
}

// Every notation of the body's flags is read from an item of its own, never
// out of a sentence.
TEST_F(NotationFamilies, FlagsOnlyFromTheirOwnItem)
{
    const struct {
        const char* Word;
        const char* Flag;
    } Flags[] = {{"Rollcage", "* Rollcage "},   {"roll cage", "* Rollcage "},     {"CA-framed", "* CA-Frame "},
                 {"framed", "* CA-Frame "},     {"Streamlined", "* Streamlined "}, {"six wheels", "* Six-wheeled "},
                 {"6-wheeled", "* Six-wheeled "}};
    for (const auto& Flag : Flags) {
        TImportResult Out = StageOne(Block.arg(QLatin1String(Flag.Word)));
        EXPECT_TRUE(Out.Result.contains(QLatin1String(Flag.Flag))) << Flag.Word;
        EXPECT_EQ(Out.Leftovers.toStdString(), "") << Flag.Word;
        for (const char* Sentence : {"the %1 was removed", "%1 is what my uncle wanted"}) {
            const QString Item = QLatin1String(Sentence).arg(QLatin1String(Flag.Word));
            const QString Text = Block.arg(Item);
            Out = StageOne(Text);
            EXPECT_FALSE(Out.Result.contains(QLatin1String(Flag.Flag))) << Shown(Text, Out).toStdString();
            EXPECT_EQ(Out.Leftovers.toStdString(), Item.toStdString()) << Shown(Text, Out).toStdString();
        }
    }
}

// The armor's options and kinds count only in the armor's own item, also
// in a bracket right after its keyword.
TEST_F(NotationFamilies, ArmorKindsCountOnlyInTheArmorsItem)
{
    const struct {
        const char* Kind;
        const char* Armor;
    } Kinds[] = {{"sloped", "Sloped Plastic"}, {"fireproof", "Fireproof Plastic"},
                 {"laser-reflective", "Reflective Plastic"}, {"metal", "Metal"},
                 {"laser-reflective, fireproof", "Fireproof Reflective Plastic"}};
    for (const auto& Kind : Kinds) {
        // In a weapon's note: the armor keeps its plain kind.
        QString Text = QStringLiteral("Gnat by Ida\nVan, Heavy Chassis, Solid Tires, Armor F30 L20 R20 B10 T5 U5, "
                                      "MG front (Topeka, %1 track)")
                           .arg(QLatin1String(Kind.Kind));
        TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Armor: Plastic Armor: F30, L20, R20, B10, T5, U5")))
            << Shown(Text, Out).toStdString();
        EXPECT_EQ(WeaponLines(Out), "front:  Machine Gun") << Shown(Text, Out).toStdString();
        // In a bracket after the keyword.
        Text = QStringLiteral("Gnat by Ida\nVan, Heavy Chassis, Solid Tires, Armor (%1): F30 L20 R20 B10 T5 U5, MG")
                   .arg(QLatin1String(Kind.Kind));
        Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Armor: %1 Armor: F30, L20, R20, B10, T5, U5")
                                            .arg(QLatin1String(Kind.Armor))))
            << Shown(Text, Out).toStdString();
        EXPECT_EQ(WeaponLines(Out), "front:  Machine Gun") << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), "") << Shown(Text, Out).toStdString();
    }
}

// Sides listed before a value share it; a pod's armor is no side of the
// body; every side the armor reads keeps its value over a line break.
TEST_F(NotationFamilies, ArmorSideLists)
{
    const struct {
        const char* Armor;
        const char* Line;
        const char* Leftovers;
    } Cases[] = {
        {"Armor F30, L, R 15, B25", "* Armor: Plastic Armor: F30, L15, R15, B25, T, U", ""},
        {"Armor F30 L R 15 B25", "* Armor: Plastic Armor: F30, L15, R15, B25, T, U", ""},
        {"EWP armor 4, Armor F30 L20 R20 B10 T5 U5", "* Armor: Plastic Armor: F30, L20, R20, B10, T5, U5", "EWP armor 4"},
    };
    for (const auto& Case : Cases) {
        const QString Text = Block.arg(QLatin1String(Case.Armor)).replace(QStringLiteral("Armor F10, "), QString());
        const TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QLatin1String(Case.Line))) << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), std::string(Case.Leftovers)) << Shown(Text, Out).toStdString();
    }
    // Every side and group of sides the armor reads, alone and after "T/",
    // with the value on the next line.
    for (const QString& Name : ArmorSideNames()) {
        for (const QString& Group : {Name, QStringLiteral("T/") + Name}) {
            const QString Text = QStringLiteral("Gnat by Ida\nVan, Heavy Chassis, Solid Tires, Armor %1%2 5, MG");
            const TImportResult OneLine = StageOne(Text.arg(Group, QStringLiteral(" ")));
            const TImportResult Broken = StageOne(Text.arg(Group, QStringLiteral("\n")));
            EXPECT_EQ(Broken.Result.join(QLatin1Char('\n')).toStdString(), OneLine.Result.join(QLatin1Char('\n')).toStdString())
                << Group.toStdString();
            EXPECT_EQ(Broken.Leftovers.toStdString(), OneLine.Leftovers.toStdString()) << Group.toStdString();
        }
    }
}

// The places players write are read as the stat block's; a weapon the
// rules keep from the front, given no place, is left to the user.
TEST_F(NotationFamilies, PlacesOfWeapons)
{
    const struct {
        const char* Item;
        const char* Line;
    } Cases[] = {
        {"rear: 2 LtR", "back:  2x Light Rocket"}, {"OJ aft", "back:  Oil Jet"},
        {"Minedropper (rear)", "back:  Minedropper"}, {"top-mounted TL", "top:  Targeting Laser"},
        {"underbody MD", "under:  Minedropper"},      {"fwd MG", "front:  Machine Gun"},
        {"AFT: FT", "back:  Flamethrower"},           {"MG (forward)", "front:  Machine Gun"},
        {"port: RL", "left:  Rocket Launcher"},       {"starboard MG", "right:  Machine Gun"},
    };
    for (const auto& Case : Cases) {
        const QString Text = Block.arg(QLatin1String(Case.Item));
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(WeaponLines(Out), std::string(Case.Line)) << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), "") << Shown(Text, Out).toStdString();
    }
    // A heading places the items after it; a place after a weapon is that
    // weapon's alone.
    const struct {
        const char* Items;
        const char* Lines;
    } Lists[] = {
        {"SD back, MG", "back:  Spikedropper | front:  Machine Gun"},
        {"OJ (rear), RL", "back:  Oil Jet | front:  Rocket Launcher"},
        {"back: FT, MD", "back:  Flamethrower | back:  Minedropper"},
        {"aft FT, MD", "back:  Flamethrower | back:  Minedropper"},
    };
    for (const auto& List : Lists) {
        const QString Text = Block.arg(QLatin1String(List.Items));
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(WeaponLines(Out), List.Lines) << Shown(Text, Out).toStdString();
    }
    // A place word that names no one place leaves the weapon to the user.
    for (const char* Item : {"MG side", "back: RL (side-mounted)", "FT center"}) {
        const QString Text = Block.arg(QLatin1String(Item));
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(WeaponLines(Out), "") << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), Item) << Shown(Text, Out).toStdString();
    }
    for (const TWeaponType& Weapon : WeaponTypes.Items) {
        if (Weapon.MountPoints.contains(QLatin1String(";FRONT;")))
            continue;
        const QString Text = Block.arg(Weapon.Abbreviation);
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(WeaponLines(Out), "") << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), Weapon.Abbreviation.toStdString()) << Shown(Text, Out).toStdString();
        const TImportResult Placed = StageOne(Block.arg(QStringLiteral("back: ") + Weapon.Abbreviation));
        EXPECT_EQ(WeaponLines(Placed), QString(QStringLiteral("back:  ") + Weapon.Name).toStdString());
    }
}

// Every load of the rules given to some weapons of a group, with a piece the
// import does not know: the load goes to those weapons, the piece to the
// user.
TEST_F(NotationFamilies, LoadsOfAGroupPieceByPiece)
{
    for (const TAmmoType& Ammo : AmmoTypes.Items) {
        if (Ammo.Abbreviation == QLatin1String("-"))
            continue;
        for (const char* Unknown : {"one normal", "the rest plain"}) {
            const QString Text = Block.arg(QStringLiteral("2 RR (one %1, %2)").arg(Ammo.Abbreviation, QLatin1String(Unknown)));
            const TImportResult Out = StageOne(Text);
            EXPECT_EQ(WeaponLines(Out), QStringLiteral("front:  2x Recoilless Rifle (Ammo: %1, -)").arg(Ammo.Abbreviation).toStdString())
                << Shown(Text, Out).toStdString();
            EXPECT_EQ(Out.Leftovers.toStdString(), QStringLiteral("(%1)").arg(QLatin1String(Unknown)).toStdString()) << Shown(Text, Out).toStdString();
        }
    }
}

// Every load of the rules, and the loads written out, inside a longer word
// of a note: no load.
TEST_F(NotationFamilies, LoadsAreWholeWords)
{
    QStringList Holders = {QStringLiteral("(heater on)"), QStringLiteral("(sabotaged once)")};
    for (const TAmmoType& Ammo : AmmoTypes.Items)
        if (Ammo.Abbreviation != QLatin1String("-"))
            Holders << QStringLiteral("(%1ster built)").arg(Ammo.Abbreviation);
    for (const QString& Holder : Holders) {
        const QString Text = Block.arg(QStringLiteral("MG ") + Holder);
        const TImportResult Out = StageOne(Text);
        EXPECT_EQ(WeaponLines(Out), "front:  Machine Gun") << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), Holder.toStdString()) << Shown(Text, Out).toStdString();
    }
}

// A line break at any blank of a weapon item with its options changes
// nothing that is read.
TEST_F(NotationFamilies, ALineBreakChangesNothingRead)
{
    for (const char* Item : {"2 HFT+SWC +HRSWC (+Ammo)", "3 RL +SWC (HEAT, +2 Ammo)", "IR Pulse L +HRSWC (+Ammo)"}) {
        const QString OneLine = Block.arg(QLatin1String(Item));
        const TImportResult Expected = StageOne(OneLine);
        ASSERT_NE(WeaponLines(Expected), "") << Shown(OneLine, Expected).toStdString();
        const QString Words = QLatin1String(Item);
        for (qsizetype Blank = Words.indexOf(QLatin1Char(' ')); Blank >= 0; Blank = Words.indexOf(QLatin1Char(' '), Blank + 1)) {
            QString Broken = Words;
            Broken[Blank] = QLatin1Char('\n');
            const QString Text = Block.arg(Broken);
            const TImportResult Out = StageOne(Text);
            EXPECT_EQ(WeaponLines(Out), WeaponLines(Expected)) << Shown(Text, Out).toStdString();
            EXPECT_EQ(Out.Leftovers.toStdString(), Expected.Leftovers.toStdString()) << Shown(Text, Out).toStdString();
        }
    }
}

// Every word of an engine's option item is read as an option or left to the
// user.
TEST_F(NotationFamilies, EngineOptionsAreReadOrLeft)
{
    const struct {
        const char* Engine;
        const char* Line;
        const char* Leftovers;
    } Cases[] = {
        {"250 cid engine with carb and blueprinting, Duelling Tank 10 gallons",
         "* Engine: 250 cid Gas Engine  with Carburetor, Blueprinting, Gas Tank: Duelling, 10 gal.", ""},
        {"250 cid engine with carb and chrome, Duelling Tank 10 gallons",
         "* Engine: 250 cid Gas Engine  with Carburetor, Gas Tank: Duelling, 10 gal.", "chrome"},
        {"300 cid Gas Engine with Variable-pitch Turbocharger, Tubular Headers, Blueprinted, 2x Nitrous, Racing Tank 5 gallons",
         "* Engine: 300 cid Gas Engine  with VP Turbocharger, Tubular Headers, Blueprinting, 2x N2O, Gas Tank: Racing, 5 gal.",
         ""},
        {"Large Power Plant with 2 ISC and fuzzy dice", "* Engine: Large Power Plant with 2 Improved Supercharger Capacitors",
         "fuzzy dice"},
        {"T-Cat Power Plant (Extra Power Cells)", "* Engine: T-Cat Power Plant with Extra Power Cells", ""},
    };
    for (const auto& Case : Cases) {
        const QString Text = QStringLiteral("Gnat by Ida\nVan, Heavy Chassis, Solid Tires, Armor F10, %1, MG")
                                 .arg(QLatin1String(Case.Engine));
        const TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QLatin1String(Case.Line))) << Shown(Text, Out).toStdString();
        EXPECT_EQ(Out.Leftovers.toStdString(), std::string(Case.Leftovers)) << Shown(Text, Out).toStdString();
    }
}

// Claimed figures are read whole: a decimal figure is shown as not
// understood, never cut; a cost in groups of three is one figure.
TEST_F(NotationFamilies, ClaimedFiguresAreReadWhole)
{
    const QString Text = Block.arg(QStringLiteral("MG, Accel. 2.5, $ 6.950"));
    const TImportResult Out = StageOne(Text);
    EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Acceleration: 2.5"))) << Shown(Text, Out).toStdString();
    EXPECT_TRUE(Out.Result.contains(QStringLiteral("* Cost: 6950"))) << Shown(Text, Out).toStdString();
    EXPECT_EQ(Out.Leftovers.toStdString(), "") << Shown(Text, Out).toStdString();
    const TImportResult Labelled = StageOne(Block.arg(QStringLiteral("MG, Cost: 9870, Top Speed 100")));
    EXPECT_TRUE(Labelled.Result.contains(QStringLiteral("* Cost: 9870")));
    EXPECT_EQ(Labelled.Leftovers.toStdString(), "");

    THeadlessMain Main;
    const QString Report = AcceptImport(Out.Result, Main);
    EXPECT_TRUE(Report.contains(QStringLiteral("Claim not understood: * Acceleration: 2.5\r\n"))) << Report.toStdString();
}

} // namespace
