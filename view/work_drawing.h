#pragma once
// Where a run spent its work: each point of the result marked in the colour
// of the work its insertion cost, on the density pictures' colour map (dark
// violet for none, through blue and green, to yellow for the most any point
// cost, on a logarithmic scale), the costliest drawn last so that they show where points crowd.

#include <cstdint>

#include <delmesh/view/scene.h>

namespace delmesh {

// The most work any point cost, -1 when the scene has no work counted.
int64_t MostWork(const Scene& scene);

// The colour of work on a scale whose top is most.
Colour WorkColour(int64_t work, int64_t most);

void DrawWork(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height);

}  // namespace delmesh
