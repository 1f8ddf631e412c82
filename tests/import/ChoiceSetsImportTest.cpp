#include "StageTwoFixture.h"

#include "common/ChoiceClashes.h"
#include "gamecar/OfficialDescription.h"
#include "import/BuildDesign.h"
#include "model/DesignKeys.h"
#include "model/DesignValues.h"
#include "model/Global.h"
#include "model/Lookups.h"
#include "platform/ProfileFile.h"

#include <QTemporaryDir>

#include <algorithm>

namespace {

QString S(const char* Text)
{
    return QString::fromLatin1(Text);
}

template <typename TOwner, std::size_t N>
void ClearFlags(TOwner& Owner, const TFlagKey<TOwner> (&Keys)[N])
{
    for (const auto& [Key, Flag] : Keys)
        Owner.*Flag = false;
}

// Ticks the option the key names; false when the table has no such key.
template <typename TOwner, std::size_t N>
bool Tick(TOwner& Owner, const TFlagKey<TOwner> (&Keys)[N], const QString& Key)
{
    for (const auto& [Name, Flag] : Keys)
        if (Key == QLatin1String(Name)) {
            Owner.*Flag = true;
            return true;
        }
    return false;
}

// The number after "Weapon_" or "Crew_".
int NumberOf(const QString& Section)
{
    return Section.mid(Section.indexOf(QLatin1Char('_')) + 1).toInt();
}

// A van with a gas engine that takes every option, standard tires and both
// seats, holding the one set of choices from All: the set's parts as All
// holds them without their options, and the set's choices. A weapon of the
// set is the design's only one.
TVehicle HoldingOnly(const TVehicle& All, const TChoiceSet& Set)
{
    TVehicle V;
    V.Body = BodyTypes.Items[0];
    FindBodyType(S("Van"), V.Body);
    FindGEngineType(S("300 cid"), V.GasEngine);
    FindGasTankType(S("Heavy Duty"), V.GasTank);
    V.TankSize = 10;
    FindTireType(S("Standard"), V.TiresFront);
    V.TiresRear = V.TiresFront;
    V.Crew[1].Seat = true;
    for (const TDesignChoice& Choice : Set.Choices) {
        const QString& Section = Choice.Section;
        if (Section == S("Body")) {
            V.Body = All.Body;
        } else if (Section == S("GasEngine")) {
            if (Choice.Key == S("Type")) {
                V.GasEngine = All.GasEngine;
                ClearFlags(V.GasEngine, GasEngineFlags);
            }
            Tick(V.GasEngine, GasEngineFlags, Choice.Key);
        } else if (Section.startsWith(S("Tires"))) {
            TTireType& Tire = Section == S("TiresFront") ? V.TiresFront : V.TiresRear;
            if (Choice.Key == S("Name")) {
                Tire = Section == S("TiresFront") ? All.TiresFront : All.TiresRear;
                ClearFlags(Tire, TireFlags);
            } else if (Choice.Key == S("Axis")) {
                V.Axis = All.Axis;
            }
            Tick(Tire, TireFlags, Choice.Key);
        } else if (Section == S("Weapon")) {
            for (TDesignValue& AddOn : AddOnValues(V))
                if (AddOn.Key == Choice.Key)
                    AddOn.Value = Choice.Value.toInt();
        } else if (Section.startsWith(S("Weapon_"))) {
            if (V.WeaponCount() == 0) {
                TWeaponType W = All.Weapons.Items[NumberOf(Section)];
                ClearFlags(W, WeaponFlags);
                W.Ammo = S("-");
                int Index = 0;
                V.AddWeapon(W, Index);
            }
            TWeaponType& W = V.Weapons.Items[0];
            if (Choice.Key == S("Ammo"))
                W.Ammo = Choice.Value;
            Tick(W, WeaponFlags, Choice.Key);
        } else {
            TCrewType& Seat = V.Crew[NumberOf(Section)];
            if (Choice.Key == S("HandGun"))
                Seat.HandGun = Choice.Value;
            Tick(Seat, CrewGearFlags, Choice.Key);
        }
    }
    return V;
}

// The value the saved design holds for the choice's key.
QString Held(const QString& File, const TDesignChoice& Choice)
{
    return TProfileFile(File).ReadString(Choice.Section, Choice.Key, QString());
}

using ChoiceSetsImport = StageTwo;

// Every set of the choices' table, named in the stat block of a design that
// otherwise keeps every rule, comes back through both stages of the import
// as a design holding the set's first choice and none of the rest; the
// report shows the line that named the rest as left out, saying what was
// left out and why.
TEST_F(ChoiceSetsImport, EverySetOfTheTableBuildsTheFirstAndReportsTheRest)
{
    QTemporaryDir Dir;
    const QString File = Dir.filePath(S("built.vx"));
    const TVehicle All = HoldingEveryChoiceClash();
    int Imported = 0;
    for (const TChoiceSet& Whole : ChoiceSets(All)) {
        SCOPED_TRACE(Whole.Text.toStdString());
        TVehicle Design = HoldingOnly(All, Whole);
        const std::vector<TChoiceSet> Own = ChoiceSets(Design);
        ASSERT_TRUE(std::any_of(Own.begin(), Own.end(), [&](const TChoiceSet& Set) { return Set.Why == Whole.Why; }));
        // Options of a set of which the part takes none (both computers on
        // a smokescreen) come with the sets of each option the part does not
        // take, which the table gives on their own too.
        if (Own.size() > 1)
            continue;
        const TChoiceSet& Set = Own.front();
        RecalculateFigures(Design);
        CrewBuffer = Design.Crew;
        QString Text;
        OfficialDescription(Design, true, Text);
        SCOPED_TRACE(Text.toStdString());
        const TImportResult Out = StageOne(Text);
        // Both stages know a hand weapon by the rules' names only: a name the
        // rules lack is no hand weapon to the import, and no imported text
        // can give one. It stays among the text's leftovers.
        if (Set.Choices.front().Key == S("HandGun")) {
            EXPECT_TRUE(Out.Leftovers.contains(Set.Choices.front().Value)) << Out.Leftovers.toStdString();
            continue;
        }
        THeadlessMain Main;
        const QString Report = AcceptImport(Out.Result, Main);
        ++Imported;

        // The line left out, after the key of its item as the result holds
        // it, followed by what was left out of it and why; or, where the
        // set's choices stand on lines of their own (the roof's add-ons),
        // each line after the first, left out whole, followed by why. The
        // claimed figures differ from those built by what was left out.
        QStringList ResultLines;
        QString Key;
        for (QString Result : Out.Result) {
            QString Own;
            SplitResultLine(Result, Own);
            if (!Own.isEmpty())
                Key = Own;
            ResultLines << Key + Result.trimmed();
        }
        const QString OneLine = S(" (") + Set.Dropped + S(": ") + Set.Why + S(")");
        const QString LineWhole = S(" (") + Set.Why + S(")");
        QStringList LeftOut;
        for (const QString& ReportLine : Report.split(S("\r\n"), Qt::SkipEmptyParts))
            if (ReportLine != S("---") && !ReportLine.startsWith(S("Claimed ")))
                LeftOut << ReportLine;
        ASSERT_FALSE(LeftOut.isEmpty()) << Report.toStdString();
        if (LeftOut.size() > 1) {
            ASSERT_EQ(LeftOut.size(), qsizetype(Set.Choices.size()) - 1) << Report.toStdString();
        }
        for (const QString& ReportLine : LeftOut) {
            const QString Ending = LeftOut.size() == 1 && ReportLine.endsWith(OneLine) ? OneLine : LineWhole;
            ASSERT_TRUE(ReportLine.startsWith(S("Left out: ")) && ReportLine.endsWith(Ending)) << Report.toStdString();
            const QString Line = ReportLine.mid(10, ReportLine.size() - 10 - Ending.size());
            EXPECT_TRUE(ResultLines.contains(Line)) << Line.toStdString();
        }

        EXPECT_TRUE(ChoiceSets(Main.Design).empty());
        ASSERT_TRUE(Main.Design.Save(File));
        EXPECT_EQ(Held(File, Set.Choices.front()), Set.Choices.front().Value);
        for (std::size_t I = 1; I < Set.Choices.size(); ++I)
            EXPECT_NE(Held(File, Set.Choices[I]), Set.Choices[I].Value) << Set.Choices[I].Text().toStdString();
    }
    // Sets of every kind were imported: engine, tires, wheels, roof, weapons
    // and crew.
    EXPECT_GT(Imported, 100);
}

} // namespace
