// The comparison's text: CSV and JSON carry the CPU times beside the elapsed
// ones, and the table says when the machine was busy, judged on hand-made
// results rather than timed runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <delmesh/compare/algorithm.h>
#include <delmesh/compare/compare_text.h>

namespace delmesh {

namespace {

// One input, one result per algorithm, every run taking the given elapsed
// and CPU seconds in total (a quarter of it in the first phase).
InputComparison Timed(const std::string& name, double elapsed, double cpu)
{
    InputComparison input;
    input.name = name;
    input.points = 1000;
    input.agree = true;
    input.complete = true;
    for (CompareAlgorithm a : COMPARE_ALGORITHMS) {
        AlgorithmResult r;
        r.algorithm = a;
        r.runs = 3;
        // Split evenly, so that the sum over the algorithms, which BusyMachineNote judges, comes
        // back to the given figures: 2.38 s becomes 0.595 s for each of four.
        double each = elapsed / COMPARE_ALGORITHM_COUNT, eachCpu = cpu / COMPARE_ALGORITHM_COUNT;
        // The order is median, min, max. All three are equal here, so a test that cares about the
        // spread sets its own values.
        r.first = {each / 4, each / 4, each / 4};
        r.second = {each * 3 / 4, each * 3 / 4, each * 3 / 4};
        r.total = {each, each, each};
        r.firstCpu = {eachCpu / 4, eachCpu / 4, eachCpu / 4};
        r.secondCpu = {eachCpu * 3 / 4, eachCpu * 3 / 4, eachCpu * 3 / 4};
        r.totalCpu = {eachCpu, eachCpu, eachCpu};
        // The table's verdict of valid and agreeing results, which tests below look for word for
        // word, depends on these flags.
        r.valid = r.agrees = r.compared = true;
        r.triangles = 1990;
        input.results.push_back(r);
    }
    return input;
}

TEST(CompareText, CsvCarriesTheCpuTimesAfterEveryOtherColumn)
{
    // Zero times everywhere, then known ones for the sweep alone, whose row comes first after the
    // header.
    InputComparison input = Timed("uniform 1000", 0.0, 0.0);
    AlgorithmResult& sweep = input.results[0];
    // Binary fractions, which print exactly and briefly, so the row can be compared as text.
    // Within each triple the three values differ, so swapped columns would show.
    sweep.firstCpu = {0.25, 0.125, 0.5};
    sweep.secondCpu = {1.25, 1, 1.5};
    sweep.totalCpu = {1.5, 1.125, 2};
    std::string csv = CompareCsv({input});
    std::string header = csv.substr(0, csv.find('\n'));
    const std::string cpu =
        ",first_cpu_median_s,first_cpu_min_s,first_cpu_max_s,second_cpu_median_s,second_cpu_min_s,second_cpu_max_s,"
        "total_cpu_median_s,total_cpu_min_s,total_cpu_max_s";
    // Checked first because the unsigned subtraction below would wrap on a shorter header and make
    // substr throw.
    ASSERT_GE(header.size(), cpu.size());
    EXPECT_EQ(header.substr(header.size() - cpu.size()), cpu) << header;
    // Position 0 pins the leading columns as the line above pins the trailing ones; together they
    // keep the CPU columns from being inserted among the older ones.
    EXPECT_EQ(header.find("input,points,algorithm,runs,first_median_s,"), 0u) << header;
    EXPECT_NE(header.find(",walked,"), std::string::npos) << header;
    std::string row = csv.substr(csv.find('\n') + 1);
    row = row.substr(0, row.find('\n'));
    const std::string figures = ",0.25,0.125,0.5,1.25,1,1.5,1.5,1.125,2";
    ASSERT_GE(row.size(), figures.size());
    EXPECT_EQ(row.substr(row.size() - figures.size()), figures) << row;
}

TEST(CompareText, JsonCarriesTheCpuTimesBesideTheElapsedOnes)
{
    InputComparison input = Timed("uniform 1000", 0.0, 0.0);
    AlgorithmResult& vexa = input.results[1];
    vexa.total = {3, 2, 4};
    vexa.firstCpu = {0.25, 0.125, 0.5};
    vexa.secondCpu = {1.25, 1, 1.5};
    vexa.totalCpu = {1.5, 1.125, 2};
    std::string json = CompareJson({input});
    // Cuts out the one line that holds this algorithm's object, so a field found below cannot have
    // come from another result.
    std::string line = json.substr(json.find("{\"algorithm\": \"vexa\""));
    line = line.substr(0, line.find('\n'));
    // Besides the values, these pin adjacency: cpu_seconds directly follows seconds, both being
    // medians of the totals, and the CPU spreads start right after total_seconds.
    for (const std::string& field : {
             std::string("\"seconds\": 3, \"cpu_seconds\": 1.5, \"runs\": 3"),
             std::string("\"first_cpu_seconds\": {\"median\": 0.25, \"min\": 0.125, \"max\": 0.5}"),
             std::string("\"second_cpu_seconds\": {\"median\": 1.25, \"min\": 1, \"max\": 1.5}"),
             std::string("\"total_cpu_seconds\": {\"median\": 1.5, \"min\": 1.125, \"max\": 2}"),
             std::string("\"total_seconds\": {\"median\": 3, \"min\": 2, \"max\": 4}, \"first_cpu_seconds\""),
         })
        EXPECT_NE(line.find(field), std::string::npos) << field << "\nin " << line;
}

TEST(CompareText, TheTableShowsTheCpuTotalBesideTheElapsedOne)
{
    InputComparison input = Timed("uniform 1000", 0.0, 0.0);
    // Elapsed is twice the CPU time, so the two columns cannot be mistaken for each other in the
    // row; the equal min and max give the spread 0.500-0.500.
    input.results[0].total = {0.5, 0.5, 0.5};
    input.results[0].totalCpu = {0.25, 0.25, 0.25};
    std::string table = CompareTable({input});
    std::string heading = table.substr(0, table.find('\n'));
    EXPECT_NE(heading.find("total s     spread s  cpu s  ns/point"), std::string::npos) << heading;
    std::string sweep = table.substr(table.find('\n') + 1);
    sweep = sweep.substr(0, sweep.find('\n'));
    EXPECT_NE(sweep.find("0.500  0.500-0.500  0.250"), std::string::npos) << sweep;
}

TEST(CompareText, SaysSoWhenTheMachineWasBusy)
{
    // Both figures are sums over the algorithms: 4 x 0.595 s elapsed and 4 x 0.275 s of CPU.
    const std::string busy =
        "uniform 1000: the machine was busy: elapsed 2.380 s against 1.100 s of CPU; "
        "compare CPU times\n";
    struct Case {
        const char* what;
        double elapsed, cpu;
        std::string note;
    };
    // Cases on both sides of each limit. 2.38 / 1.10 is about 2.16 and earns the note, while 1.60
    // / 1.10 is about 1.45 and does not. Exactly 1.5 does not either, the limit being strict;
    // quarters of 1.5 and 1.0 are exact in binary, so rounding cannot tip that case. 0.04 s stays
    // silent despite a ratio of 40, being under 0.05 s, and a CPU time of zero counts as not read.
    for (const Case& c : {
             Case{"elapsed twice the CPU time", 2.38, 1.10, busy},
             Case{"elapsed as the CPU time", 1.10, 1.10, ""},
             Case{"elapsed a little above it", 1.60, 1.10, ""},
             Case{"elapsed exactly 1.5 times it", 1.5, 1.0, ""},
             Case{"too short to tell", 0.04, 0.001, ""},
             Case{"no CPU time read", 2.38, 0.0, ""},
             Case{"CPU time above elapsed (several threads)", 1.0, 1.8, ""},
         }) {
        InputComparison input = Timed("uniform 1000", c.elapsed, c.cpu);
        EXPECT_EQ(BusyMachineNote(input), c.note) << c.what;
        // In the table right after the input's verdict.
        std::string table = CompareTable({input});
        std::string verdict =
            "uniform 1000: all results valid and the same Delaunay triangulation; 0 cocircular "
            "groups\n";
        size_t at = table.find(verdict);
        ASSERT_NE(at, std::string::npos) << c.what << ":\n" << table;
        // Compares all the text left after the verdict, so the note must come last, and an empty
        // note means that nothing follows the verdict.
        EXPECT_EQ(table.substr(at + verdict.size()), c.note) << c.what;
    }
}

TEST(CompareText, OnlyTheBusyInputGetsTheNote)
{
    // The ratios are about 1.05 and 4, on either side of the limit of 1.5, so each input has to be
    // judged on its own times rather than on those of the whole table.
    std::string table = CompareTable({Timed("quiet", 1.0, 0.95), Timed("busy", 1.0, 0.25)});
    EXPECT_EQ(table.find("quiet: the machine was busy"), std::string::npos) << table;
    // Searched as one string over two lines, which proves that the note directly follows the
    // verdict of its own input.
    EXPECT_NE(table.find("busy: all results valid and the same Delaunay triangulation; 0 cocircular groups\n"
                         "busy: the machine was busy: elapsed 1.000 s against 0.250 s of CPU; compare CPU times\n"),
              std::string::npos)
        << table;
}

}  // namespace

}  // namespace delmesh
