#include <delmesh/io/point_file.h>
#include <delmesh/io/shared_point_reading.h>
#include <delmesh/io/streaming_scanner.h>
#include <delmesh/work/work_threads.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

namespace delmesh {

namespace {

constexpr size_t FIRST_PIPE_POINTS = 1 << 16;

std::string Where(const std::string& path, int64_t line) { return path + ": line " + std::to_string(line) + ": "; }

// Where a pair that is not whole stopped.
enum class PairFault { None, X, Comma, Y };

// The one grammar of a pair, for the pieces read at once and for the loop
// that reads the rest and words the faults: x, a comma in ".pnt", y, with
// space between. The scanner stands at x.
template <class Scanner> PairFault ReadPair(Scanner& in, bool comma, double& x, double& y)
{
    if (!in.Real(x)) return PairFault::X;
    if (comma) {
        in.SkipSpace();
        if (!in.Take(',')) return PairFault::Comma;
    }
    in.SkipSpace();
    return in.Real(y) ? PairFault::None : PairFault::Y;
}

// The pairs of one piece of the file, read as the sequential loop reads
// them; incomplete when the piece holds anything else (or a pair runs on
// into the next piece).
void ReadPiecePairs(std::string_view piece, bool comma, PieceValues& out, SharedReadProgress& read)
{
    TextScanner in(piece.data(), piece.data() + piece.size(), 1);
    for (;;) {
        read.Tick(out.values.size() / 2);
        in.SkipSpace();
        if (in.AtEnd()) return;
        double x = 0, y = 0;
        if (ReadPair(in, comma, x, y) != PairFault::None || CoordinateFault(x, y)) {
            out.complete = false;
            return;
        }
        out.values.push_back(x);
        out.values.push_back(y);
    }
}

// A file of the common shape (a regular file, the count, then at least that
// many good pairs) read on the work threads, pieces of each chunk at once:
// true with the points in the intake exactly as the loop below reads them.
// False for anything else, and the loop below decides, with its messages.
bool ReadPairsInParallel(const std::string& path, PointFormat format, PointIntake& intake, WorkProgress* progress)
{
    if (WorkThreads() < 2) return false;
    LineChunks chunks;
    std::string_view chunk;
    if (!chunks.Open(path) || chunks.Size() < SMALLEST_SHARED_FILE || !chunks.Next(chunk)) return false;
    TextScanner header(chunk.data(), chunk.data() + chunk.size(), 1);
    long long declared = 0;
    bool overflow = false;
    if (!header.Integer(declared, overflow) || overflow || !header.AtTokenEnd() || declared < 0 ||
        declared >= INT32_MAX)
        return false;
    const int64_t count = declared;
    chunk.remove_prefix(static_cast<size_t>(header.Position() - chunk.data()));
    if (!intake.Reserve(std::min(count, chunks.Size() / 3 + 1), false)) return false;
    BeginWorkPhase(progress, WorkPhase::Reading, count);
    const bool read = ReadPiecesAtOnce(
        chunks, chunk, intake, progress,
        [&](std::string_view piece, PieceValues& out, SharedReadProgress& told) {
            ReadPiecePairs(piece, format == PointFormat::Pnt, out, told);
        },
        [&](const PieceValues& piece) {
            if (intake.Count() >= count) return true;
            const size_t wanted = static_cast<size_t>(count - intake.Count());
            intake.AddMany(piece.values.data(), std::min(wanted, piece.values.size() / 2), 2);
            // What follows the announced points is never read as points.
            return piece.complete || intake.Count() >= count;
        });
    return read && intake.Count() == count;
}

}  // namespace

PointFormat PointFormatForPath(const std::string& path)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return PointFormat::Pnt;
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    PointFormat format = PointFormat::Pnt;
    PointFormatNamed(ext.substr(1), format);
    return format;
}

bool PointFormatNamed(const std::string& name, PointFormat& format)
{
    static const struct {
        const char* name;
        PointFormat format;
    } names[] = {{"pnt", PointFormat::Pnt}, {"dat", PointFormat::Dat}, {"xyz", PointFormat::Xyz},
                 {"txt", PointFormat::Xyz}, {"csv", PointFormat::Xyz}, {"node", PointFormat::Node}};
    for (const auto& n : names) {
        if (name == n.name) {
            format = n.format;
            return true;
        }
    }
    return false;
}

bool ReadPointFile(PointSet& points, const std::string& path, PointFormat format, std::string* error,
                   WorkProgress* progress)
{
    if (format == PointFormat::Xyz) return ReadPointCloud(points, path, error, progress);
    if (format == PointFormat::Node) return ReadNodeFile(points, path, error, progress);
    BeginWorkPhase(progress, WorkPhase::Reading, 0);
    try {
        PointIntake shared(points);
        if (ReadPairsInParallel(path, format, shared, progress) && shared.Commit(points)) return 1;
    } catch (const std::bad_alloc&) {
        // The loop below says so, or reads the file in less memory.
    }
    StreamingScanner in;
    std::string why;
    // A file that cannot be read to its end is refused for that, whatever
    // the part before looks like.
    auto refuse = [&](std::string message) {
        in.SkipRest();
        if (error) *error = in.Failure().empty() ? std::move(message) : path + ": " + in.Failure();
        return 0;
    };
    if (!in.Open(path, why)) return refuse(path + ": " + why);

    long long declared = 0;
    bool overflow = false;
    in.SkipSpace();
    int64_t countLine = in.Line();
    if (!in.Integer(declared, overflow)) {
        return refuse(Where(path, countLine) + "expected the number of points first, found " + in.Sample());
    }
    // "2.5" would read as 2 and then ".5" as the first coordinate: in ".dat"
    // that loads points nobody wrote.
    if (!in.AtTokenEnd()) {
        return refuse(Where(path, countLine) + "the number of points must be a whole number, found " +
                      std::to_string(declared) + " followed by " + in.Sample());
    }
    if (declared < 0)
        return refuse(Where(path, countLine) + "the number of points is negative (" + std::to_string(declared) + ")");
    // The arrays hold count + 1 elements and the count is a 32-bit int.
    if (overflow || declared >= INT32_MAX) {
        return refuse(Where(path, countLine) + "the number of points is too large");
    }
    const int32_t count = static_cast<int32_t>(declared);
    const char* formName = format == PointFormat::Pnt ? "x, y" : "x y";

    std::vector<double> xs, ys;
    double maxX = points.maxX, maxY = points.maxY, minX = points.minX, minY = points.minY;
    try {
        // Never trust the count for the allocation: a pair takes at least three
        // characters, so the file's size bounds how many there can be. A pipe
        // has no size; its arrays grow as its points come.
        size_t bound = in.Size() >= 0 ? static_cast<size_t>(in.Size()) / 3 + 1 : FIRST_PIPE_POINTS;
        size_t room = std::min(static_cast<size_t>(count), bound) + 1;
        xs.reserve(room);
        ys.reserve(room);
        BeginWorkPhase(progress, WorkPhase::Reading, count);
        for (int32_t i = 0; i < count; ++i) {
            if (progress && WorkCheckDue(i)) ReportWork(progress, i);
            in.SkipSpace();
            int64_t line = in.Line();
            auto item = [&] { return "point " + std::to_string(i + 1) + " of " + std::to_string(count); };
            if (in.AtEnd()) {
                return refuse(Where(path, line) + "the file ends after " + std::to_string(i) + " of the " +
                              std::to_string(count) + " points it announces");
            }
            double x = 0, y = 0;
            switch (ReadPair(in, format == PointFormat::Pnt, x, y)) {
            case PairFault::None:
                break;
            case PairFault::X:
                return refuse(Where(path, line) + item() + ": expected \"" + formName + "\", found " + in.Sample());
            case PairFault::Comma:
                return refuse(Where(path, in.Line()) + item() + ": expected a comma after x, found " + in.Sample());
            case PairFault::Y:
                // A number never spans lines, so the scanner still stands where y was looked for.
                return refuse(Where(path, in.Line()) + item() + ": expected a y coordinate, found " + in.Sample());
            }
            if (const char* fault = CoordinateFault(x, y)) return refuse(Where(path, line) + item() + ": " + fault);
            xs.push_back(x);
            ys.push_back(y);
            if (x > maxX) maxX = x;
            if (y > maxY) maxY = y;
            if (x < minX) minX = x;
            if (y < minY) minY = y;
        }
        xs.push_back(0.0);
        ys.push_back(0.0);
        // The text after the points is never read as points, but a file that
        // fails to read there is no more sound than one failing earlier.
        in.SkipRest();
        if (!in.Failure().empty()) return refuse("");
    } catch (const std::bad_alloc&) {
        return refuse(path + ": not enough memory for " + std::to_string(count) + " points");
    }

    points.xs.swap(xs);
    points.ys.swap(ys);
    std::vector<double>().swap(points.zs);
    points.count = count;
    points.maxX = maxX;
    points.maxY = maxY;
    points.minX = minX;
    points.minY = minY;
    WidenBox(points);
    return 1;
}

}  // namespace delmesh
