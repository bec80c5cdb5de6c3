#pragma once
// A view on a recording window and scripted dialogs, working in a folder of
// its own (the commands write their files into the current directory).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <delmesh/view/delmesh_view.h>
#include <delmesh/platform/image/scripted_dialogs.h>
#include <delmesh/platform/tests/recording_device_context.h>

namespace delmesh {

class ViewTest : public ::testing::Test {
protected:
    static constexpr PixelRect FRAME{0, 0, 400, 300};

    void SetUp() override
    {
        previous = std::filesystem::current_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("delmesh_view_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        settings.seed = 1234;
        view = std::make_unique<CDelmeshView>(window, dialogs, settings);
    }
    void TearDown() override
    {
        view.reset();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    static void WriteText(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string ReadText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Loads the points through "Load PNT" and lets the repaint it asks for
    // happen, then forgets what was drawn so far.
    void Load(const std::vector<std::pair<double, double>>& pts)
    {
        std::string text = std::to_string(pts.size()) + "\n";
        for (auto& p : pts) text += std::to_string(p.first) + ", " + std::to_string(p.second) + "\n";
        WriteText("points.pnt", text);
        dialogs.AnswerFileDialog("points.pnt");
        view->OnLoadPnt();
        ASSERT_EQ(view->points.count, static_cast<int32_t>(pts.size())) << "load failed";
        window.DispatchPaint(*view);
        window.calls.clear();
    }

    std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const
    {
        std::vector<DrawCall> found;
        for (const DrawCall& c : window.calls)
            if (c.kind == kind) found.push_back(c);
        return found;
    }

    std::filesystem::path previous, folder;
    RecordingWindow window{FRAME};
    ScriptedDialogs dialogs;
    ViewSettings settings;
    std::unique_ptr<CDelmeshView> view;
};

// Corners of a lattice of n x n points with the given spacing.
inline std::vector<std::pair<double, double>> Lattice(int n, double spacing)
{
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) pts.emplace_back(i * spacing, j * spacing);
    return pts;
}

}  // namespace delmesh
