/*
 * Writes a mesh as Wavefront OBJ text: a comment with the counts, one v line per vertex, then one
 * f line per face. The vertex lines and the face walk share one VertexOrder, so face numbers refer
 * to the v lines.
 */
#include "geometry/fixed_format.h"
#include "geometry/text_file_writer.h"
#include "results/mesh_files.h"
#include "results/vertex_order.h"

int WriteObj(const MeshView& mesh, const std::string& path, std::string* error)
{
    VertexOrder order(mesh);
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        std::string& out = writer.Buffer();
        out += "# Delaunay triangulation by delmesh: ";
        AppendInt(out, order.Count());
        out += " vertices, ";
        AppendInt(out, mesh.triangleCount);
        out += " triangles\n";
        for (int32_t v = 0; v < order.Count(); ++v) {
            int32_t p = order.Point(v);
            out += "v ";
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
            out += 'f';
            for (int32_t v : {a, b, c}) {
                out += ' ';
                // OBJ counts vertices from 1, so vertex 0 becomes 1; 64 bits keep the sum from
                // overflowing.
                AppendInt(out, int64_t{v} + 1);
            }
            out += '\n';
            // Once a flush fails, ok stays false and no later face flushes again.
            ok = ok && writer.FlushIfLarge();
        });
        return ok;
    });
}
