/*
 * Reads a file piece by piece through one fixed buffer and hands out views that end at line
 * breaks, so that no line is split. Next carries the unfinished line at a chunk's end over to the
 * following call. SplitAtLineBreaks cuts a text into up to a given number of pieces by the same
 * rule.
 */
#include <delmesh/io/line_chunks.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <delmesh/io/text_scanner.h>

namespace delmesh {

namespace {
// 8,388,608 bytes, the most a chunk can hold.
constexpr size_t CHUNK = size_t{8} << 20;
}  // namespace

LineChunks::~LineChunks()
{
    if (fd >= 0) ::close(fd);
}

bool LineChunks::Open(const std::string& path)
{
    std::string why;
    bool regular = false;
    fd = OpenTextFile(path, why, &regular);
    struct stat info {};
    // The size is taken only from a regular file that fstat can describe; Open needs it as well as
    // the descriptor to succeed.
    if (fd >= 0 && regular && ::fstat(fd, &info) == 0) size = static_cast<int64_t>(info.st_size);
    return fd >= 0 && size >= 0;
}

bool LineChunks::Next(std::string_view& chunk)
{
    if (fd < 0 || failed) return false;
    if (!buffer) buffer = NewLargeArray<char>(CHUNK);
    // What followed the last chunk's final line break comes first.
    if (kept > 0) std::memmove(buffer.get(), buffer.get() + have - kept, kept);
    // This reuses the buffer, so the view from the previous call is no longer valid once Next is
    // called again.
    have = kept;
    while (have < CHUNK && !ended) {
        // One read may return less than asked for, so the loop goes on until the buffer is full or
        // the file ends.
        ssize_t n = ::read(fd, buffer.get() + have, CHUNK - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed = true;
            return false;
        }
        if (n == 0) ended = true;
        have += static_cast<size_t>(n);
    }
    const std::string_view text(buffer.get(), have);
    // The last chunk goes out whole, even if its final line has no line break. The call after it
    // finds nothing and returns false.
    if (ended) {
        kept = 0;
        chunk = text;
        return have > 0;
    }
    const size_t lineBreak = text.find_last_of('\n');
    // A full buffer without a line break holds part of a line too long for it, which ends the
    // reading as failed.
    if (lineBreak == std::string_view::npos) {
        failed = true;
        return false;
    }
    kept = have - lineBreak - 1;
    chunk = text.substr(0, lineBreak + 1);
    return true;
}

std::vector<std::string_view> SplitAtLineBreaks(std::string_view text, int32_t parts)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (int32_t p = 1; p <= parts && start < text.size(); ++p) {
        size_t end = text.size() * static_cast<size_t>(p) / static_cast<size_t>(parts);
        if (p < parts) {
            // Moves the even cut forward past the next line break. With 10 bytes, 2 parts and line
            // breaks at 7 and 9, the cut at 5 moves to 8, giving pieces of 8 and 2 bytes. A long
            // line can swallow later cuts, so fewer pieces than parts may come back.
            end = text.find('\n', end < start ? start : end);
            end = end == std::string_view::npos ? text.size() : end + 1;
        } else {
            end = text.size();
        }
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace delmesh
