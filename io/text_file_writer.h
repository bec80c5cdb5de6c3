#pragma once
// Writes a text file so that it appears under its name only when complete:
// the text goes to a temporary file in the same folder, which replaces the
// target on Commit. A writer that is destroyed without a successful Commit
// removes its temporary file, so a failed write never leaves a truncated file
// that looks whole.

#include <cstdio>
#include <functional>
#include <string>

#include <delmesh/work/work_progress.h>

namespace delmesh {

class TextFileWriter {
public:
    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Returns false (with Error() set) when the temporary file cannot be created.
    bool Open(const std::string& path);

    // Text is collected here and flushed in large blocks.
    std::string& Buffer() { return buffer; }
    // Reports the items written to progress (a phase of total items, 0 when
    // not known) from now on, and ends the writing by WorkCancelled when a
    // stop is asked through it: the temporary file then goes, and the file
    // under the name stays as it was.
    void Watch(WorkProgress* watcher, int64_t total)
    {
        progress = watcher;
        items = 0;
        BeginWorkPhase(progress, WorkPhase::Writing, total);
    }

    // Called once per item written (a line, a face): writes out the buffer
    // once it has grown past a block, and every few thousand items reports
    // to the progress watching, if any.
    bool FlushIfLarge()
    {
        if (progress && WorkCheckDue(++items)) ReportWork(progress, items);
        return buffer.size() < BLOCK ? ok : Flush();
    }

    // Appends a block of text holding items items, as if each had been
    // followed by FlushIfLarge.
    bool Append(const std::string& text, int64_t itemsInText)
    {
        if (progress) {
            const int64_t before = items;
            items += itemsInText;
            if (items / WORK_CHECK_INTERVAL != before / WORK_CHECK_INTERVAL) ReportWork(progress, items);
        }
        buffer += text;
        return buffer.size() < BLOCK ? ok : Flush();
    }

    // Flushes and closes: the text is then whole on disk, not yet under its
    // name. False with Error() set on any failure (disk full), and the
    // temporary file is gone.
    bool Finish();

    // The file being written until Commit renames it: the hidden temporary
    // beside the target, created for this writer alone; empty where the
    // target is written in place (a device, a pipe). A program that writes
    // the file itself by name (an encoder) writes there.
    const std::string& Temporary() const { return temporary; }

    // Finishes and renames onto the target. False with Error() set on any
    // failure (disk full, rename refused); the target is then untouched.
    bool Commit();

    const std::string& Error() const { return error; }

private:
    friend bool CommitPair(TextFileWriter&, TextFileWriter&, std::string*, const std::function<void()>&);
    static constexpr size_t BLOCK = 1 << 20;
    bool Flush();
    bool Publish();
    void Fail(const char* what, int err);
    void Discard();

    std::string target;        // as the caller named it, for messages
    std::string renameTarget;  // the file that is replaced: links resolved
    std::string temporary;     // empty when writing in place
    int pendingSlot = -1;      // where a stop by a signal finds the temporary file
    std::FILE* file = nullptr;
    std::string buffer;
    std::string error;
    bool ok = false;
    WorkProgress* progress = nullptr;
    int64_t items = 0;
};

// A stop by SIGINT, SIGTERM or SIGHUP removes the temporary files being
// written and puts a half-replaced pair back before the process ends:
// handlers for those of the three that nobody else handles. The library
// never installs them itself; a program calls this once, at its start.
void InstallTemporaryFileCleanup();

// Commits two files that belong together (a ".node" and its ".ele") so that
// both are replaced or neither: each is finished before either is renamed,
// and the file the first replaces is kept under a hidden name until the
// second is in place, put back when the second fails or a stop by a signal
// comes in between. Returns true, or false with *error naming the file and
// the fault. betweenRenames is for tests: it runs after the first rename.
bool CommitPair(TextFileWriter& first, TextFileWriter& second, std::string* error,
                const std::function<void()>& betweenRenames = {});

// Writes a whole file through a writer: fill(writer) appends to
// writer.Buffer(), calling FlushIfLarge as it goes, and returns false when a
// flush failed. Returns true, or false with *error naming the file and the fault.
// With progress, the writer reports to it as Watch says (items: how many
// FlushIfLarge calls there will be, 0 when not known).
template <class Fill>
bool WriteFileWith(const std::string& path, std::string* error, Fill fill, WorkProgress* progress = nullptr,
                   int64_t items = 0)
{
    TextFileWriter writer;
    if (!writer.Open(path)) {
        if (error) *error = writer.Error();
        return false;
    }
    writer.Watch(progress, items);
    if (fill(writer) && writer.Commit()) return true;
    if (error) *error = writer.Error();
    return false;
}

// Creates or replaces the file with the text, whole or not at all.
bool WriteTextFile(const std::string& path, const std::string& text, std::string* error = nullptr);

}  // namespace delmesh
