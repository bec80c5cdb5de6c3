#pragma once
// A TextScanner over a file read in blocks: the system's point files, whose
// numbers may run across line breaks, pass through a buffer of a block and
// the token at its end, so reading one needs no more memory than its points.
// Every number, line and quoted sample is what a TextScanner over the whole
// text would give: the buffer always holds the whole token being read and
// the twenty characters a message quotes.

#include <cstdint>
#include <string>

#include <delmesh/io/text_scanner.h>

namespace delmesh {

class StreamingScanner {
public:
    StreamingScanner() = default;
    ~StreamingScanner();
    StreamingScanner(const StreamingScanner&) = delete;
    StreamingScanner& operator=(const StreamingScanner&) = delete;

    // False with *why (without the path) as OpenTextFile gives it.
    bool Open(const std::string& path, std::string& why);
    // The file's size in bytes when it is a regular file, else -1.
    int64_t Size() const { return size; }
    // Empty unless reading failed; the scanner then reads as if the file
    // ended there, and the caller reports this instead of what it found.
    const std::string& Failure() const { return failure; }

    void SkipSpace();
    // Reads what is left of the file without keeping it: a file that cannot
    // be read to its end shows it in Failure().
    void SkipRest();
    bool AtEnd()
    {
        Ahead(1);
        return at >= buffer.size();
    }
    bool AtTokenEnd() { return Here().AtTokenEnd(); }
    bool Take(char c)
    {
        Ahead(1);
        if (at < buffer.size() && buffer[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    int64_t Line() const { return line; }

    bool Integer(long long& value, bool& overflow)
    {
        SkipSpace();
        TextScanner in = Here();
        bool read = in.Integer(value, overflow);
        Advance(in);
        return read;
    }
    bool Real(double& value)
    {
        SkipSpace();
        TextScanner in = Here();
        bool read = in.Real(value);
        Advance(in);
        return read;
    }
    std::string Sample()
    {
        Ahead(SAMPLE + 1);
        return Here().Sample();
    }

private:
    // What TextScanner::Sample quotes at most, and one more to see its end.
    static constexpr size_t SAMPLE = 20;

    TextScanner Here() const { return TextScanner(buffer.data() + at, buffer.data() + buffer.size(), line); }
    void Advance(const TextScanner& in) { at = static_cast<size_t>(in.Position() - buffer.data()); }
    // Makes the buffer hold n characters from the cursor, or the rest of the
    // file when it holds fewer.
    void Ahead(size_t n)
    {
        while (buffer.size() - at < n && !ended) Fill();
    }
    // Drops what was read and appends at least a block, up to a character
    // that no number can hold, so a token in the buffer is never cut.
    void Fill();

    int fd = -1;
    int64_t size = -1;
    int64_t consumed = 0;  // bytes read from the file so far
    bool ended = false;
    std::string buffer;
    size_t at = 0;
    int64_t line = 1;
    std::string failure;
};

}  // namespace delmesh
