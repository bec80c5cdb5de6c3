/*
 * Turns finished comparisons into text in three shapes: an aligned table with a verdict line per
 * input, CSV, and JSON. Each of the three walks the inputs and their results in the order given
 * and builds one string; nothing here measures, judges or writes to a file. They share the small
 * helpers for numbers, quoting and the work counters, so a counter added to the shared list
 * appears in all three. A figure that was not measured, checked or compared must stay distinct
 * from a zero or a no: the table shows a dash or words, CSV an empty field, JSON null.
 */
#include <delmesh/compare/compare_text.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>

#include <delmesh/io/utf8.h>

namespace delmesh {

namespace {

// The shortest text that reads back as the same double.
std::string Number(double value)
{
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters, so
    // 32 always suffice and the error code needs no look. to_chars writes no terminating zero,
    // hence the string is built from the range up to r.ptr.
    char text[32];
    auto r = std::to_chars(text, text + sizeof text, value);
    return std::string(text, r.ptr);
}

// Rounded for people to read: Fixed(0.1234, 3) gives 0.123. CSV and JSON use Number instead, so
// that no digits are lost there.
std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// JSON text is UTF-8: a byte that is not part of a well-formed character
// (a file name in another encoding) becomes U+FFFD.
std::string JsonString(const std::string& s)
{
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        // Plain char may be signed, and a byte of 0x80 or more would then be negative and pass the
        // test for control characters below.
        unsigned char b = static_cast<unsigned char>(c);
        size_t n = Utf8Length(s, i);
        if (n == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", b);
            out += escape;
        } else {
            // A character of several bytes is copied whole, and i then moves past all of it, so
            // the loop never lands in the middle of one.
            out.append(s, i, n);
        }
        i += n;
    }
    return out + "\"";
}

// A name that JSON cannot hold as text, byte for byte, for a program that
// needs to open the file.
std::string JsonBytes(const std::string& s)
{
    // The cast keeps each byte within 0 to 255: a name of the two bytes 0x61 0xE9 gives [97, 233].
    std::string out = "[";
    for (size_t i = 0; i < s.size(); ++i) out += (i ? ", " : "") + std::to_string(static_cast<unsigned char>(s[i]));
    return out + "]";
}

std::string CsvField(const std::string& s)
{
    // Only a comma, a quote or a line break forces quoting; other text goes out unchanged. Inside
    // quotes a quote is doubled, so a,"b" becomes "a,""b""".
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string out = "\"";
    for (char c : s) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

const char* TrueFalse(bool b) { return b ? "true" : "false"; }

// The counters in the order every format lists them.
struct Counter {
    // The key in JSON, and also the column name in CSV; the heading is for the table alone.
    const char* json;
    const char* heading;
    std::function<int64_t(const MeshCounters&)> get;
};
const std::vector<Counter>& Counters()
{
    // Built once, on the first call. Headings and cells are both produced by looping over this
    // list, which keeps them in step when an entry is added or moved.
    static const std::vector<Counter> counters = {
        {"swaps", "swaps", [](const MeshCounters& c) { return c.swaps; }},
        {"point_in_triangle_tests", "in-triangle", [](const MeshCounters& c) { return c.pointInTriangleTests; }},
        {"next_closest_searches", "searches", [](const MeshCounters& c) { return c.nextClosestSearches; }},
        {"tested_points", "tested", [](const MeshCounters& c) { return c.testedPoints; }},
        {"given_up", "given up", [](const MeshCounters& c) { return int64_t{c.givenUp}; }},
        {"walked", "walked", [](const MeshCounters& c) { return c.walked; }},
    };
    return counters;
}

// The fastest and the slowest run, for example 0.120-0.135.
std::string Spread(const RunFigures& f) { return Fixed(f.min, 3) + "-" + Fixed(f.max, 3); }

// Negative means not measured, as in the field's default of -1; a measured growth of zero still
// prints as 0.
std::string Peak(const AlgorithmResult& r) { return r.peakBytesPerPoint < 0 ? "-" : Fixed(r.peakBytesPerPoint, 0); }

// Whether the result agrees, or that it was never held against the
// reference: a stop before the reference ran says nothing against it.
std::string AgreesCell(const AlgorithmResult& r, const char* yes, const char* no, const char* notCompared)
{
    // compared has to be asked first: agrees is also false when no comparison took place, and
    // would read as a plain no. The caller supplies the words, so one rule serves all three
    // formats.
    return r.compared ? (r.agrees ? yes : no) : notCompared;
}

// Whether the result is valid, or that it was never checked: a stop before
// or during the checks says nothing about it.
std::string ValidCell(const AlgorithmResult& r, const char* yes, const char* no, const char* notChecked)
{
    return r.unchecked ? notChecked : (r.valid ? yes : no);
}

std::string Verdict(const InputComparison& input)
{
    bool faulted = false, uncompared = false, unchecked = false;
    for (const AlgorithmResult& r : input.results) {
        // A fault needs evidence: a result that was checked and found invalid, or one held against
        // the reference that did not agree. When checking ran out of memory the results are marked
        // invalid but not unchecked, so they count as faulted here.
        faulted = faulted || (!r.unchecked && !r.valid) || (r.compared && !r.agrees);
        uncompared = uncompared || !r.compared;
        unchecked = unchecked || r.unchecked;
    }
    // The order of the cases matters. A result left unchecked is also marked as not compared, so
    // unchecked is tested before uncompared to give the more exact reason. The test for empty
    // results keeps an input without any from being reported as all valid.
    std::string line = input.name + ": ";
    // A stop that left an algorithm without a run says nothing against the
    // results that are in.
    if (input.agree || (!faulted && !uncompared && !input.results.empty()))
        line += "all results valid and the same Delaunay triangulation";
    else if (unchecked && !faulted)
        line += "not checked: the comparison stopped before its results were checked";
    else if (uncompared && !faulted)
        line += "not compared: the comparison stopped before the reference's result was in";
    else
        line += "the results do NOT all agree (see valid and agrees)";
    for (const AlgorithmResult& r : input.results)
        if (!r.disagreement.empty())
            line += std::string("; ") + CompareAlgorithmName(r.algorithm) + " " + r.disagreement;
    line += "; " + std::to_string(input.cocircularGroups) + " cocircular groups";
    if (!input.complete) line += "; stopped before every run was done";
    return line + "\n";
}

// Elapsed time beyond this many times the CPU time means that the runs
// waited for the processor: other work took it.
constexpr double BUSY_RATIO = 1.5;
// Below this the stopwatch's whole milliseconds say too little.
constexpr double BUSY_MIN_SECONDS = 0.05;

}  // namespace

std::string BusyMachineNote(const InputComparison& input)
{
    // Medians are summed over all algorithms, so the note judges the input as a whole. With 0.4 s
    // of CPU the limit is 0.6 s: 0.9 s elapsed gives the note, 0.5 s does not. The text is either
    // empty or a full line, so it can be appended as it is.
    double elapsed = 0.0, cpu = 0.0;
    for (const AlgorithmResult& r : input.results) {
        elapsed += r.total.median;
        cpu += r.totalCpu.median;
    }
    if (elapsed < BUSY_MIN_SECONDS || cpu <= 0.0 || elapsed <= BUSY_RATIO * cpu) return {};
    return input.name + ": the machine was busy: elapsed " + Fixed(elapsed, 3) + " s against " + Fixed(cpu, 3) +
           " s of CPU; compare CPU times\n";
}

std::string CompareTable(const std::vector<InputComparison>& inputs)
{
    // The cells of each row below must follow this order and number, with the counters last. The
    // widths are sized by the headings and indexed by the row's columns, so a row longer than the
    // headings would write past their end.
    std::vector<std::string> headings = {"input",       "points",    "algorithm", "runs",  "first s",
                                         "second s",    "total s",   "spread s",  "cpu s", "ns/point",
                                         "bytes/point", "triangles", "merged",    "valid", "agrees"};
    for (const Counter& c : Counters()) headings.push_back(c.heading);
    std::vector<std::vector<std::string>> rows = {headings};
    for (const InputComparison& input : inputs) {
        for (const AlgorithmResult& r : input.results) {
            // Time per point comes from the median total: 0.25 s for 1,000,000 points is 250 ns.
            // CompareOnPoints returns before adding results when there are no points, so its
            // inputs never bring a zero divisor here.
            std::vector<std::string> row = {input.name,
                                            std::to_string(input.points),
                                            CompareAlgorithmName(r.algorithm),
                                            std::to_string(r.runs),
                                            Fixed(r.first.median, 3),
                                            Fixed(r.second.median, 3),
                                            Fixed(r.total.median, 3),
                                            Spread(r.total),
                                            Fixed(r.totalCpu.median, 3),
                                            Fixed(r.total.median * 1e9 / input.points, 0),
                                            Peak(r),
                                            std::to_string(r.triangles),
                                            std::to_string(r.merged),
                                            ValidCell(r, "yes", "no", "not checked"),
                                            AgreesCell(r, "yes", "no", "not compared")};
            for (const Counter& c : Counters()) row.push_back(r.hasCounters ? std::to_string(c.get(r.counters)) : "-");
            rows.push_back(std::move(row));
        }
    }
    std::vector<size_t> width(headings.size(), 0);
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            // Names and words to the left, figures to the right.
            bool left = c == 0 || c == 2;
            // The width is the largest cell of the column, this one included, so the subtraction
            // cannot go below zero.
            std::string pad(width[c] - row[c].size(), ' ');
            if (c > 0) line += "  ";
            line += left ? row[c] + pad : pad + row[c];
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        text += line + "\n";
    }
    // Every input gets its verdict here, also one that has no row in the table because nothing
    // ran.
    for (const InputComparison& input : inputs) text += Verdict(input) + BusyMachineNote(input);
    return text;
}

std::string CompareCsv(const std::vector<InputComparison>& inputs)
{
    // This header and the fields written below are matched by hand and must change together. The
    // CPU columns stand after the counters, not beside the elapsed times.
    std::string text =
        "input,points,algorithm,runs,first_median_s,first_min_s,first_max_s,second_median_s,second_min_s,"
        "second_max_s,total_median_s,total_min_s,total_max_s,peak_bytes_per_point,triangles,merged,copy_tolerance,"
        "cocircular_groups,valid,agrees";
    for (const Counter& c : Counters()) text += std::string(",") + c.json;
    text +=
        ",first_cpu_median_s,first_cpu_min_s,first_cpu_max_s,second_cpu_median_s,second_cpu_min_s,second_cpu_max_s,"
        "total_cpu_median_s,total_cpu_min_s,total_cpu_max_s\n";
    for (const InputComparison& input : inputs) {
        for (const AlgorithmResult& r : input.results) {
            text += CsvField(input.name) + "," + std::to_string(input.points) + "," +
                    CompareAlgorithmName(r.algorithm) + "," + std::to_string(r.runs);
            for (const RunFigures* f : {&r.first, &r.second, &r.total})
                text += "," + Number(f->median) + "," + Number(f->min) + "," + Number(f->max);
            // A missing value still writes its comma, so each row keeps the same number of fields.
            text += "," + (r.peakBytesPerPoint < 0 ? std::string() : Number(r.peakBytesPerPoint));
            text += "," + std::to_string(r.triangles) + "," + std::to_string(r.merged) + "," + Number(r.copyTolerance) +
                    "," + std::to_string(r.cocircularGroups) + "," + ValidCell(r, "true", "false", "") + "," +
                    AgreesCell(r, "true", "false", "");
            for (const Counter& c : Counters())
                text += "," + (r.hasCounters ? std::to_string(c.get(r.counters)) : std::string());
            for (const RunFigures* f : {&r.firstCpu, &r.secondCpu, &r.totalCpu})
                text += "," + Number(f->median) + "," + Number(f->min) + "," + Number(f->max);
            text += "\n";
        }
    }
    return text;
}

std::string CompareJson(const std::vector<InputComparison>& inputs)
{
    auto figures = [](const RunFigures& f) {
        return "{\"median\": " + Number(f.median) + ", \"min\": " + Number(f.min) + ", \"max\": " + Number(f.max) + "}";
    };
    std::string text = "{\"inputs\": [";
    for (size_t i = 0; i < inputs.size(); ++i) {
        const InputComparison& input = inputs[i];
        // The separator goes in front of every element but the first, since JSON allows no comma
        // after the last.
        text += i ? ",\n  " : "\n  ";
        text += "{\"name\": " + JsonString(input.name);
        // JsonString has replaced the malformed bytes by now, so the exact name survives only in
        // this extra key.
        if (!IsUtf8(input.name)) text += ", \"name_bytes\": " + JsonBytes(input.name);
        text += ", \"points\": " + std::to_string(input.points) + ", \"agree\": " + TrueFalse(input.agree) +
                ", \"cocircular_groups\": " + std::to_string(input.cocircularGroups) +
                ", \"complete\": " + TrueFalse(input.complete) + ", \"results\": [";
        for (size_t k = 0; k < input.results.size(); ++k) {
            const AlgorithmResult& r = input.results[k];
            text += k ? ",\n    " : "\n    ";
            // The keys seconds and cpu_seconds repeat the medians found inside total_seconds and
            // total_cpu_seconds.
            text += "{\"algorithm\": " + JsonString(CompareAlgorithmName(r.algorithm)) +
                    ", \"valid\": " + ValidCell(r, "true", "false", "null") +
                    ", \"triangles\": " + std::to_string(r.triangles) + ", \"seconds\": " + Number(r.total.median) +
                    ", \"cpu_seconds\": " + Number(r.totalCpu.median) + ", \"runs\": " + std::to_string(r.runs) +
                    ", \"first_seconds\": " + figures(r.first) + ", \"second_seconds\": " + figures(r.second) +
                    ", \"total_seconds\": " + figures(r.total) + ", \"first_cpu_seconds\": " + figures(r.firstCpu) +
                    ", \"second_cpu_seconds\": " + figures(r.secondCpu) +
                    ", \"total_cpu_seconds\": " + figures(r.totalCpu) + ", \"peak_bytes_per_point\": " +
                    (r.peakBytesPerPoint < 0 ? std::string("null") : Number(r.peakBytesPerPoint)) +
                    ", \"merged\": " + std::to_string(r.merged) + ", \"copy_tolerance\": " + Number(r.copyTolerance) +
                    ", \"cocircular_groups\": " + std::to_string(r.cocircularGroups) +
                    ", \"agrees\": " + AgreesCell(r, "true", "false", "null");
            // The reason is given only for a result that was checked or whose check failed for
            // lack of memory; an unchecked one has valid as null and says so by checked being
            // false.
            if (!r.valid && !r.unchecked) text += ", \"failure\": " + JsonString(r.failure);
            if (r.unchecked) text += ", \"checked\": false";
            if (!r.disagreement.empty()) text += ", \"disagreement\": " + JsonString(r.disagreement);
            text += ", \"counters\": ";
            if (r.hasCounters) {
                text += "{";
                bool firstCounter = true;
                for (const Counter& c : Counters()) {
                    text += (firstCounter ? "\"" : ", \"") + std::string(c.json) +
                            "\": " + std::to_string(c.get(r.counters));
                    firstCounter = false;
                }
                text += "}";
            } else {
                text += "null";
            }
            text += "}";
        }
        text += input.results.empty() ? "]}" : "\n  ]}";
    }
    text += inputs.empty() ? "]}\n" : "\n]}\n";
    return text;
}

}  // namespace delmesh
