/*
 * Tests how the designer window's three roof add-on lists (turret, weapon pods and rocket
 * platform) follow the body size, exclude one another on the roof and match the design. Each test
 * starts from the fixture's window, picks entries with Choose, and checks the design and the lists
 * together. ExpectAddOns does that check, with numbers that are list indexes equal to the design's
 * stored values.
 */
#include "DesignerWindow.h"

#include "model/DesignChoices.h"
#include "model/DesignValues.h"
#include "model/Global.h"
#include "model/Vehicle.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

namespace {

class AddOnsTest : public DesignerWindowTest
{
protected:
    void SetUp() override
    {
        DesignerWindowTest::SetUp();
        W = &Start();
    }

    static QStringList Entries(const QComboBox* list)
    {
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        return entries;
    }

    // The add-ons as the design holds them and as the lists show them.
    void ExpectAddOns(int turret, int pods, int platform) const
    {
        // Both the design field and the list index are checked, so a list that shows one kind
        // while the design holds another fails.
        const TVehicle& V = W->Vehicle();
        EXPECT_EQ(V.Turret, turret);
        EXPECT_EQ(V.EWP, pods);
        EXPECT_EQ(V.RocketPlatform, platform);
        EXPECT_EQ(W->cbAddOnTurret->currentIndex(), turret);
        EXPECT_EQ(W->cbAddOnEWP->currentIndex(), pods);
        EXPECT_EQ(W->cbRocketPlatform->currentIndex(), platform);
    }

    TfrmMain* W = nullptr;
};

// The counts include None: a Subcompact offers None and Zero-space turrets, while the Van, body
// number 8, offers all eight turrets, seven pod kinds and four platforms. The entry lists are read
// after the loop, with the Van chosen, so they are the full lists.
TEST_F(AddOnsTest, TheListsOfferMoreWithTheBodySize)
{
    const struct {
        const char* Body;
        int Nr;
        int Turrets;
        int Pods;
        int Platforms;
    } cases[] = {
        {"Subcompact", 0, 2, 3, 2},
        {"Compact", 1, 4, 5, 3},
        {"Mid-Sized", 2, 6, 5, 3},
        {"Van", 8, 8, 7, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        Choose(W->cbBodyType, QLatin1String(c.Body));
        ASSERT_EQ(W->Vehicle().Body.Nr, c.Nr);
        EXPECT_EQ(W->cbAddOnTurret->count(), c.Turrets);
        EXPECT_EQ(W->cbAddOnEWP->count(), c.Pods);
        EXPECT_EQ(W->cbRocketPlatform->count(), c.Platforms);
    }
    EXPECT_EQ(Entries(W->cbAddOnTurret),
              (QStringList{"None", "Zero-space", "One-space", "One-space Pop-up", "Two-space", "Two-space Pop-up",
                           "Three-space", "Three-space Pop-up"}));
    EXPECT_EQ(Entries(W->cbAddOnEWP), (QStringList{"None", "One-Space Side", "One-Space Top", "Two-Space Side",
                                                   "Two-Space Top", "Three-Space Side", "Three-Space Top"}));
    EXPECT_EQ(Entries(W->cbRocketPlatform), (QStringList{"None", "One-Space", "Two-Space", "Three-Space"}));
}

// The Three-space turret is index 6, and the Compact turret list ends at index 3, so the turret is
// cleared to None.
TEST_F(AddOnsTest, ASmallerBodyWithdrawsAnAddOnItCannotCarry)
{
    Choose(W->cbBodyType, QStringLiteral("Van"));
    Choose(W->cbAddOnTurret, QStringLiteral("Three-space"));
    ExpectAddOns(6, 0, 0);
    Choose(W->cbBodyType, QStringLiteral("Compact"));
    EXPECT_EQ(W->cbAddOnTurret->count(), 4);
    ExpectAddOns(0, 0, 0);

    // What the smaller body still offers stays fitted.
    Choose(W->cbAddOnEWP, QStringLiteral("Two-Space Side"));
    // The Subcompact's three pod entries stop at One-Space Top, so Two-Space Side is cleared;
    // One-Space Side, index 1, stays fitted when the body changes back to the Van.
    Choose(W->cbBodyType, QStringLiteral("Subcompact"));
    ExpectAddOns(0, 0, 0);
    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Side"));
    Choose(W->cbBodyType, QStringLiteral("Van"));
    ExpectAddOns(0, 1, 0);
}

// The expected numbers trace the roof rule. A top pod (index 2 or 4) clears the turret and the
// platform. A turret or a platform clears a top pod. Turret and platform clear each other. A side
// pod (index 1 or 5) stays with either.
TEST_F(AddOnsTest, TheRoofTakesOneOfTurretTopPodAndRocketPlatform)
{
    Choose(W->cbBodyType, QStringLiteral("Van"));
    Choose(W->cbAddOnTurret, QStringLiteral("One-space"));
    ExpectAddOns(2, 0, 0);
    // Side pods combine with anything.
    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Side"));
    ExpectAddOns(2, 1, 0);
    Choose(W->cbAddOnEWP, QStringLiteral("Two-Space Top"));
    ExpectAddOns(0, 4, 0);
    Choose(W->cbAddOnTurret, QStringLiteral("Zero-space"));
    ExpectAddOns(1, 0, 0);
    Choose(W->cbRocketPlatform, QStringLiteral("Two-Space"));
    ExpectAddOns(0, 0, 2);
    Choose(W->cbAddOnEWP, QStringLiteral("Three-Space Side"));
    ExpectAddOns(0, 5, 2);
    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Top"));
    ExpectAddOns(0, 2, 0);
    Choose(W->cbRocketPlatform, QStringLiteral("One-Space"));
    ExpectAddOns(0, 0, 1);
    // The copy is costed so the check leaves the window's design untouched; the label must read "$
    // " followed by that cost.
    TVehicle copy = W->Vehicle();
    QStringList list;
    EXPECT_EQ(W->lblCostVal->text(), QStringLiteral("$ %1").arg(copy.GetCost(list)));
}

// Every kind of every add-on list, chosen after every kind of each other
// list, keeps the kind chosen before unless the choices' table names the two
// as a set the roof cannot hold; the design then holds no set of the table.
TEST_F(AddOnsTest, EveryPairOfAddOnsKeepsTheRoofRuleOfTheTable)
{
    // Only the Van offers every kind of each list, so every pair can be reached.
    Choose(W->cbBodyType, QStringLiteral("Van"));
    const std::vector<QComboBox*> lists = {W->cbAddOnTurret, W->cbAddOnEWP, W->cbRocketPlatform};
    TVehicle& V = W->Vehicle();
    // AddOnValues must give one value per list, in the same order, because its indexes are used as
    // list positions below.
    ASSERT_EQ(AddOnValues(V).size(), lists.size());
    int cleared = 0;
    for (std::size_t first = 0; first < lists.size(); ++first)
        for (std::size_t then = 0; then < lists.size(); ++then) {
            if (then == first)
                continue;
            // Kind 0, None, is skipped. Each pair first resets all lists to None, so only the two
            // chosen kinds can interact.
            for (int firstKind = 1; firstKind < lists[first]->count(); ++firstKind)
                for (int thenKind = 1; thenKind < lists[then]->count(); ++thenKind) {
                    for (QComboBox* list : lists)
                        Choose(list, QStringLiteral("None"));
                    Choose(lists[first], lists[first]->itemText(firstKind));
                    Choose(lists[then], lists[then]->itemText(thenKind));
                    SCOPED_TRACE((lists[first]->objectName() + QLatin1Char(' ') + QString::number(firstKind) +
                                  QStringLiteral(", then ") + lists[then]->objectName() + QLatin1Char(' ') +
                                  QString::number(thenKind))
                                     .toStdString());
                    // The two alone, as the table sees them.
                    TVehicle both = V;
                    // A copy holding just the two values asks the table whether that pair alone
                    // clashes; any reported clash marks the pair as excluded.
                    for (TDesignValue& addOn : AddOnValues(both))
                        addOn.Value = 0;
                    AddOnValues(both)[first].Value = firstKind;
                    AddOnValues(both)[then].Value = thenKind;
                    bool excluded = false;
                    ForEachChoiceClash(both, [&excluded](TChoiceClash&) { excluded = true; });
                    cleared += excluded;

                    const std::array<TDesignValue, 3> held = AddOnValues(V);
                    EXPECT_EQ(held[then].Value, thenKind);
                    // The later choice always stays; an excluded pair leaves the first list at
                    // None, and otherwise both kinds stay.
                    EXPECT_EQ(held[first].Value, excluded ? 0 : firstKind);
                    for (std::size_t k = 0; k < lists.size(); ++k)
                        EXPECT_EQ(lists[k]->currentIndex(), held[k].Value) << lists[k]->objectName().toStdString();
                    // After every pair, the window's design must hold no clash at all; each one
                    // found is reported with its text.
                    ForEachChoiceClash(V, [](TChoiceClash& c) { ADD_FAILURE() << c.Text().toStdString(); });
                }
        }
    // Both outcomes were met.
    EXPECT_GT(cleared, 0);
}

// Pod armor and pod damage are shown only for a plain pod: the rocket option hides them but keeps
// both pod checkboxes. The rocket damage label follows the platform alone and stays when the pods
// are removed.
TEST_F(AddOnsTest, PodArmorPodOptionsAndFirepowerShowOnlyForWhatIsFitted)
{
    const auto shown = [](const QWidget* w) { return !w->isHidden(); };
    EXPECT_FALSE(shown(W->edArmorEWP));
    EXPECT_FALSE(shown(W->chkAddOnEWPForward));
    EXPECT_FALSE(shown(W->lblDamageRocketVal));

    Choose(W->cbAddOnEWP, QStringLiteral("One-Space Side"));
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             W->lblArmorEWP, W->edArmorEWP, W->lblDamageEWP, W->lblDamageEWPVal, W->chkAddOnEWPForward,
             W->chkAddOnEWPRocket})
        EXPECT_TRUE(shown(w)) << w->objectName().toStdString();

    W->chkAddOnEWPRocket->setChecked(true);
    EXPECT_TRUE(W->Vehicle().EWPR);
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{W->lblArmorEWP, W->edArmorEWP, W->lblDamageEWP, W->lblDamageEWPVal})
        EXPECT_FALSE(shown(w)) << w->objectName().toStdString();
    EXPECT_TRUE(shown(W->chkAddOnEWPForward));
    EXPECT_TRUE(shown(W->chkAddOnEWPRocket));

    // The forward option starts checked when a pod is fitted, and unchecking it clears EWPFF in
    // the design.
    EXPECT_TRUE(W->chkAddOnEWPForward->isChecked());
    W->chkAddOnEWPForward->setChecked(false);
    EXPECT_FALSE(W->Vehicle().EWPFF);

    Choose(W->cbRocketPlatform, QStringLiteral("One-Space"));
    EXPECT_TRUE(shown(W->lblDamageRocket));
    EXPECT_TRUE(shown(W->lblDamageRocketVal));
    Choose(W->cbAddOnEWP, QStringLiteral("None"));
    EXPECT_FALSE(shown(W->chkAddOnEWPForward));
    EXPECT_FALSE(shown(W->chkAddOnEWPRocket));
    EXPECT_TRUE(shown(W->lblDamageRocketVal));
    Choose(W->cbRocketPlatform, QStringLiteral("None"));
    EXPECT_FALSE(shown(W->lblDamageRocket));
}

// The design is changed behind the window, and LoadGUI must bring the lists and checkboxes to it.
// Turret None replaces the Two-space choice, and the reload leaves the design's flags as they
// were.
TEST_F(AddOnsTest, LoadingADesignShowsItsOwnAddOns)
{
    Choose(W->cbBodyType, QStringLiteral("Van"));
    Choose(W->cbAddOnTurret, QStringLiteral("Two-space"));
    TVehicle& V = W->Vehicle();
    V.Turret = tkNone;
    V.EWP = ewpThreeSpaceSide;
    V.RocketPlatform = 3;
    V.EWPFF = false;
    V.EWPR = true;
    W->LoadGUI();
    ExpectAddOns(0, 5, 3);
    EXPECT_FALSE(W->chkAddOnEWPForward->isChecked());
    EXPECT_TRUE(W->chkAddOnEWPRocket->isChecked());
    EXPECT_FALSE(V.EWPFF);
    EXPECT_TRUE(V.EWPR);
    EXPECT_TRUE(W->edArmorEWP->isHidden());
    EXPECT_FALSE(W->lblDamageRocketVal->isHidden());
}

// Loading must drop the Three-space turret set on the first body of the table, leaving every
// add-on at None.
TEST_F(AddOnsTest, ADesignWithAnAddOnItsBodyDoesNotOfferLoadsWithoutIt)
{
    Choose(W->cbBodyType, QStringLiteral("Van"));
    Choose(W->cbAddOnTurret, QStringLiteral("One-space"));
    TVehicle& V = W->Vehicle();
    V.Body = BodyTypes.Items.first();
    V.Turret = tkThreeSpace;
    W->LoadGUI();
    ExpectAddOns(0, 0, 0);
}

} // namespace
