#pragma once
// A text file handed out line by line, read in blocks: a point cloud of any
// size passes through a buffer the size of a block and its longest line, so
// reading it needs no more memory than the points it holds.

#include <cstdint>
#include <string>
#include <string_view>

namespace delmesh {

class LineSource {
public:
    LineSource() = default;
    ~LineSource();
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    // False with *why (without the path) as OpenTextFile gives it.
    bool Open(const std::string& path, std::string& why);

    // An upper bound of the lines the file holds, counted by reading it once
    // and starting over; -1 when it cannot be read twice (a pipe). Call it
    // before the first line is taken. The point arrays are sized from it,
    // since growing them by doubling would need up to three times their size.
    int64_t CountLines();

    // The next line, without its "\n" or "\r\n"; valid until the next call.
    // False at the end of the file, or when reading failed (Failure()).
    bool Next(std::string_view& line);

    // The number of the line last handed out, from 1.
    int64_t Line() const { return line; }
    // Empty unless reading failed.
    const std::string& Failure() const { return failure; }

private:
    bool Fill();

    int fd = -1;
    bool regular = false;
    int64_t size = -1;     // of a regular file
    int64_t consumed = 0;  // bytes read for lines so far
    bool ended = false;
    std::string buffer;
    size_t start = 0;  // first character not yet handed out
    int64_t line = 0;
    std::string failure;
};

// The part of a line before its '#' comment.
inline std::string_view WithoutComment(std::string_view line)
{
    size_t hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

inline bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\v\f") == std::string_view::npos; }

}  // namespace delmesh
