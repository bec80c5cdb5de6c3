/*
 * Formats vertex and face lines block by block. WriteInBlocks hands a lambda a range and a string,
 * and the lambda appends the range's lines and returns how many it wrote; it changes nothing
 * outside its own block.
 */
#include <delmesh/io/mesh_text_lines.h>

#include <delmesh/io/block_writing.h>
#include <delmesh/texts/fixed_format.h>

namespace delmesh {

bool AppendVertexLines(TextFileWriter& writer, const MeshView& mesh, const VertexOrder& order, const char* prefix)
{
    return WriteInBlocks(writer, order.Count(), [&](int64_t first, int64_t last, std::string& out) {
        ForEachVertexIn(mesh, order, first, last, [&](int32_t p) {
            // Nothing is put between prefix and x, so a prefix with a letter must bring its own
            // space.
            out += prefix;
            AppendShortest(out, mesh.x[p]);
            out += ' ';
            AppendShortest(out, mesh.y[p]);
            out += ' ';
            AppendShortest(out, mesh.Height(p));
            out += '\n';
        });
        return last - first;
    });
}

bool AppendFaceLines(TextFileWriter& writer, const MeshView& mesh, const VertexOrder& order, char prefix,
                     int64_t firstVertex)
{
    return WriteInBlocks(writer, mesh.recordCount, [&](int64_t first, int64_t last, std::string& out) {
        // The range counts records, and not all of them need yield a face, so the faces are
        // counted as they come instead of taking last - first.
        int64_t faces = 0;
        ForEachFaceIn(mesh, order, static_cast<int32_t>(first), static_cast<int32_t>(last),
                      [&](int32_t a, int32_t b, int32_t c) {
                          out += prefix;
                          for (int32_t v : {a, b, c}) {
                              out += ' ';
                              // Widened before adding, so the sum cannot overflow int32_t. With
                              // firstVertex 1 and prefix 'f', the face 0, 1, 2 becomes "f 1 2 3".
                              AppendInt(out, int64_t{v} + firstVertex);
                          }
                          out += '\n';
                          ++faces;
                      });
        return faces;
    });
}

}  // namespace delmesh
