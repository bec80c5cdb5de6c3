/*
 * Reads a graph of vertices, segments, holes and regions line by line, the current section
 * deciding how a line is parsed. A section's header gives a count, and the last of that many
 * numbered lines moves on to the next header. When the header announces no vertices, they come
 * from the ".node" file beside this one, before the segments are read. Segments are checked
 * against the vertices already held, so the order of sections matters. The graph grows in a local
 * object and reaches the caller only once the whole file has been accepted.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string_view>

#include <delmesh/io/line_source.h>
#include <delmesh/io/node_rows.h>
#include <delmesh/io/pslg_file.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/io/utf8.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

namespace {

// The sections of a ".poly" in the order they come.
enum class Section { VertexHeader, Vertices, SegmentHeader, Segments, HoleHeader, Holes, RegionHeader, Regions, Done };

// A count heading a section: the first number of its line, with up to
// extra more (the segments' markers).
std::string ReadCount(TextScanner& in, const char* what, long long& count, long long* extra = nullptr,
                      const char* extraWhat = nullptr)
{
    // Tells a number too large to hold from text that is no number at all, so that the message can
    // say which it was.
    bool overflow = false;
    if (!WholeNumber(in, count, &overflow)) {
        return std::string(overflow ? "the number of " : "expected the number of ") + what +
               (overflow ? " is too large, found " : ", found ") + in.Sample();
    }
    if (count < 0) return std::string("the number of ") + what + " is negative";
    // The largest count accepted is INT32_MAX - 2, so the number of items always fits in 32 bits.
    if (count >= INT32_MAX - 1) return std::string("the number of ") + what + " is too large";
    in.SkipSpace();
    // The second number is optional. For segments, "5 1" means five segments with markers, while
    // "5" alone leaves *extra at the 0 the caller set.
    if (extra && !in.AtEnd()) {
        if (!WholeNumber(in, *extra)) return std::string("expected ") + extraWhat + ", found " + in.Sample();
        // The value serves as a yes or no: it decides whether a marker is read from the segment
        // lines.
        if (*extra != 0 && *extra != 1)
            return std::string(extraWhat) + " must be 0 or 1, found " + std::to_string(*extra);
        in.SkipSpace();
    }
    if (!in.AtEnd()) return std::string("more numbers than the count of ") + what + ", found " + in.Sample();
    return {};
}

// The number heading a numbered line: n-th of count, numbered from first
// (0 or 1, taken from the first line).
std::string ReadItemNumber(TextScanner& in, const std::string& item, long long n, long long& first)
{
    long long number = 0;
    if (!WholeNumber(in, number)) return item + ": expected its number, found " + in.Sample();
    // Only the first line may choose the base. If it is numbered 1, then first becomes 1 and the
    // third line (n = 2) must be numbered 3; a gap, a repeat or a change of order is refused.
    if (n == 0 && number != 0 && number != 1)
        return item + ": numbers run from 0 or 1, the first is " + std::to_string(number);
    if (n == 0) first = number;
    if (number != first + n) {
        return item + ": numbers run consecutively, expected " + std::to_string(first + n) + ", found " +
               std::to_string(number);
    }
    return {};
}

// n counts from 0 and the text from 1, so n = 0 of 4 segments gives "segment 1 of 4". This is the
// place in the section, which differs from the number written in the file when that numbering
// starts at 0.
std::string Item(const char* name, long long n, long long count)
{
    return std::string(name) + " " + std::to_string(n + 1) + " of " + std::to_string(count);
}

// Heights and markers are stored only when the header announces them, so zs and vertexMarkers are
// either empty or as long as xs. The header passed must be the one of the file the row came from.
void AddVertex(Pslg& pslg, const NodeHeader& header, const NodeRow& row)
{
    pslg.xs.push_back(row.x);
    pslg.ys.push_back(row.y);
    if (header.attributes > 0) pslg.zs.push_back(row.height);
    if (header.markers == 1) pslg.vertexMarkers.push_back(static_cast<int32_t>(row.marker));
}

// Reserves room for count items, never more than the file has lines.
template <class T> void Reserve(std::vector<T>& v, long long count, int64_t lines)
{
    // An item takes a line of its own, so a header that announces a billion items in a file of 10
    // lines reserves room for 10. With a negative line count nothing is reserved, and the vector
    // grows as items are added.
    v.reserve(static_cast<size_t>(lines >= 0 ? std::min<int64_t>(count, lines) : 0));
}

// The vertices of a ".node" file, into pslg; *first gets their first number.
bool ReadNodeVertices(Pslg& pslg, const std::string& path, long long& first, std::string& error)
{
    // The message starts with the path of the ".node" file; ReadPolyFile puts its own path and
    // line in front, so the user sees both files.
    auto refuse = [&](const std::string& message) {
        error = path + ": " + message;
        return false;
    };
    LineSource source;
    std::string why;
    if (!source.Open(path, why)) return refuse(why);
    int64_t lines = source.CountLines();
    NodeHeader header;
    bool headerRead = false;
    std::string_view text;
    while (source.Next(text)) {
        // The mark can only stand at the very start of the file. Left in place, it would come
        // before the first number and keep the header from being read.
        if (source.Line() == 1 && text.substr(0, 3) == UTF8_BYTE_ORDER_MARK) text.remove_prefix(3);
        std::string_view line = WithoutComment(text);
        // A line holding only a comment counts as blank too, so comments may stand before the
        // header and between the vertices. The line number still counts them.
        if (IsBlank(line)) continue;
        const std::string where = "line " + std::to_string(source.Line()) + ": ";
        TextScanner in(line.data(), line.data() + line.size(), source.Line());
        if (!headerRead) {
            std::string fault = ReadNodeHeader(in, header);
            if (!fault.empty()) return refuse(where + fault);
            headerRead = true;
            Reserve(pslg.xs, header.vertices, lines);
            Reserve(pslg.ys, header.vertices, lines);
            continue;
        }
        const int32_t n = pslg.VertexCount();
        // Tested before the row is parsed, so a surplus line is reported as such whatever it
        // holds. It also keeps the vertex count from passing the announced one, which is why the
        // check after the loop looks only for too few.
        if (n == header.vertices)
            return refuse(where + "more vertices than the " + std::to_string(header.vertices) +
                          " the header announces");
        NodeRow row;
        std::string fault = ReadNodeRow(in, header, n, first, row);
        if (!fault.empty()) return refuse(where + fault);
        AddVertex(pslg, header, row);
    }
    // Asked before the checks for missing lines: a read that failed midway also ends the loop, and
    // would otherwise be reported as a file that is too short.
    if (!source.Failure().empty()) return refuse(source.Failure());
    if (!headerRead) return refuse("line " + std::to_string(source.Line() + 1) + ": expected the number of vertices");
    if (pslg.VertexCount() < header.vertices) {
        return refuse("line " + std::to_string(source.Line() + 1) + ": the file ends after " +
                      std::to_string(pslg.VertexCount()) + " of the " + std::to_string(header.vertices) +
                      " vertices it announces");
    }
    return true;
}

}  // namespace

// Replaces the extension, or appends ".node" when the name has none: "maps/town.poly" gives
// "maps/town.node". A dot before the last slash belongs to a directory, so "maps.v2/town" gives
// "maps.v2/town.node" and not "maps.node".
std::string NodeFileBeside(const std::string& polyPath)
{
    size_t slash = polyPath.rfind('/');
    size_t dot = polyPath.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return polyPath + ".node";
    return polyPath.substr(0, dot) + ".node";
}

// Returns true with pslg replaced, or false with pslg as it was and *error set when given. A stop
// through progress leaves as an exception, which the handler for short memory does not catch, and
// pslg is unchanged then too.
bool ReadPolyFile(Pslg& pslg, const std::string& path, std::string* error, WorkProgress* progress)
{
    auto refuse = [&](const std::string& message) {
        if (error) *error = path + ": " + message;
        return false;
    };
    LineSource source;
    std::string why;
    if (!source.Open(path, why)) return refuse(why);
    int64_t lines = source.CountLines();
    // Progress is measured in lines of this file. When their number is not known, the total is
    // given as 0.
    BeginWorkPhase(progress, WorkPhase::Reading, lines > 0 ? lines : 0);

    Pslg read;
    Section section = Section::VertexHeader;
    NodeHeader header;
    // Each kind of item has a base of its own, taken from its first line: segments may be numbered
    // from 0 while the vertices they name are numbered from 1.
    long long vertexBase = 0, segmentBase = 0, holeBase = 0, regionBase = 0;
    long long segments = 0, segmentMarkers = 0, holes = 0, regions = 0;
    std::string_view text;
    try {
        while (source.Next(text)) {
            if (progress && WorkCheckDue(source.Line())) ReportWork(progress, source.Line());
            if (source.Line() == 1 && text.substr(0, 3) == UTF8_BYTE_ORDER_MARK) text.remove_prefix(3);
            std::string_view line = WithoutComment(text);
            if (IsBlank(line)) continue;
            const std::string where = "line " + std::to_string(source.Line()) + ": ";
            TextScanner in(line.data(), line.data() + line.size(), source.Line());
            // Empty means the line was good. The cases set it and break out of the switch, and the
            // one test after the switch adds the line number and refuses the file.
            std::string fault;
            switch (section) {
            case Section::VertexHeader:
                fault = ReadNodeHeader(in, header);
                if (!fault.empty()) break;
                // A count of 0 sends the reader to the ".node" file. That file has its own header,
                // so its attributes and markers decide what is stored, and its first vertex number
                // becomes the base for the segments here.
                if (header.vertices == 0) {
                    std::string nodeError;
                    if (!ReadNodeVertices(read, NodeFileBeside(path), vertexBase, nodeError)) {
                        // Returns directly instead of setting fault, because nodeError already
                        // names the other file and the line in it.
                        if (error) *error = path + ": " + where + "no vertices here, and those of " + nodeError;
                        return false;
                    }
                    section = Section::SegmentHeader;
                    break;
                }
                Reserve(read.xs, header.vertices, lines);
                Reserve(read.ys, header.vertices, lines);
                section = Section::Vertices;
                break;
            case Section::Vertices: {
                NodeRow row;
                fault = ReadNodeRow(in, header, read.VertexCount(), vertexBase, row);
                if (!fault.empty()) break;
                AddVertex(read, header, row);
                // The section changes on the last vertex itself, not on the line after it. With 4
                // vertices the fourth row moves on, so the next line is read as the segment
                // header, and a file that ends while still in this section is certainly short.
                if (read.VertexCount() == header.vertices) section = Section::SegmentHeader;
                break;
            }
            case Section::SegmentHeader:
                fault = ReadCount(in, "segments", segments, &segmentMarkers, "the number of boundary markers");
                if (fault.empty()) {
                    Reserve(read.segments, segments, lines);
                    // A count of 0 must skip the item section: the test for the last item runs
                    // only after one has been added, so the next header would be taken for a
                    // segment. Holes and regions do the same.
                    section = segments > 0 ? Section::Segments : Section::HoleHeader;
                }
                break;
            case Section::Segments: {
                const long long n = static_cast<long long>(read.segments.size());
                const std::string item = Item("segment", n, segments);
                fault = ReadItemNumber(in, item, n, segmentBase);
                if (!fault.empty()) break;
                long long ends[2] = {0, 0};
                long long marker = 0;
                if (!WholeNumber(in, ends[0]) || !WholeNumber(in, ends[1])) {
                    fault = item + ": expected \"number vertex vertex\", found " + in.Sample();
                    break;
                }
                if (segmentMarkers == 1 && !WholeNumber(in, marker)) {
                    fault = item + ": expected the boundary marker, found " + in.Sample();
                    break;
                }
                // Refuses a marker the header did not announce: after "5 0", a line "1 1 2 7"
                // stops at the 7.
                in.SkipSpace();
                if (!in.AtEnd()) {
                    fault = item + ": more numbers than the segment header announces, found " + in.Sample();
                    break;
                }
                // With vertices numbered from 1 and four of them, last is 4 and the ends may be 1
                // to 4. Without vertices last lies one below the base, so no number passes and the
                // message says there are none.
                const long long last = vertexBase + read.VertexCount() - 1;
                for (long long e : ends) {
                    if (e < vertexBase || e > last) {
                        fault = item + ": vertex " + std::to_string(e) + " does not exist" +
                                (read.VertexCount() == 0 ? std::string(" (there are no vertices)")
                                                         : " (vertices are numbered " + std::to_string(vertexBase) +
                                                               " to " + std::to_string(last) + ")");
                        break;
                    }
                }
                // The break in the loop above leaves only that loop. Without this test a vertex
                // number out of range would go on to index xs and ys below.
                if (!fault.empty()) break;
                // Stored ends are indexes into xs and ys, counted from 0 whichever base the file
                // uses: with base 1, vertices 1 and 4 become 0 and 3.
                const int32_t a = static_cast<int32_t>(ends[0] - vertexBase);
                const int32_t b = static_cast<int32_t>(ends[1] - vertexBase);
                if (a == b) {
                    fault = item + ": both ends are vertex " + std::to_string(ends[0]) + ", a segment of no length";
                    break;
                }
                // Two different vertices may share a place, which the index test above cannot see.
                // The comparison is exact, so ends that are merely very close are accepted.
                if (read.xs[a] == read.xs[b] && read.ys[a] == read.ys[b]) {
                    fault = item + ": vertices " + std::to_string(ends[0]) + " and " + std::to_string(ends[1]) +
                            " lie at one place, a segment of no length";
                    break;
                }
                read.segments.push_back(PslgSegment{a, b, static_cast<int32_t>(marker)});
                if (static_cast<long long>(read.segments.size()) == segments) section = Section::HoleHeader;
                break;
            }
            case Section::HoleHeader:
                fault = ReadCount(in, "holes", holes);
                if (fault.empty()) {
                    Reserve(read.holes, holes, lines);
                    section = holes > 0 ? Section::Holes : Section::RegionHeader;
                }
                break;
            case Section::Holes: {
                const long long n = static_cast<long long>(read.holes.size());
                const std::string item = Item("hole", n, holes);
                fault = ReadItemNumber(in, item, n, holeBase);
                if (!fault.empty()) break;
                PslgPoint hole;
                if (!Number(in, hole.x) || !Number(in, hole.y)) {
                    fault = item + ": expected \"number x y\", found " + in.Sample();
                    break;
                }
                in.SkipSpace();
                if (!in.AtEnd()) {
                    fault = item + ": more numbers than \"number x y\", found " + in.Sample();
                    break;
                }
                // Text can parse as a number and still be refused as a coordinate, so the pair is
                // checked before it is stored.
                if (const char* coordinate = CoordinateFault(hole.x, hole.y)) {
                    fault = item + ": " + coordinate;
                    break;
                }
                read.holes.push_back(hole);
                if (static_cast<long long>(read.holes.size()) == holes) section = Section::RegionHeader;
                break;
            }
            case Section::RegionHeader:
                fault = ReadCount(in, "regions", regions);
                if (fault.empty()) {
                    Reserve(read.regions, regions, lines);
                    section = regions > 0 ? Section::Regions : Section::Done;
                }
                break;
            case Section::Regions: {
                const long long n = static_cast<long long>(read.regions.size());
                const std::string item = Item("region", n, regions);
                fault = ReadItemNumber(in, item, n, regionBase);
                if (!fault.empty()) break;
                PslgRegion region;
                if (!Number(in, region.x) || !Number(in, region.y) || !Number(in, region.attribute)) {
                    fault = item + ": expected \"number x y attribute [area]\", found " + in.Sample();
                    break;
                }
                in.SkipSpace();
                // The area may be left out, and region.maxArea then keeps its initial value.
                // Anything that does follow the attribute must be a number.
                if (!in.AtEnd() && !Number(in, region.maxArea)) {
                    fault = item + ": expected the largest area, found " + in.Sample();
                    break;
                }
                in.SkipSpace();
                if (!in.AtEnd()) {
                    fault = item + ": more numbers than \"number x y attribute area\", found " + in.Sample();
                    break;
                }
                if (const char* coordinate = CoordinateFault(region.x, region.y)) {
                    fault = item + ": " + coordinate;
                    break;
                }
                // The coordinate check covers only x and y, so the other two values are tested
                // here. This includes maxArea when the line gives none.
                if (!std::isfinite(region.attribute) || !std::isfinite(region.maxArea)) {
                    fault = item + ": its attribute and largest area must be finite numbers";
                    break;
                }
                read.regions.push_back(region);
                if (static_cast<long long>(read.regions.size()) == regions) section = Section::Done;
                break;
            }
            case Section::Done:
                // Blank lines and comments never get this far, so they may follow the last
                // section; any other text there is refused.
                fault = "more lines than the file's sections announce, found " + in.Sample();
                break;
            }
            if (!fault.empty()) return refuse(where + fault);
        }
    } catch (const std::bad_alloc&) {
        // Also covers memory running out while the ".node" file is read, since that happens inside
        // the same try block.
        return refuse("not enough memory for the graph");
    }
    // Comes before the look at the section, so that a failed read is not reported as a file that
    // ends too early.
    if (!source.Failure().empty()) return refuse(source.Failure());
    const std::string end = "line " + std::to_string(source.Line() + 1) + ": the file ends ";
    // The section reached tells what is still missing. An item section is left as soon as its last
    // item is stored, so being in one here means that at least one line is lacking.
    switch (section) {
    case Section::VertexHeader:
        return refuse(end + "before the number of vertices");
    case Section::Vertices:
        return refuse(end + "after " + std::to_string(read.VertexCount()) + " of the " +
                      std::to_string(header.vertices) + " vertices it announces");
    case Section::SegmentHeader:
        return refuse(end + "before the number of segments");
    case Section::Segments:
        return refuse(end + "after " + std::to_string(read.segments.size()) + " of the " + std::to_string(segments) +
                      " segments it announces");
    case Section::HoleHeader:
        return refuse(end + "before the number of holes");
    case Section::Holes:
        return refuse(end + "after " + std::to_string(read.holes.size()) + " of the " + std::to_string(holes) +
                      " holes it announces");
    case Section::Regions:
        return refuse(end + "after " + std::to_string(read.regions.size()) + " of the " + std::to_string(regions) +
                      " regions it announces");
    // The regions may be left out altogether: a file that ends after its holes, or after a hole
    // count of 0, is complete and has no regions. The hole count itself is required.
    case Section::RegionHeader:
    case Section::Done:
        break;
    }
    // The only place where the caller's graph changes. It is replaced as a whole, so nothing it
    // held before mixes with what was read.
    pslg = std::move(read);
    return true;
}

}  // namespace delmesh
