// The window's choices that narrow the range of another value: the design
// follows the range at once, the player is told once, and control, design,
// figures and the saved file agree. The component-armor rows quote what a
// point costs and weighs as the accounting charges it.

#include "DesignerWindow.h"
#include "ModalAnswers.h"

#include "model/Global.h"
#include "model/Lookups.h"
#include "model/Vehicle.h"
#include "platform/Numbers.h"
#include "platform/widgets/WidgetUtils.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSpinBox>
#include <functional>

namespace {

class ValueRangesTest : public DesignerWindowTest
{
public:
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        W = &Start();
        AllowCA = true;
        W->show();
    }

    TVehicle& V() const { return W->Vehicle(); }

    QSpinBox* CASpin(const char* prefix, int tag) const
    {
        return qobject_cast<QSpinBox*>(FindControlByPrefix(W->scrCA->widget(), QLatin1String(prefix), tag));
    }
    QSpinBox* EngineSpin() const { return CASpin("seObjectCA", 102); }

    int ModelCost() const
    {
        TVehicle copy = V();
        QStringList list;
        return copy.GetCost(list);
    }

    // The cost and weight as the window's labels show them.
    int ShownCost() const { return W->lblCostVal->text().mid(2).toInt(); }
    int ShownWeight() const { return W->lblWeightVal->text().section(QLatin1Char('/'), 0, 0).toInt(); }

    void OpenBrickhouse()
    {
        ASSERT_EQ(W->FileLoad(Path(QStringLiteral("Designs/Brickhouse.vx")), false), TfrmMain::TFileLoad::Opened);
    }

    // A gas engine in place of the sample's power plant.
    void GasEngine(const char* name)
    {
        Choose(W->cbCEngine, QStringLiteral("None"));
        Choose(W->cbGEngine, QLatin1String(name));
    }

    TfrmMain* W = nullptr;
};

} // namespace

// Every choice of the window that narrows the engine armor's range, from the
// sample Brickhouse with the armor at the top of its spin: the design takes
// the new top (0 with no engine, whose row leaves), the spin shows it, the
// cost label is the design's, one message names the cut, and the design
// saves and opens again with it.
TEST_F(ValueRangesTest, AChoiceThatNarrowsTheEnginesArmorCutsItAndSaysSo)
{
    const struct {
        const char* Choice;
        std::function<void(ValueRangesTest&)> Prepare;
        std::function<void(ValueRangesTest&)> Change;
        int Top;
        int Kept;
    } cases[] = {
        {"extra power cells off", [](ValueRangesTest&) {},
         [](ValueRangesTest& t) { t.W->cbPowerExtraPowerCells->setChecked(false); }, 120, 100},
        {"fewer capacitors", [](ValueRangesTest& t) { t.W->edISC->setValue(3); },
         [](ValueRangesTest& t) { t.W->edISC->setValue(0); }, 180, 120},
        {"a smaller plant", [](ValueRangesTest&) {},
         [](ValueRangesTest& t) { Choose(t.W->cbCEngine, QStringLiteral("Small")); }, 120, 80},
        {"no plant", [](ValueRangesTest&) {},
         [](ValueRangesTest& t) { Choose(t.W->cbCEngine, QStringLiteral("None")); }, 120, 0},
        {"less nitrous oxide",
         [](ValueRangesTest& t) {
             t.GasEngine("400 cid");
             t.W->edN2O->setValue(3);
         },
         [](ValueRangesTest& t) { t.W->edN2O->setValue(0); }, 180, 120},
        {"a smaller tank",
         [](ValueRangesTest& t) {
             t.GasEngine("400 cid");
             Choose(t.W->cbGasTank, QStringLiteral("Economy"));
             t.W->edGasTankSize->setValue(96);
         },
         [](ValueRangesTest& t) { t.W->edGasTankSize->setValue(0); }, 320, 120},
        {"the supercharger off",
         [](ValueRangesTest& t) {
             t.GasEngine("400 cid");
             t.W->cbSupercharger->setChecked(true);
         },
         [](ValueRangesTest& t) { t.W->cbSupercharger->setChecked(false); }, 140, 120},
        {"a smaller gas engine", [](ValueRangesTest& t) { t.GasEngine("400 cid"); },
         [](ValueRangesTest& t) { Choose(t.W->cbGEngine, QStringLiteral("10 cid")); }, 120, 20},
        {"no gas engine", [](ValueRangesTest& t) { t.GasEngine("400 cid"); },
         [](ValueRangesTest& t) { Choose(t.W->cbGEngine, QStringLiteral("None")); }, 120, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Choice);
        TModalAnswers answers;
        OpenBrickhouse();
        c.Prepare(*this);
        ASSERT_NE(EngineSpin(), nullptr);
        ASSERT_EQ(EngineSpin()->maximum(), c.Top);
        EngineSpin()->setValue(c.Top);
        ASSERT_EQ(V().EngineCA, c.Top);
        ASSERT_EQ(answers.Messages, QStringList());

        c.Change(*this);
        EXPECT_EQ(answers.Messages,
                  QStringList{QStringLiteral("The change cut these values to their new ranges:\n[Engine] CA from %1 to %2")
                                  .arg(c.Top)
                                  .arg(c.Kept)});
        EXPECT_EQ(V().EngineCA, c.Kept);
        if (c.Kept == 0) {
            // No engine, no row.
            EXPECT_EQ(EngineSpin(), nullptr);
        } else {
            ASSERT_NE(EngineSpin(), nullptr);
            EXPECT_EQ(EngineSpin()->value(), c.Kept);
            EXPECT_EQ(EngineSpin()->maximum(), c.Kept);
        }
        EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(ModelCost()));

        ASSERT_TRUE(V().Save(Path(QStringLiteral("cut.vx"))));
        TVehicle back;
        QString err;
        back.Load(Path(QStringLiteral("cut.vx")), err);
        EXPECT_EQ(err, QString());
        EXPECT_EQ(back.EngineCA, c.Kept);
    }
    EXPECT_EQ(Errors.Texts(), QStringList());
}

// Each component-armor row's hint quotes what the cost and the weight labels
// gain with its points: one point at the quoted price and weight, two at
// twice them (a price of a fraction of a dollar is rounded for the whole
// points, as the accounting rounds).
TEST_F(ValueRangesTest, EachComponentArmorRowQuotesWhatAPointCostsAndWeighs)
{
    W->cbGunnerSeat->setChecked(true);
    Choose(W->cbCEngine, QStringLiteral("Medium"));
    // A weapon of each size the rules hold, none and half a space among them.
    QList<double> sizes;
    for (const TWeaponType& w : WeaponTypes.Items) {
        if (sizes.contains(w.Space))
            continue;
        sizes << w.Space;
        TWeaponType weapon = w;
        weapon.Location = locFront;
        int index = 0;
        V().AddWeapon(weapon, index);
    }
    ASSERT_TRUE(sizes.contains(0) && sizes.contains(0.5));
    W->ClickRecalcVehicle();

    static const QRegularExpression Quote(QStringLiteral("at \\$([0-9.]+) and ([0-9.]+) lbs each$"));
    QList<QLabel*> labels = W->scrCA->widget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 3 + sizes.size());
    for (QLabel* label : labels) {
        SCOPED_TRACE(label->toolTip().toStdString());
        const QRegularExpressionMatch quote = Quote.match(label->toolTip());
        ASSERT_TRUE(quote.hasMatch());
        const Extended price = quote.captured(1).toDouble();
        const Extended weight = quote.captured(2).toDouble();
        const int tag = Tag(label);
        QSpinBox* spin = CASpin(tag >= 100 ? "seObjectCA" : "seWeaponCA", tag);
        ASSERT_NE(spin, nullptr);
        const int cost = ShownCost();
        const int pounds = ShownWeight();
        for (const int points : {1, 2}) {
            spin->setValue(points);
            EXPECT_EQ(ShownCost() - cost, Round(price * points)) << points;
            EXPECT_EQ(ShownWeight() - pounds, Round(weight * points)) << points;
        }
        spin->setValue(0);
    }
}

// The Add button at the design file's bound of weapons adds nothing and says
// why.
TEST_F(ValueRangesTest, AddAtTheMostWeaponsIsRefusedWithItsReason)
{
    TWeaponType mg;
    ASSERT_TRUE(FindWeaponType(QStringLiteral("MG"), mg));
    V().Weapons.Items.fill(mg, MostDesignWeapons);
    TModalAnswers answers;
    W->pcWeaponSelect->SetActivePageIndex(0);
    Choose(W->cbWeapon, QStringLiteral("Machine Gun (MG)"));
    W->btnAddWeapon[0]->click();
    EXPECT_EQ(answers.Messages, QStringList{QStringLiteral("The weapon Machine Gun (MG) was not added: the design "
                                                           "holds 5000 weapons, the most a design file takes")});
    EXPECT_EQ(V().WeaponCount(), MostDesignWeapons);
}
