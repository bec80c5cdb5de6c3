#pragma once
// The commands as data: which handler of the view each command id runs, and
// the menu and accelerator tables the desktop shell builds its window from.

#include <vector>

namespace delmesh {

class CDelmeshView;

struct ViewCommand {
    int id;
    void (CDelmeshView::*handler)();
};

// Every command the view handles, in the order of its table.
const std::vector<ViewCommand>& ViewCommands();

struct MenuItem {
    int id;            // 0: a separator
    const char* text;  // '&' marks the mnemonic
};

struct MenuPopup {
    const char* title;
    std::vector<MenuItem> items;
};

// Menu 128: the popups in their order, each with its items.
const std::vector<MenuPopup>& MainMenu();

struct Accelerator {
    const char* keys;  // "Ctrl+N", "Shift+Delete", "Alt+Backspace", "F6", ...
    int id;
};

// Accelerators 128: only the framework's standard keys.
const std::vector<Accelerator>& Accelerators();

}  // namespace delmesh
