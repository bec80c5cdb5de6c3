#include <delmesh/measure/resident_peak.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace delmesh {

namespace {

// A field of /proc/self/status in bytes, -1 when it cannot be read.
long long StatusBytes(const char* field)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1;
    char line[256];
    long long kilobytes = -1;
    size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kilobytes = std::atoll(line + length + 1);
            break;
        }
    }
    std::fclose(file);
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// Linux lowers the high-water mark to the current resident size when "5" is
// written to clear_refs.
bool ResetHighWaterMark()
{
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file) return false;
    bool ok = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

bool ResidentPeak::Start()
{
    ::malloc_trim(0);
    before = ResetHighWaterMark() ? StatusBytes("VmRSS") : -1;
    return before >= 0;
}

long long ResidentPeak::Growth() const
{
    if (before < 0) return -1;
    long long peak = StatusBytes("VmHWM");
    return peak < 0 ? -1 : (peak > before ? peak - before : 0);
}

}  // namespace delmesh
