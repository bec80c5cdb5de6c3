/*
 * Turns a camera into the world box it shows, and pixels into world points or a moved camera. The
 * sums are done in fractions of a box, with pixel y running down and v running up, hence the h -
 * py. FitBox or EqualAspectBox first shapes the box; drawing and pointer mapping agree only when
 * given the same box and view size.
 */
#include <delmesh/gui/scene_camera.h>

#include <algorithm>

namespace delmesh {

// Exact comparison works because ZoomedAt returns the default camera itself at the smallest zoom.
// A view panned at zoom 1 is not fit.
bool IsFit(const SceneCamera& camera) { return camera.zoom == 1.0 && camera.centreU == 0.5 && camera.centreV == 0.5; }

WorldBox VisibleBox(const SceneCamera& camera, const WorldBox& box)
{
    // The fit view must map exactly as the commands do: the box itself, not
    // a box recomputed from its centre and extent.
    if (IsFit(camera)) return box;
    double rangeX = box.maxX - box.minX, rangeY = box.maxY - box.minY;
    double halfU = 0.5 / camera.zoom, halfV = 0.5 / camera.zoom;
    return {box.minX + (camera.centreU - halfU) * rangeX, box.minY + (camera.centreV - halfV) * rangeY,
            box.minX + (camera.centreU + halfU) * rangeX, box.minY + (camera.centreV + halfV) * rangeY};
}

namespace {
// The fraction of the box under a pixel: u to the right, v up.
void FractionAt(const SceneCamera& camera, double px, double py, int width, int height, double& u, double& v)
{
    double w = std::max(width, 1), h = std::max(height, 1);
    u = camera.centreU + (px / w - 0.5) / camera.zoom;
    v = camera.centreV + ((h - py) / h - 0.5) / camera.zoom;
}
}  // namespace

SceneCamera ZoomedAt(const SceneCamera& camera, double factor, double px, double py, int width, int height)
{
    double zoom = std::clamp(camera.zoom * factor, MIN_ZOOM, MAX_ZOOM);
    if (zoom == MIN_ZOOM) return SceneCamera{};
    double u, v;
    FractionAt(camera, px, py, width, height, u, v);
    double w = std::max(width, 1), h = std::max(height, 1);
    SceneCamera next{zoom, 0.0, 0.0};
    // Solves FractionAt for the centre at the new zoom. In a view 800 wide, pixel 600 at the fit
    // view has u = 0.75; at zoom 2 the centre becomes 0.75 - 0.25 / 2 = 0.625.
    next.centreU = u - (px / w - 0.5) / zoom;
    next.centreV = v - ((h - py) / h - 0.5) / zoom;
    return next;
}

SceneCamera Panned(const SceneCamera& camera, double dx, double dy, int width, int height)
{
    SceneCamera next = camera;
    // The centre moves against the picture: dragging right lowers centreU, and dragging down,
    // where pixel y grows, raises centreV.
    next.centreU -= dx / std::max(width, 1) / camera.zoom;
    next.centreV += dy / std::max(height, 1) / camera.zoom;
    return next;
}

WorldPoint WorldAt(const SceneCamera& camera, const WorldBox& box, double px, double py, int width, int height)
{
    double u, v;
    FractionAt(camera, px, py, width, height, u, v);
    return {box.minX + u * (box.maxX - box.minX), box.minY + v * (box.maxY - box.minY)};
}

WorldBox EqualAspectBox(const WorldBox& box, int width, int height)
{
    const double w = std::max(width, 1), h = std::max(height, 1);
    const double rangeX = box.maxX - box.minX, rangeY = box.maxY - box.minY;
    // The world per pixel the more crowded axis needs, for both.
    const double perPixel = std::max(rangeX / w, rangeY / h);
    if (!(perPixel > 0.0)) return box;
    const double centreX = box.minX + 0.5 * rangeX, centreY = box.minY + 0.5 * rangeY;
    // A 10 x 10 box in a 200 x 100 view needs 0.1 per pixel, so it becomes 20 x 10.
    const double halfX = 0.5 * perPixel * w, halfY = 0.5 * perPixel * h;
    return {centreX - halfX, centreY - halfY, centreX + halfX, centreY + halfY};
}

WorldBox FitBox(const WorldBox& box, int width, int height, const ViewRoom& room, bool equalAspect)
{
    const double w = std::max(width, 1), h = std::max(height, 1);
    const double innerW = w - room.left - room.right, innerH = h - room.top - room.bottom;
    const bool roomy = room.left + room.right + room.top + room.bottom > 0;
    const double rangeX = box.maxX - box.minX, rangeY = box.maxY - box.minY;
    // A flat box cannot set a scale along its empty axis, so it too goes without room.
    if (!roomy || innerW < 0.5 * w || innerH < 0.5 * h || !(rangeX > 0.0) || !(rangeY > 0.0))
        return equalAspect ? EqualAspectBox(box, width, height) : box;
    double perX = rangeX / innerW, perY = rangeY / innerH;
    if (equalAspect) perX = perY = std::max(perX, perY);
    const double centreX = box.minX + 0.5 * rangeX, centreY = box.minY + 0.5 * rangeY;
    // The middle of the inner area shows the box's centre; y runs up.
    const double minX = centreX - (room.left + 0.5 * innerW) * perX;
    // With height 100, top 10, bottom 20 and a box from y 0 to 70 at perY 1, maxY is 35 + 45 = 80,
    // so minY is -20 and the box covers pixels 10 to 80.
    const double maxY = centreY + (room.top + 0.5 * innerH) * perY;
    return {minX, maxY - h * perY, minX + w * perX, maxY};
}

}  // namespace delmesh
