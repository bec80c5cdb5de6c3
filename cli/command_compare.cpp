#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <delmesh/view/growth_plot.h>
#include <delmesh/view/resources.h>
#include <delmesh/cli/input_options.h>
#include <delmesh/cli/plot_fonts.h>
#include <delmesh/cli/progress.h>
#include <delmesh/cli/streams.h>
#include <delmesh/compare/compare.h>
#include <delmesh/compare/compare_text.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/platform/image/plot_picture.h>

namespace delmesh {

namespace {

struct CompareCommandOptions {
    std::vector<std::string> inputs;
    std::vector<int32_t> sizes;
    std::string kind = "uniform";
    int runs = 3;
    std::string format = "table";
    std::string plot;
    uint32_t seedValue = 0;
    std::optional<uint32_t> seed;  // absent: the fixed seeds
    std::string inputFormat;       // empty: each input by its extension
};

volatile std::sig_atomic_t interrupted = 0;
struct sigaction beforeInterrupt {};
// Watches the runs: Ctrl-C stops the one under way at its next check. Its
// flag is a lock-free atomic, which a signal handler may set.
WorkProgress interruptWork;
static_assert(std::atomic<bool>::is_always_lock_free);

// The handler that was there takes the second Ctrl-C: it removes a plot
// being written before the program stops.
void NoteInterrupt(int)
{
    interrupted = 1;
    interruptWork.cancelRequested.store(true, std::memory_order_relaxed);
    ::sigaction(SIGINT, &beforeInterrupt, nullptr);
}

// Ctrl-C ends the run under way within a few thousand points, and then the
// comparison, so that what was measured before is still printed; a second
// Ctrl-C stops at once, as usual.
class InterruptAsStop {
public:
    InterruptAsStop()
    {
        interrupted = 0;
        interruptWork.Reset();
        struct sigaction stop {};
        stop.sa_handler = NoteInterrupt;
        sigemptyset(&stop.sa_mask);
        installed = ::sigaction(SIGINT, &stop, &previous) == 0;
        beforeInterrupt = previous;
        // Started with Ctrl-C ignored (in the background of a script, under
        // nohup): it stays ignored.
        if (installed && previous.sa_handler == SIG_IGN) {
            ::sigaction(SIGINT, &previous, nullptr);
            installed = false;
        }
    }
    ~InterruptAsStop()
    {
        if (installed) ::sigaction(SIGINT, &previous, nullptr);
    }
    bool Stopped() const { return interrupted != 0; }

private:
    struct sigaction previous {};
    bool installed = false;
};

// What to compare on, in order: the files, then the generated sizes.
struct Source {
    std::string file;  // empty: generated
    int32_t size = 0;
};

void PrintResults(const CompareCommandOptions& options, const std::vector<InputComparison>& done)
{
    std::string text = options.format == "json"  ? CompareJson(done)
                       : options.format == "csv" ? CompareCsv(done)
                                                 : CompareTable(done);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

// The plot's file is opened before the first run, so that a path it cannot
// be written to is refused before the time is spent, and filled after the last.
bool WritePlot(const CompareCommandOptions& options, TextFileWriter& plot, const std::vector<InputComparison>& done,
               int& exitStatus)
{
    if (options.plot.empty()) return true;
    const auto fonts = OpenPlotFonts();
    PlotFormat format = PlotFormat::Svg;
    PlotFormatForPath(options.plot, format);
    plot.Buffer() = RenderLogLogPlot(GrowthPlot(done), format, 960, 640);
    if (plot.Commit()) return true;
    ReportFailure(exitStatus, plot.Error());
    return false;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Empty when the file loads with points, else the message saying why not.
std::string LoadFailure(const std::string& file, const std::string& format, PointSet& points)
{
    ResetBox(points);
    CommandError error = LoadPoints(points, ReadablePath(file), InputFormat(file, format));
    if (!error && points.count == 0)
        error = CommandError::Failed(file + ": " + POINTS_NOT_LOADED + ": the file holds no points");
    return error ? error.message : std::string();
}

void RunCompare(const CompareCommandOptions& options, int& exitStatus)
{
    InputKind kind = InputKind::UNIFORM;
    ParseInputKind(options.kind, kind);
    std::vector<Source> sources;
    for (const std::string& file : options.inputs) sources.push_back({file, 0});
    for (int32_t size : options.sizes) sources.push_back({{}, size});

    // Every input is read, and the plot's file opened, before the first run:
    // a wrong name is said at once, before any time is spent, and never cuts
    // a comparison short. A regular file is read again when its turn comes,
    // so that only one input is held at a time; a pipe cannot be, and keeps
    // what it gave.
    std::vector<PointSet> unrepeatable(sources.size());
    bool allSound = true;
    for (size_t i = 0; i < options.inputs.size(); ++i) {
        PointSet points;
        std::string failure = LoadFailure(options.inputs[i], options.inputFormat, points);
        if (!failure.empty()) {
            ReportFailure(exitStatus, failure);
            allSound = false;
        } else if (!IsRegularFile(options.inputs[i])) {
            unrepeatable[i] = std::move(points);
        }
    }
    TextFileWriter plot;
    if (!options.plot.empty() && !plot.Open(options.plot)) {
        ReportFailure(exitStatus, plot.Error());
        allSound = false;
    }
    if (!allSound) return;

    InterruptAsStop interrupt;
    std::vector<InputComparison> done;
    std::string failure;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& source = sources[i];
        if (interrupt.Stopped()) break;
        std::string name =
            source.file.empty() ? std::string(InputKindName(kind)) + " " + std::to_string(source.size) : source.file;
        const std::string measuredBefore = "; the figures printed are those measured before it";
        try {
            PointSet points = std::move(unrepeatable[i]);
            if (source.file.empty()) {
                points = MakeInput(kind, source.size, options.seed);
            } else if (points.count == 0) {
                // Read again; it fails now only when it changed since.
                failure = LoadFailure(source.file, options.inputFormat, points);
                if (!failure.empty()) break;
            }
            CompareOptions compare;
            compare.runs = options.runs;
            if (options.seed) compare.seed = *options.seed;
            compare.stopRequested = [&interrupt] { return interrupt.Stopped(); };
            compare.work = &interruptWork;
            Progress progress("compare " + name, int64_t{COMPARE_ALGORITHM_COUNT} * options.runs);
            int64_t step = 0;
            compare.progress = [&](CompareAlgorithm, int, int) { progress.Update(step++); };
            InputComparison comparison;
            CommandError error = CompareOnPoints(name, points, compare, comparison);
            if (!comparison.results.empty()) done.push_back(std::move(comparison));
            if (error) {
                failure = "compare: " + error.message + measuredBefore;
                break;
            }
        } catch (const std::bad_alloc&) {
            failure = "compare: " + name + ": not enough memory to finish" + measuredBefore;
            break;
        }
    }
    PrintResults(options, done);
    // A comparison cut short keeps the plot that was there (the writer's
    // temporary file goes): the partial figures are printed, and a plot of
    // them under the name would pass for the whole.
    const bool whole = failure.empty() && !interrupt.Stopped();
    if (whole && !WritePlot(options, plot, done, exitStatus)) return;
    const std::string plotKept = options.plot.empty() ? "" : "; " + options.plot + " is left as it was";
    if (!failure.empty()) {
        ReportFailure(exitStatus, failure + plotKept);
    } else if (interrupt.Stopped()) {
        ReportFailure(exitStatus,
                      "compare: stopped by Ctrl-C; the figures printed are those measured before it" + plotKept);
    }
}

void AddCompareCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<CompareCommandOptions>();
    CLI::App* cmd =
        app.add_subcommand("compare",
                           "both algorithms and CGAL's Delaunay triangulation side by side: times, counters, memory, "
                           "validity, agreement");
    cmd->add_option("INPUT", options->inputs,
                    "point files (.pnt, .dat, .xyz, .txt, .csv or .node), - for standard input");
    AddInputFormatOption(cmd, options->inputFormat, false);
    cmd->add_option("--sizes", options->sizes, "generated point sets of these sizes, N,N,...")
        ->delimiter(',')
        ->check(CLI::Range(3, 100000000));
    cmd->add_option("--kind", options->kind, "kind of the generated points")
        ->capture_default_str()
        ->check(CLI::IsMember({"uniform", "lattice", "clusters", "grid"}));
    cmd->add_option("--runs", options->runs, "runs of each algorithm, interleaved")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    cmd->add_option("--format", options->format, "how the figures are printed")
        ->capture_default_str()
        ->check(CLI::IsMember({"table", "csv", "json"}));
    cmd->add_option("--plot", options->plot, "draw time per point against n (log-log) into FILE.svg or FILE.png")
        ->check([](const std::string& path) {
            PlotFormat format;
            return PlotFormatForPath(path, format) ? std::string()
                                                   : std::string("the plot must be a .svg or .png file");
        });
    cmd->add_option("-s,--seed", options->seedValue,
                    "seed of the generated points, the Vexa shuffle and CGAL's random order (default: fixed seeds)")
        ->check(CLI::Range(uint32_t{0}, uint32_t{UINT32_MAX}));
    cmd->callback([options, cmd, &exitStatus] {
        if (options->inputs.empty() && options->sizes.empty())
            throw CLI::ValidationError("compare", "give INPUT files or --sizes");
        if (cmd->count("--seed") > 0) options->seed = options->seedValue;
        RunCompare(*options, exitStatus);
    });
}

const CommandRegistration registration(93, AddCompareCommand);

}  // namespace

}  // namespace delmesh
