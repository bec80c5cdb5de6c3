/*
 * Checks the camera arithmetic without a window: zooming and panning return a new camera, and
 * WorldAt and VisibleBox translate it into world coordinates. The fit view bounds zooming out, and
 * a world point must stay under the pointer through zooms and drags.
 */
#include <gtest/gtest.h>

#include <delmesh/gui/scene_camera.h>

namespace delmesh {

namespace {
// At 800 by 600 this gives 8 pixels per unit across but 12 down, so mixing up the axes shows.
constexpr WorldBox BOX{-3.5, 10.0, 96.5, 60.0};
constexpr int W = 800, H = 600;
}  // namespace

TEST(SceneCamera, FitViewIsTheBoxItselfAndZoomingOutNeverPassesIt)
{
    const SceneCamera fit;
    const WorldBox seen = VisibleBox(fit, BOX);
    EXPECT_EQ(seen.minX, BOX.minX);
    EXPECT_EQ(seen.maxY, BOX.maxY);
    SceneCamera in = ZoomedAt(fit, 3.0, 123, 456, W, H);
    EXPECT_FALSE(IsFit(in));
    // Three times a quarter would be 0.75, below the fit, so the zoom has to stop there.
    EXPECT_TRUE(IsFit(ZoomedAt(in, 1.0 / 4.0, 10, 10, W, H)));
    EXPECT_EQ(ZoomedAt(in, 1e9, 0, 0, W, H).zoom, MAX_ZOOM);
}

TEST(SceneCamera, ThePointUnderThePointerStaysThereWhileZoomingAndFollowsADrag)
{
    const struct {
        double factor, px, py;
    } zooms[] = {{2.0, 0, 0}, {1.25, 799, 599}, {7.5, 400, 300}, {16.0, 13, 577}};
    // Carried from one zoom to the next, so later ones start off-centre.
    SceneCamera camera;
    for (const auto& z : zooms) {
        WorldPoint before = WorldAt(camera, BOX, z.px, z.py, W, H);
        camera = ZoomedAt(camera, z.factor, z.px, z.py, W, H);
        WorldPoint after = WorldAt(camera, BOX, z.px, z.py, W, H);
        EXPECT_NEAR(after.x, before.x, 1e-9);
        EXPECT_NEAR(after.y, before.y, 1e-9);
    }
    WorldPoint grabbed = WorldAt(camera, BOX, 100, 100, W, H);
    camera = Panned(camera, 30, -20, W, H);
    WorldPoint moved = WorldAt(camera, BOX, 130, 80, W, H);
    EXPECT_NEAR(moved.x, grabbed.x, 1e-9);
    EXPECT_NEAR(moved.y, grabbed.y, 1e-9);

    // The visible box maps pixel corners to the world points under them.
    WorldBox seen = VisibleBox(camera, BOX);
    WorldPoint topLeft = WorldAt(camera, BOX, 0, 0, W, H);
    EXPECT_NEAR(topLeft.x, seen.minX, 1e-9);
    EXPECT_NEAR(topLeft.y, seen.maxY, 1e-9);
}

}  // namespace delmesh
