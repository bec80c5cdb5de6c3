/*
 * Buffers the whole text and commits it once; a failed open or commit passes on the writer's
 * error.
 */
#include "results/write_text_file.h"

#include "geometry/text_file_writer.h"

int WriteTextFile(const std::string& path, const std::string& text, std::string* error)
{
    TextFileWriter writer;
    if (writer.Open(path)) {
        writer.Buffer() += text;
        if (writer.Commit()) return 1;
    }
    if (error) *error = writer.Error();
    return 0;
}
