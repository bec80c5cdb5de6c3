#pragma once

namespace delmesh {

// The program's own texts that users, their scripts and their stored files
// know it by, misspellings included. They are spelt as the program has
// always spelt them and stay so: a "corrected" file name would not be found by
// a script that reads it, and a corrected report line would not be matched by
// one that parses it. Every use refers to these constants.

// The menu that holds the timing commands.
constexpr const char* MEASUREMENT_MENU = "Meassurement";
// The same with its Alt letter, as the menu bar shows it.
constexpr const char* MEASUREMENT_MENU_WITH_KEY = "&Meassurement";

// The timing commands' report files, written in the current folder.
constexpr const char* SWEEP_REPORT_FILE = "triangSweep.cpu";
constexpr const char* VEXA_REPORT_FILE = "triangulationF.cpu";

// The stopwatch's report line, with the span in seconds.
constexpr const char* ELAPSED_REPORT_FORMAT = "Elappsed CPU time = %3.5f secunds \n";

// Lines of the Vexa timing report, before the counters they name.
constexpr const char* NEXT_CLOSEST_SEARCHES_LINE = " \nNo of the next closest point seach ";
constexpr const char* TESTED_POINTS_LINE = " \nNo of tested points tested for the closenest ";

// What a command says of a set without points.
constexpr const char* POINTS_NOT_LOADED = "Points are not loaded";

// The file "ExecuteAndStore" writes, in the current folder.
constexpr const char* STORE_FILE = "Output.trn";

// The sweep's diagnostic dumps: its triangles, its advancing front's bucket
// entries, the front itself and the lower chain.
constexpr const char* TRIANGLE_DUMP_FILE = "TRIANGLES.TXT";
constexpr const char* BUCKET_DUMP_FILE = "SkipEntries.txt";
constexpr const char* FRONT_DUMP_FILE = "AFLow.txt";
constexpr const char* LOWER_CHAIN_DUMP_FILE = "DCL.txt";

}  // namespace delmesh
