#pragma once
// Formats the items of a file (lines, faces, records) in blocks, several
// blocks at once on the work threads, and hands the blocks to the writer in
// order: the file is the same byte for byte whatever the thread count.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <delmesh/io/text_file_writer.h>

namespace delmesh {

// Items per block: small enough that a round of blocks stays in cache,
// large enough that handing them out costs nothing.
constexpr int64_t WRITE_BLOCK_ITEMS = int64_t{1} << 15;

// format(first, last, out) appends the text of items [first, last) to out
// (which arrives empty) and returns how many of them it wrote (records that
// are no mesh triangle write nothing); it runs on any thread and must only
// read shared state. What is written counts towards the writer's progress,
// and a stop asked through it ends the writing between blocks. False when a
// write failed.
bool WriteInBlocks(TextFileWriter& writer, int64_t count,
                   const std::function<int64_t(int64_t first, int64_t last, std::string& out)>& format);

// How many of the items before each block format would write (block b
// starts at b * WRITE_BLOCK_ITEMS), counted on the work threads: for files
// that number what they write.
std::vector<int64_t> ItemsBeforeBlocks(int64_t count,
                                       const std::function<int64_t(int64_t first, int64_t last)>& written);

}  // namespace delmesh
