#pragma once
// A dialog described as data: its caption, font, size and controls, each with
// its id, text and place in dialog units. Both the windowed and the image
// platform build their dialogs from this.

#include <string>
#include <vector>

namespace delmesh {

// Controls the code never addresses share this id.
constexpr int ID_NONE = -1;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

enum class ControlKind {
    Static,         // a label
    Edit,           // single-line, scrolls horizontally; filled by the dialog's code
    DefaultButton,  // closes the dialog with its id
    Icon,           // text holds the icon's resource id
};

struct DialogControl {
    ControlKind kind;
    int id;
    std::string text;
    int x, y, width, height;
};

struct DialogTemplate {
    int id;
    std::string caption;
    std::string fontName;
    int fontPoints;
    int width, height;
    std::vector<DialogControl> controls;
};

}  // namespace delmesh
