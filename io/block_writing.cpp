/*
 * Cuts a count of items into fixed blocks and runs a callback on them in parallel. WriteInBlocks
 * works in rounds: threads fill one text per block, then the calling thread appends the texts in
 * block order. ItemsBeforeBlocks uses the same cut, so its entry b belongs to the block
 * WriteInBlocks starts at b * WRITE_BLOCK_ITEMS.
 */
#include <delmesh/io/block_writing.h>

#include <algorithm>
#include <vector>

#include <delmesh/work/work_threads.h>

namespace delmesh {

bool WriteInBlocks(TextFileWriter& writer, int64_t count,
                   const std::function<int64_t(int64_t first, int64_t last, std::string& out)>& format)
{
    // Rounds up: 70,000 items make 3 blocks of 32,768, the last with 4,464. A count of 0 makes no
    // blocks, and the function returns true without writing.
    const int64_t blocks = (count + WRITE_BLOCK_ITEMS - 1) / WRITE_BLOCK_ITEMS;
    // Several blocks a thread per round, so that a slow block does not leave
    // the other threads idle for long; the round's text then goes out in
    // order.
    const int64_t perRound = std::min<int64_t>(blocks, 2 * int64_t{WorkParts()});
    std::vector<std::string> texts(static_cast<size_t>(perRound));
    std::vector<int64_t> written(static_cast<size_t>(perRound));
    for (int64_t round = 0; round < blocks; round += perRound) {
        const int32_t inRound = static_cast<int32_t>(std::min(perRound, blocks - round));
        RunInParallel(inRound, [&](int32_t b) {
            // Each task touches only slot b of texts and written, so no lock is needed.
            const int64_t first = (round + b) * WRITE_BLOCK_ITEMS;
            std::string& text = texts[static_cast<size_t>(b)];
            text.clear();
            written[static_cast<size_t>(b)] = format(first, std::min(count, first + WRITE_BLOCK_ITEMS), text);
        });
        for (int32_t b = 0; b < inRound; ++b)
            if (!writer.Append(texts[static_cast<size_t>(b)], written[static_cast<size_t>(b)])) return false;
    }
    return true;
}

std::vector<int64_t> ItemsBeforeBlocks(int64_t count,
                                       const std::function<int64_t(int64_t first, int64_t last)>& written)
{
    const int64_t blocks = (count + WRITE_BLOCK_ITEMS - 1) / WRITE_BLOCK_ITEMS;
    std::vector<int64_t> before(static_cast<size_t>(blocks) + 1);
    RunInParallel(static_cast<int32_t>(blocks), [&](int32_t b) {
        const int64_t first = b * WRITE_BLOCK_ITEMS;
        // Block b's count goes one place further on, so that the running sum turns counts of 5, 3
        // and 4 into 0, 5, 8, 12: the items before each block, then the total.
        before[static_cast<size_t>(b) + 1] = written(first, std::min(count, first + WRITE_BLOCK_ITEMS));
    });
    for (size_t b = 1; b < before.size(); ++b) before[b] += before[b - 1];
    return before;
}

}  // namespace delmesh
