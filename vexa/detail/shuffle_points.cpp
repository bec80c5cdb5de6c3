#include <delmesh/geometry/tolerance.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

std::vector<int32_t> VexaTriangulation::ShufflePoints(int32_t count, double* xs, double* ys, Random15& random)
{
    std::vector<int32_t> inputIndex(static_cast<size_t>(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i) inputIndex[i] = i;
    // Only 15 random bits a draw: the scaled value reaches count itself for
    // the largest draw, which is sent to the middle instead.
    double scale = count * 3.051850947599719e-05;
    int32_t half = static_cast<int32_t>(count * 0.5);
    for (int32_t i = 0; i < count; ++i) {
        int32_t j = static_cast<int32_t>(random.Next() * scale);
        if (j >= count) j = half;
        SwapDoubles(xs[i], xs[j]);
        SwapDoubles(ys[i], ys[j]);
        int32_t t = inputIndex[i];
        inputIndex[i] = inputIndex[j];
        inputIndex[j] = t;
    }
    return inputIndex;
}

}  // namespace delmesh
