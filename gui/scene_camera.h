#pragma once
// Where the window looks at the scene: a zoom factor and the centre of the
// view, both relative to the scene's box, so that the same camera means the
// same view whatever the window's size. The default camera is the fit view,
// which maps through the box the view is fitted to (FitBox): the scene's
// box, exactly as the commands draw, unless the view keeps room for its
// legend and scale.

#include <delmesh/view/drawing.h>

namespace delmesh {

struct SceneCamera {
    double zoom = 1.0;
    // The centre of the view in fractions of the box, y up.
    double centreU = 0.5;
    double centreV = 0.5;
};

struct WorldPoint {
    double x, y;
};

constexpr double MIN_ZOOM = 1.0;
// Far enough to tell apart points a ten-millionth of the box apart, near
// enough that every corner still maps to a pixel coordinate a line can be
// clipped from.
constexpr double MAX_ZOOM = 16384.0;

bool IsFit(const SceneCamera& camera);

// The part of the box the camera shows; the box itself at the fit view.
WorldBox VisibleBox(const SceneCamera& camera, const WorldBox& box);

// Zoomed by factor, keeping the point under pixel (px, py) of a width x
// height view where it is. Back at the smallest zoom the view is fit again.
SceneCamera ZoomedAt(const SceneCamera& camera, double factor, double px, double py, int width, int height);

// Moved so that the picture follows the pointer by (dx, dy) pixels.
SceneCamera Panned(const SceneCamera& camera, double dx, double dy, int width, int height);

// The box widened along one axis, about its centre, so that a world unit
// covers as many pixels across as up a width x height view.
WorldBox EqualAspectBox(const WorldBox& box, int width, int height);

// Pixels kept free along each edge of the view at the fit view.
struct ViewRoom {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The box a width x height view is fitted to, so that the scene's box maps
// into the view less the room on each side (with equal aspect, one world
// unit as many pixels across as up, centred in what is left). Without room,
// the box itself, or EqualAspectBox, as the commands draw; room that would
// take half the view or more is not kept.
WorldBox FitBox(const WorldBox& box, int width, int height, const ViewRoom& room, bool equalAspect);

// The world point under pixel (px, py).
WorldPoint WorldAt(const SceneCamera& camera, const WorldBox& box, double px, double py, int width, int height);

}  // namespace delmesh
