#include <delmesh/commands/merged_note.h>

#include <cstdio>

#include <delmesh/mesh/merged_copies.h>

namespace delmesh {

std::string ToleranceText(double tolerance)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", tolerance);
    return text;
}

std::string MergedNote(const MeshView& mesh)
{
    const MergedCopies copies = CountMergedCopies(mesh);
    if (copies.merged == 0) return {};
    const std::string within = " within " + ToleranceText(mesh.copyTolerance);
    if (copies.sites == 1 && mesh.triangleCount == 0)
        return "; all " + std::to_string(mesh.pointCount) + " points merged as copies of one" + within +
               ": no triangle";
    return "; " + std::to_string(copies.merged) +
           (copies.merged == 1 ? " point merged as a copy" : " points merged as copies") + within;
}

}  // namespace delmesh
