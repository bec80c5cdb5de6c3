#pragma once
// Reading of the system's text files: numbers in C notation separated by
// white space and punctuation, with the line tracked for error messages.

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <string_view>

#include <delmesh/io/utf8.h>

namespace delmesh {

// A cursor over the file's text that knows its line, so every complaint can
// say where the fault is.
class TextScanner {
public:
    explicit TextScanner(const std::string& text) : p(text.data()), end(text.data() + text.size()) {}
    // A piece of a file (one line of it), whose line number is given.
    TextScanner(const char* first, const char* last, int64_t lineNumber) : p(first), end(last), line(lineNumber) {}

    void SkipSpace()
    {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')) {
            if (*p == '\n') ++line;
            ++p;
        }
    }
    bool AtEnd() const { return p >= end; }
    // Whether the token just read ends here, at white space or the end.
    bool AtTokenEnd() const
    {
        return p >= end || *p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f';
    }
    bool Peek(char c) const { return p < end && *p == c; }
    bool Take(char c)
    {
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    int64_t Line() const { return line; }
    // Where a token starts, to quote it whole when it is refused after reading.
    const char* Position() const { return p; }
    void Rewind(const char* to) { p = to; }  // within the current line

    // "%d": an optionally signed decimal integer. Returns false when there is
    // none; *overflow tells a number too large for 64 bits.
    bool Integer(long long& value, bool& overflow)
    {
        SkipSpace();
        const char* q = p;
        if (q < end && *q == '+') ++q;
        auto r = std::from_chars(q, end, value);
        overflow = r.ec == std::errc::result_out_of_range;
        if (r.ec != std::errc() && !overflow) return false;
        if (overflow) {
            while (r.ptr < end && *r.ptr >= '0' && *r.ptr <= '9') ++r.ptr;
        }
        p = r.ptr;
        return true;
    }

    // "%lf": a number in decimal or exponent notation (also the words inf and
    // nan, which the caller refuses).
    bool Real(double& value)
    {
        SkipSpace();
        const char* q = p;
        if (q < end && *q == '+' && q + 1 < end && *(q + 1) != '-') ++q;
        if (const char* after = PlainDecimal(q, end, value)) {
            p = after;
            return true;
        }
        auto r = std::from_chars(q, end, value);
        if (r.ec == std::errc::result_out_of_range) {
            // Too large reads as infinity, which the caller refuses; too small
            // for a double reads as zero (or the nearest subnormal), as "%lf"
            // reads it.
            static const locale_t plainC = newlocale(LC_ALL_MASK, "C", locale_t{});
            value = strtod_l(std::string(q, r.ptr).c_str(), nullptr, plainC);
        } else if (r.ec != std::errc()) {
            return false;
        }
        p = r.ptr;
        return true;
    }

    std::string Sample() const
    {
        const char* q = p;
        while (q < end && q - p < 20 && *q != '\n' && *q != '\r') ++q;
        if (q == p) return "end of file";
        // Bytes that would cut the message short (NUL) or garble it (control
        // bytes, bytes of no UTF-8 character, as in a binary file) are shown
        // as escapes; printable text, in any script, as it is.
        const std::string_view sample(p, static_cast<size_t>(q - p));
        std::string quoted = "\"";
        for (size_t i = 0; i < sample.size();) {
            unsigned char b = static_cast<unsigned char>(sample[i]);
            size_t n = Utf8Length(sample, i);
            // C1 controls (U+0080 to U+009F) are two bytes from 0xc2 0x80.
            bool control = n == 1 ? (b < 0x20 && b != '\t') || b == 0x7f
                                  : n == 2 && b == 0xc2 && static_cast<unsigned char>(sample[i + 1]) < 0xa0;
            if (n > 0 && !control) {
                quoted.append(sample, i, n);
                i += n;
                continue;
            }
            static const char hex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += hex[b >> 4];
            quoted += hex[b & 15];
            ++i;
        }
        return quoted + "\"";
    }

    // A number as the system's files write them, an optional minus, digits,
    // and a point with more digits: the digits as a whole number m below
    // 2^53 and f digits after the point, f at most 22, make m and 10^f exact
    // doubles, and one division rounds their quotient as strtod rounds the
    // text. Anything else (exponents, more digits, inf and nan) gives null,
    // and from_chars reads it; the fast path parses twice as fast.
    static const char* PlainDecimal(const char* q, const char* last, double& value)
    {
        static constexpr double POWERS[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const bool negative = q < last && *q == '-';
        if (negative) ++q;
        const char* digits = q;
        uint64_t m = 0;
        while (q < last && static_cast<unsigned>(*q - '0') < 10 && q - digits < 19)
            m = m * 10 + static_cast<unsigned>(*q++ - '0');
        if (q == digits) return nullptr;
        int32_t fraction = 0;
        if (q < last && *q == '.') {
            const char* point = ++q;
            while (q < last && static_cast<unsigned>(*q - '0') < 10 && q - digits < 20)
                m = m * 10 + static_cast<unsigned>(*q++ - '0');
            fraction = static_cast<int32_t>(q - point);
            if (fraction == 0) return nullptr;
        }
        if (q < last) {
            const char c = *q;
            if (static_cast<unsigned>(c - '0') < 10 || c == '.' || c == 'e' || c == 'E') return nullptr;
        }
        if (m >= (uint64_t{1} << 53) || fraction > 22) return nullptr;
        const double magnitude = static_cast<double>(m) / POWERS[fraction];
        value = negative ? -magnitude : magnitude;
        return q;
    }

private:
    const char* p;
    const char* end;
    int64_t line = 1;  // a file of more than 2^31 lines is only large, not wrong
};

// Opens a file for reading and returns its descriptor, or -1 with *why
// (without the path) when it cannot be opened, is a directory or a device.
// *regular tells a regular file from a pipe.
int OpenTextFile(const std::string& path, std::string& why, bool* regular = nullptr);

// How much to read next into a buffer of a file read in blocks: a block,
// or, near the end of a regular file of known size, what is left of it (at
// least 4 KiB, to see its end or that it grew). A small file then costs no
// block's worth of memory to allocate and clear.
inline size_t NextReadSize(size_t block, int64_t fileSize, int64_t readSoFar)
{
    if (fileSize < 0 || fileSize - readSoFar >= static_cast<int64_t>(block)) return block;
    int64_t left = fileSize - readSoFar;
    return static_cast<size_t>(left < 4095 ? 4095 : left) + 1;
}

// Reads a whole file into text. False with *why (without the path) when it
// cannot be opened or read, is a directory, or does not fit in memory.
bool ReadTextFile(const std::string& path, std::string& text, std::string& why);

}  // namespace delmesh
