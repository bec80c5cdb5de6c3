/*
 * Reads a graph of points and segments, triangulates it with the segments as constraints and
 * writes the mesh. Node output also gets a .poly file holding the segments as the triangulation
 * split them. Each step that fails returns its CommandError at once, so the figures in written are
 * complete only on success.
 */
#include <delmesh/commands/constrained_mesh_to_file.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <delmesh/constrain/constrained_triangulation.h>
#include <delmesh/io/pslg_file.h>

namespace delmesh {

namespace {

std::string LowerExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "runs.v2/mesh" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code error;
    // equivalent sees through links but needs existing files. For an output not there yet, the
    // resolved paths are compared instead, so "./a.poly" and "a.poly" still match when a.poly
    // exists.
    if (std::filesystem::equivalent(a, b, error)) return true;
    return std::filesystem::weakly_canonical(a, error) == std::filesystem::weakly_canonical(b, error);
}

}  // namespace

bool IsPslgPath(const std::string& path)
{
    const std::string extension = LowerExtension(path);
    return extension == ".poly" || extension == ".geojson" || extension == ".json";
}

CommandError ConstrainedMeshToFile(const std::string& input, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                   bool convexHull, const std::string& path, const MeshFileOptions& options,
                                   ConstrainedWritten& written)
{
    Pslg pslg;
    std::string error;
    // Only .poly, in either case, goes to the poly reader; any other extension is read as GeoJSON.
    const bool read = LowerExtension(input) == ".poly" ? ReadPolyFile(pslg, input, &error, options.progress)
                                                       : ReadGeoJsonFile(pslg, input, &error);
    if (!read) return CommandError::Failed(error);
    if (pslg.VertexCount() == 0) return CommandError::NoPoints();
    ConstrainedOptions run;
    run.algorithm = algorithm == MeshAlgorithm::Vexa ? DelaunayAlgorithm::Vexa : DelaunayAlgorithm::Sweep;
    run.domain = convexHull ? MeshDomain::Hull : MeshDomain::Enclosed;
    run.vexaSeed = seed;
    const ConstrainedResult result = TriangulateConstrained(pslg, run);
    if (!result.error.empty()) return CommandError::Failed(input + ": " + result.error);

    MeshFormat format = MeshFormat::Obj;
    // A format named in the options wins over the one the path suggests.
    if (options.format)
        format = *options.format;
    else
        MeshFormatForPath(path, format);
    const std::string poly = WithExtension(NodeElePairOf(path).node, ".poly");
    // Tested before anything is written, so a refusal leaves the input as it was. Other formats
    // write no .poly and need no such test.
    if (format == MeshFormat::Node && SameFile(poly, input))
        return CommandError::Failed(poly +
                                    ": is the input; the segments as split would replace it (name the "
                                    "output otherwise)");
    if (!WriteMeshFile(ViewOf(result.mesh), path, options, &error)) return CommandError::Failed(error);
    if (format == MeshFormat::Node) {
        // The segments as split, over every vertex of the mesh, so that the
        // pair and the graph read together again.
        Pslg split;
        split.xs = result.mesh.xs;
        split.ys = result.mesh.ys;
        split.zs = result.mesh.heights;
        split.holes = pslg.holes;
        // The segments are a flat list of vertex index pairs: 4, 7, 7, 9 gives the segments 4-7
        // and 7-9. The bound e + 1 keeps the second index of a pair inside the list.
        for (size_t e = 0; e + 1 < result.segments.size(); e += 2)
            split.segments.push_back({result.segments[e], result.segments[e + 1], 1});
        written.poly = poly;
        // The mesh has been written by now, so a failure here concerns the .poly alone, and
        // written.poly already names it.
        if (!WritePolyFile(written.poly, split, &error, options.progress)) return CommandError::Failed(error);
    }
    written.points = result.mesh.PointCount();
    written.triangles = result.mesh.TriangleCount();
    // Points the triangulation added: 130 in the mesh from 100 input vertices gives 30.
    written.made = result.mesh.PointCount() - result.inputVertices;
    written.summary = result.summary.Text();
    return {};
}

}  // namespace delmesh
