/*
 * Builds the timing reports as strings and leaves writing them to the caller. Both triangulation
 * reports begin with the same four lines from AppendTimes, and the Vexa one then adds its
 * counters.
 */
#include <delmesh/measure/timing_report.h>

#include <cstdio>

#include <delmesh/texts/fixed_format.h>
#include <delmesh/texts/program_texts.h>

namespace delmesh {

namespace {

void AppendTimes(std::string& out, int32_t pointCount, double first, double second)
{
    out += "no of point ";
    AppendInt(out, pointCount);
    out += " \nInitialisation time ";
    AppendFixed6(out, first);
    out += " \nTriangulation time  ";
    AppendFixed6(out, second);
    out += " \nTotal time ";
    // The total adds the unrounded phases, so its last digit can differ from the sum of the two
    // printed figures.
    AppendFixed6(out, first + second);
    out += " \n";
}

}  // namespace

std::string SweepReportText(const SweepTimingReport& report)
{
    std::string out;
    AppendTimes(out, report.pointCount, report.initialisationSeconds, report.triangulationSeconds);
    return out;
}

std::string VexaReportText(const VexaTimingReport& report)
{
    std::string out;
    AppendTimes(out, report.pointCount, report.initialisationSeconds, report.triangulationSeconds);
    out += "No of point in triangle tests ";
    AppendInt(out, report.pointInTriangleTests);
    // No separator is appended before this text or the next label, so each constant must itself
    // end the line before it.
    out += NEXT_CLOSEST_SEARCHES_LINE;
    AppendInt(out, report.nextClosestSearches);
    out += TESTED_POINTS_LINE;
    AppendInt(out, report.testedPoints);
    out += " \n";
    return out;
}

std::string ElapsedReportText(double seconds)
{
    char line[400];
    // snprintf cuts a longer text to 399 characters and still terminates it.
    std::snprintf(line, sizeof line, ELAPSED_REPORT_FORMAT, seconds);
    return line;
}

}  // namespace delmesh
