/*
 * Writes a mesh as OFF text: a line of counts, then the vertices and the faces, both following one
 * VertexOrder.
 */
#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/mesh_text_lines.h>

namespace delmesh {

bool WriteOff(const MeshView& mesh, const std::string& path, std::string* error, WorkProgress* progress)
{
    VertexOrder order(mesh);
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            out += "OFF\n";
            AppendInt(out, order.Count());
            out += ' ';
            AppendInt(out, mesh.triangleCount);
            out += " 0\n";
            // A face line leads with its number of corners, 3, and OFF counts vertices from 0.
            return AppendVertexLines(writer, mesh, order, "") && AppendFaceLines(writer, mesh, order, '3', 0);
        },
        progress, int64_t{order.Count()} + mesh.triangleCount);
}

}  // namespace delmesh
