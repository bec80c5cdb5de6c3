/*
 * Writes a mesh as PLY, in text or in little-endian bytes: a header, then the vertices, then the
 * faces. The header fixes the layout that both bodies must keep. WriteInBlocks hands each callback
 * a range and a string to fill, and both callbacks go by the same VertexOrder, so that face
 * indices match the vertices as written.
 */
#include <cstring>

#include <delmesh/io/block_writing.h>
#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/vertex_order.h>

namespace delmesh {

namespace {

// Little-endian whatever the machine's order, as the header declares; on a
// little-endian machine the compiler makes each of these one store.
char* StoreLittleEndian(char* to, uint64_t bits, int bytes)
{
    // The lowest byte goes first: 258 in 4 bytes becomes 2, 1, 0, 0.
    for (int b = 0; b < bytes; ++b) to[b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
    return to + bytes;
}

char* StoreDouble(char* to, double v)
{
    // Copies the bit pattern; a cast would convert the value to a whole number instead.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return StoreLittleEndian(to, bits, 8);
}

// Both sizes must agree with the header's property lines: 24 bytes for x, y and z, and 13 for a
// uchar count with three ints.
constexpr size_t BINARY_VERTEX_BYTES = 3 * 8;
constexpr size_t BINARY_FACE_BYTES = 1 + 3 * 4;

}  // namespace

bool WritePly(const MeshView& mesh, const std::string& path, bool ascii, std::string* error, WorkProgress* progress)
{
    VertexOrder order(mesh);
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            out += "ply\nformat ";
            out += ascii ? "ascii" : "binary_little_endian";
            out += " 1.0\ncomment Delaunay triangulation by delmesh\nelement vertex ";
            AppendInt(out, order.Count());
            out += "\nproperty double x\nproperty double y\nproperty double z\nelement face ";
            AppendInt(out, mesh.triangleCount);
            out += "\nproperty list uchar int vertex_indices\nend_header\n";
            const bool verticesWritten =
                WriteInBlocks(writer, order.Count(), [&](int64_t first, int64_t last, std::string& text) {
                    if (!ascii) text.resize(static_cast<size_t>(last - first) * BINARY_VERTEX_BYTES);
                    // Taken after the resize, which may move the buffer. The binary branch appends
                    // nothing afterwards, so the pointer holds to the end of the block; the text
                    // branch does not use it.
                    char* to = text.data();
                    ForEachVertexIn(mesh, order, first, last, [&](int32_t p) {
                        const double xyz[] = {mesh.x[p], mesh.y[p], mesh.Height(p)};
                        if (ascii) {
                            AppendShortest(text, xyz[0]);
                            text += ' ';
                            AppendShortest(text, xyz[1]);
                            text += ' ';
                            AppendShortest(text, xyz[2]);
                            text += '\n';
                        } else {
                            for (double c : xyz) to = StoreDouble(to, c);
                        }
                    });
                    return last - first;
                });
            if (!verticesWritten) return false;
            // Walks the mesh's records, not its triangles. The faces met are counted, since a
            // range may hold fewer faces than records.
            return WriteInBlocks(writer, mesh.recordCount, [&](int64_t first, int64_t last, std::string& text) {
                if (!ascii) text.resize(static_cast<size_t>(last - first) * BINARY_FACE_BYTES);
                char* to = text.data();
                int64_t faces = 0;
                ForEachFaceIn(mesh, order, static_cast<int32_t>(first), static_cast<int32_t>(last),
                              [&](int32_t a, int32_t b, int32_t c) {
                                  if (ascii) {
                                      text += '3';
                                      for (int32_t v : {a, b, c}) {
                                          text += ' ';
                                          AppendInt(text, v);
                                      }
                                      text += '\n';
                                  } else {
                                      *to++ = '\3';
                                      for (int32_t v : {a, b, c})
                                          to = StoreLittleEndian(to, static_cast<uint32_t>(v), 4);
                                  }
                                  ++faces;
                              });
                // The space was sized for one face per record. If 100 records give 90 faces, 1300
                // bytes shrink to 1170; otherwise the unused zero bytes would be written as faces.
                if (!ascii) text.resize(static_cast<size_t>(faces) * BINARY_FACE_BYTES);
                return faces;
            });
        },
        progress, int64_t{order.Count()} + mesh.triangleCount);
}

}  // namespace delmesh
