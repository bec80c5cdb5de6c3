/*
 * Writes a mesh as a ".node" and an ".ele" file that take their names together. Both writers are
 * opened first, then the vertices and after them the triangles are written in blocks, and
 * CommitPair comes last. A failure on the way returns before the commit.
 */
#include <delmesh/io/block_writing.h>
#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/vertex_order.h>

namespace delmesh {

bool WriteNodeEle(const MeshView& mesh, const std::string& nodePath, const std::string& elePath, std::string* error,
                  WorkProgress* progress)
{
    VertexOrder order(mesh);
    const bool heights = mesh.heights != nullptr;
    // Each file is meaningless without the other: the pair is replaced
    // whole or not at all.
    TextFileWriter node, ele;
    auto fail = [&](const TextFileWriter& writer) {
        if (error) *error = writer.Error();
        return 0;
    };
    if (!node.Open(nodePath)) return fail(node);
    // Opened before any vertex is written, so an ".ele" path that cannot be opened is found before
    // the long work.
    if (!ele.Open(elePath)) return fail(ele);
    node.Watch(progress, order.Count());

    std::string& out = node.Buffer();
    AppendInt(out, order.Count());
    // Two coordinates, one attribute or none, no boundary markers. The attribute count must match
    // the rows below, which add a height under the same condition.
    out += heights ? " 2 1 0\n" : " 2 0 0\n";
    const bool nodesWritten = WriteInBlocks(node, order.Count(), [&](int64_t first, int64_t last, std::string& text) {
        // The number follows from the block's start, not from a shared counter: a block starting
        // at vertex 100 writes 101 first.
        int64_t v = first;
        ForEachVertexIn(mesh, order, first, last, [&](int32_t p) {
            AppendInt(text, ++v);
            text += ' ';
            AppendShortest(text, mesh.x[p]);
            text += ' ';
            AppendShortest(text, mesh.y[p]);
            if (heights) {
                text += ' ';
                AppendShortest(text, mesh.Height(p));
            }
            text += '\n';
        });
        return last - first;
    });
    if (!nodesWritten) return fail(node);

    ele.Watch(progress, mesh.triangleCount);
    std::string& header = ele.Buffer();
    AppendInt(header, mesh.triangleCount);
    header += " 3 0\n";
    // Triangles are numbered in the file's order, so each block starts from
    // the count of mesh triangles before it.
    const std::vector<int64_t> before = ItemsBeforeBlocks(mesh.recordCount, [&](int64_t first, int64_t last) {
        int64_t faces = 0;
        // This has to count the same records that ForEachFaceIn visits below, or numbers would
        // repeat or be skipped between blocks.
        for (int64_t t = first; t < last; ++t) faces += mesh.IsMeshTriangle(static_cast<int32_t>(t));
        return faces;
    });
    const bool facesWritten = WriteInBlocks(ele, mesh.recordCount, [&](int64_t first, int64_t last, std::string& text) {
        // Relies on first being a multiple of WRITE_BLOCK_ITEMS, with the blocks cut as they were
        // for the count. If three blocks hold 5, 7 and 4 triangles, before is 0, 5, 12 and the
        // third block starts with number 13.
        int64_t number = before[static_cast<size_t>(first / WRITE_BLOCK_ITEMS)];
        const int64_t start = number;
        ForEachFaceIn(mesh, order, static_cast<int32_t>(first), static_cast<int32_t>(last),
                      [&](int32_t a, int32_t b, int32_t c) {
                          AppendInt(text, ++number);
                          for (int32_t v : {a, b, c}) {
                              text += ' ';
                              AppendInt(text, int64_t{v} + 1);
                          }
                          text += '\n';
                      });
        return number - start;
    });
    if (!facesWritten) return fail(ele);
    return CommitPair(node, ele, error);
}

}  // namespace delmesh
