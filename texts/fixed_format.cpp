/*
 * Formats each number into a stack buffer with std::to_chars, which ignores the locale, and
 * appends it to the caller's string.
 */
#include <delmesh/texts/fixed_format.h>

#include <charconv>
#include <cstdio>

namespace delmesh {

void AppendFixed6(std::string& out, double v)
{
    char buf[400];  // the widest double in fixed notation has 309 integer digits
    auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (result.ec != std::errc()) {
        int n = std::snprintf(buf, sizeof buf, "%lf", v);
        out.append(buf, n > 0 ? static_cast<size_t>(n) : 0);
        return;
    }
    out.append(buf, result.ptr);
}

void AppendInt(std::string& out, int64_t v)
{
    // The longest int64_t takes 20 characters with its sign; to_chars adds no terminator, so
    // result.ptr marks the end.
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, result.ptr);
}

void AppendShortest(std::string& out, double v)
{
    char text[32];
    auto r = std::to_chars(text, text + sizeof text, v);
    out.append(text, r.ptr);
}

}  // namespace delmesh
