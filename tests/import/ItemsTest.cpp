#include "StageTwoFixture.h"

#include "import/ImportResult.h"
#include "import/WeaponItemNotations.h"

#include <QStringList>

namespace {

using Items = StageTwo;

// The block every item below is added to: none of its parts is one of
// theirs.
const QString Block = QStringLiteral("Gnat by Bo\nVan, Driver, L front");

std::string Shown(const QString& Text, const TImportResult& Out)
{
    return Text.toStdString() + "\n--- result\n" + Out.Result.join(QLatin1Char('\n')).toStdString()
           + "\n--- leftovers\n" + Out.Leftovers.toStdString();
}

// Each item of every family in the form of a part's description, added to
// the block as an item, and in the form of a sentence, written under it or
// after it: the description is read into the lines given, with nothing
// left over; the sentence changes nothing the block reads and is left to
// the user whole.
TEST_F(Items, DescriptionsAreReadAndSentencesLeftWhole)
{
    const struct {
        const char* Description;
        const char* Sentence;
        QStringList Lines;
    } Cases[] = {
        {"Improved Suspension", "we wanted improved suspension but could not pay", {"* Suspension: Improved"}},
        {"Heavy Chassis", "the heavy chassis was too dear for us", {"* Chassis: Heavy"}},
        {"Off-Road Racing Tires", "he never tires of off-road racing", {"* Tires: Front & Rear Tires: Off-road Racing"}},
        {"Rollcage", "the rollcage was taken out again", {"* Rollcage "}},
        {"RL rear-facing", "a RL rear-facing would be nice", {"back:  Rocket Launcher"}},
        {"FT back", "(we wanted a flamethrower, but it cost too much)", {"back:  Flamethrower"}},
        {"Armored Searchlight (for the gunner)", "the gunner wants an armored searchlight",
         {"* Crew: Driver: ", "Armored Searchlight (for the gunner)"}},
        {"Radar on the roof", "radar on the roof was my brother's idea", {"Radar"}},
        {"roof EWP (2-space)", "a roof EWP costs far too much", {"Two-space  Top  EWP"}},
        {"Pulse", "the laser should have been pulse", {"front:  Laser (Pulse)"}},
        {"MR back (HEAT)", "the MRs are HEAT", {"back:  Medium Rocket (Ammo: HEAT)"}},
        {"VMG front with spare magazine", "the VMG had a spare magazine once", {"front:  Vulcan Machine Gun (+Ammo)"}},
        {"2 MG in the back", "two MGs in the back were too many", {"back:  2x Machine Gun"}},
        {"Spikedropper on left side", "the spikedropper on the left side jammed", {"left:  Spikedropper"}},
        {"Large Power Plant", "we could not afford a super power plant back then", {"* Engine: Large Power Plant"}},
        {"300 cid Gas Engine, Racing Tank with 10 gallons", "what we dreamt of was a 300 cid engine",
         {"* Engine: 300 cid Gas Engine, Gas Tank: Racing, 10 gal."}},
        {"Armor F10 B10", "the armor was never any good", {"* Armor: Plastic Armor: F10, L, R, B10, T, U"}},
        {"Metal Armor F2 B1", "the metal armor rusted away", {"* Armor: Metal Armor: F2, L, R, B1, T, U"}},
    };
    const TImportResult Base = StageOne(Block);
    for (const auto& Case : Cases) {
        const QString Description = Block + QStringLiteral(", ") + QLatin1String(Case.Description);
        const TImportResult Read = StageOne(Description);
        for (const QString& Line : Case.Lines)
            EXPECT_TRUE(Read.Result.contains(Line)) << Line.toStdString() << "\n" << Shown(Description, Read);
        EXPECT_FALSE(Read.Result.contains(QStringLiteral("Gunner: "))) << Shown(Description, Read);
        EXPECT_EQ(Read.Leftovers.toStdString(), "") << Shown(Description, Read);
        for (const QString& Sentence : {QStringLiteral("\n") + QLatin1String(Case.Sentence) + QLatin1Char('.'),
                                        QStringLiteral(". ") + QLatin1String(Case.Sentence)}) {
            const QString Text = Block + Sentence;
            const TImportResult Left = StageOne(Text);
            EXPECT_EQ(Left.Result.join(QLatin1Char('\n')).toStdString(), Base.Result.join(QLatin1Char('\n')).toStdString())
                << Shown(Text, Left);
            EXPECT_EQ(Left.Leftovers.toStdString(), Case.Sentence) << Shown(Text, Left);
        }
    }
}

// The ordinary items of a weapon list in every place word and phrase the
// place table knows, after the part: the part is read at that place, with a
// spare magazine where one is named, and nothing is left over; a place word
// that names no one place leaves the weapon to the user.
TEST_F(Items, ItemsAreReadInEveryPlaceOfThePlaceTable)
{
    const struct {
        const char* Item;
        const char* Line;
    } Parts[] = {{"heavy rocket %1", "Heavy Rocket"},
                 {"MG %1", "Machine Gun"},
                 {"VMG %1 with spare magazine", "Vulcan Machine Gun (+Ammo)"}};
    int Places = 0;
    for (const QString& Word : PlaceNotations(false)) {
        // The headings and the letters in brackets are the stat block's own
        // notations, written before the items or as their brackets.
        if (Word.endsWith(QLatin1Char(':')) || Word.startsWith(QLatin1Char('(')))
            continue;
        QString Place = Word.toLower();
        bool Heading = false;
        const QString Location = ParseLocation(Place, Heading);
        ++Places;
        for (const auto& Part : Parts) {
            const QString Item = QLatin1String(Part.Item).arg(Word.toLower());
            const QString Text = Block + QStringLiteral(", ") + Item;
            const TImportResult Out = StageOne(Text);
            if (Location == NoPlace) {
                EXPECT_EQ(Out.Leftovers.toStdString(), Item.toStdString()) << Shown(Text, Out);
                continue;
            }
            EXPECT_TRUE(Out.Result.contains(Location + QLatin1Char(' ') + QLatin1String(Part.Line))) << Shown(Text, Out);
            EXPECT_EQ(Out.Leftovers.toStdString(), "") << Shown(Text, Out);
        }
        // An accessory placed is read all the same.
        const QString Text = Block + QStringLiteral(", Radar ") + Word.toLower();
        const TImportResult Out = StageOne(Text);
        EXPECT_TRUE(Out.Result.contains(QStringLiteral("Radar"))) << Shown(Text, Out);
    }
    EXPECT_GT(Places, 40);
}

// An item added to the block, the result line it gives and what is left of
// it.
struct TItemCase {
    const char* Item;
    const char* Line;
    const char* Left;
};

void ExpectRead(const TItemCase& Case)
{
    const QString Text = Block + QStringLiteral(", ") + QLatin1String(Case.Item);
    const TImportResult Out = StageOne(Text);
    EXPECT_TRUE(Out.Result.contains(QLatin1String(Case.Line))) << Shown(Text, Out);
    EXPECT_EQ(Out.Leftovers.toStdString(), Case.Left) << Shown(Text, Out);
}

// A load for more weapons than the group holds is left to the user, never
// dropped; the group that holds them takes them all.
TEST_F(Items, LoadsBeyondTheWeaponsAreLeftToTheUser)
{
    for (const TItemCase& Case : {
             TItemCase{"AC back (one HEAT, one Sabot)", "back:  Autocannon (Ammo: HEAT)", "(Sabot)"},
             TItemCase{"2 AC back (one HEAT, one Sabot)", "back:  2x Autocannon (Ammo: HEAT, Sabot)", ""},
             TItemCase{"MR back (HEAT, AP, HEAT)", "back:  Medium Rocket (Ammo: HEAT)", "(AP, HEAT)"},
         })
        ExpectRead(Case);
}

// Tire items after a set for both axles: options alone cannot be placed and
// are left to the user; a kind of its own is the rear's, as a later tire
// item without a place always is.
TEST_F(Items, LaterTireItemsWithoutAPlace)
{
    for (const TItemCase& Case : {
             TItemCase{"PR tires, tires: steel-belted radials", "* Tires: Front & Rear Tires: Puncture-Resistant",
                       "tires: steel-belted radials"},
             TItemCase{"Solid tires, fireproof tires", "* Tires: Front & Rear Tires: Solid", "fireproof tires"},
             TItemCase{"PR tires, HD tires", "Rear Tires: Heavy-Duty", ""},
             TItemCase{"PR front tires, HD tires", "* Tires: Front Tires: Puncture-Resistant", ""},
         })
        ExpectRead(Case);
}

} // namespace
