#pragma once
// A regular text file read in large chunks of whole lines, for readers that
// parse a chunk's pieces on the work threads. Memory stays at a chunk, as
// the line-by-line readers keep it at a block.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <delmesh/work/large_array.h>

namespace delmesh {

// Below this size a file is read in the time threads take to start.
constexpr int64_t SMALLEST_SHARED_FILE = int64_t{1} << 20;

class LineChunks {
public:
    LineChunks() = default;
    ~LineChunks();
    LineChunks(const LineChunks&) = delete;
    LineChunks& operator=(const LineChunks&) = delete;

    // False for anything but a regular file that opens.
    bool Open(const std::string& path);
    int64_t Size() const { return size; }

    // The next chunk: whole lines, each ending in '\n' but the file's last
    // one; valid until the next call. False at the end of the file, when
    // reading fails, or when no line break comes within a chunk (Failed()
    // tells the last two from the end).
    bool Next(std::string_view& chunk);
    bool Failed() const { return failed; }

private:
    int fd = -1;
    int64_t size = -1;
    bool ended = false;
    bool failed = false;
    // Allocated once and never cleared: what is read overwrites it.
    LargeArray<char> buffer;
    size_t have = 0;  // bytes in the buffer
    size_t kept = 0;  // bytes after the last chunk's end, moved to the front
};

// Splits text at line breaks into at most parts pieces of about equal size,
// each but the last ending just after a '\n'.
std::vector<std::string_view> SplitAtLineBreaks(std::string_view text, int32_t parts);

}  // namespace delmesh
