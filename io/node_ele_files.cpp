#include "io/fixed_format.h"
#include "io/text_file_writer.h"
#include "io/mesh_files.h"
#include "io/vertex_order.h"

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
    if (!ele.Open(elePath)) return fail(ele);
    node.Watch(progress, order.Count());

    std::string& out = node.Buffer();
    AppendInt(out, order.Count());
    out += heights ? " 2 1 0\n" : " 2 0 0\n";
    for (int32_t v = 0; v < order.Count(); ++v) {
        int32_t p = order.Point(v);
        AppendInt(out, int64_t{v} + 1);
        out += ' ';
        AppendShortest(out, mesh.x[p]);
        out += ' ';
        AppendShortest(out, mesh.y[p]);
        if (heights) {
            out += ' ';
            AppendShortest(out, mesh.Height(p));
        }
        out += '\n';
        if (!node.FlushIfLarge()) return fail(node);
    }

    ele.Watch(progress, mesh.triangleCount);
    std::string& text = ele.Buffer();
    AppendInt(text, mesh.triangleCount);
    text += " 3 0\n";
    int32_t number = 0;
    bool ok = true;
    ForEachFace(mesh, order, [&](int32_t a, int32_t b, int32_t c) {
        AppendInt(text, ++number);
        for (int32_t v : {a, b, c}) {
            text += ' ';
            AppendInt(text, int64_t{v} + 1);
        }
        text += '\n';
        ok = ok && ele.FlushIfLarge();
    });
    if (!ok) return fail(ele);
    return CommitPair(node, ele, error);
}
