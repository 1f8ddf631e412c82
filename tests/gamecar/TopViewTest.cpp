/*
 * Draws a TGameCar's top view with tiny known pictures in place of the shipped artwork and checks
 * where single pixels land in the target and in the map mask. SetUp loads the shipped rules, calls
 * FreeGraphics, installs a 50x100 car picture with three coloured corners and a 45x11 icon strip
 * with one marked pixel per frame, then makes a fresh car and a 300x300 grey target and mask,
 * pointing MapMask at that mask. Counting the pixels that are no longer grey shows exactly what a
 * draw added. Mount resets the car after adding weapons, which the tests that edit Damage need.
 */
#include "GameCarFixture.h"

#include "gamecar/GameCar.h"
#include "gamecar/Graphics.h"
#include "model/Global.h"

#include <functional>

namespace {

// Grey is the background of both the target and the mask, so a pixel still grey was not touched by
// the draw.
constexpr TColor32 Grey = 0xFF808080u;
constexpr TColor32 Red = 0xFFC00000u;
constexpr TColor32 Green = 0xFF00C000u;
constexpr TColor32 Blue = 0xFF0000C0u;
// The icon strip's frames by the way they point: up, right, down, left.
constexpr TColor32 IconColors[4] = {0xFF101010u, 0xFF202020u, 0xFF303030u, 0xFF404040u};
// The x of each frame's left edge in the 45-wide strip; the marked pixel sits there at y 0, so a
// drawn icon shows as one pixel of its frame's colour.
constexpr int IconFrameEdges[4] = {0, 12, 23, 34};

// A picture as the loader leaves it: white transparent, blended.
TBitmap32 Loaded(TBitmap32 picture, TBitmap32* maskOut = nullptr)
{
    TBitmap32 mask;
    // The mask is made from the plain picture, and the picture's alpha is then taken from the
    // mask's intensity.
    MakeMask(picture, mask);
    picture.DrawMode = TDrawMode::dmBlend;
    picture.SetAlphaFromIntensity(mask);
    // Only the car picture needs its mask kept, for CarMasks; icons pass no pointer.
    if (maskOut)
        *maskOut = mask;
    return picture;
}

TBitmap32 White(int width, int height)
{
    TBitmap32 picture(width, height);
    picture.Clear(clWhite32);
    return picture;
}

// The top view of small known pictures: the car picture shows three coloured
// corners and the small-bore icon one coloured pixel at the top-left of each
// frame; every other part picture is empty and draws nothing.
class TopViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseShippedRules();
        FreeGraphics();
        TBitmap32 body = White(50, 100);
        body.SetPixel(0, 0, Red);
        body.SetPixel(49, 0, Green);
        body.SetPixel(0, 99, Blue);
        TBitmap32 mask;
        // CarImages and CarMasks each hold one entry, matched by index.
        CarImages = {Loaded(body, &mask)};
        CarMasks = {mask};
        TBitmap32 icon = White(45, 11);
        for (int f = 0; f < 4; ++f)
            icon.SetPixel(IconFrameEdges[f], 0, IconColors[f]);
        SmallBoreIcon = Loaded(icon);

        Car = std::make_unique<TGameCar>();
        Target = TBitmap32(300, 300);
        Target.Clear(Grey);
        Mask = TBitmap32(300, 300);
        Mask.Clear(Grey);
        // Draws with the mask flag set write into the fixture's Mask; TearDown nulls MapMask
        // before Mask is destroyed.
        MapMask = &Mask;
    }
    void TearDown() override
    {
        MapMask = nullptr;
        FreeGraphics();
    }

    void Mount(const char* abbreviation, TLocation location, int times = 1)
    {
        int index = 0;
        for (int i = 0; i < times; ++i)
            Car->Vehicle->AddWeapon(MountedWeapon(abbreviation, location), index);
        // Reset after mounting gives every weapon a damage entry, so tests can index
        // Car->Damage.Weapons.Items in mount order.
        Car->Reset();
    }
    int CountOf(TColor32 color) const
    {
        int n = 0;
        for (int y = 0; y < Target.Height(); ++y)
            for (int x = 0; x < Target.Width(); ++x)
                n += Target.Pixel(x, y) == color;
        return n;
    }

    std::unique_ptr<TGameCar> Car;
    TBitmap32 Target;
    TBitmap32 Mask;
};

// A colour and the target pixel where it is expected.
struct TLanding {
    TColor32 color;
    int x, y;
};

} // namespace

TEST_F(TopViewTest, QuarterTurnsLandTheCarPictureCornersExactly)
{
    // Drawn at (100, 100): the view turns about (125, 150), nose up at 0,
    // left at 90, right at -90, down at 180.
    struct Case {
        int facing;
        TLanding red, green, blue;
    };
    const Case cases[] = {
        {0, {Red, 101, 100}, {Green, 150, 100}, {Blue, 101, 199}},
        {90, {Red, 75, 173}, {Green, 75, 124}, {Blue, 174, 173}},
        {-90, {Red, 174, 126}, {Green, 174, 175}, {Blue, 75, 126}},
        {180, {Red, 148, 199}, {Green, 99, 199}, {Blue, 148, 100}},
    };
    for (const Case& c : cases) {
        // Both are cleared for each facing so the counts cover that facing alone.
        Target.Clear(Grey);
        Mask.Clear(Grey);
        Car->Facing = c.facing;
        Car->Draw(Target, 100, 100, 255, true);
        for (const TLanding& p : {c.red, c.green, c.blue}) {
            // At facing 0 the picture's green corner (49, 0) lands at (150, 100), so a corner's x
            // is one past 100 plus its picture x.
            EXPECT_EQ(Target.Pixel(p.x, p.y), p.color) << c.facing << " at " << p.x << "," << p.y;
            EXPECT_EQ(Mask.Pixel(p.x, p.y), clWhite32) << c.facing << " at " << p.x << "," << p.y;
        }
        // Only the three pixels belong to the car; the rest of the view's
        // square is black in the map mask, and the target shows through.
        EXPECT_EQ(CountOf(Grey), 300 * 300 - 3) << c.facing;
        // White pixels are the car's silhouette in the mask, black ones the rest of the drawn
        // square.
        int white = 0;
        int black = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                // The 120x120 view square is centred on (125, 150): 125 - 60 = 65 and 150 - 60 =
                // 90.
                const bool inSquare = x >= 65 && x < 185 && y >= 90 && y < 210;
                const TColor32 m = Mask.Pixel(x, y);
                if (!inSquare) {
                    ASSERT_EQ(m, Grey) << x << "," << y;
                }
                white += m == clWhite32;
                black += m == clBlack32;
            }
        EXPECT_EQ(white, 3);
        EXPECT_EQ(black, 120 * 120 - 3);
    }
}

TEST_F(TopViewTest, WeaponIconsPointTheWayTheirMountsFire)
{
    Mount("MG", locFront);
    Mount("MG", locRight);
    Mount("MG", locBack);
    Mount("MG", locLeft);
    // With 0 as the fourth argument the car picture adds nothing, so the only non-grey pixels are
    // the four icons.
    Car->Draw(Target, 100, 100, 0, false);
    // The view's pixel (x, y) lands at (x + 65, y + 90).
    EXPECT_EQ(Target.Pixel(55 + 65, 10 + 90), IconColors[0]);
    EXPECT_EQ(Target.Pixel(70 + 65, 55 + 90), IconColors[1]);
    EXPECT_EQ(Target.Pixel(55 + 65, 99 + 90), IconColors[2]);
    EXPECT_EQ(Target.Pixel(42 + 65, 55 + 90), IconColors[3]);
    EXPECT_EQ(CountOf(Grey), 300 * 300 - 4);

    Target.Clear(Grey);
    // Facing 90 turns the icon's position, yet it keeps frame 0.
    Car->Facing = 90;
    Car->Draw(Target, 100, 100, 0, false);
    // The nose weapon at the view's (55, 10) turns to (10, 64).
    EXPECT_EQ(Target.Pixel(10 + 65, 64 + 90), IconColors[0]);
}

TEST_F(TopViewTest, SidePodWeaponsPointBackWhenThePodsFireBackward)
{
    Car->Vehicle->EWP = ewpOneSpaceSide;
    // With the pods firing backward both side weapons take the down frame, frame 2.
    Car->Vehicle->EWPFF = false;
    Mount("MG", locLeft);
    Mount("MG", locRight);
    Car->Draw(Target, 100, 100, 0, false);
    EXPECT_EQ(Target.Pixel(35 + 65, 62 + 90), IconColors[2]);
    EXPECT_EQ(Target.Pixel(76 + 65, 62 + 90), IconColors[2]);
}

TEST_F(TopViewTest, TheMapMaskDrawingLeavesDestroyedWeaponsOutExceptFrontAndBack)
{
    Mount("MG", locFront);
    Mount("MG", locLeft);
    // Entries 0 and 1 are the front and left guns, in mount order.
    Car->Damage.Weapons.Items[0].DP = 0;
    Car->Damage.Weapons.Items[1].DP = 0;
    // With the mask flag set, the destroyed front gun is still drawn but the destroyed left one is
    // not.
    Car->Draw(Target, 100, 100, 0, true);
    EXPECT_EQ(Target.Pixel(55 + 65, 10 + 90), IconColors[0]);
    EXPECT_EQ(Target.Pixel(42 + 65, 55 + 90), Grey);

    Target.Clear(Grey);
    Car->Draw(Target, 100, 100, 0, false);
    EXPECT_EQ(Target.Pixel(42 + 65, 55 + 90), IconColors[3]);
}

TEST_F(TopViewTest, OnlyTenWeaponsOfALocationAreDrawn)
{
    // Eleven front guns are mounted, and only ten icon pixels appear.
    Mount("MG", locFront, 11);
    Car->Draw(Target, 100, 100, 0, false);
    EXPECT_EQ(CountOf(IconColors[0]), 10);
}

TEST_F(TopViewTest, EveryWeaponOfAFullTurretGetsAnIcon)
{
    Car->Vehicle->Turret = tkThreeSpace;
    Mount("MG", locTurret, 5);
    // Five turret weapons are drawn on three places, so the count of up-frame pixels is 3, not 5.
    Car->Draw(Target, 100, 100, 0, false);
    // Five weapons on three places.
    EXPECT_EQ(CountOf(IconColors[0]), 3);
    EXPECT_EQ(Target.Pixel(15 + 35 + 65, 50 + 10 + 90), IconColors[0]);
}

TEST_F(TopViewTest, WithoutTheMaskFlagTheMapMaskStaysUntouched)
{
    // A fourth argument of 255 draws the car picture, and the unset mask flag keeps every mask
    // pixel grey.
    Car->Draw(Target, 100, 100, 255, false);
    EXPECT_EQ(Target.Pixel(101, 100), Red);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(Mask.Pixel(x, y), Grey);
}

TEST_F(TopViewTest, AnInvisibleCarPictureAddsNothingToTheViewOrTheSilhouette)
{
    Car->X = 100;
    Car->Y = 100;
    // The target stays grey, and the mask pixel where the red corner would land turns black, not
    // white, so the car leaves no silhouette.
    Car->DrawAtPosition(Target, 0, true);
    EXPECT_EQ(CountOf(Grey), 300 * 300);
    EXPECT_EQ(Mask.Pixel(101, 100), clBlack32);
}

TEST_F(TopViewTest, TopPodAndRocketPlatformWeaponsPointTheWayThePodsFire)
{
    Mount("MG", locEWP);
    Mount("MG", locRocketPlatform, 2);
    // The roof holds one of them, and only its weapons are drawn. The pod
    // weapon sits at the view's (20 + 35, 57 + 10), the platform's two at
    // (17 + 35, 67) and (23 + 35, 67).
    const struct {
        int EWP;
        int RocketPlatform;
        std::vector<int> Xs;
    } roofs[] = {{ewpOneSpaceTop, 0, {55}}, {ewpNone, 1, {52, 58}}};
    for (const auto& roof : roofs)
        for (bool forward : {true, false}) {
            Target.Clear(Grey);
            Car->Vehicle->EWP = roof.EWP;
            Car->Vehicle->RocketPlatform = roof.RocketPlatform;
            Car->Vehicle->EWPFF = forward;
            Car->Draw(Target, 100, 100, 0, false);
            // Forward-firing roof weapons take the up frame, backward ones the down frame.
            const TColor32 icon = IconColors[forward ? 0 : 2];
            for (int x : roof.Xs)
                EXPECT_EQ(Target.Pixel(x + 65, 67 + 90), icon) << forward << " at " << x;
            // The count shows that the weapons of the add-on the roof lacks are not drawn.
            EXPECT_EQ(CountOf(Grey), 300 * 300 - int(roof.Xs.size())) << forward;
        }
}

TEST_F(TopViewTest, APodKindOrRocketPlatformBelowZeroDrawsNone)
{
    // Negative values for the pod kind and the platform give an entirely grey target.
    Car->Vehicle->EWP = -2;
    Mount("MG", locEWP);
    Car->Vehicle->RocketPlatform = -1;
    Mount("MG", locRocketPlatform);
    Car->Draw(Target, 100, 100, 0, false);
    EXPECT_EQ(CountOf(Grey), 300 * 300);
}

TEST_F(TopViewTest, WeaponsAtALocationAreCopiesInTheDesignsOrder)
{
    Mount("MG", locFront);
    Mount("RL", locLeft);
    Mount("L", locFront);
    Mount("HR", locNotPlaced);
    // Item 2 is the front laser; destroying it removes it from the list of intact weapons only.
    Car->Damage.Weapons.Items[2].DP = 0;
    TWeaponTypes result;
    result.Name = QStringLiteral("kept");
    // A stale item placed here beforehand shows that GetWeaponsAt replaces Items while keeping
    // Name.
    result.Items.append(TWeaponType());

    Car->GetWeaponsAt(QStringLiteral("front"), true, result);
    ASSERT_EQ(result.Items.size(), 2);
    EXPECT_EQ(result.Items[0].Abbreviation, QStringLiteral("MG"));
    EXPECT_EQ(result.Items[1].Abbreviation, QStringLiteral("L"));
    EXPECT_EQ(result.Name, QStringLiteral("kept"));

    Car->GetWeaponsAt(QStringLiteral("front"), false, result);
    ASSERT_EQ(result.Items.size(), 1);
    EXPECT_EQ(result.Items[0].Abbreviation, QStringLiteral("MG"));

    // A weapon not yet placed is listed with the turret's.
    Car->GetWeaponsAt(QStringLiteral("turret"), false, result);
    ASSERT_EQ(result.Items.size(), 1);
    EXPECT_EQ(result.Items[0].Abbreviation, QStringLiteral("HR"));

    // One added since the last reset has no damage entry yet and counts as intact.
    int index = 0;
    // Mount would reset the car, so AddWeapon is called directly to leave this weapon without a
    // damage entry.
    Car->Vehicle->AddWeapon(MountedWeapon("MG", locLeft), index);
    Car->GetWeaponsAt(QStringLiteral("left"), false, result);
    ASSERT_EQ(result.Items.size(), 2);
    EXPECT_EQ(result.Items[1].Abbreviation, QStringLiteral("MG"));
}

TEST_F(TopViewTest, FrameWheelsAxlesAndAddOnsStandAtTheirPlaces)
{
    // Each part picture is one coloured pixel, so its top-left corner shows.
    const auto dot = [](TColor32 color) {
        TBitmap32 picture(1, 1);
        picture.Clear(color);
        return Loaded(picture);
    };
    constexpr TColor32 FrameColor = 0xFF010101u, WheelColor = 0xFF020202u, AxleColor = 0xFF030303u,
                       LeftPodColor = 0xFF040404u, RightPodColor = 0xFF050505u, TopPodColor = 0xFF060606u,
                       PlatformColor = 0xFF070707u, TurretColor = 0xFF080808u;
    FrameImage = dot(FrameColor);
    WheelImage = dot(WheelColor);
    AxisImage = dot(AxleColor);
    EWPLeftIcon = dot(LeftPodColor);
    EWPRightIcon = dot(RightPodColor);
    EWPIcon = dot(TopPodColor);
    RocketPlatformIcon = dot(PlatformColor);
    TurretIcon = dot(TurretColor);

    // These landings hold in every case, since each design built here keeps the default four
    // wheels.
    const QVector<TLanding> fourWheels = {{FrameColor, 45, 16}, {WheelColor, 41, 23}, {WheelColor, 74, 23},
                                          {AxleColor, 46, 30},  {WheelColor, 41, 77}, {WheelColor, 74, 77},
                                          {AxleColor, 46, 84}};
    struct Case {
        const char* name;
        std::function<void(TVehicle&)> build;
        QVector<TLanding> more;
    };
    const Case cases[] = {
        {"four wheels", [](TVehicle&) {}, {}},
        {"six wheels on two axles", [](TVehicle& v) { v.Axis = wl6Wheels2Axis; },
         {{WheelColor, 49, 77}, {WheelColor, 66, 77}}},
        {"six wheels on three axles", [](TVehicle& v) { v.Axis = wl6Wheels3Axis; },
         {{WheelColor, 41, 60}, {WheelColor, 74, 60}, {AxleColor, 46, 67}}},
        {"side pods", [](TVehicle& v) { v.EWP = ewpThreeSpaceSide; },
         {{LeftPodColor, 36, 57}, {RightPodColor, 75, 57}}},
        {"top pod", [](TVehicle& v) { v.EWP = ewpThreeSpaceTop; }, {{TopPodColor, 50, 63}}},
        {"rocket platform", [](TVehicle& v) { v.RocketPlatform = 3; }, {{PlatformColor, 50, 63}}},
        {"turret", [](TVehicle& v) { v.Turret = tkOneSpace; }, {{TurretColor, 50, 65}}},
    };
    for (const Case& c : cases) {
        // A fresh car for each case keeps one case's add-ons out of the next.
        Car = std::make_unique<TGameCar>();
        c.build(*Car->Vehicle);
        Target.Clear(Grey);
        Car->Draw(Target, 100, 100, 0, false);
        const QVector<TLanding> expected = fourWheels + c.more;
        for (const TLanding& p : expected)
            EXPECT_EQ(Target.Pixel(p.x + 65, p.y + 90), p.color) << c.name << " at " << p.x << "," << p.y;
        // Subtracting the number of landings proves no part was drawn outside its expected pixels.
        EXPECT_EQ(CountOf(Grey), 300 * 300 - expected.size()) << c.name;
    }
}
