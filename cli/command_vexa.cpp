#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "geometry/point_file.h"
#include "grid/vexa_triangulation.h"
#include "results/triangulation_file.h"

namespace {

struct VexaOptions {
    std::string input, output, format;
    int64_t seed = -1;
};

void RunVexaCommand(const VexaOptions& options, int& exitStatus)
{
    PointSet points;
    ResetBox(points);
    std::string error;
    PointFormat format = options.format.empty() ? PointFormatForPath(options.input)
                         : options.format == "dat" ? PointFormat::Dat
                                                   : PointFormat::Pnt;
    if (!ReadPointFile(points, options.input, format, &error)) return ReportFailure(exitStatus, error);

    Random15& random = SharedRandom();
    random.Seed(options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed());
    // The shuffle reorders the points; inputIndex remembers where each came from.
    std::vector<int32_t> inputIndex(static_cast<size_t>(points.count));
    std::iota(inputIndex.begin(), inputIndex.end(), 0);
    VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data(), random, inputIndex.data());

    VexaTriangulation vexa;
    vexa.BuildVexa(points.count, points.xs.data(), points.ys.data(), points.minX, points.minY, points.maxX,
                   points.maxY);
    vexa.TriangulateVexa();
    std::vector<int32_t> kept;
    for (int32_t t = 0; t < vexa.vexaTriangleCount; ++t)
        if (vexa.IsInputTriangle(t)) kept.push_back(t);

    if (!options.output.empty()) {
        auto pointAt = [&](int32_t p, int32_t& index, double& x, double& y) {
            index = inputIndex[p];
            x = vexa.pointRecords[p].x;
            y = vexa.pointRecords[p].y;
        };
        auto triangleAt = [&](int32_t t, int32_t& i, int32_t& j, int32_t& k) {
            const GridTriangle& r = vexa.triangles[kept[t]];
            i = r.i;
            j = r.j;
            k = r.k;
        };
        if (!WriteTriangulationText(options.output, points.count, pointAt, static_cast<int32_t>(kept.size()),
                                    triangleAt, &error)) {
            vexa.ReleaseVexa();
            return ReportFailure(exitStatus, error);
        }
    }
    std::printf("vexa: %d points, %d triangles, %lld point-in-triangle tests, %lld next-closest searches, "
                "%lld tested points, %lld swaps, %d given up, %lld walked\n",
                points.count, static_cast<int32_t>(kept.size()), static_cast<long long>(vexa.GetPointInTriangleTests()),
                static_cast<long long>(vexa.GetNextClosestSearches()), static_cast<long long>(vexa.GetTestedPoints()),
                static_cast<long long>(vexa.GetVexaSwapCount()), vexa.CountGivenUpPoints(),
                static_cast<long long>(vexa.walkedPoints));
    vexa.ReleaseVexa();
}

void AddVexaCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<VexaOptions>();
    CLI::App* cmd = app.add_subcommand("vexa", "Execute_Vexa: the Vexa triangulation; --output writes it in the Output.trn layout");
    cmd->add_option("INPUT", options->input, "the point file (.pnt or .dat)")->required();
    cmd->add_option("--output", options->output, "write the triangulation to this file");
    cmd->add_option("--seed", options->seed, "seed of the shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->add_option("--format", options->format, "point file format, overriding the extension")
        ->check(CLI::IsMember({"pnt", "dat"}));
    cmd->callback([options, &exitStatus] { RunVexaCommand(*options, exitStatus); });
}

const CommandRegistration registration(30, AddVexaCommand);

}  // namespace
