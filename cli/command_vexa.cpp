#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "app/resources.h"
#include "cli/command_view_session.h"
#include "results/triangulation_file.h"

namespace {

struct VexaOptions {
    ViewOptions view;
    std::string output;
    int64_t seed = -1;
};

// The input position of each shuffled point. The shuffle's draws depend on
// the count alone, so the same seed replayed on an index array gives the
// permutation the view's points went through.
std::vector<int32_t> ShuffledInputIndex(int32_t count, uint32_t seed)
{
    std::vector<int32_t> inputIndex(static_cast<size_t>(count));
    std::iota(inputIndex.begin(), inputIndex.end(), 0);
    std::vector<double> xs(static_cast<size_t>(count)), ys(static_cast<size_t>(count));
    Random15 random;
    random.Seed(seed);
    VexaTriangulation::ShufflePoints(count, xs.data(), ys.data(), random, inputIndex.data());
    return inputIndex;
}

void RunVexaCommand(const VexaOptions& options, int& exitStatus)
{
    uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    ViewSettings settings;
    settings.seed = seed;
    std::string outputError;
    settings.vexaReader = [&](const PointSet& points, const VexaTriangulation& vexa) {
        std::vector<int32_t> kept;
        for (int32_t t = 0; t < vexa.vexaTriangleCount; ++t)
            if (vexa.IsInputTriangle(t)) kept.push_back(t);
        if (!options.output.empty()) {
            std::vector<int32_t> inputIndex = ShuffledInputIndex(points.count, seed);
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
                                        triangleAt, &outputError))
                return;
        }
        std::printf(
            "vexa: %d points, %d triangles, %lld point-in-triangle tests, %lld next-closest searches, "
            "%lld tested points, %lld swaps, %d given up, %lld walked\n",
            points.count, static_cast<int32_t>(kept.size()), static_cast<long long>(vexa.GetPointInTriangleTests()),
            static_cast<long long>(vexa.GetNextClosestSearches()), static_cast<long long>(vexa.GetTestedPoints()),
            static_cast<long long>(vexa.GetVexaSwapCount()), vexa.CountGivenUpPoints(),
            static_cast<long long>(vexa.walkedPoints));
    };
    ViewSession session(options.view, std::move(settings));
    if (!session.Load(exitStatus) || !session.Run(ID_EXECUTE_VEXA, exitStatus)) return;
    if (!outputError.empty()) return ReportFailure(exitStatus, outputError);
    session.SaveImage(exitStatus);
}

void AddVexaCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<VexaOptions>();
    CLI::App* cmd = app.add_subcommand(
        "vexa",
        "Execute_Vexa: the Vexa triangulation, drawn as in the view; --output writes it in the Output.trn layout");
    AddViewOptions(cmd, options->view, true);
    cmd->add_option("--output", options->output, "write the triangulation to this file");
    cmd->add_option("--seed", options->seed, "seed of the shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, &exitStatus] { RunVexaCommand(*options, exitStatus); });
}

const CommandRegistration registration(30, AddVexaCommand);

}  // namespace
