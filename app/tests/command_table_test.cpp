/*
 * Checks the command table against the menu and the accelerator keys: handlers are unique and
 * non-null, menu items lead to a handler, the menu text is fixed, and no key triggers a view
 * command.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command_table.h"
#include "app/resources.h"

TEST(CommandTable, EveryViewMenuItemHasExactlyOneHandler)
{
    std::set<int> handled;
    for (const ViewCommand& c : ViewCommands()) {
        // insert reports false in second when the id is already present, which exposes a
        // duplicate.
        EXPECT_TRUE(handled.insert(c.id).second) << "twice: " << c.id;
        EXPECT_NE(c.handler, nullptr);
    }
    // The menu has nine items besides exit and about, so one of the ten handlers is reached
    // without a menu item.
    EXPECT_EQ(handled.size(), 10u);
    std::set<int> inMenu;
    for (const MenuPopup& popup : MainMenu())
        for (const MenuItem& item : popup.items)
            if (item.id != 0) inMenu.insert(item.id);
    for (int id : inMenu) {
        if (id != ID_APP_EXIT && id != ID_APP_ABOUT) {
            EXPECT_EQ(handled.count(id), 1u) << id;
        }
    }
    EXPECT_EQ(inMenu.count(ID_STRESS_RUN), 0u) << "the stress run has no menu item";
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
              "Random: Generate Points\n"
              "Triangulation: Execute_Vexa Execute_Sweep ExecuteAndStore\n"
              "Meassurement: CPU_Vexa CPU_Sweep\n"
              "Clustering: DoClustering\n"
              "&Help: &About Delmesh...\n");
}

TEST(CommandTable, NoKeyReachesAViewCommand)
{
    for (const Accelerator& key : Accelerators())
        for (const ViewCommand& c : ViewCommands()) EXPECT_NE(key.id, c.id) << key.keys;
}
