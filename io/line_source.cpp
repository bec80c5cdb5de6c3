/*
 * Reads a file through one string buffer and hands out views into it. Next() looks for a line
 * break in the unread part, which begins at start, and calls Fill() when there is none; Fill()
 * drops the text already handed out, which ends the life of earlier views. A read error and an
 * overlong line both land in failure, so a false from Next() means the end of the file only when
 * failure is empty.
 */
#include <delmesh/io/line_source.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <delmesh/io/text_scanner.h>

namespace delmesh {

namespace {
constexpr size_t BLOCK = 1 << 16;
// No point line comes near this; a file without line breaks (a binary file
// given by mistake) must not be read into memory whole.
constexpr size_t LONGEST_LINE = 1 << 20;
}  // namespace

LineSource::~LineSource()
{
    if (fd >= 0) ::close(fd);
}

bool LineSource::Open(const std::string& path, std::string& why)
{
    fd = OpenTextFile(path, why, &regular);
    struct stat info {};
    if (fd >= 0 && regular && ::fstat(fd, &info) == 0) size = static_cast<int64_t>(info.st_size);
    return fd >= 0;
}

int64_t LineSource::CountLines()
{
    if (fd < 0 || !regular) return -1;
    int64_t breaks = 0;
    bool trailing = false;  // a last line without its line break
    char block[BLOCK];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        for (const char* p = block; (p = static_cast<const char*>(std::memchr(p, '\n', block + n - p))); ++p) ++breaks;
        // Overwritten by each block, so the last one read decides: "a\nb" has one break and counts
        // 2 lines, "a\nb\n" has two and also counts 2.
        trailing = block[n - 1] != '\n';
    }
    // Fill() reads on from the descriptor's position, so without this the first Next() would find
    // the end of the file.
    if (::lseek(fd, 0, SEEK_SET) != 0) return -1;
    return breaks + (trailing ? 1 : 0);
}

bool LineSource::Fill()
{
    if (start > 0) {
        buffer.erase(0, start);
        start = 0;
    }
    size_t old = buffer.size();
    size_t want = NextReadSize(BLOCK, size, consumed);
    buffer.resize(old + want);
    for (;;) {
        ssize_t n = ::read(fd, buffer.data() + old, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure = std::string("cannot read file: ") + std::strerror(errno);
            n = 0;
        }
        // Cuts off the room that read left unfilled; after an error n is 0 and just the unread
        // text remains.
        buffer.resize(old + static_cast<size_t>(n));
        consumed += n;
        if (n == 0) ended = true;
        return n > 0;
    }
}

bool LineSource::Next(std::string_view& text)
{
    if (fd < 0) return false;
    size_t searched = start;
    for (;;) {
        size_t lineBreak = buffer.find('\n', searched);
        if (lineBreak != std::string::npos) {
            size_t last = lineBreak > start && buffer[lineBreak - 1] == '\r' ? lineBreak - 1 : lineBreak;
            text = std::string_view(buffer.data() + start, last - start);
            start = lineBreak + 1;
            ++line;
            return true;
        }
        // Counted from start, since Fill() moves start to 0: it is then the index of the first new
        // character, and a long line is not searched again from its beginning with each block.
        searched = buffer.size() - start;
        if (searched > LONGEST_LINE) {
            failure = "line " + std::to_string(line + 1) + " is longer than " + std::to_string(LONGEST_LINE) +
                      " characters: not a text file of points";
            return false;
        }
        if (ended || !Fill()) break;
        // Fill moved the unread text to the front.
    }
    // What remains is a last line without '\n'. After a read error it may be cut short, so it is
    // not handed out.
    if (!failure.empty() || start >= buffer.size()) return false;
    size_t last = buffer.size();
    if (buffer[last - 1] == '\r') --last;
    text = std::string_view(buffer.data() + start, last - start);
    start = buffer.size();
    ++line;
    return true;
}

}  // namespace delmesh
