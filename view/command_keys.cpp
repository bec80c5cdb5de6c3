/*
 * Finds a command's key text by scanning a constant table from the top, so the first entry with
 * the id wins; the strings are literals and stay valid for the whole run.
 */
#include <delmesh/view/command_keys.h>

#include <delmesh/view/resources.h>

namespace delmesh {

const char* CommandKey(int id)
{
    struct Key {
        int id;
        const char* keys;
    };
    // No sequence may repeat here or in Accelerators(): Ctrl+C is copy there, Ctrl+Shift+C a
    // comparison here.
    static constexpr Key keys[] = {
        {ID_LOAD_PNT, "Ctrl+L"},
        {ID_LOAD_DAT, "Ctrl+D"},
        {ID_APP_EXIT, "Ctrl+Q"},
        {ID_GENERATE_POINTS, "Ctrl+G"},
        {ID_EXECUTE_VEXA, "Ctrl+Shift+E"},
        {ID_EXECUTE_SWEEP, "Ctrl+E"},
        {ID_EXECUTE_AND_STORE, "Ctrl+T"},
        {ID_WATCH_SWEEP, "F5"},
        {ID_WATCH_VEXA, "Shift+F5"},
        {ID_CPU_VEXA, "Ctrl+Shift+U"},
        {ID_CPU_SWEEP, "Ctrl+U"},
        {ID_DO_CLUSTERING, "Ctrl+K"},
        // Ctrl+R reloads and F1 is help on every desktop.
        {ID_COMPARE_LOADED, "Ctrl+Shift+C"},
        {ID_COMPARE_SERIES, "Ctrl+Alt+C"},
        {ID_COMPARE_MESHES, "Ctrl+Shift+D"},
        {ID_KEYS_AND_MOUSE, "F1"},
        {ID_APP_ABOUT, "Shift+F1"},
    };
    for (const Key& key : keys)
        if (key.id == id) return key.keys;
    // ID_STRESS_RUN, for one, has a handler but no entry, so callers must expect null.
    return nullptr;
}

}  // namespace delmesh
