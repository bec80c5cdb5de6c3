/*
 * Writes a mesh as OBJ text: a comment line with the counts, then the vertex lines, then the
 * faces, both following one VertexOrder.
 */
#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/mesh_text_lines.h>

namespace delmesh {

bool WriteObj(const MeshView& mesh, const std::string& path, std::string* error, WorkProgress* progress)
{
    VertexOrder order(mesh);
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            out += "# Delaunay triangulation by delmesh: ";
            AppendInt(out, order.Count());
            out += " vertices, ";
            AppendInt(out, mesh.triangleCount);
            out += " triangles\n";
            // OBJ counts vertices from 1, hence the last argument. Faces are not begun when the
            // vertex lines fail.
            return AppendVertexLines(writer, mesh, order, "v ") && AppendFaceLines(writer, mesh, order, 'f', 1);
        },
        progress, int64_t{order.Count()} + mesh.triangleCount);
}

}  // namespace delmesh
