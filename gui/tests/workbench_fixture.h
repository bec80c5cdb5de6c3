#pragma once
// The real workbench window on the offscreen platform, working in a folder of
// its own (the commands write their files into the current directory), with
// a fixed seed and an empty recent-file list.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMenuBar>
#include <QSettings>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <delmesh/view/resources.h>
#include <delmesh/gui/delmesh_app.h>
#include <delmesh/gui/recent_file_list.h>
#include "modal_answerer.h"

namespace delmesh {

class WorkbenchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("delmesh_gui_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        ForgetRecentFiles();
        Start();
    }

    void TearDown() override
    {
        app.reset();
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // A new application, as if the workbench were started again.
    void Start(const QStringList& arguments = {"delmesh-workbench"})
    {
        app.reset();
        ViewSettings settings;
        settings.seed = 4321;
        settings.stressPasses = 3;
        settings.generateCount = 500;
        app = std::make_unique<CDelmeshApp>(settings);
        std::string error;
        ASSERT_TRUE(app->InitInstance(arguments, &error)) << error;
        Frame().ViewWindow().setFocus();
        QApplication::setActiveWindow(&Frame());
        QApplication::processEvents();
    }

    // Recent files, window place and last folder: a fresh start.
    static void ForgetRecentFiles()
    {
        QSettings settings(SETTINGS_KEY, APPLICATION_TITLE);
        settings.remove(RecentFileList::SECTION);
        settings.remove("Settings");
        settings.sync();
    }

    CMainFrame& Frame() { return app->MainFrame(); }

    // The action of a menu item, by its popup and text; the popup's Alt
    // marker may be given or left out.
    QAction* MenuItem(const QString& popup, const QString& text)
    {
        for (QAction* top : Frame().menuBar()->actions()) {
            if (QString(top->text()).remove('&') != QString(popup).remove('&') || !top->menu()) continue;
            for (QAction* item : top->menu()->actions())
                if (QString(item->text()).remove('&') == QString(text).remove('&')) return item;
        }
        ADD_FAILURE() << "no menu item " << popup.toStdString() << " / " << text.toStdString();
        return nullptr;
    }

    // Chooses a menu item and lets the window catch up, as a user would.
    void Choose(const QString& popup, const QString& text)
    {
        if (QAction* item = MenuItem(popup, text)) item->trigger();
        QApplication::processEvents();
    }

    // The view as the screen shows it now, after any repaint it asked for.
    QImage ViewPixels() { return Frame().ViewWindow().grab().toImage(); }

    static std::string WritePoints(const std::string& name, int side)
    {
        std::ofstream out(name);
        out << side * side << "\n";
        // A slightly sheared lattice: no four points on a circle.
        for (int i = 0; i < side; ++i)
            for (int j = 0; j < side; ++j) out << i * 10 + j * 0.37 << ", " << j * 10 + i * 0.21 << "\n";
        return (std::filesystem::current_path() / name).string();
    }

    void LoadPoints(int side)
    {
        app->Dialogs().AnswerFileDialog(WritePoints("points.pnt", side));
        Choose("&File", "Load PNT");
        ASSERT_EQ(app->View().points.count, side * side);
    }

    std::filesystem::path previous, folder;
    std::unique_ptr<CDelmeshApp> app;
    ModalAnswerer answerer;
};

inline int CountPixels(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++n;
    return n;
}

constexpr QRgb RED_PIXEL = 0xff0000;
constexpr QRgb GREEN_PIXEL = 0x00ff00;
constexpr QRgb BLACK_PIXEL = 0x000000;

}  // namespace delmesh
