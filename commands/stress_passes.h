#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// Judges one stress pass: "" when the triangulation of the points is sound,
// otherwise what is wrong with it.
using StressCheck = std::function<std::string(const MeshView& mesh)>;

// The exact checker as a stress judge.
std::string CheckStressPass(const MeshView& mesh);

struct StressOutcome {
    int64_t passesDone = 0;
    // Asked to stop: the run ended between passes and removed its record.
    bool stopped = false;
    CommandError error;  // a pass that could not be recorded, or the first that failed its check
};

// One random set after another, each recorded before it is triangulated, from
// a generator seeded with seed; passes unset runs until a pass fails
// (or forever). The points end as the last pass's set. With progress, the
// passes done are reported, and a stop ends the run cleanly before the next
// pass.
StressOutcome RunStressPasses(PointSet& points, uint32_t seed, std::optional<int64_t> passes,
                              const StressCheck& check = {}, WorkProgress* progress = nullptr);

}  // namespace delmesh
