#pragma once
// Writes a text file so that it appears under its name only when complete:
// the text goes to a temporary file in the same folder, which replaces the
// target on Commit. A writer that is destroyed without a successful Commit
// removes its temporary file, so a failed write never leaves a truncated file
// that looks whole.

#include <cstdio>
#include <functional>
#include <string>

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
    // Writes out the buffer once it has grown past a block.
    bool FlushIfLarge() { return buffer.size() < BLOCK ? ok : Flush(); }

    // Flushes and closes: the text is then whole on disk, not yet under its
    // name. False with Error() set on any failure (disk full), and the
    // temporary file is gone.
    bool Finish();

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
};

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
template <class Fill> int WriteFileWith(const std::string& path, std::string* error, Fill fill)
{
    TextFileWriter writer;
    if (writer.Open(path) && fill(writer) && writer.Commit()) return 1;
    if (error) *error = writer.Error();
    return 0;
}

// Creates or replaces the file with the text, whole or not at all.
bool WriteTextFile(const std::string& path, const std::string& text, std::string* error = nullptr);
