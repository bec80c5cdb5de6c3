#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include <delmesh/cli/input_options.h>
#include <delmesh/cli/plot_fonts.h>
#include <delmesh/cli/streams.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/view/watch_drawing.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/platform/image/image_window.h>
#include <delmesh/points/random15.h>

namespace delmesh {

namespace {

namespace fs = std::filesystem;

constexpr int VIDEO_FRAMES_PER_SECOND = 25;
// Six digits or more, because FrameName pads to six but grows beyond 999999. A name must match as
// a whole to count as a frame.
const std::regex FRAME_NAME("frame_[0-9]{6,}\\.png");

struct WatchOptions {
    InputOptions input;
    std::string algorithm;
    std::string frames;
    int64_t every = 1;
    int64_t seed = -1;
    std::string video;
};

// 42 becomes frame_000042.png and 1000000 becomes frame_1000000.png. The buffer holds the longest
// int64_t: 6 + 20 + 4 characters and the terminator make 31.
std::string FrameName(int64_t n)
{
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(n));
    return name;
}

// The folder the frames go to: made when missing; one that holds frames of
// an earlier run has them removed (said on stdout); one that holds anything
// else is refused, so that no file of the user's is lost or mixed in.
bool PrepareFolder(const std::string& folder, int& exitStatus)
{
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            ReportFailure(exitStatus, folder + ": exists and is not a folder");
            return false;
        }
        std::vector<fs::path> old;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || !std::regex_match(name, FRAME_NAME)) {
                ReportFailure(exitStatus,
                              folder + ": holds other files than frames (" + name + "); give an empty or a new folder");
                return false;
            }
            old.push_back(entry.path());
        }
        if (error) {
            ReportFailure(exitStatus, folder + ": cannot be read: " + error.message());
            return false;
        }
        for (const fs::path& path : old) fs::remove(path, error);
        if (!old.empty()) Status("removed %zu frames of an earlier run from %s\n", old.size(), folder.c_str());
        return true;
    }
    if (!fs::create_directories(folder, error) || error) {
        ReportFailure(exitStatus, folder + ": cannot make the folder: " + error.message());
        return false;
    }
    return true;
}

// The event's line under the picture, on a pale ground.
void Caption(QPainter& painter, const std::string& text, int height)
{
    if (text.empty()) return;
    const QString line = QString::fromStdString(text);
    const QFontMetrics metrics(painter.font());
    // With a text height of 14 in a 768-pixel image the box starts at 748 and is 16 high, which
    // leaves 4 pixels below it. The 8 added to the width are 4 on each side of the text.
    const QRect box(4, height - metrics.height() - 6, metrics.horizontalAdvance(line) + 8, metrics.height() + 2);
    painter.fillRect(box, QColor(255, 255, 255, 215));
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(box.adjusted(4, 0, 0, 0), Qt::AlignVCenter, line);
}

// Whether text is UTF-8: ffmpeg is given its names as text, which would
// carry any other bytes as U+FFFD (once a hidden partial file under the
// wrong name and "cannot be written: Success").
bool IsUtf8(const std::string& text)
{
    const QString decoded = QString::fromStdString(text);
    return decoded.toStdString() == text;
}

// The video's file, opened before any frame is drawn so that a name it
// cannot be written under is refused before the time is spent: a hidden
// temporary file of its own beside it (a user's file of any name is never
// touched), renamed over the video once complete, removed on a failure or
// a stop by a signal.
bool OpenVideo(const std::string& video, TextFileWriter& file, int& exitStatus)
{
    if (!IsUtf8(video)) {
        ReportFailure(exitStatus, video + ": cannot be written: ffmpeg takes only UTF-8 file names");
        return false;
    }
    if (!file.Open(video)) {
        ReportFailure(exitStatus, file.Error());
        return false;
    }
    return true;
}

// Encodes the frames with ffmpeg, run with an argument list (no shell sees
// any name), into the video's own temporary file (its -y overwrites only
// that file, made empty for it), then commits it.
bool EncodeVideo(const std::string& folder, const std::string& video, TextFileWriter& file, int& exitStatus)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) {
        ReportFailure(exitStatus, video + ": not written: ffmpeg is not installed (the frames are in " + folder + ")");
        return false;
    }
    const std::string extension = fs::path(video).extension().string();
    // The temporary file's name says nothing of the format.
    const std::string encoded = file.Temporary().empty() ? video : file.Temporary();
    // The pattern's one placeholder is ours; a % in the folder's name is not.
    const QString pattern = QString::fromStdString(folder).replace("%", "%%") + "/frame_%06d.png";
    QStringList arguments = {"-y", "-loglevel", "error", "-framerate", QString::number(VIDEO_FRAMES_PER_SECOND),
                             "-i", pattern};
    if (extension == ".gif")
        arguments << "-vf"
                  << "split[a][b];[a]palettegen=max_colors=64[p];[b][p]paletteuse=dither=none"
                  << "-f"
                  << "gif";
    else if (extension == ".webm")
        arguments << "-c:v"
                  << "libvpx-vp9"
                  << "-b:v"
                  << "0"
                  << "-crf"
                  << "40"
                  << "-pix_fmt"
                  << "yuv420p"
                  << "-f"
                  << "webm";
    else
        arguments << "-c:v"
                  << "libx264"
                  << "-pix_fmt"
                  << "yuv420p"
                  << "-vf"
                  << "scale=trunc(iw/2)*2:trunc(ih/2)*2"
                  << "-f"
                  << "mp4";
    arguments << QString::fromStdString(encoded);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A stop by a signal removes the temporary file; the encoder, which a
    // signal to this process alone does not reach, must not go on writing
    // it (or make it again).
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process.start(ffmpeg, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ReportFailure(exitStatus,
                      video + ": ffmpeg could not encode the frames (exit " + std::to_string(process.exitCode()) + ")");
        return false;
    }
    if (!file.Commit()) {
        ReportFailure(exitStatus, file.Error());
        return false;
    }
    Status("wrote %s\n", video.c_str());
    return true;
}

void RunWatchCommand(const WatchOptions& options, int& exitStatus)
{
    PointSet points;
    if (!LoadInput(options.input, points, exitStatus)) return;
    if (points.count == 0) {
        Succeeded(CommandError::NoPoints(), options.input, exitStatus);
        return;
    }
    const WatchedAlgorithm algorithm = options.algorithm == "vexa" ? WatchedAlgorithm::Vexa : WatchedAlgorithm::Sweep;
    const uint32_t seed = options.seed >= 0 ? static_cast<uint32_t>(options.seed) : ClockSeed();
    WatchRecording run;
    try {
        run = RecordRun(algorithm, ArraysOf(points), seed);
    } catch (const WatchRefused& refusal) {
        return ReportFailure(exitStatus, options.input.input + ": " + refusal.what());
    }
    TextFileWriter videoFile;
    if (!options.video.empty() && !OpenVideo(options.video, videoFile, exitStatus)) return;
    if (!PrepareFolder(options.frames, exitStatus)) return;

    // The captions need Qt's font database.
    std::unique_ptr<QGuiApplication> fonts = OpenPlotFonts();

    int width = 1024, height = 768;
    ParseSize(options.input.size, width, height);
    ImageWindow window(width, height);
    if (window.Image().isNull())
        throw NotEnoughMemory("a " + std::to_string(width) + "x" + std::to_string(height) + " image");
    const WatchPoints watched = PointsOf(run);
    const WorldBox box{points.minX, points.minY, points.maxX, points.maxY};
    const int64_t last = run.EventCount() - 1;
    int64_t written = 0;
    for (int64_t event = -1;; event = std::min(event + options.every, last)) {
        const WatchFrame frame = run.FrameAt(event);
        {
            std::unique_ptr<DeviceContext> dc = window.GetDC();
            dc->FillRect(window.GetParentClientRect(), Brush{dc->GetBkColor()});
            DrawWatchFrame(*dc, watched, algorithm, frame, box, width, height);
            if (auto* image = dynamic_cast<ImageDeviceContext*>(dc.get()))
                Caption(image->Painter(), frame.text, height);
            window.ReleaseDC(std::move(dc));
        }
        std::string error;
        if (!window.SavePng((fs::path(options.frames) / FrameName(written)).string(), &error))
            return ReportFailure(exitStatus, error);
        ++written;
        if (event >= last) break;
    }
    Status("watch: %s, %d points, %lld events, %lld frames in %s\n",
           algorithm == WatchedAlgorithm::Sweep ? "sweep" : "vexa", points.count,
           static_cast<long long>(run.EventCount()), static_cast<long long>(written), options.frames.c_str());
    if (!options.video.empty()) EncodeVideo(options.frames, options.video, videoFile, exitStatus);
}

void AddWatchCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<WatchOptions>();
    CLI::App* cmd = app.add_subcommand(
        "watch", "Watch Sweep / Watch Vexa: the run drawn event by event as numbered PNG frames, and a video of them");
    AddInputOptions(cmd, options->input, false);
    cmd->add_option("-a,--algorithm", options->algorithm, "the algorithm watched")
        ->required()
        ->check(CLI::IsMember({"sweep", "vexa"}));
    cmd->add_option("--frames", options->frames, "folder the frames go to (made when missing)")->required();
    cmd->add_option("--every", options->every, "a frame every K events (the last event always has one)")
        ->capture_default_str()
        ->check(CLI::Range(int64_t{1}, int64_t{1} << 40));
    cmd->add_option("--size", options->input.size, "frame size in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            int w, h;
            return ParseSize(text, w, h) ? std::string() : std::string("size must be WxH, each 1 to 16384");
        });
    cmd->add_option("-s,--seed", options->seed, "seed of the Vexa shuffle (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->add_option("--video", options->video, "also encode the frames with ffmpeg (.mp4, .webm or .gif)")
        ->check([](const std::string& text) {
            const std::string extension = fs::path(text).extension().string();
            return extension == ".mp4" || extension == ".webm" || extension == ".gif"
                       ? std::string()
                       : std::string("the video must end in .mp4, .webm or .gif");
        });
    cmd->callback([options, &exitStatus] { RunWatchCommand(*options, exitStatus); });
}

const CommandRegistration registration(35, AddWatchCommand);

}  // namespace

}  // namespace delmesh
