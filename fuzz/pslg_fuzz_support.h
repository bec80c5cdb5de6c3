#pragma once
// What both PSLG readers' fuzz targets ask of a result: a refused file named
// in one line, the record left as it was; a loaded one whose segments join
// two distinct vertices at two places, whose coordinates, heights and points
// are finite and whose per-vertex arrays are none or one per vertex.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include <delmesh/pslg/pslg.h>

namespace delmesh {

[[noreturn]] inline void PslgFault(const char* target, const std::string& what)
{
    std::fprintf(stderr, "%s fuzz: %s\n", target, what.c_str());
    std::abort();
}

// The bytes in an anonymous memory file the reader opens by path.
inline std::string PslgInputPath(const char* target, const uint8_t* data, size_t size)
{
    static int file = memfd_create("pslg", 0);
    if (file < 0) PslgFault(target, "cannot create the memory file");
    if (ftruncate(file, 0) != 0) PslgFault(target, "cannot truncate the memory file");
    if (size > 0 && pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
        PslgFault(target, "cannot write the memory file");
    return "/proc/self/fd/" + std::to_string(file);
}

inline Pslg PslgLoadedBefore()
{
    Pslg p;
    p.xs = {1, 2};
    p.ys = {3, 4};
    p.segments = {{0, 1, 7}};
    p.holes = {{1.5, 3.5}};
    return p;
}

inline void JudgePslgRead(const char* target, const std::string& path, bool ok, const std::string& error, const Pslg& p)
{
    if (!ok) {
        if (error.rfind(path + ": ", 0) != 0) PslgFault(target, "message does not name the file: " + error);
        if (error.find('\n') != std::string::npos) PslgFault(target, "message is more than one line: " + error);
        const Pslg before = PslgLoadedBefore();
        if (p.xs != before.xs || p.ys != before.ys || p.segments.size() != 1 || p.holes.size() != 1 || !p.zs.empty() ||
            !p.regions.empty())
            PslgFault(target, "a refused file changed the record");
        return;
    }
    const size_t n = p.xs.size();
    if (p.ys.size() != n) PslgFault(target, "x and y differ in number");
    if (!p.zs.empty() && p.zs.size() != n) PslgFault(target, "heights are neither none nor one per vertex");
    if (!p.vertexMarkers.empty() && p.vertexMarkers.size() != n)
        PslgFault(target, "markers are neither none nor one per vertex");
    for (size_t v = 0; v < n; ++v) {
        if (!std::isfinite(p.xs[v]) || !std::isfinite(p.ys[v])) PslgFault(target, "a vertex that is not finite");
        if (!p.zs.empty() && !std::isfinite(p.zs[v])) PslgFault(target, "a height that is not finite");
    }
    for (const PslgSegment& s : p.segments) {
        if (s.a < 0 || s.b < 0 || static_cast<size_t>(s.a) >= n || static_cast<size_t>(s.b) >= n)
            PslgFault(target, "a segment names a vertex that does not exist");
        if (p.xs[s.a] == p.xs[s.b] && p.ys[s.a] == p.ys[s.b]) PslgFault(target, "a segment of no length");
    }
    for (const PslgPoint& h : p.holes)
        if (!std::isfinite(h.x) || !std::isfinite(h.y)) PslgFault(target, "a hole point that is not finite");
    for (const PslgRegion& r : p.regions)
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.attribute) || !std::isfinite(r.maxArea))
            PslgFault(target, "a region that is not finite");
}

}  // namespace delmesh
