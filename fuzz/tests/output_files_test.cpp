// Output that cannot be written, and outputs that are not plain files: the
// failure is reported, no half-written file is left under the name, and a
// device, pipe or link named as the output is never replaced by a file.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "fuzz/tests/temp_folder.h"

#include "geometry/point_file.h"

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

}  // namespace
