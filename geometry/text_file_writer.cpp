#include "geometry/text_file_writer.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The path a chain of symbolic links ends at, whether or not that file
// exists; the path itself when it is no link. realpath alone fails on a
// link to a file not yet written, and the link would be renamed over.
std::string ResolveLinks(const std::string& path)
{
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        std::string location = resolved;
        std::free(resolved);
        return location;
    }
    std::string location = path;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(location.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::string next(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        ssize_t length = ::readlink(location.c_str(), next.data(), next.size());
        if (length <= 0 || static_cast<size_t>(length) >= next.size()) break;
        next.resize(static_cast<size_t>(length));
        size_t slash = location.find_last_of('/');
        location = next[0] == '/' || slash == std::string::npos ? next : location.substr(0, slash + 1) + next;
    }
    return location;
}

}  // namespace

TextFileWriter::~TextFileWriter() { Discard(); }

void TextFileWriter::Fail(const char* what, int err)
{
    if (ok) error = target + ": " + what + ": " + std::strerror(err);
    ok = false;
}

void TextFileWriter::Discard()
{
    if (file) std::fclose(file);
    file = nullptr;
    if (!temporary.empty()) ::unlink(temporary.c_str());
    temporary.clear();
}

bool TextFileWriter::Open(const std::string& path)
{
    Discard();
    target = path;
    error.clear();
    buffer.clear();
    ok = true;

    // A device or a pipe is written in place: renaming a temporary file onto
    // it would replace the device node itself (root may do that) and report
    // success for text that never reached it.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            Fail("cannot create file", EISDIR);
            return false;
        }
        file = std::fopen(path.c_str(), "w");
        if (!file) {
            Fail("cannot open file", errno);
            return false;
        }
        return true;
    }
    // Through a symbolic link the link stays and the file it names is
    // replaced, or created when it does not exist yet.
    std::string location = ResolveLinks(path);
    renameTarget = location;
    std::string pattern = location + ".XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        Fail("cannot create file", errno);
        return false;
    }
    // mkstemp creates the file private to its owner. A file replaced keeps
    // its mode (a private file must not become readable by all) and, where
    // we may, its owner; a new one gets the mode a plainly created file has.
    struct stat replaced {};
    if (::stat(location.c_str(), &replaced) == 0) {
        ::fchmod(fd, replaced.st_mode & 07777);
        if (::geteuid() == 0 && ::fchown(fd, replaced.st_uid, replaced.st_gid) != 0) {
            // Not fatal: the text is still written, owned by us.
        }
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    temporary = pattern;
    file = ::fdopen(fd, "w");
    if (!file) {
        int err = errno;
        ::close(fd);
        Fail("cannot create file", err);
        return false;
    }
    return true;
}

bool TextFileWriter::Flush()
{
    if (!ok) return false;
    if (!buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size()) {
        Fail("cannot write file", errno);
        return false;
    }
    buffer.clear();
    return true;
}

bool TextFileWriter::Commit()
{
    if (!Flush()) {
        Discard();
        return false;
    }
    std::FILE* f = file;
    file = nullptr;
    if (std::fflush(f) != 0) {
        Fail("cannot write file", errno);
        std::fclose(f);
        Discard();
        return false;
    }
    if (std::fclose(f) != 0) {
        Fail("cannot write file", errno);
        Discard();
        return false;
    }
    if (temporary.empty()) {  // written in place
        ok = false;
        return true;
    }
    if (std::rename(temporary.c_str(), renameTarget.c_str()) != 0) {
        Fail("cannot replace file", errno);
        Discard();
        return false;
    }
    temporary.clear();
    ok = false;
    return true;
}

int WriteTextFile(const std::string& path, const std::string& text, std::string* error)
{
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        writer.Buffer() = text;
        return true;
    });
}
