#pragma once
// The reports of the two timing commands: "triangSweep.cpu" for the sweep-line
// triangulation, "triangulationF.cpu" for the Vexa triangulation, each written
// in the current directory after its dialog has closed.

#include <cstdint>
#include <string>

#include <delmesh/texts/program_texts.h>

namespace delmesh {

struct SweepTimingReport {
    int32_t pointCount = 0;
    double initialisationSeconds = 0.0;
    double triangulationSeconds = 0.0;
};

struct VexaTimingReport {
    int32_t pointCount = 0;
    double initialisationSeconds = 0.0;
    double triangulationSeconds = 0.0;
    int64_t pointInTriangleTests = 0;
    int64_t nextClosestSearches = 0;
    int64_t testedPoints = 0;
};

// The report's text, line for line.
std::string SweepReportText(const SweepTimingReport& report);
std::string VexaReportText(const VexaTimingReport& report);
// The one-line report of an elapsed span, as ELAPSED_REPORT_FORMAT has it.
std::string ElapsedReportText(double seconds);

}  // namespace delmesh
