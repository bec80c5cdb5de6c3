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
