#include <delmesh/measure/format_time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace delmesh {

std::string FormatTime(double seconds)
{
    if (std::isnan(seconds)) return "nan";
    if (seconds < 0) return "-" + FormatTime(-seconds);
    if (seconds == 0.0) return "0.000";
    if (std::isinf(seconds)) return "inf";

    // Five significant digits D and the exponent e with t = 0.D x 10^e.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.4e", seconds);  // d.dddde+XX
    std::string digits;
    digits += scientific[0];
    digits.append(scientific + 2, 4);
    int e = std::atoi(scientific + 7) + 1;

    std::string text;
    if (e > 5) {
        // Five digits no longer cover the whole seconds: show them all, then
        // the point, as the largest times that fit do.
        char whole[64];
        std::snprintf(whole, sizeof whole, "%.0f.", seconds);
        return whole;
    }
    if (e > 0) {
        text = digits.substr(0, static_cast<size_t>(e));
        text += '.';
        text += digits.substr(static_cast<size_t>(e), 3);
        return text;
    }
    // The zeros after the point come from the rounded digits' exponent: a
    // sum just below 0.01 or 0.1 rounds up to it, and counting zeros on the
    // sum itself would show it ten times too small.
    text = "0.";
    text.append(static_cast<size_t>(-e), '0');
    text += digits.substr(0, 3);
    return text;
}

}  // namespace delmesh
