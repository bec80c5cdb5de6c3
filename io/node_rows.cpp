/*
 * Judges header and vertex lines one at a time, handing back an empty string for a sound line and
 * otherwise a message, to which the caller adds the path and mostly the line. ReadNodeHeader has
 * to run first: its counts tell ReadNodeRow how many attributes to read and whether a marker
 * follows. Between rows the only state is first, which the caller keeps and the row n = 0 sets.
 */
#include <delmesh/io/node_rows.h>

#include <climits>
#include <cmath>

#include <delmesh/points/point_set.h>

namespace delmesh {

bool WholeNumber(TextScanner& in, long long& value, bool* overflow)
{
    in.SkipSpace();
    const char* start = in.Position();
    bool tooLarge = false;
    if (in.Integer(value, tooLarge) && !tooLarge && in.AtTokenEnd()) return true;
    // Only a whole token that is too large counts as overflow. On success *overflow is left as it
    // was, so callers set it to false beforehand.
    if (overflow) *overflow = tooLarge && in.AtTokenEnd();
    in.Rewind(start);
    return false;
}

std::string ReadNodeHeader(TextScanner& in, NodeHeader& header)
{
    bool overflow = false;
    if (!WholeNumber(in, header.vertices, &overflow)) {
        return (overflow ? "the number of vertices is too large, found "
                         : "expected the number of vertices first, found ") +
               in.Sample();
    }
    if (header.vertices < 0) return "the number of vertices is negative";
    // The largest count let through is INT32_MAX - 2 = 2147483645, so n + 1 in ReadNodeRow stays
    // within int32_t.
    if (header.vertices >= INT32_MAX - 1) return "the number of vertices is too large";
    long long* optional[] = {&header.dimension, &header.attributes, &header.markers};
    const char* names[] = {"the dimension", "the number of attributes", "the number of boundary markers"};
    // These may be left out from the right: "5 2" leaves attributes and markers at their default
    // of 0, and a lone "5" keeps dimension 2 as well.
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

std::string ReadNodeRow(TextScanner& in, const NodeHeader& header, int32_t n, long long& first, NodeRow& row)
{
    const std::string vertex = "vertex " + std::to_string(n + 1) + " of " + std::to_string(header.vertices);
    // The scanner holds this line only: where it ends, the line does, not
    // the file.
    auto found = [&in] {
        in.SkipSpace();
        return in.AtEnd() ? std::string("the end of the line") : in.Sample();
    };
    long long number = 0;
    if (!WholeNumber(in, number)) return vertex + ": expected the vertex number, found " + found();
    if (n == 0 && number != 0 && number != 1)
        return "vertices are numbered from 0 or 1, the first is " + std::to_string(number);
    if (n == 0) first = number;
    // With first = 1, the row at n = 4 must carry 5. A gap, a repeat or a swap is refused, so the
    // number need not be stored.
    if (number != first + n) {
        return vertex + ": vertex numbers run consecutively, expected " + std::to_string(first + n) + ", found " +
               std::to_string(number);
    }
    // Clearing the row keeps height and marker at 0 when the header announces none.
    row = NodeRow{};
    if (!Number(in, row.x) || !Number(in, row.y)) return vertex + ": expected \"number x y\", found " + found();
    for (long long a = 0; a < header.attributes; ++a) {
        double attribute = 0;
        if (!Number(in, attribute)) {
            return vertex + ": expected attribute " + std::to_string(a + 1) + " of " +
                   std::to_string(header.attributes) + ", found " + found();
        }
        // Later attributes are dropped but must still parse as numbers, since the marker stands
        // behind them.
        if (a == 0) row.height = attribute;
    }
    if (header.markers == 1 && !WholeNumber(in, row.marker))
        return vertex + ": expected the boundary marker, found " + found();
    in.SkipSpace();
    if (!in.AtEnd()) return vertex + ": more numbers than the header announces, found " + in.Sample();
    if (const char* fault = CoordinateFault(row.x, row.y)) return vertex + ": " + fault;
    if (header.attributes > 0 && !std::isfinite(row.height))
        return vertex + ": the first attribute, its height, is not a finite number";
    return {};
}

}  // namespace delmesh
