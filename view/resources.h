#pragma once

#include <delmesh/texts/program_texts.h>

namespace delmesh {

// Identifiers and fixed texts of the workbench: resource ids, command ids and
// the strings the application shows.

// Resources.
constexpr int IDR_MAINFRAME = 128;  // menu, accelerators, icon, document template string
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_SWEEP_DIALOG = 142;
constexpr int IDD_VEXA_DIALOG = 143;
constexpr int IDI_APPLICATION_ICON = 128;

// The view's commands.
constexpr int ID_LOAD_PNT = 32771;
constexpr int ID_GENERATE_POINTS = 32772;
constexpr int ID_EXECUTE_VEXA = 32773;
constexpr int ID_CPU_VEXA = 32774;
constexpr int ID_LOAD_DAT = 32775;
constexpr int ID_EXECUTE_SWEEP = 32776;
constexpr int ID_CPU_SWEEP = 32777;
constexpr int ID_STRESS_RUN = 32778;  // no menu item, no key: reaches the view only by other means
constexpr int ID_EXECUTE_AND_STORE = 32779;
constexpr int ID_DO_CLUSTERING = 32781;
constexpr int ID_WATCH_SWEEP = 32786;
constexpr int ID_WATCH_VEXA = 32787;

// The workbench's own commands, handled by the application.
constexpr int ID_COMPARE_LOADED = 32782;
constexpr int ID_COMPARE_SERIES = 32783;
constexpr int ID_KEYS_AND_MOUSE = 32784;
constexpr int ID_COMPARE_MESHES = 32785;

// The framework's standard commands.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// Strings.
constexpr const char* APPLICATION_TITLE = "Delmesh";  // string 57344; every message box's caption
constexpr const char* IDLE_PROMPT = "Ready";          // string 57345
constexpr const char* DOCUMENT_TEMPLATE_STRING = "Delmesh\n\nDelmes\n\n\nDelmesh.Document\nDelmes Document";
constexpr const char* SETTINGS_KEY = "Local AppWizard-Generated Applications";
constexpr int RECENT_FILE_COUNT = 8;

constexpr const char* NOT_ENOUGH_MEMORY = "Not enough memory to finish the command; the points are kept.";
constexpr const char* SWEEP_TIMING_DONE = "Terminated. See results in triangSweep.cpu";
constexpr const char* VEXA_TIMING_DONE = "Terminated. See results in triangulationF.cpu";

}  // namespace delmesh
