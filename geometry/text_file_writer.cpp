#include "geometry/text_file_writer.h"

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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
    // replaced.
    std::string location = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        location = resolved;
        std::free(resolved);
    }
    renameTarget = location;
    std::string pattern = location + ".XXXXXX";
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        Fail("cannot create file", errno);
        return false;
    }
    // mkstemp creates the file private to its owner; give it the mode a
    // plainly created file would have.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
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
