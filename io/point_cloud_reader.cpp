#include <cctype>
#include <climits>
#include <cmath>
#include <new>
#include <string_view>

#include <delmesh/io/shared_point_reading.h>
#include <delmesh/io/line_source.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/point_intake.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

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

// Lines longer than this are refused by the line-by-line reader.
constexpr size_t LONGEST_SHARED_LINE = size_t{1} << 20;

// A point line of the given columns, as the loop below takes it without a
// word: numbers, a sound point, a finite height. False for anything else.
bool PlainPointLine(std::string_view line, int columns, double v[4])
{
    TextScanner in(line.data(), line.data() + line.size(), 1);
    int count = 0;
    std::string found;
    return ReadNumbers(in, v, count, found) == LineRead::Numbers && count == columns && !CoordinateFault(v[0], v[1]) &&
           (columns == 2 || std::isfinite(v[2]));
}

// The points of one piece of the file; incomplete when a line is anything
// but a plain point line, blank or a comment.
void ReadPiecePoints(std::string_view piece, int columns, PieceValues& out, SharedReadProgress& read)
{
    while (!piece.empty()) {
        read.Tick(out.values.size() / static_cast<size_t>(columns));
        size_t lineBreak = piece.find('\n');
        std::string_view text = piece.substr(0, lineBreak);
        piece.remove_prefix(lineBreak == std::string_view::npos ? piece.size() : lineBreak + 1);
        if (text.size() > LONGEST_SHARED_LINE) {
            out.complete = false;
            return;
        }
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        std::string_view line = WithoutComment(text);
        if (IsBlank(line)) continue;
        double v[4];
        if (!PlainPointLine(line, columns, v)) {
            out.complete = false;
            return;
        }
        out.values.insert(out.values.end(), v, v + columns);
    }
}

// A cloud of the common shape (a regular file; blank and comment lines, a
// line of names, then plain point lines) read on the work threads, the
// pieces of each chunk at once: true with the points in the intake exactly
// as the loop below reads them. False for anything else, and the loop below
// decides, with its messages.
bool ReadCloudInParallel(const std::string& path, PointIntake& intake, WorkProgress* progress)
{
    if (WorkThreads() < 2) return false;
    LineChunks chunks;
    std::string_view chunk;
    if (!chunks.Open(path) || chunks.Size() < SMALLEST_SHARED_FILE) return false;
    // Sized as the loop below sizes them, so memory is the same.
    LineSource counter;
    std::string why;
    if (!counter.Open(path, why)) return false;
    const int64_t lines = counter.CountLines();
    if (lines < 0 || !chunks.Next(chunk)) return false;
    BeginWorkPhase(progress, WorkPhase::Reading, lines);

    // The lines up to the first point, here, as the loop below reads them.
    int columns = 0;
    bool contentSeen = false;
    for (bool firstLine = true; columns == 0 && !chunk.empty(); firstLine = false) {
        size_t lineBreak = chunk.find('\n');
        if (lineBreak == std::string_view::npos) return false;
        std::string_view text = chunk.substr(0, lineBreak);
        chunk.remove_prefix(lineBreak + 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        std::string_view line = WithoutComment(text);
        if (firstLine && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (IsBlank(line)) continue;
        const bool first = !contentSeen;
        contentSeen = true;
        double v[4];
        if (PlainPointLine(line, 2, v) || PlainPointLine(line, 3, v)) {
            TextScanner in(line.data(), line.data() + line.size(), 1);
            int count = 0;
            std::string found;
            ReadNumbers(in, v, count, found);
            columns = count;
            if (!intake.Reserve(lines, columns == 3)) return false;
            if (columns == 3)
                intake.Add(v[0], v[1], v[2]);
            else
                intake.Add(v[0], v[1]);
        } else if (!(first && IsLineOfNames(line))) {
            return false;
        }
    }
    if (columns == 0) return false;

    return ReadPiecesAtOnce(
        chunks, chunk, intake, progress,
        [&](std::string_view piece, PieceValues& out, SharedReadProgress& told) {
            ReadPiecePoints(piece, columns, out, told);
        },
        [&](const PieceValues& piece) {
            const size_t points = piece.values.size() / static_cast<size_t>(columns);
            if (!piece.complete || static_cast<int64_t>(points) > INT32_MAX - 2 - int64_t{intake.Count()}) return false;
            intake.AddMany(piece.values.data(), points, columns);
            return true;
        });
}

}  // namespace

bool ReadPointCloud(PointSet& points, const std::string& path, std::string* error, WorkProgress* progress)
{
    auto refuse = [&](const std::string& message) {
        if (error) *error = path + ": " + message;
        return 0;
    };
    try {
        PointIntake shared(points);
        if (ReadCloudInParallel(path, shared, progress) && shared.Commit(points)) return 1;
    } catch (const std::bad_alloc&) {
        // The loop below says so, or reads the file in less memory.
    }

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

}  // namespace delmesh
