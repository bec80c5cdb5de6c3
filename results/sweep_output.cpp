/*
 * Turns the sweep's point and triangle records into two text files. One is the triangulation
 * layout, written by a shared template that fetches each record through a lambda; the other is a
 * listing that also shows neighbours and the boundary flag. Both take their counts from the
 * helpers below, so a released sweep gives zero records instead of reading freed arrays.
 */
#include "results/sweep_output.h"

#include <utility>

#include "geometry/fixed_format.h"
#include "geometry/text_file_writer.h"
#include "results/triangulation_file.h"

namespace {

// After a release the arrays are gone but the counters remain; a writer
// must then see an empty triangulation, not a count without records.
int32_t PointsHeld(const SweepTriangulation& sweep) { return sweep.sweepPoints ? sweep.sweepPointCount : 0; }
int32_t TrianglesHeld(const SweepTriangulation& sweep) { return sweep.sweepTriangles ? sweep.triangleCount : 0; }

}  // namespace

int WriteTriangulation(const SweepTriangulation& sweep, const std::string& path, std::string* error)
{
    return WriteTriangulationText(
        path, PointsHeld(sweep),
        [&](int32_t p, int32_t& index, double& x, double& y) {
            const SweepPoint& point = sweep.sweepPoints[p];
            // The line's position p is what triangle corners refer to; index only leads back to
            // the input.
            index = point.index, x = point.x, y = point.y;
        },
        TrianglesHeld(sweep),
        [&](int32_t t, int32_t& i, int32_t& j, int32_t& k) {
            const SweepTriangle& r = sweep.sweepTriangles[t];
            i = r.i, j = r.j, k = r.k;
        },
        error);
}

int DumpTriangles(const SweepTriangulation& sweep, const std::string& path, std::string* error)
{
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        std::string& out = writer.Buffer();
        const int32_t count = TrianglesHeld(sweep);
        for (int32_t t = 0; t < count; ++t) {
            const SweepTriangle& r = sweep.sweepTriangles[t];
            AppendInt(out, t);
            // The first label's period closes the record number, giving lines such as "0. i:2 j:1
            // k:0 ij:-1 jk:-1 ki:-1 BTF:1", where -1 means no triangle across that edge.
            const std::pair<const char*, int32_t> fields[] = {{". i:", r.i},  {" j:", r.j},   {" k:", r.k},
                                                              {" ij:", r.ij}, {" jk:", r.jk}, {" ki:", r.ki}};
            for (const auto& [label, value] : fields) {
                out += label;
                AppendInt(out, value);
            }
            out += " BTF:";
            out += r.BTF ? '1' : '0';
            out += '\n';
            if (!writer.FlushIfLarge()) return false;
        }
        return true;
    });
}
