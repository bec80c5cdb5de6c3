#pragma once
// Each subcommand registers itself on the application; its callback sets the
// process exit status: 0 success, 1 the work failed (one line on stderr).

#include <CLI/CLI.hpp>

void AddGenerateCommand(CLI::App& app, int& exitStatus);
