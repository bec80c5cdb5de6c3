/*
 * Cuts the filter string at each bar and pairs the pieces up as description and pattern.
 */
#include <delmesh/platform/dialogs.h>

namespace delmesh {

std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<FileFilterEntry> entries;
    // A last piece without a partner is dropped: "A|*.a|" splits into "A", "*.a" and "", which
    // gives one entry.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty()) break;
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

}  // namespace delmesh
