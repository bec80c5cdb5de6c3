#pragma once

namespace delmesh {

// The keys of the menu commands, shown beside their menu items. Kept apart
// from the accelerator table, which holds the framework's standard keys,
// and clear of the keys that move about the picture (+ - = Home, arrows)
// and of Esc, which stops a running command.

// The key sequence of a menu command ("Ctrl+E", "F1"), or nullptr.
const char* CommandKey(int id);

}  // namespace delmesh
