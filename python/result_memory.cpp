#include <delmesh/python/result_memory.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace delmesh {

namespace {

// Below this many points the preparation costs less than a thread.
constexpr int32_t PREPARED_ALONGSIDE = 1 << 16;

// How often the preparation looks whether its time has come.
constexpr std::chrono::milliseconds WAIT{1};

// One write per page brings the page in, whatever its size.
constexpr size_t PAGE = 4096;

void Touch(void* block, size_t bytes)
{
    auto* first = static_cast<volatile char*>(block);
    for (size_t at = 0; at < bytes; at += PAGE) first[at] = 0;
}

void Touch(ResultMemory& memory, int32_t pointCount)
{
    std::memset(memory.used.get(), 0, static_cast<size_t>(pointCount));
    Touch(memory.inputIndex.get(), static_cast<size_t>(pointCount) * sizeof(int32_t));
    for (IntTable* table : {&memory.simplices, &memory.neighbors})
        Touch(table->values.get(), static_cast<size_t>(table->capacity) * table->columns * sizeof(int32_t));
}

bool InSecondPhase(WorkPhase phase) { return phase == WorkPhase::Sweeping || phase == WorkPhase::Inserting; }

}  // namespace

ResultMemoryPreparation::ResultMemoryPreparation(int32_t pointCount, const WorkProgress& progress)
    : pointCount(pointCount)
{
    const int64_t triangles = std::max<int64_t>(2 * static_cast<int64_t>(pointCount) - 5, 0);
    memory.simplices = IntTable(triangles, 3);
    memory.neighbors = IntTable(triangles, 3);
    memory.used = NewLargeArray<uint8_t>(static_cast<size_t>(pointCount));
    memory.inputIndex = NewLargeArray<int32_t>(static_cast<size_t>(pointCount));
    if (pointCount < PREPARED_ALONGSIDE)
        Touch(memory, pointCount);
    else
        preparing = std::thread([this, &progress] { Prepare(progress); });
}

void ResultMemoryPreparation::Prepare(const WorkProgress& progress)
{
    while (!wanted.load() && !InSecondPhase(progress.phase.load())) std::this_thread::sleep_for(WAIT);
    if (!abandoned.load()) Touch(memory, pointCount);
}

ResultMemoryPreparation::~ResultMemoryPreparation()
{
    // Gone before it was taken: the work failed or was stopped.
    abandoned = true;
    wanted = true;
    if (preparing.joinable()) preparing.join();
}

ResultMemory ResultMemoryPreparation::Take()
{
    wanted = true;
    if (preparing.joinable()) preparing.join();
    return std::move(memory);
}

}  // namespace delmesh
