/*
 * Opens files and loads them whole, turning each system failure into a short reason without the
 * path, which callers add. ReadTextFile gets its descriptor from OpenTextFile and closes it on
 * every way out.
 */
#include <delmesh/io/text_scanner.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace delmesh {

int OpenTextFile(const std::string& path, std::string& why, bool* regular)
{
    // Opened without waiting, so a pipe nobody writes to reads as empty
    // instead of blocking for ever; reads then wait as usual.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::string("cannot open file: ") + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    // A directory opens without error for reading, so it is caught here. The zeroed info keeps
    // S_ISDIR false when fstat itself fails, so the errno text is then chosen.
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        why = S_ISDIR(info.st_mode) ? "is a directory" : std::string("cannot read file: ") + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // A device such as /dev/zero never ends: reading it would fill memory.
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) {
        why = "is not a regular file";
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (regular) *regular = S_ISREG(info.st_mode);
    return fd;
}

// Appends to text, so it must come in empty; after a failure it may hold part of the file.
bool ReadTextFile(const std::string& path, std::string& text, std::string& why)
{
    bool regular = false;
    int fd = OpenTextFile(path, why, &regular);
    if (fd < 0) return false;
    try {
        if (regular) {
            struct stat info {};
            // The size is only a hint to avoid regrowing; the loop reads on until read returns 0.
            if (::fstat(fd, &info) == 0) text.reserve(static_cast<size_t>(info.st_size));
        }
        char block[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, block, sizeof block);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                // The message is built before close, which may change errno.
                why = std::string("cannot read file: ") + std::strerror(errno);
                ::close(fd);
                return false;
            }
            text.append(block, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        why = "file is too large to read into memory";
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace delmesh
