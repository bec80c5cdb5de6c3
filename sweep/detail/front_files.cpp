#include <delmesh/sweep/front/front_dumps.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

bool SweepTriangulation::DumpFrontFiles(const std::string& folder, std::string* error) const
{
    // A released or empty run has no front to show.
    if (!front) return true;
    return DumpBucketEntries(*front, error, folder) && DumpFront(*front, error, folder) &&
           DumpLowerChain(lowerChain, error, folder);
}

}  // namespace delmesh
