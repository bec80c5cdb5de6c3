/*
 * Formats a mesh view as text in two forms: the layout that ReadTriangulationFile reads back, and
 * a listing of records for inspection. Both hand a fill function to WriteFileWith, which opens the
 * writer, commits when the fill returns true and passes on the writer's error otherwise.
 */
#include <delmesh/io/triangulation_file_writer.h>

#include <utility>

#include <delmesh/io/block_writing.h>
#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

bool WriteTriangulation(const MeshView& mesh, const std::string& path, std::string* error, WorkProgress* progress)
{
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            AppendInt(out, mesh.pointCount);
            out += " \n";
            const bool pointsWritten =
                WriteInBlocks(writer, mesh.pointCount, [&](int64_t first, int64_t last, std::string& text) {
                    // The corners written further down are positions in this sequence, so the
                    // points must go out in view order; the input index is only a column.
                    for (int32_t p = static_cast<int32_t>(first); p < last; ++p) {
                        AppendInt(text, mesh.InputIndex(p));
                        text += ", ";
                        AppendFixed6(text, mesh.x[p]);
                        text += ", ";
                        AppendFixed6(text, mesh.y[p]);
                        text += " \n";
                    }
                    return last - first;
                });
            if (!pointsWritten) return false;
            // Must equal the number of records that pass IsMeshTriangle below: the reader takes
            // exactly this many lines and refuses text after them.
            AppendInt(out, mesh.triangleCount);
            out += " \n";
            return WriteInBlocks(writer, mesh.recordCount, [&](int64_t first, int64_t last, std::string& text) {
                // Records that are no mesh triangle give no line, so the range's length would
                // overstate the items: ten records with three skipped count as 7.
                int64_t written = 0;
                for (int32_t t = static_cast<int32_t>(first); t < last; ++t) {
                    if (!mesh.IsMeshTriangle(t)) continue;
                    const TriangleRecord& r = mesh.records[t];
                    AppendInt(text, r.i);
                    text += ", ";
                    AppendInt(text, r.j);
                    text += ", ";
                    AppendInt(text, r.k);
                    text += " \n";
                    ++written;
                }
                return written;
            });
        },
        progress, int64_t{mesh.pointCount} + mesh.triangleCount);
}

bool DumpTriangles(const MeshView& mesh, const std::string& path, std::string* error)
{
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        std::string& out = writer.Buffer();
        for (int32_t t = 0; t < mesh.recordCount; ++t) {
            if (!mesh.IsMeshTriangle(t)) continue;
            const TriangleRecord& r = mesh.records[t];
            // The record's own number, so skipped records show as gaps: 4 may be followed by 7.
            AppendInt(out, t);
            const std::pair<const char*, int32_t> fields[] = {{". i:", r.i},  {" j:", r.j},   {" k:", r.k},
                                                              {" ij:", r.ij}, {" jk:", r.jk}, {" ki:", r.ki}};
            for (const auto& [label, value] : fields) {
                out += label;
                AppendInt(out, value);
            }
            out += " BTF:";
            out += r.BTF ? '1' : '0';
            out += '\n';
            // A failed flush ends the listing at once.
            if (!writer.FlushIfLarge()) return false;
        }
        return true;
    });
}

}  // namespace delmesh
