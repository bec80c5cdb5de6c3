#include <gtest/gtest.h>

#include <set>
#include <string>

#include <delmesh/view/command_keys.h>
#include <delmesh/view/command_table.h>
#include <delmesh/view/resources.h>
#include <delmesh/view/tests/view_fixture.h>

namespace delmesh {

namespace {

std::set<int> MenuIds()
{
    std::set<int> ids;
    for (const MenuPopup& popup : MainMenu())
        for (const MenuItem& item : popup.items)
            if (item.id != 0) ids.insert(item.id);
    return ids;
}

}  // namespace

// The frame offers each id to the view first and acts on it itself only when
// the view declines: a menu item the view drops does nothing, and one the view
// wrongly takes never reaches the frame.
TEST_F(ViewTest, EveryMenuItemButTheFramesOwnIsHandledByTheView)
{
    // Unanswered file dialogs are cancelled; the stress run stops.
    view->settings.stressPasses = 1;
    for (int id : MenuIds()) {
        const bool framesOwn = id == ID_APP_EXIT || id == ID_APP_ABOUT || id == ID_KEYS_AND_MOUSE ||
                               id == ID_COMPARE_LOADED || id == ID_COMPARE_SERIES || id == ID_COMPARE_MESHES;
        EXPECT_EQ(view->OnCommand(id).has_value(), !framesOwn) << id;
    }
    for (const Accelerator& key : Accelerators()) EXPECT_FALSE(view->OnCommand(key.id)) << key.keys;

    EXPECT_EQ(MenuIds().count(ID_STRESS_RUN), 0u) << "the stress run has no menu item";
    EXPECT_TRUE(view->OnCommand(ID_STRESS_RUN));
    EXPECT_EQ(view->stressPassesDone, 1);
}

TEST(CommandTable, EveryHandlerIsReachedOnceFromTheMenuOrTheCommandLine)
{
    const std::set<int> inMenu = MenuIds();
    std::set<int> handled;
    for (const ViewCommand& c : ViewCommands()) {
        EXPECT_TRUE(handled.insert(c.id).second) << "a second entry is never run: " << c.id;
        EXPECT_NE(c.handler, nullptr) << c.id;
        EXPECT_TRUE(inMenu.count(c.id) == 1 || c.id == ID_STRESS_RUN) << "no way to run " << c.id;
    }
}

TEST(CommandTable, TheMenuReadsAsTheWorkbenchShowsIt)
{
    std::string layout;
    for (const MenuPopup& popup : MainMenu()) {
        layout += std::string(popup.title) + ":";
        for (const MenuItem& item : popup.items) layout += " " + (item.id ? std::string(item.text) : std::string("-"));
        layout += "\n";
    }
    EXPECT_EQ(layout,
              "&File: Load PNT Load DAT - E&xit\n"
              "&Random: Generate Points\n"
              "&Triangulation: Execute_&Vexa Execute_&Sweep Execute&AndStore - Watch V&exa &Watch Sweep\n"
              "&Meassurement: CPU_Vexa CPU_Sweep\n"
              "C&lustering: DoClustering\n"
              "&Compare: Compare on Loaded Points Compare Size Series Compare Meshes\n"
              "&Help: &Keys and Mouse &About Delmesh...\n");
}

// Keys as desktops have them: F1 is help, Ctrl+R reloads elsewhere and so
// starts no long comparison here.
TEST(CommandTable, KeysKeepToDesktopHabits)
{
    EXPECT_STREQ(CommandKey(ID_KEYS_AND_MOUSE), "F1");
    for (const MenuPopup& popup : MainMenu())
        for (const MenuItem& item : popup.items) {
            const char* key = item.id ? CommandKey(item.id) : nullptr;
            if (!key) continue;
            EXPECT_STRNE(key, "Ctrl+R") << item.text;
            EXPECT_STRNE(key, "Ctrl+Shift+R") << item.text;
            if (item.id != ID_KEYS_AND_MOUSE) {
                EXPECT_STRNE(key, "F1") << item.text;
            }
        }
}

}  // namespace delmesh
