#include <cstdio>
#include <vector>

#include "app/resources.h"
#include "check/triangulation_check.h"
#include "cli/command_view_session.h"

namespace {

// Judges a pass exactly on the points as drawn: the triangle corners lead
// back through the sorted records to the input arrays.
std::string CheckPass(const PointSet& points, const SweepTriangulation& sweep)
{
    std::vector<int32_t> corners, neighbours;
    corners.reserve(3 * static_cast<size_t>(sweep.triangleCount));
    neighbours.reserve(corners.capacity());
    for (int32_t t = 0; t < sweep.triangleCount; ++t) {
        const SweepTriangle& r = sweep.sweepTriangles[t];
        for (int32_t v : {r.i, r.j, r.k}) corners.push_back(sweep.sweepPoints[v].index);
        for (int32_t n : {r.ij, r.jk, r.ki}) neighbours.push_back(n);
    }
    CheckReport report = CheckTriangulation(points.count, points.xs.data(), points.ys.data(), sweep.triangleCount,
                                            corners.data(), neighbours.data());
    return report.ok ? std::string() : report.failure;
}

void AddStressCommand(CLI::App& app, int& exitStatus)
{
    struct Options {
        int64_t passes = -1;
        bool check = false;
        int64_t seed = -1;
    };
    auto options = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(
        "stress",
        "the stress run: random sets of 50 points triangulated one after another, each first recorded in "
        "hangUp.txt and 0.pnt; unbounded unless --passes");
    cmd->add_option("--passes", options->passes, "stop after this many passes")->check(CLI::NonNegativeNumber);
    cmd->add_flag("--check", options->check, "validate every pass exactly; stop at the first failing set");
    cmd->add_option("--seed", options->seed, "seed of the generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, &exitStatus] {
        ViewSettings settings;
        if (options->passes >= 0) settings.stressPasses = options->passes;
        if (options->seed >= 0) settings.seed = static_cast<uint32_t>(options->seed);
        if (options->check) settings.stressCheck = CheckPass;
        ViewSession session(ViewOptions{}, std::move(settings));
        if (!session.Run(ID_STRESS_RUN, exitStatus)) return;
        std::printf("%lld passes%s\n", static_cast<long long>(session.View().stressPassesDone),
                    options->check ? ", every triangulation valid" : "");
    });
}

const CommandRegistration registration(80, AddStressCommand);

}  // namespace
