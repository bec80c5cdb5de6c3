/*
 * These tests hold the report texts to the byte, trailing spaces and misspellings included, and
 * check the stopwatch arithmetic behind the figures. Fixed spans go in wherever the result must be
 * exact; the one test that reads the real clock checks only relations between its values.
 */
#include <gtest/gtest.h>

#include <delmesh/measure/stopwatch.h>
#include <delmesh/measure/timing_report.h>

namespace delmesh {

TEST(TimingReport, SweepReportHasItsFourLinesByteForByte)
{
    SweepTimingReport report{3, 0.001, 0.0};
    EXPECT_EQ(SweepReportText(report),
              "no of point 3 \n"
              "Initialisation time 0.001000 \n"
              "Triangulation time  0.000000 \n"
              "Total time 0.001000 \n");
}

TEST(TimingReport, VexaReportAddsTheThreeSearchCounters)
{
    // The total is no field of the report: 0.012 + 1.5 must come out as 1.512000.
    VexaTimingReport report{1000, 0.012, 1.5, 5123, 17, 40960};
    EXPECT_EQ(VexaReportText(report),
              "no of point 1000 \n"
              "Initialisation time 0.012000 \n"
              "Triangulation time  1.500000 \n"
              "Total time 1.512000 \n"
              "No of point in triangle tests 5123 \n"
              "No of the next closest point seach 17 \n"
              "No of tested points tested for the closenest 40960 \n");
}

TEST(ElapsedStopwatch, ElapsedSecondsIsTheMillisecondSpanOverAThousand)
{
    struct Case {
        int32_t start, stop;
        double seconds;
    };
    // In the wrapped row the clock takes 4 steps to INT32_MAX, 1 to INT32_MIN and 5 more, which
    // makes 10 ms.
    const Case cases[] = {
        {0, 0, 0.0},
        {100, 1600, 1.5},
        {INT32_MAX - 4, INT32_MIN + 5, 0.010},  // the clock wrapped between the readings
        {2000, -1, -2.001},                     // no reading: -1 enters unchanged
    };
    for (const Case& c : cases) EXPECT_EQ(ElapsedSeconds(c.start, c.stop), c.seconds) << c.start << " " << c.stop;
}

TEST(ElapsedStopwatch, StopKeepsTheSpanOfItsTwoReadings)
{
    ElapsedStopwatch watch;
    watch.Start();
    double seconds = watch.Stop();
    // Both readings may fall in the same millisecond, so a span of zero is valid.
    EXPECT_GE(seconds, 0.0);
    EXPECT_EQ(seconds, watch.GetSeconds());
    EXPECT_EQ(seconds, ElapsedSeconds(watch.startClock, watch.stopClock));
}

TEST(ElapsedStopwatch, ReportsItsSpanInOneLine)
{
    EXPECT_EQ(ElapsedReportText(1.25), "Elappsed CPU time = 1.25000 secunds \n");
}

}  // namespace delmesh
