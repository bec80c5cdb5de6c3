#include <charconv>
#include <iterator>
#include <limits>

#include <delmesh/view/delmesh_view.h>
#include <delmesh/view/resources.h>
#include <delmesh/view/scene.h>
#include <delmesh/commands/generate_points.h>
#include <delmesh/points/random15.h>

namespace delmesh {

namespace {

constexpr const char* GENERATED_KINDS[] = {"lattice", "uniform", "clusters"};

// A whole number from low to high, all of the text.
template <class T> bool ReadWhole(const std::string& text, T low, T high, T& value)
{
    T read{};
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (fault != std::errc() || end != text.data() + text.size() || text.empty() || read < low || read > high)
        return false;
    value = read;
    return true;
}

}  // namespace

void CDelmeshView::OnGeneratePoints()
{
    uint32_t seed = settings.seed ? *settings.seed : ClockSeed();
    int32_t count = settings.generateCount;
    InputKind kind = InputKind::LATTICE;

    // Shown with what the command has always made, so that OK alone makes
    // just that.
    FormRequest form{"Generate Points",
                     {{"Points", {}, std::to_string(count)},
                      {"Kind", {std::begin(GENERATED_KINDS), std::end(GENERATED_KINDS)}, GENERATED_KINDS[0]},
                      {"Seed", {}, std::to_string(seed)}}};
    if (!dialogs.RunForm(form)) {
        outcome.declined = true;
        return;
    }
    if (!ReadWhole(form.fields[0].value, int32_t{1}, std::numeric_limits<int32_t>::max(), count) ||
        !ParseInputKind(form.fields[1].value, kind) ||
        !ReadWhole(form.fields[2].value, uint32_t{0}, std::numeric_limits<uint32_t>::max(), seed)) {
        ShowProblem("Generate Points: the number of points must be a whole number from 1 to " +
                    std::to_string(std::numeric_limits<int32_t>::max()) + ", the seed one from 0 to " +
                    std::to_string(std::numeric_limits<uint32_t>::max()));
        outcome.declined = true;
        return;
    }

    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.defaultExtension = "pnt";
    request.fileName = "input";
    request.filter = "2D Points (*.pnt)|*.pnt";
    request.flags = FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT;
    std::string path;
    // Asked before the old points are given up: a cancelled generation leaves
    // the point set as it was, never a set of coordinates nobody has set.
    if (!dialogs.RunFileDialog(request, path)) {
        outcome.declined = true;
        return;
    }

    // The points are made, kept and drawn even when they cannot be saved; the
    // user learns that the file is missing. They are made apart and replace
    // the old ones at the end: a stopped generation leaves both the points
    // and the file as they were.
    PointSet made;
    CommandError error;
    Run([&] { error = GeneratePointsOfKind(made, path, kind, count, seed, settings.generateProgress, &progress); },
        [&] {
            points = std::move(made);
            meshEdits.Forget();
            ShowError(error);
            ShowCrosses(scene, points);
            DrawNewScene();
            // The points are the file's now, as if it had been loaded.
            if (!error && settings.pointsLoaded) settings.pointsLoaded(path);
        });
}

}  // namespace delmesh
