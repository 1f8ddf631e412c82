// The design keeps every value within the range its choices give it: a
// choice that narrows a range cuts the value in the design itself, says
// which, and Save then writes what Open reads back.

#include "RulesFixture.h"
#include "common/RecordingErrorSink.h"

#include "model/ComponentArmor.h"
#include "model/DesignValues.h"
#include "model/Global.h"
#include "model/Vehicle.h"
#include "platform/Errors.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using TPlace = std::pair<QString, QString>;

// The top of every value of the design's table, by its place in the file.
std::map<TPlace, int> Tops(TVehicle& v)
{
    std::map<TPlace, int> tops;
    ForEachDesignValue(v, [&](TDesignValue& d) { tops[{d.Section, d.Key}] = d.High; });
    return tops;
}

std::map<TPlace, int> Values(TVehicle& v)
{
    std::map<TPlace, int> values;
    ForEachDesignValue(v, [&](TDesignValue& d) { values[{d.Section, d.Key}] = d.Value; });
    return values;
}

int Cost(TVehicle v)
{
    QStringList list;
    return v.GetCost(list);
}

class VehicleRangesTest : public ::testing::Test
{
protected:
    VehicleRangesTest() : FSavedAllowCA(AllowCA) { AllowCA = true; }
    ~VehicleRangesTest() override { AllowCA = FSavedAllowCA; }

    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    TRulesFixture Rules;
    TRecordingErrorSink Errors;
    QTemporaryDir Dir;

private:
    bool FSavedAllowCA;
};

TVehicle WithPlant(const char* name)
{
    TVehicle v;
    v.PowerCellEngine = TRulesFixture::CEngine(QString::fromLatin1(name));
    return v;
}

TVehicle WithGasEngine(const char* name)
{
    TVehicle v;
    v.PowerCellEngine = TRulesFixture::CEngine(QStringLiteral("None"));
    v.GasEngine = TRulesFixture::GEngine(QString::fromLatin1(name));
    v.GasTank = TRulesFixture::GasTank(QStringLiteral("Economy"));
    return v;
}

} // namespace

// Every choice that narrows a range, from a design whose values the choice
// depends on stand at their tops: the values whose top the choice lowers,
// found from the table, are cut to their new tops (the engine's armor to 0
// without an engine), each named once, and no other value moves. The design
// then saves, and opens again with the same values and cost.
TEST_F(VehicleRangesTest, AChoiceThatNarrowsARangeCutsTheValueInTheDesign)
{
    const struct {
        const char* Choice;
        std::function<TVehicle()> Before;
        std::function<void(TVehicle&)> Change;
        QStringList Cut;
    } cases[] = {
        {"extra power cells off",
         [] {
             TVehicle v = WithPlant("Large");
             v.PowerCellEngine.EPC = true;
             return v;
         },
         [](TVehicle& v) { v.PowerCellEngine.EPC = false; }, {"[Engine] CA from 120 to 100"}},
        {"fewer capacitors",
         [] {
             TVehicle v = WithPlant("Medium");
             v.PowerCellEngine.ISC = 3;
             return v;
         },
         [](TVehicle& v) { v.PowerCellEngine.ISC = 1; }, {"[Engine] CA from 140 to 100"}},
        {"a smaller plant", [] { return WithPlant("Large"); },
         [](TVehicle& v) { v.PowerCellEngine = TRulesFixture::CEngine(QStringLiteral("Small")); },
         {"[Engine] CA from 100 to 60"}},
        {"no plant", [] { return WithPlant("Large"); },
         [](TVehicle& v) { v.PowerCellEngine = TRulesFixture::CEngine(QStringLiteral("None")); },
         {"[Engine] CA from 100 to 0"}},
        {"a smaller gas engine", [] { return WithGasEngine("250 cid"); },
         [](TVehicle& v) { v.GasEngine = TRulesFixture::GEngine(QStringLiteral("30 cid")); },
         {"[Engine] CA from 100 to 20"}},
        {"less nitrous oxide",
         [] {
             TVehicle v = WithGasEngine("100 cid");
             v.GasEngine.NO = 3;
             return v;
         },
         [](TVehicle& v) { v.GasEngine.NO = 0; }, {"[Engine] CA from 120 to 60"}},
        {"the supercharger off",
         [] {
             TVehicle v = WithGasEngine("250 cid");
             v.GasEngine.SC = true;
             return v;
         },
         [](TVehicle& v) { v.GasEngine.SC = false; }, {"[Engine] CA from 120 to 100"}},
        {"a smaller tank",
         [] {
             TVehicle v = WithGasEngine("100 cid");
             v.TankSize = 96;
             return v;
         },
         [](TVehicle& v) { v.TankSize = 5; }, {"[Engine] CA from 260 to 60"}},
        {"no gas engine", [] { return WithGasEngine("100 cid"); },
         [](TVehicle& v) { v.GasEngine = TRulesFixture::GEngine(QStringLiteral("None")); },
         {"[Engine] CA from 60 to 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Choice);
        TVehicle v = c.Before();
        TVehicle after = v;
        c.Change(after);
        const std::map<TPlace, int> oldTops = Tops(v);
        const std::map<TPlace, int> newTops = Tops(after);
        // Every value whose top the choice lowers stands at its top.
        QStringList lowered;
        ForEachDesignValue(v, [&](TDesignValue& d) {
            if (newTops.at({d.Section, d.Key}) < oldTops.at({d.Section, d.Key})) {
                d.Value = d.High;
                lowered << QStringLiteral("[%1] %2").arg(d.Section, d.Key);
            }
        });
        ASSERT_FALSE(lowered.isEmpty());
        ASSERT_EQ(v.KeepRanges(), QStringList());
        TVehicle changed = v;
        c.Change(changed);
        const std::map<TPlace, int> chosen = Values(changed);

        c.Change(v);
        EXPECT_EQ(v.KeepRanges(), c.Cut);
        EXPECT_EQ(v.KeepRanges(), QStringList()); // once cut, nothing more to cut
        QStringList named;
        for (const QString& line : c.Cut)
            named << line.section(QStringLiteral(" from "), 0, 0);
        EXPECT_EQ(named, lowered);
        // Nothing else moved but what the choice itself set.
        const std::map<TPlace, int> now = Values(v);
        for (const auto& [place, value] : chosen) {
            if (!lowered.contains(QStringLiteral("[%1] %2").arg(place.first, place.second))) {
                EXPECT_EQ(now.at(place), value) << place.first.toStdString() << place.second.toStdString();
            }
        }
        EXPECT_EQ(DesignValueProblems(v), QString());

        ASSERT_TRUE(v.Save(Path("cut.vx")));
        TVehicle back;
        QString err;
        back.Load(Path("cut.vx"), err);
        EXPECT_EQ(err, QString());
        EXPECT_EQ(Values(back), Values(v));
        EXPECT_EQ(Cost(back), Cost(v));
    }
    EXPECT_EQ(Errors.Texts(), QStringList());
}

// Every value of the table beyond its range, one at a time, is cut to the
// bound it passed and named; the add-on kinds are choices the add-on lists
// keep and are left alone.
TEST_F(VehicleRangesTest, EveryValueOfTheTableIsKeptWithinItsRange)
{
    TVehicle base = WithPlant("Medium");
    for (const char* abbreviation : {"MG", "L"}) {
        int index = 0;
        base.AddWeapon(TRulesFixture::Weapon(QString::fromLatin1(abbreviation)), index);
    }
    base.SetEquipment(6, 2, QString());
    base.Crew[1].Seat = true;
    QVector<TPlace> places;
    ForEachDesignValue(base, [&](TDesignValue& d) { places << TPlace{d.Section, d.Key}; });
    const QStringList addOns{"Turret", "EWP", "RocketPlatform"};
    for (const TPlace& place : places) {
        if (place.second == QLatin1String("Number"))
            continue; // counts of sections, no values of the design
        for (const int side : {-1, 1}) {
            SCOPED_TRACE(place.first.toStdString() + " " + place.second.toStdString());
            TVehicle v = base;
            int bound = 0;
            int beyond = 0;
            ForEachDesignValue(v, [&](TDesignValue& d) {
                if (TPlace{d.Section, d.Key} != place)
                    return;
                bound = side < 0 ? d.Low : d.High;
                beyond = bound + side;
                d.Value = beyond;
            });
            const bool addOn = place.first == QLatin1String("Weapon") && addOns.contains(place.second);
            EXPECT_EQ(v.KeepRanges(),
                      addOn ? QStringList()
                            : QStringList{QStringLiteral("[%1] %2 from %3 to %4")
                                              .arg(place.first, place.second)
                                              .arg(beyond)
                                              .arg(bound)});
            // An accessory's amount cut to 0 is one no longer fitted, which
            // the file does not hold.
            const std::map<TPlace, int> values = Values(v);
            const auto kept = values.find(place);
            EXPECT_EQ(kept == values.end() ? 0 : kept->second, addOn ? beyond : bound);
        }
    }
}

// A file may hold armor on an engine it does not have (older designs kept
// it when the plant went): it opens, with the armor cut and said once.
TEST_F(VehicleRangesTest, OpenCutsTheArmorOfAnEngineTheFileDoesNotHoldAndSaysSo)
{
    TVehicle v = WithPlant("None");
    v.EngineCA = 15;
    v.EngineCA_FP = true;
    ASSERT_TRUE(v.Save(Path("noengine.vx")));
    TVehicle back;
    QString err;
    back.Load(Path("noengine.vx"), err);
    EXPECT_EQ(err, QString());
    EXPECT_EQ(back.EngineCA, 0);
    EXPECT_EQ(Errors.Texts(), QStringList{QStringLiteral("An error occured in Load:\r\nThese values of the file were "
                                                         "cut to their ranges:\r\n[Engine] CA from 15 to 0")});
}

// The weapon list ends at the design file's bound: the one beyond is refused
// with the reason, and the design keeps what it had.
TEST_F(VehicleRangesTest, AddRefusesAWeaponBeyondTheMostADesignFileTakes)
{
    TVehicle v;
    const TWeaponType mg = TRulesFixture::Weapon(QStringLiteral("MG"));
    int index = 0;
    for (int i = 0; i < MostDesignWeapons; ++i)
        v.AddWeapon(mg, index);
    EXPECT_EQ(index, MostDesignWeapons - 1);
    const int serial = v.WeaponSerial;
    try {
        v.AddWeapon(mg, index);
        ADD_FAILURE() << "the weapon beyond the bound was added";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("the design holds 5000 weapons, the most a design file takes"));
    }
    EXPECT_EQ(v.WeaponCount(), MostDesignWeapons);
    EXPECT_EQ(v.WeaponSerial, serial);
    EXPECT_EQ(index, MostDesignWeapons - 1);
}

// What a point of component armor costs and weighs, by what it protects, as
// the game's accounting charges it.
TEST_F(VehicleRangesTest, APointOfComponentArmorHasOnePriceByWhatItProtects)
{
    const struct {
        const char* What;
        TCAObject Object;
        Extended Spaces;
        Extended Price;
        Extended Weight;
    } cases[] = {
        {"a seat", TCAObject::Seat, SeatSpaces, 15, 6},
        {"an engine of 5 spaces", TCAObject::Engine, 5, 25, 0},
        {"a weapon of 3 spaces", TCAObject::Weapon, 3, 15, 6},
        {"a weapon of half a space", TCAObject::Weapon, 0.5, 2.5, 1},
        {"a weapon of no space", TCAObject::Weapon, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const TCAPoint point = ComponentArmorPoint(c.Object, c.Spaces);
        EXPECT_EQ(point.Price, c.Price);
        EXPECT_EQ(point.Weight, c.Weight);
    }
    // Points are priced whole, then doubled when fireproof.
    const TCAPoint half = ComponentArmorPoint(TCAObject::Weapon, 0.5);
    EXPECT_EQ(half.Cost(1, false), 2);
    EXPECT_EQ(half.Cost(3, false), 8);
    EXPECT_EQ(half.Cost(3, true), 16);
    EXPECT_EQ(half.Pounds(3), 3);
}
