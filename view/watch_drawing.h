#pragma once
// A recorded run at one of its events, drawn over its points: the mesh as it
// stands, in the style the finished result is drawn in, with what the event
// did marked over it. The sweep shows its advancing front as a thick line
// and its lower chain; the Vexa triangulation its grid, the cells its search
// visited, the points it tested, the nearest one it found and the triangle
// it located. The workbench's playback and the command line's frames both
// draw through here.

#include <cstdint>
#include <vector>

#include <delmesh/view/drawing.h>
#include <delmesh/watch/watch_frame.h>
#include <delmesh/watch/watch_recording.h>

namespace delmesh {

// A recording's points as arrays, copied once for every frame drawn.
struct WatchPoints {
    std::vector<double> xs, ys;
    // The first inputCount are the input; the rest are helper corners.
    int32_t inputCount = 0;
};

WatchPoints PointsOf(const WatchRecording& run);

// The box of the input points alone: helper corners lie far outside and
// would shrink the picture to a speck.
WorldBox WatchBox(const WatchPoints& points);

// The style the algorithm's finished result is drawn in by the workbench.
MeshStyle WatchMeshStyle(WatchedAlgorithm algorithm);

// The frame's mesh alone, without helper corners, in the result's style: at
// the last event, the picture of the finished result.
void DrawWatchMesh(DeviceContext& dc, const WatchPoints& points, WatchedAlgorithm algorithm, const WatchFrame& frame,
                   const WorldBox& visible, int width, int height);

// The whole picture of the frame: the background is the caller's.
void DrawWatchFrame(DeviceContext& dc, const WatchPoints& points, WatchedAlgorithm algorithm, const WatchFrame& frame,
                    const WorldBox& visible, int width, int height);

// The colours of the marks, for a legend.
constexpr Colour WATCH_FRONT{0, 90, 220};
constexpr Colour WATCH_LOWER_CHAIN{0, 160, 160};
constexpr Colour WATCH_NEW_TRIANGLE{255, 205, 80};
constexpr Colour WATCH_FLIPPED_AWAY{150, 150, 150};
constexpr Colour WATCH_FLIPPED_IN{230, 0, 180};
constexpr Colour WATCH_CURRENT_POINT{255, 230, 0};
constexpr Colour WATCH_TESTED_POINT{255, 90, 0};
constexpr Colour WATCH_NEAREST_POINT{0, 90, 220};
constexpr Colour WATCH_LOCATED_TRIANGLE{120, 0, 200};
constexpr Colour WATCH_SEARCHED_CELL{255, 150, 0};
constexpr Colour WATCH_GRID{185, 185, 185};
constexpr Colour WATCH_SUB_GRID{222, 222, 222};
constexpr Colour WATCH_WAITING_POINT{175, 175, 175};

}  // namespace delmesh
