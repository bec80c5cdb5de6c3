// Arbitrary bytes read as a point file in every format: the system's two,
// point clouds (".xyz", ".txt", ".csv") and ".node". Whatever the bytes, the
// reader must either load a set that a triangulation can use (every
// coordinate finite, inside the box, arrays count + 1 long, heights none or
// one finite per point) or refuse it with one line naming the file and leave
// the loaded set exactly as it was.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include <delmesh/io/point_file.h>

namespace delmesh {

namespace {

[[noreturn]] void Fault(const std::string& what)
{
    std::fprintf(stderr, "point file fuzz: %s\n", what.c_str());
    std::abort();
}

// The bytes live in an anonymous memory file; the reader opens it by path
// like any other file, with no disk traffic per input.
const std::string& InputPath(int& fd)
{
    static int file = memfd_create("points", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(file);
    if (file < 0) Fault("cannot create the memory file");
    fd = file;
    return path;
}

PointSet LoadedBefore()
{
    PointSet p;
    p.count = 2;
    p.xs = {1.0, 2.0, 0.0};
    p.ys = {3.0, 4.0, 0.0};
    p.zs = {5.0, 6.0, 0.0};
    p.minX = 0.99, p.maxX = 2.01, p.minY = 2.98, p.maxY = 4.02;
    return p;
}

void ReadOneWay(const std::string& path, PointFormat format)
{
    PointSet p = LoadedBefore();
    ResetBox(p);
    const PointSet before = p;
    std::string error;
    int ok = ReadPointFile(p, path, format, &error);
    if (!ok) {
        if (error.rfind(path + ": ", 0) != 0) Fault("message does not name the file: " + error);
        if (error.find('\n') != std::string::npos) Fault("message is more than one line: " + error);
        if (p.count != before.count || p.xs != before.xs || p.ys != before.ys || p.zs != before.zs)
            Fault("a refused file changed the points");
        // The box was reset before the call and must still be the empty box.
        if (p.minX != before.minX || p.minY != before.minY || p.maxX != before.maxX || p.maxY != before.maxY) {
            Fault("a refused file changed the box");
        }
        return;
    }
    if (p.count < 0) Fault("negative count accepted");
    if (p.xs.size() != static_cast<size_t>(p.count) + 1 || p.ys.size() != p.xs.size())
        Fault("arrays are not count + 1 long");
    if (!p.zs.empty() && p.zs.size() != p.xs.size()) Fault("heights are neither none nor one per point");
    for (int32_t i = 0; i < p.count; ++i) {
        double x = p.xs[i], y = p.ys[i];
        if (!std::isfinite(x) || !std::isfinite(y)) Fault("a coordinate that is not finite was loaded");
        if (x < p.minX || x > p.maxX || y < p.minY || y > p.maxY) Fault("a point lies outside the box");
        if (!p.zs.empty() && !std::isfinite(p.zs[i])) Fault("a height that is not finite was loaded");
    }
}

}  // namespace

}  // namespace delmesh

using namespace delmesh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int fd = -1;
    const std::string& path = InputPath(fd);
    if (ftruncate(fd, 0) != 0) Fault("cannot truncate the memory file");
    if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) Fault("cannot write the memory file");
    for (PointFormat format : {PointFormat::Pnt, PointFormat::Dat, PointFormat::Xyz, PointFormat::Node})
        ReadOneWay(path, format);
    return 0;
}
