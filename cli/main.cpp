// delmesh: every command of the workbench, without a window.

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <delmesh/cli/commands.h>
#include <delmesh/cli/progress_line.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {
std::vector<std::pair<int, AddCommand>>& Registry()
{
    static std::vector<std::pair<int, AddCommand>> commands;
    return commands;
}
}  // namespace

CommandRegistration::CommandRegistration(int order, AddCommand add) { Registry().emplace_back(order, add); }

void AddAllCommands(CLI::App& app, int& exitStatus)
{
    auto commands = Registry();
    std::stable_sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& c : commands) c.second(app, exitStatus);
}

void ReportFailure(int& exitStatus, const std::string& message)
{
    // One line whatever the message holds: a line break in a file name
    // would split it, a NUL byte cut it short.
    std::string line = "delmesh: ";
    for (char c : message) {
        unsigned char b = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if ((b < 0x20 && c != '\t') || b == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            line += "\\x";
            line += hex[b >> 4];
            line += hex[b & 15];
        } else {
            line += c;
        }
    }
    line += '\n';
    EndProgressLine();
    std::fwrite(line.data(), 1, line.size(), stderr);
    exitStatus = 1;
}

}  // namespace delmesh

using namespace delmesh;

int main(int argc, char** argv)
{
    InstallTemporaryFileCleanup();
    CLI::App app{"Delmesh: Delaunay triangulations of planar point sets, two algorithms compared", "delmesh"};
    app.set_version_flag("--version", std::string("delmesh ") + DELMESH_VERSION);
    app.require_subcommand(1);
    app.footer(
        "A file with no points: store, sweep and cluster succeed with no triangles (store writes an empty "
        "Output.trn); vexa, cpu-sweep and cpu-vexa refuse it with \"Points are not loaded\" and exit 1, as the "
        "workbench's commands do.");
    int exitStatus = 0;
    // Results are the same whatever the count; only the time changes.
    // Read as DELMESH_THREADS is read, digits only: CLI11's own reading took
    // " 2" and read "0x10" as 16.
    app.add_option_function<std::string>(
           "--threads",
           [](const std::string& text) {
               int32_t threads = 0;
               if (ParseThreadCount(text, threads)) SetWorkThreads(threads);
           },
           "threads for sorting, reading and writing files and checking (default: $DELMESH_THREADS, else every CPU "
           "the process may run on); the triangulations themselves run on one")
        ->check([](const std::string& text) {
            int32_t threads = 0;
            return ParseThreadCount(text, threads) ? std::string()
                                                   : std::string("N must be a whole number from 1 to 1024, in digits");
        })
        ->type_name("N");
    app.fallthrough();
    if (const char* wanted = std::getenv("DELMESH_THREADS")) {
        int32_t threads = 0;
        if (!ParseThreadCount(wanted, threads)) {
            // Not echoed: the environment may hold anything.
            std::fputs(
                "delmesh: DELMESH_THREADS is no thread count from 1 to 1024; every CPU the process may run on is "
                "used\n",
                stderr);
        }
    }
    AddAllCommands(app, exitStatus);
    // The paragraph on files without points concerns the commands it names,
    // not every subcommand's help.
    const std::vector<std::string> takeNoPoints = {"store", "sweep", "cluster", "vexa", "cpu-sweep", "cpu-vexa"};
    for (CLI::App* sub : app.get_subcommands([](CLI::App*) { return true; }))
        if (std::find(takeNoPoints.begin(), takeNoPoints.end(), sub->get_name()) == takeNoPoints.end()) sub->footer("");
    ProgressLine progress;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    } catch (const std::bad_alloc& e) {
        // Any allocation of any command: a file being written is discarded
        // on the way out, so nothing half-written stays.
        std::string command = "delmesh";
        for (const CLI::App* sub : app.get_subcommands()) command = sub->get_name();
        const auto* named = dynamic_cast<const NotEnoughMemory*>(&e);
        ReportFailure(exitStatus, command + ": not enough memory " + (named ? "for " + named->For() : "to finish"));
        return 1;
    }
    return exitStatus;
}
