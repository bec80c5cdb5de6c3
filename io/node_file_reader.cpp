#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string_view>

#include <delmesh/io/line_source.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/point_intake.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/io/utf8.h>

namespace delmesh {

namespace {

// A whole integer token; false when the next token is none (*overflow: one
// too large for 64 bits), and the scanner then stands at the token again so
// the message quotes it, not what follows it.
bool WholeNumber(TextScanner& in, long long& value, bool* overflow = nullptr)
{
    in.SkipSpace();
    const char* start = in.Position();
    bool tooLarge = false;
    if (in.Integer(value, tooLarge) && !tooLarge && in.AtTokenEnd()) return true;
    if (overflow) *overflow = tooLarge && in.AtTokenEnd();
    in.Rewind(start);
    return false;
}

bool Number(TextScanner& in, double& value) { return in.Real(value) && in.AtTokenEnd(); }

struct NodeHeader {
    long long vertices = 0;
    long long dimension = 2;
    long long attributes = 0;
    long long markers = 0;
};

// Empty when the header is sound, else what is wrong with it.
std::string ReadHeader(TextScanner& in, NodeHeader& header)
{
    bool overflow = false;
    if (!WholeNumber(in, header.vertices, &overflow)) {
        return (overflow ? "the number of vertices is too large, found "
                         : "expected the number of vertices first, found ") +
               in.Sample();
    }
    if (header.vertices < 0) return "the number of vertices is negative";
    if (header.vertices >= INT32_MAX - 1) return "the number of vertices is too large";
    long long* optional[] = {&header.dimension, &header.attributes, &header.markers};
    const char* names[] = {"the dimension", "the number of attributes", "the number of boundary markers"};
    for (int f = 0; f < 3; ++f) {
        in.SkipSpace();
        if (in.AtEnd()) break;
        if (!WholeNumber(in, *optional[f]))
            return std::string("expected ") + names[f] + " as a whole number, found " + in.Sample();
    }
    in.SkipSpace();
    if (!in.AtEnd()) return "the header holds more than four numbers, found " + in.Sample();
    if (header.dimension != 2)
        return "dimension " + std::to_string(header.dimension) + ": only planar (2) vertices can be triangulated";
    if (header.attributes < 0 || header.attributes > 1000)
        return "the number of attributes must be 0 to 1000, found " + std::to_string(header.attributes);
    if (header.markers != 0 && header.markers != 1)
        return "the number of boundary markers must be 0 or 1, found " + std::to_string(header.markers);
    return {};
}

}  // namespace

bool ReadNodeFile(PointSet& points, const std::string& path, std::string* error, WorkProgress* progress)
{
    auto refuse = [&](const std::string& message) {
        if (error) *error = path + ": " + message;
        return 0;
    };
    LineSource source;
    std::string why;
    if (!source.Open(path, why)) return refuse(why);
    int64_t lines = source.CountLines();
    BeginWorkPhase(progress, WorkPhase::Reading, lines > 0 ? lines : 0);

    PointIntake intake(points);
    NodeHeader header;
    bool headerRead = false;
    long long first = 0;  // the number of the first vertex, 0 or 1
    std::string_view text;
    try {
        while (source.Next(text)) {
            if (progress && WorkCheckDue(source.Line())) ReportWork(progress, source.Line());
            if (source.Line() == 1 && text.substr(0, 3) == UTF8_BYTE_ORDER_MARK) text.remove_prefix(3);
            std::string_view line = WithoutComment(text);
            if (IsBlank(line)) continue;
            const std::string where = "line " + std::to_string(source.Line()) + ": ";
            TextScanner in(line.data(), line.data() + line.size(), source.Line());
            if (!headerRead) {
                std::string fault = ReadHeader(in, header);
                if (!fault.empty()) return refuse(where + fault);
                headerRead = true;
                // The header's count is not trusted for the allocation.
                int64_t room = lines >= 0 ? std::min<int64_t>(header.vertices, lines) : 0;
                if (!intake.Reserve(room, header.attributes > 0)) return refuse("not enough memory for the points");
                continue;
            }
            const int32_t n = intake.Count();
            if (n == header.vertices) {
                return refuse(where + "more vertices than the " + std::to_string(header.vertices) +
                              " the header announces");
            }
            const std::string vertex = "vertex " + std::to_string(n + 1) + " of " + std::to_string(header.vertices);
            long long number = 0;
            if (!WholeNumber(in, number))
                return refuse(where + vertex + ": expected the vertex number, found " + in.Sample());
            if (n == 0 && number != 0 && number != 1)
                return refuse(where + "vertices are numbered from 0 or 1, the first is " + std::to_string(number));
            if (n == 0) first = number;
            if (number != first + n) {
                return refuse(where + vertex + ": vertex numbers run consecutively, expected " +
                              std::to_string(first + n) + ", found " + std::to_string(number));
            }
            double x = 0, y = 0, height = 0;
            if (!Number(in, x) || !Number(in, y))
                return refuse(where + vertex + ": expected \"number x y\", found " + in.Sample());
            for (long long a = 0; a < header.attributes; ++a) {
                double attribute = 0;
                if (!Number(in, attribute)) {
                    return refuse(where + vertex + ": expected attribute " + std::to_string(a + 1) + " of " +
                                  std::to_string(header.attributes) + ", found " + in.Sample());
                }
                if (a == 0) height = attribute;
            }
            long long marker = 0;
            if (header.markers == 1 && !WholeNumber(in, marker))
                return refuse(where + vertex + ": expected the boundary marker, found " + in.Sample());
            in.SkipSpace();
            if (!in.AtEnd())
                return refuse(where + vertex + ": more numbers than the header announces, found " + in.Sample());
            if (const char* fault = CoordinateFault(x, y)) return refuse(where + vertex + ": " + fault);
            if (header.attributes > 0) {
                if (!std::isfinite(height))
                    return refuse(where + vertex + ": the first attribute, its height, is not a finite number");
                intake.Add(x, y, height);
            } else {
                intake.Add(x, y);
            }
        }
    } catch (const std::bad_alloc&) {
        return refuse("not enough memory for the points");
    }
    if (!source.Failure().empty()) return refuse(source.Failure());
    if (!headerRead) return refuse("line " + std::to_string(source.Line() + 1) + ": expected the number of vertices");
    if (intake.Count() < header.vertices) {
        return refuse("line " + std::to_string(source.Line() + 1) + ": the file ends after " +
                      std::to_string(intake.Count()) + " of the " + std::to_string(header.vertices) +
                      " vertices it announces");
    }
    if (!intake.Commit(points)) return refuse("not enough memory for the points");
    return 1;
}

}  // namespace delmesh
