/*
 * Measures the mesh that one of two triangulations makes of a point file, prints the figures as a
 * table or as JSON, and can draw histograms of them. AddStatsCommand binds the arguments to one
 * StatsOptions, which the parser's callback later hands to RunStatsCommand. The figures are
 * printed last, after the picture is committed, so a failure at any earlier step leaves them
 * unprinted and is told through exitStatus.
 */
#include <cstdio>
#include <memory>
#include <string>

#include <delmesh/cli/input_options.h>
#include <delmesh/cli/plot_fonts.h>
#include <delmesh/commands/mesh_quality.h>
#include <delmesh/commands/statistics_text.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/platform/image/bar_chart_picture.h>
#include <delmesh/points/random15.h>
#include <delmesh/view/quality_charts.h>

namespace delmesh {

namespace {

struct StatsOptions {
    InputOptions input;  // input.format: the point file's format
    std::string algorithm = "sweep";
    std::string format = "table";
    std::string histogram;
    // -1 means not given. The option's range check admits 0 to 4294967295, so no seed a user
    // passes can be mistaken for it.
    int64_t seed = -1;
};

void RunStatsCommand(const StatsOptions& options, int& exitStatus)
{
    // The histogram's file is opened before the run, so that a path it
    // cannot be written to is refused before the time is spent; it appears
    // under its name only once whole.
    TextFileWriter picture;
    if (!options.histogram.empty() && !picture.Open(options.histogram))
        return ReportFailure(exitStatus, picture.Error());
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    const bool vexa = options.algorithm == "vexa";
    // The range check keeps the 64-bit value within 32 bits, so the cast loses nothing: 4294967295
    // passes through unchanged, and -1 takes the clock instead.
    const uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    MeshStatistics statistics;
    CommandError error =
        MeasureMeshQuality(points, vexa ? MeshAlgorithm::Vexa : MeshAlgorithm::Sweep, seed, statistics);
    // A Failed message gets the input's name in front; other problems go to Succeeded with their
    // message as it is.
    if (error.problem == CommandProblem::Failed) error.message = options.input.input + ": " + error.message;
    if (!Succeeded(error, options.input, exitStatus)) return;
    if (!options.histogram.empty()) {
        const auto fonts = OpenPlotFonts();
        PlotFormat format = PlotFormat::Svg;
        // The result can be ignored because the option's check has already refused a path for
        // which this returns false; Svg is only a starting value.
        PlotFormatForPath(options.histogram, format);
        picture.Buffer() = RenderBarCharts(QualityCharts(statistics), format, 900, 900);
        if (!picture.Commit()) return ReportFailure(exitStatus, picture.Error());
    }
    const std::string text = options.format == "json" ? StatisticsJson(statistics, options.algorithm)
                                                      : StatisticsTable(statistics, options.algorithm);
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void AddStatsCommand(CLI::App& app, int& exitStatus)
{
    // The parser fills the options after this function has returned, so the callbacks hold shared
    // copies of the pointer. exitStatus is captured by reference and must outlive the parse.
    auto options = std::make_shared<StatsOptions>();
    CLI::App* cmd = app.add_subcommand(
        "stats", "the quality of the mesh: angles, radius-edge ratio, area, edge lengths, hull, with histograms");
    cmd->add_option("INPUT", options->input.input, INPUT_HELP)->required();
    AddInputFormatOption(cmd, options->input.format, false);
    cmd->add_option("-a,--algorithm", options->algorithm, "the triangulation that makes the mesh")
        ->capture_default_str()
        ->check(CLI::IsMember({"sweep", "vexa"}));
    cmd->add_option("--format", options->format, "how the figures are printed")
        ->capture_default_str()
        ->check(CLI::IsMember({"table", "json"}));
    cmd->add_flag_callback(
        "--json", [options] { options->format = "json"; }, "the figures as one JSON object: --format json");
    cmd->add_option("--histogram", options->histogram, "draw the histograms into FILE.svg or FILE.png")
        ->check([](const std::string& path) {
            // Only the verdict counts here; the format is worked out again at drawing time. To the
            // parser an empty string means accepted, and other text is the error shown.
            PlotFormat format;
            return PlotFormatForPath(path, format) ? std::string()
                                                   : std::string("the histogram must be a .svg or .png file");
        });
    cmd->add_option("-s,--seed", options->seed, "seed of the Vexa shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, &exitStatus] { RunStatsCommand(*options, exitStatus); });
}

const CommandRegistration registration(97, AddStatsCommand);

}  // namespace

}  // namespace delmesh
