/*
 * Feeds number parsing from a file descriptor through one sliding buffer. Fill drops what lies
 * before the cursor and appends blocks until the last character can't belong to a number;
 * SkipSpace and the header's Ahead call it when the buffer runs short. A read error is kept in
 * failure and then treated as the end of the file, so callers must look at Failure() once parsing
 * stops.
 */
#include <delmesh/io/streaming_scanner.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include <delmesh/io/utf8.h>

namespace delmesh {

namespace {

constexpr size_t BLOCK = 1 << 16;

// What std::from_chars may take into a number: digits, signs, the point,
// exponents, and the words inf, infinity and nan(chars).
bool PartOfNumber(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '+' ||
           c == '-' || c == '_' || c == '(' || c == ')';
}

}  // namespace

StreamingScanner::~StreamingScanner()
{
    if (fd >= 0) ::close(fd);
}

bool StreamingScanner::Open(const std::string& path, std::string& why)
{
    bool regular = false;
    fd = OpenTextFile(path, why, &regular);
    if (fd < 0) return false;
    struct stat info {};
    if (regular && ::fstat(fd, &info) == 0) size = static_cast<int64_t>(info.st_size);
    Ahead(UTF8_BYTE_ORDER_MARK.size());
    if (std::string_view(buffer).substr(at, UTF8_BYTE_ORDER_MARK.size()) == UTF8_BYTE_ORDER_MARK)
        at += UTF8_BYTE_ORDER_MARK.size();
    return true;
}

void StreamingScanner::SkipSpace()
{
    for (;;) {
        while (at < buffer.size()) {
            char c = buffer[at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') break;
            if (c == '\n') ++line;
            ++at;
        }
        if (at < buffer.size() || ended) break;
        Fill();
    }
    // Blanks are gone, so the cursor is at a token; this adds enough text after it for a message's
    // sample.
    Ahead(SAMPLE + 1);
}

void StreamingScanner::Fill()
{
    // The erase moves the text and resets the cursor, so a TextScanner made by Here() before a
    // Fill must not be used after it.
    if (at > 0) {
        buffer.erase(0, at);
        at = 0;
    }
    if (fd < 0) {
        ended = true;
        return;
    }
    for (;;) {
        size_t old = buffer.size();
        size_t want = NextReadSize(BLOCK, size, consumed);
        buffer.resize(old + want);
        ssize_t n = 0;
        do {
            n = ::read(fd, &buffer[old], want);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            failure = std::string("cannot read file: ") + std::strerror(errno);
            n = 0;
        }
        buffer.resize(old + static_cast<size_t>(n));
        consumed += n;
        if (n == 0) {
            ended = true;
            return;
        }
        // A block ending in "12.5" may go on with "e3" in the next, so reading continues until a
        // separator or the end of the file.
        if (!PartOfNumber(buffer.back())) return;
    }
}

void StreamingScanner::SkipRest()
{
    // What is left passes through a stack block and is dropped, so memory doesn't grow with the
    // file; its line breaks aren't counted.
    buffer.clear();
    at = 0;
    char block[BLOCK];
    while (!ended && fd >= 0) {
        ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = std::string("cannot read file: ") + std::strerror(errno);
        ended = n <= 0;
    }
    ended = true;
}

}  // namespace delmesh
