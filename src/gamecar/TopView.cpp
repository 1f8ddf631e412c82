/*
 * Composes a car's top view in its Sprite: frame, wheels and axles, weapon icons, pod, platform
 * and turret pictures, with the body laid between them. It then rotates the sprite by Facing and
 * blits it so the icon origin lands on the given point. DrawWeapons gets a location's weapons from
 * GetWeaponsAt and their places from GetWeaponSlots. IconFrame picks which way the icons point.
 */
#include "gamecar/GameCar.h"
#include "gamecar/Graphics.h"
#include "model/EnumTexts.h"
#include "model/Global.h"
#include "model/MapGeometry.h"

#include <QRect>
#include <algorithm>

namespace {

// Where the unturned car picture sits in the 120 x 120 view; the weapon
// icon places are relative to one pixel left of it.
constexpr int BodyLeft = 36;
constexpr int BodyTop = 10;
constexpr int IconOriginX = 35;
constexpr int IconOriginY = 10;

// Icons are 11 x 11 frames cut from one strip; at most ten are drawn per location.
constexpr int IconSize = 11;
constexpr int MaxIconsPerLocation = 10;

// Left edges of the icon strip's frames by the way the icon points.
constexpr int PointsUp = 0;
constexpr int PointsRight = 12;
constexpr int PointsDown = 23;
constexpr int PointsLeft = 34;

// Back icons point down, and pod and platform icons follow the pod's facing. Side icons point
// outward only without a side pod, otherwise they follow the pod. Front, turret and any other
// location point up.
int IconFrame(const TVehicle& v, const QString& location)
{
    const int podFacing = v.EWPFF ? PointsUp : PointsDown;
    if (location == QLatin1String("back"))
        return PointsDown;
    if (location == QLatin1String("EWP") || location == QLatin1String("rocket platform"))
        return podFacing;
    if (location == QLatin1String("right"))
        return HasNoSideEWP(v) ? PointsRight : podFacing;
    if (location == QLatin1String("left"))
        return HasNoSideEWP(v) ? PointsLeft : podFacing;
    return PointsUp;
}

// Copies the picture at full opacity without a mask.
void Put(TBitmap32& sprite, const TBitmap32& picture, int x, int y)
{
    DrawImage(sprite, picture, nullptr, x, y, 255);
}

} // namespace

void TGameCar::Draw(TBitmap32& target, int x, int y, int bodyAlpha, bool maskFlag)
{
    const TVehicle& v = *Vehicle;
    // Cleared to white so nothing of the previous draw remains.
    Sprite.Clear(clWhite32);
    Put(Sprite, FrameImage, 45, 16);

    // Four wheels and two axles are always drawn. A two-axle six-wheeler adds two inner rear
    // wheels, and a three-axle one adds a middle axle with its wheels.
    Put(Sprite, WheelImage, 41, 23);
    Put(Sprite, WheelImage, 74, 23);
    Put(Sprite, AxisImage, 46, 30);
    Put(Sprite, WheelImage, 41, 77);
    Put(Sprite, WheelImage, 74, 77);
    Put(Sprite, AxisImage, 46, 84);
    if (v.Axis == wl6Wheels2Axis) {
        Put(Sprite, WheelImage, 49, 77);
        Put(Sprite, WheelImage, 66, 77);
    } else if (v.Axis == wl6Wheels3Axis) {
        Put(Sprite, WheelImage, 41, 60);
        Put(Sprite, WheelImage, 74, 60);
        Put(Sprite, AxisImage, 46, 67);
    }

    // Front and back weapons show destroyed or not; the others only while they work.
    const bool includeDestroyed = !maskFlag;
    DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("front"), true);
    DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("back"), true);
    if (!HasNoSideEWP(v)) {
        Put(Sprite, EWPLeftIcon, 36, 57);
        Put(Sprite, EWPRightIcon, 75, 57);
    }
    DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("left"), includeDestroyed);
    DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("right"), includeDestroyed);

    // The body goes on after the front, back and side icons and before the top pod, platform and
    // turret, so it lies over the former and under the latter; bodyAlpha sets its opacity.
    DrawImage(Sprite, *Body, BodyMask.get(), BodyLeft, BodyTop, bodyAlpha);

    // A pod kind or platform below zero (a damaged file) is none at all, as for the accounting.
    if (v.HasTopPod()) {
        // The top pod and the rocket platform share one place.
        Put(Sprite, EWPIcon, 50, 63);
        DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("EWP"), includeDestroyed);
    }
    if (v.RocketPlatform > 0) {
        Put(Sprite, RocketPlatformIcon, 50, 63);
        DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("rocket platform"), includeDestroyed);
    }
    if (v.Turret > tkNone) {
        Put(Sprite, TurretIcon, 50, 65);
        DrawWeapons(Sprite, IconOriginX, IconOriginY, QStringLiteral("turret"), includeDestroyed);
    }

    // The mask made from the rotated sprite is used both to draw onto target and, with maskFlag,
    // to mark the car on MapMask. Subtracting the icon origin puts sprite pixel (35, 10) at (x,
    // y).
    RotateImage(Sprite, Rotated, float(Facing));
    MakeMask(Rotated, RotatedMask);
    DrawImage(target, Rotated, &RotatedMask, x - IconOriginX, y - IconOriginY, 255);
    if (maskFlag && MapMask)
        DrawImage(*MapMask, RotatedMask, nullptr, x - IconOriginX, y - IconOriginY, 255);
}

void TGameCar::DrawAtPosition(TBitmap32& target, int bodyAlpha, bool maskFlag)
{
    Draw(target, X, Y, bodyAlpha, maskFlag);
}

void TGameCar::DrawWeapons(TBitmap32& target, int offX, int offY, const QString& location, bool includeDestroyed)
{
    TWeaponTypes weapons;
    GetWeaponsAt(location, includeDestroyed, weapons);
    // With more than ten weapons at a location, only the first ten are drawn.
    const int n = std::min(int(weapons.Items.size()), MaxIconsPerLocation);
    if (n == 0)
        return;
    QVector<int> xs;
    QVector<int> ys;
    GetWeaponSlots(*Vehicle, location, n, xs, ys);
    const int frame = IconFrame(*Vehicle, location);
    for (int i = 0; i < n; ++i)
        WeaponClassIcon(weapons.Items[i].Class)
            .DrawTo(target, xs[i] + offX, ys[i] + offY, QRect(frame, 0, IconSize, IconSize));
}

void TGameCar::GetWeaponsAt(const QString& location, bool includeDestroyed, TWeaponTypes& result) const
{
    result.Items.clear();
    for (int i = 0; i < Vehicle->WeaponCount(); ++i) {
        TWeaponType w;
        Vehicle->GetWeapon(i, w);
        // A weapon added since the last reset has no damage entry yet and counts as intact.
        const bool destroyed = i < Damage.Weapons.Items.size() && Damage.Weapons.Items[i].DP == 0;
        // Locations are compared as text, so location must be spelled as LocationToStr writes it,
        // such as "rocket platform".
        if (LocationToStr(w.Location) == location && (includeDestroyed || !destroyed))
            result.Items.append(w);
    }
}
