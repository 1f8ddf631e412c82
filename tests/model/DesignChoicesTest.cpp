/*
 * Tests that a design file holding choices the rules exclude together is either refused by Load,
 * with err naming the lines, or opened with the clash left out and one report sent to the error
 * sink, and that Save withholds any design whose file Load would refuse. Each set comes from
 * ChoiceSets on a design built to hold every clash, and ForEachChoiceClash with Drop clears
 * clashes to make a design holding none. AtLines rebuilds the line prefix the messages carry from
 * where the profile file places each choice.
 */
#include "RulesFixture.h"
#include "common/ChoiceClashes.h"
#include "common/RecordingErrorSink.h"

#include "model/DesignChoices.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/ProfileFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own members: Rules is held for the test's whole run, Errors records the
// reports Save and Load send, and Dir is a fresh temporary folder removed with the fixture.
class DesignChoicesTest : public ::testing::Test
{
protected:
    // Joins a file name onto the temporary folder, so every file a test writes stays inside it.
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    TRulesFixture Rules;
    TRecordingErrorSink Errors;
    QTemporaryDir Dir;
};

// The file's lines of the set's choices: "Line 12: ", "Lines 12 and 30: ".
QString AtLines(const TProfileFile& file, const std::vector<TDesignChoice>& choices)
{
    // Lines are gathered in the set's order and then sorted, so the prefix lists them ascending
    // whatever order the choices come in.
    QList<qsizetype> lines;
    for (const TDesignChoice& c : choices)
        lines << file.LineOf(c.Section, c.Key);
    std::sort(lines.begin(), lines.end());
    QStringList numbers;
    for (const qsizetype line : lines)
        numbers << QString::number(line);
    // A set must hold at least one choice; a single line gives the singular form.
    if (numbers.size() == 1)
        return QStringLiteral("Line ") + numbers.first() + QStringLiteral(": ");
    const QString last = numbers.takeLast();
    return QStringLiteral("Lines ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last
        + QStringLiteral(": ");
}

} // namespace

// Every set of the table, written into a file that otherwise keeps every
// rule, is refused naming its lines, or opens with the first choice alone,
// named with its lines once; the design that opens holds no set.
TEST_F(DesignChoicesTest, EverySetOfTheTableInAFileIsRefusedOrLeftOutNamingItsLines)
{
    // Sets are taken once from the design holding every clash, and each one is then tried alone
    // against a file holding none.
    const std::vector<TChoiceSet> sets = ChoiceSets(HoldingEveryChoiceClash());
    TVehicle clean = HoldingEveryChoiceClash();
    // Dropping every clash must leave no set, or the clean file would itself trip Load and blur
    // what each round tests.
    ForEachChoiceClash(clean, [](TChoiceClash& c) { c.Drop(); });
    ASSERT_TRUE(ChoiceSets(clean).empty());
    ASSERT_TRUE(clean.Save(Path("clean.vx"))) << Errors.Texts().join(QLatin1Char('|')).toStdString();

    int refused = 0;
    int dropped = 0;
    for (const TChoiceSet& set : sets) {
        SCOPED_TRACE(set.Text.toStdString());
        // The profile file is read afresh from clean.vx each round, so only this set's choices are
        // written over it.
        TProfileFile file(Path("clean.vx"));
        for (const TDesignChoice& c : set.Choices)
            file.WriteString(c.Section, c.Key, c.Value);
        ASSERT_TRUE(file.Save());
        // Cleared so that Errors holds only the report of this set's Load.
        Errors.Clear();
        TVehicle v;
        QString err;
        // A refusal comes back in err; a clash that is left out instead is reported through the
        // sink, and err stays empty.
        v.Load(Path("clean.vx"), err);
        const QString at = AtLines(file, set.Choices);
        if (set.Refused) {
            ++refused;
            EXPECT_EQ(err.toStdString(), (at + set.Text).toStdString());
            // A refused file leaves the fresh design untouched, so its name is still that of a
            // default design.
            EXPECT_EQ(v.Name, TVehicle().Name);
        } else {
            ++dropped;
            ASSERT_EQ(err.toStdString(), "");
            EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Load:\r\n"
                                                                 "Choices the rules exclude\r\n")
                                                  + at + set.Text + QStringLiteral("; left out: ") + set.Dropped});
            // The choices that were left out are gone from the design Load built.
            EXPECT_TRUE(ChoiceSets(v).empty());
        }
        // The clean file again for the next set.
        ASSERT_TRUE(clean.Save(Path("clean.vx")));
    }
    // Both kinds were met, each of them for more than one part.
    EXPECT_GT(refused, 5);
    EXPECT_GT(dropped, 5);
}

// Save refuses what Open would refuse, each set named; a design whose only
// clashes Open would leave out saves, and opens without them.
TEST_F(DesignChoicesTest, SaveRefusesTheSetsOpenRefuses)
{
    TVehicle v = HoldingEveryChoiceClash();
    QStringList refused;
    for (const TChoiceSet& set : ChoiceSets(v))
        if (set.Refused)
            refused << set.Text;
    // Save fails as long as the design holds any set Load would refuse.
    EXPECT_FALSE(v.Save(Path("all.vx")));
    // The refused sets are listed one per CRLF-separated line, in the order ChoiceSets gives them.
    EXPECT_EQ(Errors.Texts(),
              QStringList{QStringLiteral("An error occured in Save:\r\nThe design was not saved, as its file would "
                                         "not open again:\r\n")
                          + refused.join(QStringLiteral("\r\n"))});
    // Nothing is written on refusal, not even a partial file.
    EXPECT_FALSE(QFileInfo::exists(Path("all.vx")));

    // Only the refused clashes go; those Load leaves out stay in the design and are saved.
    ForEachChoiceClash(v, [](TChoiceClash& c) {
        if (c.Refused)
            c.Drop();
    });
    Errors.Clear();
    ASSERT_TRUE(v.Save(Path("kept.vx")));
    TVehicle back;
    QString err;
    back.Load(Path("kept.vx"), err);
    EXPECT_EQ(err, QString());
    // The clashes that Load leaves out make exactly one report between them.
    EXPECT_EQ(Errors.Texts().size(), 1);
    EXPECT_TRUE(ChoiceSets(back).empty());
}

// Exact texts of a set of each kind.
TEST_F(DesignChoicesTest, TheTextsNameTheChoicesAndWhy)
{
    TVehicle v = HoldingEveryChoiceClash();
    QStringList texts;
    for (const TChoiceSet& set : ChoiceSets(v))
        texts << set.Text;
    // The design may hold further sets; each text listed here only has to be among them.
    for (const char* text : {
             "[GasEngine] C=1 and [GasEngine] MC=1 cannot be held together: an engine takes only one of a carburetor "
             "and a multibarrel carburetor",
             "[GasEngine] TC=1 and [GasEngine] VTC=1 cannot be held together: an engine takes only one of a "
             "turbocharger and a variable-pitch turbocharger",
             "[GasEngine] Type=30 cid and [GasEngine] SC=1 cannot be held together: the 30 cid takes no supercharger",
             "[TiresFront] Radial=1, [TiresFront] OffRoad=1 and [TiresFront] Racing=1 cannot be held together: a tire "
             "is only one of radial, off-road and racing",
             "[TiresFront] Name=Plasticore and [TiresFront] OffRoad=1 cannot be held together: Plasticore tires "
             "cannot be radial, off-road or steel-belted",
             "[Body] BodyType=Subcompact and [TiresRear] Axis=6 Wheels, 3 Axis cannot be held together: the "
             "Subcompact takes four wheels only",
             "[Weapon] Turret=1, [Weapon] EWP=2 and [Weapon] RocketPlatform=1 cannot be held together: the roof "
             "takes only one of a turret, a top pod and a rocket platform",
             "[Weapon_0] SWC=1 and [Weapon_0] HRSWC=1 cannot be held together: a weapon takes only one of a weapon "
             "computer and a high-res one",
             "[Weapon_2] Name=L and [Weapon_2] ExtraAmmo=1 cannot be held together: the Laser takes no extra "
             "magazine",
             "[Weapon_0] Name=MG and [Weapon_0] LaserIR=1 cannot be held together: the Machine Gun takes no IR",
             "[Weapon_4] Name=MD and [Weapon_4] SWC=1 cannot be held together: the Mine Dropper takes no weapon "
             "computer",
             "[Crew_1] BodyArmor=1, [Crew_1] ImprovedBodyArmor=1 and [Crew_1] ImpactArmor=1 cannot be held "
             "together: a crew member wears only one of body armor, improved body armor and impact armor",
             "[Crew_0] TC=1 and [Crew_0] ITC=1 cannot be held together: a crew member takes only one of a targeting "
             "computer and an improved one",
             "[Crew_0] HandGun=Bazooka cannot be held: the rules know no hand weapon of that name",
         })
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
}
