/*
 * Writes a mesh as OFF text: the keyword, the counts, one coordinate line per vertex, then one
 * line per face. The vertex lines and the face walk share one VertexOrder, so corner numbers are
 * positions in the vertex section.
 */
#include "geometry/fixed_format.h"
#include "geometry/text_file_writer.h"
#include "results/mesh_files.h"
#include "results/vertex_order.h"

int WriteOff(const MeshView& mesh, const std::string& path, std::string* error)
{
    VertexOrder order(mesh);
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        std::string& out = writer.Buffer();
        out += "OFF\n";
        AppendInt(out, order.Count());
        out += ' ';
        AppendInt(out, mesh.triangleCount);
        // The third count is the edges, which OFF readers ignore.
        out += " 0\n";
        for (int32_t v = 0; v < order.Count(); ++v) {
            int32_t p = order.Point(v);
            AppendShortest(out, mesh.x[p]);
            out += ' ';
            AppendShortest(out, mesh.y[p]);
            out += ' ';
            AppendShortest(out, mesh.Height(p));
            out += '\n';
            if (!writer.FlushIfLarge()) return false;
        }
        bool ok = true;
        ForEachFace(mesh, order, [&](int32_t a, int32_t b, int32_t c) {
            out += '3';
            for (int32_t v : {a, b, c}) {
                out += ' ';
                // OFF counts vertices from 0, so the number goes out unshifted.
                AppendInt(out, v);
            }
            out += '\n';
            ok = ok && writer.FlushIfLarge();
        });
        return ok;
    });
}
