/*
 * Judges a triangulation or mesh against the points it was made from and prints the verdict as
 * text or JSON. RunCheck reads the points first and then takes one of two paths: a path with a
 * mesh extension goes to CheckMeshFile, and anything else is read as a triangulation file whose
 * points name the input points they stand for. Both paths turn the corners into input point
 * numbers and let CheckTriangulation judge them on the input's coordinates, with PrintVerdict
 * last. A mismatch found on the way is reported and ends the run without a verdict.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <delmesh/check/triangulation_check.h>
#include <delmesh/cli/input_options.h>
#include <delmesh/cli/commands.h>
#include <delmesh/cli/json_text.h>
#include <delmesh/cli/streams.h>
#include <delmesh/io/mesh_file.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/triangulation_file.h>

namespace delmesh {

namespace {

// "%lf" keeps six decimals; beyond about 1e9 the double itself is coarser.
bool SameAsWritten(double written, double exact)
{
    // Rounding to six decimals moves a value by at most 5e-7, so 0.12345678 written as 0.123457 is
    // off by about 2.2e-7 and passes. The relative term takes over above 1.5e9: at 1e10 it allows
    // 4e-6. A NaN on either side compares false and counts as different.
    return std::fabs(written - exact) <= std::max(6e-7, std::fabs(exact) * 4e-16);
}

// The tolerance given, or the default, which never follows the box
// (DEFAULT_CHECK_TOLERANCE).
double CopyTolerance(const PointSet&, double givenTolerance)
{
    // A negative value means that no tolerance was given. Zero is a real choice and is kept.
    return givenTolerance >= 0 ? givenTolerance : DEFAULT_CHECK_TOLERANCE;
}

// Both ways of judging end here. The verdict goes to stdout whether it is good or bad, and a bad
// one is then also reported as a failure, so a caller reading the JSON gets its object either way.
void PrintVerdict(const CheckReport& report, const std::string& input, const std::string& trn, double tolerance,
                  bool json, int& exitStatus)
{
    if (json) {
        JsonObject out;
        out.Text("command", "check");
        out.Text("input", input);
        out.Text("triangulation", trn);
        out.Bool("valid", report.ok);
        out.Text("summary", report.Summary());
        // The key is present only for an invalid result, so readers of the JSON must not expect it
        // when "valid" is true.
        if (!report.ok) out.Text("failure", report.failure);
        out.Real("tolerance", tolerance);
        std::fputs(out.Line().c_str(), stdout);
    } else {
        std::printf("%s\n", report.Summary().c_str());
    }
    if (!report.ok) ReportFailure(exitStatus, trn + ": " + report.failure);
}

// A mesh file as the writers of io/mesh_files.h write it: every point a
// vertex in input order, at its exact coordinates (the shortest text that
// reads back), faces counter-clockwise.
void CheckMeshFile(const PointSet& points, const std::string& input, const std::string& path, double tolerance,
                   bool json, int& exitStatus)
{
    MeshFile mesh;
    std::string error;
    if (!ReadMeshFile(path, mesh, &error)) return ReportFailure(exitStatus, error);
    // The sizes must agree before the loop below, which indexes the mesh's coordinates by the
    // input's point numbers.
    if (mesh.xs.size() != static_cast<size_t>(points.count)) {
        return ReportFailure(exitStatus, path + ": " + std::to_string(mesh.xs.size()) + " vertices, but " + input +
                                             " holds " + std::to_string(points.count) + " points");
    }
    for (int32_t v = 0; v < points.count; ++v) {
        // Compared exactly, without SameAsWritten, because these files carry text that reads back
        // to the same double. Once this loop is through, vertex v is point v, and the corners need
        // no renumbering.
        if (mesh.xs[v] != points.xs[v] || mesh.ys[v] != points.ys[v]) {
            return ReportFailure(exitStatus, path + ": vertex " + std::to_string(v) + " is not at point " +
                                                 std::to_string(v) + " of " + input);
        }
    }
    // The records turn clockwise; the files' faces the other way.
    std::vector<int32_t> corners(mesh.corners.size());
    // Swapping the last two corners reverses the turn and keeps the first: (4, 7, 9) becomes (4,
    // 9, 7). Triangle t stays at position t, on which the lookup of its place in the file relies.
    for (size_t t = 0; t < corners.size(); t += 3) {
        corners[t] = mesh.corners[t];
        corners[t + 1] = mesh.corners[t + 2];
        corners[t + 2] = mesh.corners[t + 1];
    }
    auto place = [&mesh](int32_t t) { return " (" + mesh.where[t] + ")"; };
    CheckReport report =
        CheckTriangulation(points.count, points.xs.data(), points.ys.data(), static_cast<int32_t>(corners.size() / 3),
                           corners.data(), nullptr, tolerance, place);
    PrintVerdict(report, input, path, tolerance, json, exitStatus);
}

void RunCheck(const std::string& input, const std::string& trn, const std::string& format, double givenTolerance,
              bool json, int& exitStatus)
{
    // One stream can be read only once, so the second reader would find nothing left. This is
    // refused before either is opened.
    if (IsStandardStream(input) && IsStandardStream(trn))
        throw CLI::ValidationError("check", "INPUT and TRN cannot both be standard input (-)");
    PointSet points;
    ResetBox(points);
    std::string error;
    if (!ReadPointFile(points, ReadablePath(input), InputFormat(input, format), &error))
        return ReportFailure(exitStatus, error);
    MeshFormat meshFormat;
    // A stream has no extension to go by, so standard input is always taken as a triangulation
    // file. The format found here only selects the path.
    if (!IsStandardStream(trn) && MeshFormatForPath(trn, meshFormat))
        return CheckMeshFile(points, input, trn, CopyTolerance(points, givenTolerance), json, exitStatus);
    TriangulationFile file;
    if (!ReadTriangulationFile(ReadablePath(trn), file, &error)) return ReportFailure(exitStatus, error);

    // Judge the triangles on the input's own coordinates: the file's are
    // rounded, which can turn a Delaunay edge into a doubtful one.
    std::vector<uint8_t> listed(static_cast<size_t>(points.count), 0);
    // Ties each point of the file to the input point it names. The file may list fewer points than
    // the input holds; those left out are no vertices, and CheckTriangulation gets the tolerance
    // to judge them by.
    for (size_t p = 0; p < file.pointIndex.size(); ++p) {
        int32_t index = file.pointIndex[p];
        std::string where =
            trn + ": point " + std::to_string(p) + " (line " + std::to_string(file.pointLines[p]) + "): ";
        // The range is tested before the index is used on listed or on the coordinates.
        if (index < 0 || index >= points.count) {
            return ReportFailure(exitStatus,
                                 where + "input index " + std::to_string(index) + " is not a point of " + input);
        }
        if (listed[index])
            return ReportFailure(exitStatus, where + "input index " + std::to_string(index) + " is listed twice");
        listed[index] = 1;
        if (!SameAsWritten(file.xs[p], points.xs[index]) || !SameAsWritten(file.ys[p], points.ys[index])) {
            return ReportFailure(exitStatus,
                                 where + "coordinates differ from point " + std::to_string(index) + " of " + input);
        }
    }
    std::vector<int32_t> corners(file.corners.size());
    // Corners count within the file's own point list. With pointIndex 4, 0, 7, a corner of 2
    // becomes input point 7. The order within a triangle is kept, since these records already turn
    // clockwise.
    for (size_t c = 0; c < corners.size(); ++c) corners[c] = file.pointIndex[file.corners[c]];

    const double tolerance = CopyTolerance(points, givenTolerance);
    auto place = [&file](int32_t t) { return " on line " + std::to_string(file.triangleLines[t]); };
    CheckReport report =
        CheckTriangulation(points.count, points.xs.data(), points.ys.data(), static_cast<int32_t>(corners.size() / 3),
                           corners.data(), nullptr, tolerance, place);
    PrintVerdict(report, input, trn, tolerance, json, exitStatus);
}

void AddCheckCommand(CLI::App& app, int& exitStatus)
{
    struct Options {
        std::string input, trn, format;
        // Stands for "not given": the option's check refuses negative numbers, so the user cannot
        // enter it.
        double tolerance = -1;
        bool json = false;
    };
    // Shared because the parser writes into these fields, and the callback reads them, after this
    // function has returned. The callback's copy of the pointer keeps them alive.
    auto options = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(
        "check", "validates a triangulation or mesh file exactly (valid, covers the hull, Delaunay)");
    cmd->add_option("INPUT", options->input, INPUT_HELP)->required();
    cmd->add_option("TRN", options->trn,
                    "the triangulation in the Output.trn layout (- for standard input), or a mesh as delmesh writes "
                    "it (.obj, .ply, .off, .node/.ele)")
        ->required();
    AddInputFormatOption(cmd, options->format, true);
    cmd->add_flag("--json", options->json, "the verdict as one JSON object on stdout");
    cmd->add_option("--tolerance", options->tolerance,
                    "distance in x and in y within which a point that is no vertex counts as coinciding with one "
                    "(default: 1e-15, the sweep's; the Vexa triangulation merges only exact copies)")
        ->check([](const std::string& text) {
            // A tolerance of "nan" would compare false with every distance
            // and silently read as none at all.
            double value = 0;
            std::istringstream in(text);
            in >> value;
            // Requiring the end of the text refuses trailing characters: "0.5mm" reads as 0.5 but
            // stops at the m. An empty string returned means the value is accepted.
            return in && in.eof() && std::isfinite(value) && value >= 0
                       ? std::string()
                       : std::string("tolerance must be a finite number, 0 or more");
        });
    cmd->callback([options, &exitStatus] {
        RunCheck(options->input, options->trn, options->format, options->tolerance, options->json, exitStatus);
    });
}

const CommandRegistration registration(90, AddCheckCommand);

}  // namespace

}  // namespace delmesh
