#include "io/triangulation_file_writer.h"

#include <utility>

#include "io/fixed_format.h"
#include "io/text_file_writer.h"

bool WriteTriangulation(const MeshView& mesh, const std::string& path, std::string* error, WorkProgress* progress)
{
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            AppendInt(out, mesh.pointCount);
            out += " \n";
            for (int32_t p = 0; p < mesh.pointCount; ++p) {
                AppendInt(out, mesh.InputIndex(p));
                out += ", ";
                AppendFixed6(out, mesh.x[p]);
                out += ", ";
                AppendFixed6(out, mesh.y[p]);
                out += " \n";
                if (!writer.FlushIfLarge()) return false;
            }
            AppendInt(out, mesh.triangleCount);
            out += " \n";
            for (int32_t t = 0; t < mesh.recordCount; ++t) {
                if (!mesh.IsMeshTriangle(t)) continue;
                const TriangleRecord& r = mesh.records[t];
                AppendInt(out, r.i);
                out += ", ";
                AppendInt(out, r.j);
                out += ", ";
                AppendInt(out, r.k);
                out += " \n";
                if (!writer.FlushIfLarge()) return false;
            }
            return true;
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
            if (!writer.FlushIfLarge()) return false;
        }
        return true;
    });
}
