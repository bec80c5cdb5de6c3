// Output that cannot be written, and outputs that are not plain files: the
// failure is reported, no half-written file is left under the name, and a
// device, pipe or link named as the output is never replaced by a file.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <delmesh/io/tests/temp_folder_test.h>

#include <delmesh/io/point_file.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

namespace {

class OutputFilesTest : public TempFolderTest {
protected:
    const double xs[3] = {1, 2, 3};
    const double ys[3] = {4, 5, 6};

    static std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Names in the folder besides the ones the test made itself: a temporary
    // file left behind shows up here.
    std::string Listing() const
    {
        std::string names;
        std::unique_ptr<FILE, int (*)(FILE*)> ls(popen(("ls -A '" + dir + "'").c_str(), "r"), pclose);
        char line[512];
        while (ls && fgets(line, sizeof line, ls.get())) names += line;
        return names;
    }
};

// The full disk as a device: every write fails with "no space". Root may
// create a private node for it; anyone else uses the system's, which they
// cannot replace anyway.
TEST_F(OutputFilesTest, AFullDeviceIsReportedAndStaysADevice)
{
    std::string full = dir + "/full";
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) full = "/dev/full";
    std::string error;
    EXPECT_EQ(WritePointFile(full, 3, xs, ys, &error), 0) << "a write to a full device reported success";
    EXPECT_NE(error.find(full + ": "), std::string::npos) << error;
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    struct stat info {};
    ASSERT_EQ(stat(full.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device node was replaced by a file";
    if (full != "/dev/full") {
        EXPECT_EQ(Listing(), "full\n");
    }
}

TEST_F(OutputFilesTest, APipeReceivesTheTextAndStaysAPipe)
{
    std::string pipe = dir + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Reading end first, so the writer's open does not wait; the text fits
    // in the pipe's buffer.
    int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string error;
    EXPECT_EQ(WritePointFile(pipe, 3, xs, ys, &error), 1) << error;
    char text[256] = {};
    ssize_t n = read(reader, text, sizeof text - 1);
    close(reader);
    EXPECT_EQ(std::string(text, n > 0 ? n : 0), "3 \n1.000000, 4.000000 \n2.000000, 5.000000 \n3.000000, 6.000000 \n");
    struct stat info {};
    ASSERT_EQ(stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Through a link the file it names is replaced, or created when it is not
// written yet; the link stays.
TEST_F(OutputFilesTest, ALinkKeepsPointingAtTheFileItNames)
{
    std::ofstream(dir + "/target.pnt") << "old\n";
    for (const char* named : {"target.pnt", "later.pnt"}) {
        SCOPED_TRACE(named);
        std::string link = dir + "/link-to-" + named;
        ASSERT_EQ(symlink(named, link.c_str()), 0);
        std::string error;
        ASSERT_EQ(WritePointFile(link, 3, xs, ys, &error), 1) << error;
        struct stat info {};
        ASSERT_EQ(lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link was replaced by a file";
        EXPECT_EQ(Slurp(dir + "/" + named).substr(0, 3), "3 \n");
    }
    EXPECT_EQ(Listing(), "later.pnt\nlink-to-later.pnt\nlink-to-target.pnt\ntarget.pnt\n");
}

// A file replaced keeps its mode: a private file stays private.
TEST_F(OutputFilesTest, AReplacedFileKeepsItsMode)
{
    std::string target = dir + "/private.pnt";
    std::ofstream(target) << "old\n";
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    std::string error;
    ASSERT_EQ(WritePointFile(target, 3, xs, ys, &error), 1) << error;
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(Slurp(target).substr(0, 3), "3 \n");
}

// Paths that can never be created: each refused, naming the path, leaving
// nothing behind.
TEST_F(OutputFilesTest, UncreatablePathsAreRefusedWithoutLeftovers)
{
    std::string plain = dir + "/plain.pnt";
    std::ofstream(plain) << "kept\n";
    std::string longName = dir + "/" + std::string(300, 'n') + ".pnt";
    std::string folder = dir + "/folder.pnt";
    mkdir(folder.c_str(), 0755);
    const std::string paths[] = {plain + "/under_a_file.pnt", dir + "/missing/x.pnt", longName, folder};
    for (const std::string& path : paths) {
        std::string error;
        EXPECT_EQ(WritePointFile(path, 3, xs, ys, &error), 0) << path;
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    }
    EXPECT_EQ(Slurp(plain), "kept\n");
    EXPECT_EQ(Listing(), "folder.pnt\nplain.pnt\n");
}

// An open descriptor named as the output is written through as it was
// opened: a log opened for appending keeps its lines and stays the same file.
TEST_F(OutputFilesTest, ADescriptorIsWrittenThroughAndKeepsWhatItHeld)
{
    std::string log = dir + "/log.txt";
    std::ofstream(log) << "old line\n";
    int fd = open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(fd, 0);
    struct stat before {};
    ASSERT_EQ(stat(log.c_str(), &before), 0);
    for (std::string name : {"/proc/self/fd/", "/dev/fd/"}) {
        std::string error;
        EXPECT_EQ(WriteTextFile(name + std::to_string(fd), "mesh\n", &error), 1) << error;
    }
    close(fd);
    struct stat after {};
    ASSERT_EQ(stat(log.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "a new file was renamed over the log";
    EXPECT_EQ(Slurp(log), "old line\nmesh\nmesh\n");
    EXPECT_EQ(Listing(), "log.txt\n");
}

// Links as open(2) follows them: a chain that never ends is refused with the
// system's message, and so is a link planted by another user in a sticky
// folder everyone may write (the kernel's protected-links rule); neither link
// is replaced.
TEST_F(OutputFilesTest, ALinkLoopAndAPlantedLinkAreRefused)
{
    ASSERT_EQ(symlink("lb", (dir + "/la").c_str()), 0);
    ASSERT_EQ(symlink("la", (dir + "/lb").c_str()), 0);
    std::string error;
    EXPECT_EQ(WriteTextFile(dir + "/la", "text\n", &error), 0);
    EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
    struct stat info {};
    ASSERT_EQ(lstat((dir + "/la").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));

    if (geteuid() != 0) GTEST_SKIP() << "planting a link of another user takes root";
    std::string sticky = dir + "/tmp";
    ASSERT_EQ(mkdir(sticky.c_str(), 0777), 0);
    ASSERT_EQ(chmod(sticky.c_str(), 01777), 0);
    std::string victim = dir + "/victim.txt";
    std::ofstream(victim) << "mine\n";
    std::string planted = sticky + "/out.txt";
    ASSERT_EQ(symlink(victim.c_str(), planted.c_str()), 0);
    ASSERT_EQ(lchown(planted.c_str(), 65534, 65534), 0);
    error.clear();
    EXPECT_EQ(WriteTextFile(planted, "text\n", &error), 0);
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    EXPECT_EQ(Slurp(victim), "mine\n");
    ASSERT_EQ(lstat(planted.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

// Run as another user: a read-only file is refused as open(2) refuses it,
// and a writable file in a folder we may not write is refused naming the
// folder. Root would write both, so the checks run in a child as nobody.
TEST_F(OutputFilesTest, AFileOrFolderWeMayNotWriteIsRefusedAndSaysWhich)
{
    std::string open = dir + "/open";
    std::string closed = dir + "/closed";
    ASSERT_EQ(mkdir(open.c_str(), 0777), 0);
    ASSERT_EQ(chmod(open.c_str(), 0777), 0);
    ASSERT_EQ(mkdir(closed.c_str(), 0755), 0);
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    std::string readOnly = open + "/read_only.txt";
    std::string inClosed = closed + "/writable.txt";
    std::ofstream(readOnly) << "kept\n";
    std::ofstream(inClosed) << "kept\n";
    ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
    ASSERT_EQ(chmod(inClosed.c_str(), 0666), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(readOnly.c_str(), 65534, 65534), 0);
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        std::string error;
        if (WriteTextFile(readOnly, "text\n", &error) != 0) _exit(11);
        if (error.find("Permission denied") == std::string::npos) _exit(12);
        error.clear();
        if (WriteTextFile(inClosed, "text\n", &error) != 0) _exit(13);
        if (error.find("folder " + closed) == std::string::npos) _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user switch, 11/13 written, 12/14 message";
    EXPECT_EQ(Slurp(readOnly), "kept\n");
    EXPECT_EQ(Slurp(inClosed), "kept\n");
    chmod(dir.c_str(), 0700);
}

// Stopped by a signal in the middle of a write, the program leaves neither
// the temporary file nor a changed target.
TEST_F(OutputFilesTest, AStopBySignalRemovesTheTemporaryFile)
{
    std::string target = dir + "/Output.trn";
    std::ofstream(target) << "old\n";
    for (int signal : {SIGINT, SIGTERM}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallTemporaryFileCleanup();
            TextFileWriter writer;
            if (!writer.Open(target)) _exit(10);
            writer.Buffer() = std::string(3 << 20, 'x');
            if (!writer.FlushIfLarge()) _exit(11);
            raise(signal);
            _exit(12);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        EXPECT_EQ(Listing(), "Output.trn\n") << "signal " << signal;
        EXPECT_EQ(Slurp(target), "old\n");
    }
}

// The cleanup is the program's to install: writing files through the
// library leaves every stop signal as the process had it.
TEST_F(OutputFilesTest, WritingChangesNoSignalHandler)
{
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!WriteTextFile(dir + "/a.txt", "a\n")) _exit(10);
        TextFileWriter writer;
        if (!writer.Open(dir + "/b.txt")) _exit(11);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction now {};
            if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) _exit(12);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10/11 not written, 12 a handler was installed";
}

// A ".node" and its ".ele" are one mesh. Whatever stops the second rename,
// a refused rename or a stop by a signal, leaves both files as they were,
// also where one of them did not exist, and nothing hidden beside them.
TEST_F(OutputFilesTest, APairIsReplacedWholeOrNotAtAll)
{
    const std::string node = dir + "/m.node", ele = dir + "/m.ele";
    enum Between { NOTHING, REFUSED, SIGNAL };
    struct Case {
        bool oldNode, oldEle;
        Between between;
        int signal;
    };
    const Case cases[] = {
        {true, true, NOTHING, 0},       {true, true, REFUSED, 0},      {false, true, REFUSED, 0},
        {true, false, REFUSED, 0},      {true, true, SIGNAL, SIGTERM}, {false, true, SIGNAL, SIGINT},
        {true, false, SIGNAL, SIGTERM},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.oldNode ? "old .node" : "no .node") +
                                  (c.oldEle ? ", old .ele" : ", no .ele") + ", between the renames " +
                                  std::to_string(c.between);
        unlink(node.c_str());
        unlink(ele.c_str());
        if (c.oldNode) std::ofstream(node) << "old node\n";
        if (c.oldEle) std::ofstream(ele) << "old ele\n";
        const std::string before = Listing();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstallTemporaryFileCleanup();
            TextFileWriter first, second;
            if (!first.Open(node) || !second.Open(ele)) _exit(10);
            first.Buffer() = "new node\n";
            second.Buffer() = "new ele\n";
            std::string error;
            bool done = CommitPair(first, second, &error, [&] {
                if (c.between == SIGNAL) raise(c.signal);
                // A temporary file that is gone cannot be renamed.
                if (c.between == REFUSED && std::system(("rm -f '" + dir + "'/.m.ele.partial-*").c_str()) != 0)
                    _exit(13);
            });
            if (c.between == NOTHING) _exit(done ? 0 : 11);
            _exit(!done && error.find(ele + ": cannot replace file") == 0 ? 0 : 12);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (c.between == SIGNAL) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << label << ": status " << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << label << ": status " << status;
        }
        if (c.between == NOTHING) {
            EXPECT_EQ(Slurp(node), "new node\n") << label;
            EXPECT_EQ(Slurp(ele), "new ele\n") << label;
            EXPECT_EQ(Listing(), "m.ele\nm.node\n") << label;
            continue;
        }
        EXPECT_EQ(Listing(), before) << label;
        EXPECT_EQ(Slurp(node), c.oldNode ? "old node\n" : "") << label;
        EXPECT_EQ(Slurp(ele), c.oldEle ? "old ele\n" : "") << label;
    }
}

// The temporary name fits wherever the name itself fits, and says what it is.
TEST_F(OutputFilesTest, NamesUpToTheLongestAllowedAreWritten)
{
    for (size_t length : {200u, 249u, 250u, 255u}) {
        std::string name = dir + "/" + std::string(length, 'n');
        std::string error;
        EXPECT_EQ(WriteTextFile(name, "text\n", &error), 1) << length << ": " << error;
        EXPECT_EQ(Slurp(name), "text\n") << length;
        unlink(name.c_str());
    }
    TextFileWriter writer;
    ASSERT_TRUE(writer.Open(dir + "/Output.trn"));
    EXPECT_NE(Listing().find(".Output.trn.partial-"), std::string::npos) << Listing();
}

}  // namespace

}  // namespace delmesh
