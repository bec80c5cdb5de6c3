#pragma once
// Points as a caller holds them: coordinates in arrays of their own, read in
// place, never changed. What the algorithms' one-call entries take.

#include <cstdint>

namespace delmesh {

struct PointArrays {
    const double* xs = nullptr;
    const double* ys = nullptr;
    // Heights, when the points have them: they ride along to the mesh (and
    // to the files that hold a z); no triangulation reads them.
    const double* zs = nullptr;
    int32_t count = 0;
};

}  // namespace delmesh
