#include <cctype>
#include <cmath>
#include <new>
#include <string_view>

#include "io/line_source.h"
#include "io/point_file.h"
#include "io/point_intake.h"
#include "io/text_scanner.h"

namespace {

bool EndsNumber(TextScanner& in) { return in.AtTokenEnd() || in.Peek(',') || in.Peek(';'); }

enum class LineRead { Numbers, NotANumber, BadSeparator };

// Reads up to four numbers of one line into v, separated by white space or
// by one comma or semicolon each (with white space around it as it likes).
// A fourth number is only read to say that there are too many.
LineRead ReadNumbers(TextScanner& in, double v[4], int& count, std::string& found)
{
    count = 0;
    for (;;) {
        if (!in.Real(v[count]) || !EndsNumber(in)) {
            found = in.Sample();
            return LineRead::NotANumber;
        }
        ++count;
        in.SkipSpace();
        if (in.Take(',') || in.Take(';')) {
            in.SkipSpace();
            if (in.AtEnd() || in.Peek(',') || in.Peek(';')) {
                found = in.AtEnd() ? "nothing after it" : in.Sample();
                return LineRead::BadSeparator;
            }
        }
        if (in.AtEnd() || count == 4) return LineRead::Numbers;
    }
}

// A column name, or a word of one: it starts with a letter (after a quote,
// as spreadsheets write names) and does not read as a number, as the words
// inf and nan do. Bytes above ASCII count as letters, for other scripts.
bool IsName(std::string_view token)
{
    if (!token.empty() && (token.front() == '"' || token.front() == '\'')) token.remove_prefix(1);
    if (!token.empty() && (token.back() == '"' || token.back() == '\'')) token.remove_suffix(1);
    if (token.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(token.front());
    if (!std::isalpha(first) && first != '_' && first < 0x80) return false;
    TextScanner in(token.data(), token.data() + token.size(), 1);
    double number = 0.0;
    return !(in.Real(number) && in.AtEnd());
}

// The names of the columns: every field of the line is a name, the fields
// parted as a point line's numbers are. Anything else on the first line is
// a point, refused when it is no good one, so that a malformed first point
// is never dropped as a header.
bool IsLineOfNames(std::string_view line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    const auto parts = [&](char c) { return blank(c) || c == ',' || c == ';'; };
    size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < line.size() && blank(line[at])) ++at;
    };
    skipBlanks();
    if (at == line.size()) return false;
    while (at < line.size()) {
        size_t end = at;
        while (end < line.size() && !parts(line[end])) ++end;
        if (!IsName(line.substr(at, end - at))) return false;  // an empty field too
        at = end;
        skipBlanks();
        if (at < line.size() && (line[at] == ',' || line[at] == ';')) {
            ++at;
            skipBlanks();
            if (at == line.size()) return false;
        }
    }
    return true;
}

}  // namespace

bool ReadPointCloud(PointSet& points, const std::string& path, std::string* error, WorkProgress* progress)
{
    auto refuse = [&](const std::string& message) {
        if (error) *error = path + ": " + message;
        return 0;
    };
    LineSource source;
    std::string why;
    if (!source.Open(path, why)) return refuse(why);

    PointIntake intake(points);
    int64_t lines = source.CountLines();
    BeginWorkPhase(progress, WorkPhase::Reading, lines > 0 ? lines : 0);
    // Two or three numbers per line: heights are reserved for only once the
    // first point line shows them.
    if (lines >= 0 && !intake.Reserve(lines, false)) return refuse("not enough memory for the points");

    int columns = 0;  // of the first point line
    int64_t columnsLine = 0;
    bool contentSeen = false;
    std::string_view text;
    try {
        while (source.Next(text)) {
            if (progress && WorkCheckDue(source.Line())) ReportWork(progress, source.Line());
            std::string_view line = WithoutComment(text);
            if (source.Line() == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
            if (IsBlank(line)) continue;
            const bool first = !contentSeen;
            contentSeen = true;
            const std::string where = "line " + std::to_string(source.Line()) + ": ";
            TextScanner in(line.data(), line.data() + line.size(), source.Line());
            double v[4];
            int count = 0;
            std::string found;
            switch (ReadNumbers(in, v, count, found)) {
            case LineRead::Numbers:
                break;
            case LineRead::NotANumber:
                // Names of the columns, when they come before any point.
                if (first && IsLineOfNames(line)) continue;
                return refuse(where + "expected a number, found " + found);
            case LineRead::BadSeparator:
                return refuse(where + "a separator without a number after it, found " + found);
            }
            if (count < 2 || count > 3) {
                return refuse(where + (count < 2 ? "only one number" : "more than three numbers") +
                              "; a point line holds x y or x y z");
            }
            if (columns == 0) {
                columns = count;
                columnsLine = source.Line();
                if (columns == 3 && !intake.Reserve(lines >= 0 ? lines : 0, true))
                    return refuse("not enough memory for the points");
            } else if (count != columns) {
                return refuse(where + std::to_string(count) + " numbers where line " + std::to_string(columnsLine) +
                              " has " + std::to_string(columns) + "; every point line holds the same");
            }
            if (const char* fault = CoordinateFault(v[0], v[1])) return refuse(where + fault);
            if (columns == 3 && !std::isfinite(v[2])) return refuse(where + "height is not a finite number");
            if (intake.Full()) return refuse(where + "too many points");
            if (columns == 3)
                intake.Add(v[0], v[1], v[2]);
            else
                intake.Add(v[0], v[1]);
        }
    } catch (const std::bad_alloc&) {
        return refuse("not enough memory for the points");
    }
    if (!source.Failure().empty()) return refuse(source.Failure());
    if (!intake.Commit(points)) return refuse("not enough memory for the points");
    return 1;
}
