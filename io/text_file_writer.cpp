#include <delmesh/io/text_file_writer.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace delmesh {

namespace {

// The temporary files being written, so that a stop by a signal removes
// them: slots claimed and released atomically, read by the handler.
constexpr int PENDING_SLOTS = 32;
char pendingNames[PENDING_SLOTS][PATH_MAX];
std::atomic<int> pendingState[PENDING_SLOTS];  // 0 free, 1 being filled, 2 names a file

// Pairs of files being replaced together (CommitPair): while the second
// file's temporary (the witness) is still there, the pair is not complete,
// and a stop puts the first file back as it was: the old one from where it
// was kept, or none where there was none.
constexpr int PAIR_SLOTS = 4;
struct PairInProgress {
    char kept[PATH_MAX];  // empty: the first file did not exist
    char published[PATH_MAX];
    char witness[PATH_MAX];
};
PairInProgress pairs[PAIR_SLOTS];
std::atomic<int> pairState[PAIR_SLOTS];

void RemovePendingAndStop(int signal)
{
    // Before the temporary files go, since the witness is one of them.
    for (int i = 0; i < PAIR_SLOTS; ++i) {
        if (pairState[i].load() != 2) continue;
        const PairInProgress& pair = pairs[i];
        if (::access(pair.witness, F_OK) == 0) {
            if (pair.kept[0]) {
                ::rename(pair.kept, pair.published);
            } else {
                ::unlink(pair.published);
            }
        }
        // Still there when the rename found both names on one file.
        if (pair.kept[0]) ::unlink(pair.kept);
    }
    for (int i = 0; i < PENDING_SLOTS; ++i)
        if (pendingState[i].load() == 2) ::unlink(pendingNames[i]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

// Only where nobody else handles the signal: the stop stays a stop.
void InstallTemporaryFileCleanup()
{
    static const bool installed = [] {
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) continue;
            struct sigaction removal {};
            removal.sa_handler = RemovePendingAndStop;
            sigemptyset(&removal.sa_mask);
            ::sigaction(signal, &removal, nullptr);
        }
        return true;
    }();
    (void)installed;
}

namespace {

int ClaimPendingSlot(const std::string& name)
{
    if (name.size() >= PATH_MAX) return -1;
    for (int i = 0; i < PENDING_SLOTS; ++i) {
        int expected = 0;
        if (!pendingState[i].compare_exchange_strong(expected, 1)) continue;
        std::memcpy(pendingNames[i], name.c_str(), name.size() + 1);
        pendingState[i].store(2);
        return i;
    }
    return -1;
}

void ReleasePendingSlot(int slot)
{
    if (slot >= 0) pendingState[slot].store(0);
}

int ClaimPairSlot(const std::string& kept, const std::string& published, const std::string& witness)
{
    for (const std::string* name : {&kept, &published, &witness})
        if (name->size() >= PATH_MAX) return -1;
    for (int i = 0; i < PAIR_SLOTS; ++i) {
        int expected = 0;
        if (!pairState[i].compare_exchange_strong(expected, 1)) continue;
        std::memcpy(pairs[i].kept, kept.c_str(), kept.size() + 1);
        std::memcpy(pairs[i].published, published.c_str(), published.size() + 1);
        std::memcpy(pairs[i].witness, witness.c_str(), witness.size() + 1);
        pairState[i].store(2);
        return i;
    }
    return -1;
}

void ReleasePairSlot(int slot)
{
    if (slot >= 0) pairState[slot].store(0);
}

// "/proc/self/fd/N", "/proc/PID/fd/N" and "/dev/fd/N": an open descriptor
// rather than a file, whatever it leads to.
bool IsDescriptorPath(const std::string& path, int* ownDescriptor)
{
    std::string number;
    const std::string own[] = {"/dev/fd/", "/proc/self/fd/", "/proc/" + std::to_string(::getpid()) + "/fd/"};
    bool isOwn = false;
    for (const std::string& prefix : own)
        if (path.rfind(prefix, 0) == 0) {
            number = path.substr(prefix.size());
            isOwn = true;
        }
    if (!isOwn) {
        if (path.rfind("/proc/", 0) != 0) return false;
        size_t fd = path.find("/fd/", 6);
        if (fd == std::string::npos || path.find('/', fd + 4) != std::string::npos) return false;
        *ownDescriptor = -1;
        return true;
    }
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 9)
        return false;
    *ownDescriptor = std::stoi(number);
    return true;
}

std::string FolderOf(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows the chain of symbolic links at the end of the path as open(2)
// would, to the file that is to be replaced, whether or not it exists yet;
// stops at a descriptor path. 0, or the error open(2) would give: ELOOP for
// a chain that does not end, EACCES for a link the kernel's protected-links
// rule would not follow (in a sticky folder others may write, a link owned
// neither by us nor by the folder's owner).
int ResolveLinks(const std::string& path, std::string& location, bool& descriptor, int& ownDescriptor)
{
    location = path;
    descriptor = false;
    for (int hop = 0; hop <= 40; ++hop) {
        if (IsDescriptorPath(location, &ownDescriptor)) {
            descriptor = true;
            return 0;
        }
        struct stat info {};
        if (::lstat(location.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        if (hop == 40) return ELOOP;
        struct stat folder {};
        if (::stat(FolderOf(location).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) &&
            (folder.st_mode & S_IWOTH) && info.st_uid != ::geteuid() && info.st_uid != folder.st_uid)
            return EACCES;
        std::string next(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        ssize_t length = ::readlink(location.c_str(), next.data(), next.size());
        if (length <= 0 || static_cast<size_t>(length) >= next.size()) return 0;
        next.resize(static_cast<size_t>(length));
        size_t slash = location.find_last_of('/');
        location = next[0] == '/' || slash == std::string::npos ? next : location.substr(0, slash + 1) + next;
    }
    return ELOOP;
}

// A hidden name beside the target that says what it is; a fixed one where
// the target's name leaves no room for the suffix.
std::string TemporaryPattern(const std::string& location)
{
    const std::string folder = FolderOf(location);
    const size_t slash = location.find_last_of('/');
    const std::string base = slash == std::string::npos ? location : location.substr(slash + 1);
    const std::string prefix = slash == std::string::npos ? "" : location.substr(0, slash + 1);
    long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    const std::string suffix = ".partial-XXXXXX";
    if (1 + base.size() + suffix.size() <= static_cast<size_t>(nameMax)) return prefix + "." + base + suffix;
    return prefix + ".delmesh" + suffix;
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
    ReleasePendingSlot(pendingSlot);
    pendingSlot = -1;
    temporary.clear();
}

bool TextFileWriter::Open(const std::string& path)
{
    Discard();
    target = path;
    error.clear();
    buffer.clear();
    ok = true;
    if (path.empty()) {
        error = "the output file name is empty";
        ok = false;
        return false;
    }

    std::string location;
    bool descriptor = false;
    int ownDescriptor = -1;
    if (int err = ResolveLinks(path, location, descriptor, ownDescriptor)) {
        Fail("cannot open file", err);
        return false;
    }
    // An open descriptor (/dev/stdout, /proc/self/fd/N) is written through,
    // keeping how it was opened: a log opened for appending keeps its lines,
    // where a file renamed over the one behind it would drop them.
    if (descriptor) {
        std::fflush(nullptr);
        int fd = ownDescriptor >= 0 ? ::fcntl(ownDescriptor, F_DUPFD_CLOEXEC, 0)
                                    : ::open(location.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        file = fd < 0 ? nullptr : ::fdopen(fd, "w");
        if (!file) {
            int err = errno;
            if (fd >= 0) ::close(fd);
            Fail("cannot open file", err);
            return false;
        }
        return true;
    }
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
    // A file we may not write is refused as open(2) would refuse it; the
    // rename would replace it all the same.
    if (::faccessat(AT_FDCWD, location.c_str(), F_OK, AT_EACCESS) == 0 &&
        ::faccessat(AT_FDCWD, location.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES) {
        Fail("cannot open file", EACCES);
        return false;
    }
    // Through a symbolic link the link stays and the file it names is
    // replaced, or created when it does not exist yet.
    renameTarget = location;
    std::string pattern = TemporaryPattern(location);
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        int err = errno;
        if (err == EACCES && ::faccessat(AT_FDCWD, FolderOf(location).c_str(), W_OK, AT_EACCESS) != 0) {
            if (ok) {
                error = target + ": cannot write in the folder " + FolderOf(location) +
                        " (the file is replaced through a new file beside it): " + std::strerror(err);
            }
            ok = false;
            return false;
        }
        Fail("cannot create file", err);
        return false;
    }
    pendingSlot = ClaimPendingSlot(pattern);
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

bool TextFileWriter::Finish()
{
    if (!file) return ok;  // finished already, or never opened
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
    return true;
}

// False with Error() set when the rename is refused; the temporary file is
// then still there, for the caller to discard.
bool TextFileWriter::Publish()
{
    if (!ok) return false;
    if (!temporary.empty() && std::rename(temporary.c_str(), renameTarget.c_str()) != 0) {
        Fail("cannot replace file", errno);
        return false;
    }
    ReleasePendingSlot(pendingSlot);
    pendingSlot = -1;
    temporary.clear();
    ok = false;
    return true;
}

bool TextFileWriter::Commit()
{
    if (Finish() && Publish()) return true;
    Discard();
    return false;
}

bool CommitPair(TextFileWriter& first, TextFileWriter& second, std::string* error,
                const std::function<void()>& betweenRenames)
{
    auto fail = [&](const TextFileWriter& writer) {
        if (error) *error = writer.Error();
        first.Discard();
        second.Discard();
        return false;
    };
    // Whole on disk, both, before either takes a name: a full disk fails
    // here, with both old files in place.
    if (!first.Finish()) return fail(first);
    if (!second.Finish()) return fail(second);
    // One written in place (a device, a pipe) is out already: there is
    // nothing to keep or put back.
    if (first.temporary.empty() || second.temporary.empty()) {
        if (!first.Publish()) return fail(first);
        if (betweenRenames) betweenRenames();
        if (!second.Publish()) return fail(second);
        return true;
    }

    const std::string published = first.renameTarget;
    struct stat old {};
    const bool hadOld = ::lstat(published.c_str(), &old) == 0;
    std::string kept;
    if (hadOld) {
        // A fresh hidden name beside it, free again for the link.
        kept = TemporaryPattern(published);
        int fd = ::mkstemp(kept.data());
        if (fd < 0) {
            first.Fail("cannot keep the old file while the pair is replaced", errno);
            return fail(first);
        }
        ::close(fd);
        int placeholder = ClaimPendingSlot(kept);
        ::unlink(kept.c_str());
        ReleasePendingSlot(placeholder);
    }
    const int pair = ClaimPairSlot(kept, published, second.temporary);
    auto release = [&] { ReleasePairSlot(pair); };
    bool moved = false;
    if (hadOld && ::link(published.c_str(), kept.c_str()) != 0) {
        // A file system without hard links: the old file moves aside.
        if (::rename(published.c_str(), kept.c_str()) != 0) {
            int err = errno;
            release();
            first.Fail("cannot keep the old file while the pair is replaced", err);
            return fail(first);
        }
        moved = true;
    }
    if (!first.Publish()) {
        if (moved) ::rename(kept.c_str(), published.c_str());
        if (hadOld) ::unlink(kept.c_str());
        release();
        return fail(first);
    }
    if (betweenRenames) betweenRenames();
    // The second's temporary file stays until the first is back, so that a
    // stop in between still finds the pair incomplete.
    if (!second.Publish()) {
        if (hadOld) {
            ::rename(kept.c_str(), published.c_str());
            ::unlink(kept.c_str());
        } else {
            ::unlink(published.c_str());
        }
        release();
        return fail(second);
    }
    release();
    if (hadOld) ::unlink(kept.c_str());
    return true;
}

bool WriteTextFile(const std::string& path, const std::string& text, std::string* error)
{
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        writer.Buffer() = text;
        return true;
    });
}

}  // namespace delmesh
