#pragma once
// How the result dialogs show a time in seconds: five significant digits, of
// which at most three follow the point; below one second the leading zeros
// after the point come first ("0.0500" for 0.05).

#include <string>

namespace delmesh {

std::string FormatTime(double seconds);

}  // namespace delmesh
