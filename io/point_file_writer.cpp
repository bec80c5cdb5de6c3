/*
 * Formats the points as text into the writer's buffer, the count on the first line and then a line
 * per point, and lets the writer pass the buffer on as it fills.
 */
#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

bool WritePointFile(const std::string& path, int32_t count, const double* xs, const double* ys, std::string* error,
                    WorkProgress* progress)
{
    BeginWorkPhase(progress, WorkPhase::Writing, count);
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        std::string& out = writer.Buffer();
        AppendInt(out, count);
        out += " \n";
        for (int32_t i = 0; i < count; ++i) {
            // A stop unwinds through the writer, which removes its
            // temporary file.
            if (progress && WorkCheckDue(i)) ReportWork(progress, i);
            AppendFixed6(out, xs[i]);
            out += ", ";
            AppendFixed6(out, ys[i]);
            out += " \n";
            // A false result ends the loop, so no more points are formatted after a failed write.
            if (!writer.FlushIfLarge()) return false;
        }
        return true;
    });
}

}  // namespace delmesh
