/*
 * Reads a ".node" text file line by line into a PointIntake and commits the points to the caller's
 * PointSet once the announced number has arrived. The first line that is neither blank nor a
 * comment must be the header; those after it are vertex rows, judged by ReadNodeHeader and
 * ReadNodeRow. Every refusal leaves through one lambda that writes the message, and Commit comes
 * last, after the count has been checked.
 */
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string_view>

#include <delmesh/io/line_source.h>
#include <delmesh/io/node_rows.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/point_intake.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/io/utf8.h>

namespace delmesh {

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
            // The mark has to go before the scanner sees the line, or the header would not begin
            // with a number.
            if (source.Line() == 1 && text.substr(0, 3) == UTF8_BYTE_ORDER_MARK) text.remove_prefix(3);
            std::string_view line = WithoutComment(text);
            if (IsBlank(line)) continue;
            const std::string where = "line " + std::to_string(source.Line()) + ": ";
            TextScanner in(line.data(), line.data() + line.size(), source.Line());
            if (!headerRead) {
                std::string fault = ReadNodeHeader(in, header);
                if (!fault.empty()) return refuse(where + fault);
                headerRead = true;
                // The header's count is not trusted for the allocation.
                int64_t room = lines >= 0 ? std::min<int64_t>(header.vertices, lines) : 0;
                // room takes the smaller figure: a header of 2000000000 vertices in a file of 10
                // lines reserves 10. When the lines could not be counted it is 0.
                if (!intake.Reserve(room, header.attributes > 0)) return refuse("not enough memory for the points");
                continue;
            }
            const int32_t n = intake.Count();
            // Tested before the row is parsed, so a surplus line is refused as such whatever it
            // holds.
            if (n == header.vertices) {
                return refuse(where + "more vertices than the " + std::to_string(header.vertices) +
                              " the header announces");
            }
            NodeRow row;
            std::string fault = ReadNodeRow(in, header, n, first, row);
            if (!fault.empty()) return refuse(where + fault);
            if (header.attributes > 0) {
                intake.Add(row.x, row.y, row.height);
            } else {
                intake.Add(row.x, row.y);
            }
        }
    } catch (const std::bad_alloc&) {
        return refuse("not enough memory for the points");
    }
    // A failed read ends the loop too, so this comes before the count tests, which would call it a
    // short file.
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
