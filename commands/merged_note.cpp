/*
 * Words the merging of copied points as a clause that starts with a semicolon, ready to append to
 * a summary. The counts come from CountMergedCopies and the wording from the mesh's copy
 * tolerance.
 */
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
    // A rule of exact copies has no tolerance to name.
    const bool exact = mesh.copyTolerance == 0.0;
    const std::string within = exact ? "" : " within " + ToleranceText(mesh.copyTolerance);
    const std::string kind = exact ? "exact copies" : "copies";
    if (copies.sites == 1 && mesh.triangleCount == 0)
        return "; all " + std::to_string(mesh.pointCount) + " points merged as " + kind + " of one" + within +
               ": no triangle";
    // For example, 1 merged at tolerance 0 gives "; 1 point merged as an exact copy", and 3 merged
    // at 1e-15 give "; 3 points merged as copies within 1e-15".
    return "; " + std::to_string(copies.merged) +
           (copies.merged == 1 ? (exact ? " point merged as an exact copy" : " point merged as a copy")
                               : " points merged as " + kind) +
           within;
}

}  // namespace delmesh
