/*
 * Parses a triangulation file held in memory, in one forward pass of a TextScanner: point count,
 * points, triangle count, triangles, end of text. Each item is checked before it is stored, and
 * the first fault ends the reading with a message naming the line the scanner stands on. Results
 * gather in a local structure that reaches the caller only when the whole text has passed.
 */
#include <climits>
#include <string_view>

#include <delmesh/io/text_scanner.h>
#include <delmesh/io/triangulation_file.h>
#include <delmesh/io/utf8.h>

namespace delmesh {

namespace {

// Reads one "%d" item of the layout; false when it is missing, out of range
// or only the start of a token ("1.9", "0x1"), and then the scanner stands
// at the token again so the message quotes it.
bool ReadCount(TextScanner& in, long long& value, long long max)
{
    // White space goes first because Rewind restores the position but not the line count; start
    // must lie on the token's own line.
    in.SkipSpace();
    const char* start = in.Position();
    bool overflow = false;
    if (in.Integer(value, overflow) && !overflow && value >= 0 && value <= max &&
        (in.AtTokenEnd() || *in.Position() == ','))
        return true;
    in.Rewind(start);
    return false;
}

// Whether a comma goes on after the last item's numbers on its line: more
// numbers than the item takes, a fault of that line rather than a bad start
// of the next item.
bool Continues(TextScanner& in, const std::vector<int64_t>& itemLines)
{
    // For "0, 1, 2, 3" as the first point, y ends at 2 and the scanner meets a comma on the line
    // the point began on, so point 0 is blamed. A comma on a later line is left to the next item's
    // own check.
    in.SkipSpace();
    return !itemLines.empty() && in.Peek(',') && in.Line() == itemLines.back();
}

}  // namespace

bool ReadTriangulationFile(const std::string& path, TriangulationFile& file, std::string* error)
{
    std::string text, why;
    TextScanner in(text);
    // Shares the scanner by reference, so the line reported is wherever reading stopped. The 0
    // becomes false in the caller's return.
    auto refuse = [&](const std::string& what) {
        if (error) *error = path + ": line " + std::to_string(in.Line()) + ": " + what;
        return 0;
    };
    if (!ReadTextFile(path, text, why)) {
        if (error) *error = path + ": " + why;
        return 0;
    }
    // The scanner made above saw an empty string; it is set anew over the loaded text, past a byte
    // order mark if there is one.
    const size_t mark = std::string_view(text).substr(0, 3) == UTF8_BYTE_ORDER_MARK ? 3 : 0;
    in = TextScanner(text.data() + mark, text.data() + text.size(), 1);

    TriangulationFile result;
    // The count less one is the last point stored. The call needs at least one, which Continues
    // ensures by returning false on an empty list.
    auto morePoint = [&] {
        return "point " + std::to_string(result.pointLines.size() - 1) + ": more than \"index, x, y\", found " +
               in.Sample();
    };
    auto moreTriangle = [&] {
        return "triangle " + std::to_string(result.triangleLines.size() - 1) + ": more than three vertices, found " +
               in.Sample();
    };
    long long points = 0;
    in.SkipSpace();
    if (!ReadCount(in, points, INT32_MAX - 1)) return refuse("expected the number of points, found " + in.Sample());
    try {
        // A point line takes at least seven characters; never trust the count
        // for the allocation.
        size_t room = std::min<size_t>(static_cast<size_t>(points), text.size() / 7 + 1);
        result.pointIndex.reserve(room);
        result.xs.reserve(room);
        result.ys.reserve(room);
        result.pointLines.reserve(room);
        for (long long p = 0; p < points; ++p) {
            in.SkipSpace();
            // Taken before the numbers are read, since they may spread over several lines.
            const int64_t line = in.Line();
            long long index = 0;
            double x = 0, y = 0;
            if (Continues(in, result.pointLines)) return refuse(morePoint());
            if (!ReadCount(in, index, INT32_MAX - 1))
                return refuse("point " + std::to_string(p) + ": expected \"index, x, y\", found " + in.Sample());
            in.SkipSpace();
            if (!in.Take(',') || !in.Real(x))
                return refuse("point " + std::to_string(p) + ": expected \", x\", found " + in.Sample());
            in.SkipSpace();
            if (!in.Take(',') || !in.Real(y))
                return refuse("point " + std::to_string(p) + ": expected \", y\", found " + in.Sample());
            result.pointIndex.push_back(static_cast<int32_t>(index));
            result.xs.push_back(x);
            result.ys.push_back(y);
            result.pointLines.push_back(line);
        }
        long long triangles = 0;
        in.SkipSpace();
        if (Continues(in, result.pointLines)) return refuse(morePoint());
        // The limit keeps three corners per triangle within 32 bits: 715827882 * 3 = 2147483646.
        if (!ReadCount(in, triangles, INT32_MAX / 3))
            return refuse("expected the number of triangles, found " + in.Sample());
        // A corner takes at least a digit and a separator, so half the text's size bounds the
        // corners whatever the count claims.
        result.corners.reserve(std::min<size_t>(static_cast<size_t>(triangles) * 3, text.size() / 2 + 3));
        result.triangleLines.reserve(result.corners.capacity() / 3);
        for (long long t = 0; t < triangles; ++t) {
            in.SkipSpace();
            if (Continues(in, result.triangleLines)) return refuse(moreTriangle());
            result.triangleLines.push_back(in.Line());
            for (int c = 0; c < 3; ++c) {
                in.SkipSpace();
                if (c > 0 && !in.Take(','))
                    return refuse("triangle " + std::to_string(t) + ": expected \"i, j, k\", found " + in.Sample());
                long long v = 0;
                if (!ReadCount(in, v, INT32_MAX))
                    return refuse("triangle " + std::to_string(t) + ": expected a vertex number, found " + in.Sample());
                // Checked apart from ReadCount so that the message can name the vertex and the
                // point count. With no points, every vertex is refused.
                if (v >= points)
                    return refuse("triangle " + std::to_string(t) + ": vertex " + std::to_string(v) +
                                  " is not one of the " + std::to_string(points) + " points");
                result.corners.push_back(static_cast<int32_t>(v));
            }
        }
        in.SkipSpace();
        if (Continues(in, result.triangleLines)) return refuse(moreTriangle());
        if (!in.AtEnd()) return refuse("text after the last triangle: " + in.Sample());
    } catch (const std::bad_alloc&) {
        if (error) *error = path + ": not enough memory to read the file";
        return 0;
    }
    // Until here the caller's file is untouched, so a refused text leaves its earlier content.
    file = std::move(result);
    return 1;
}

}  // namespace delmesh
