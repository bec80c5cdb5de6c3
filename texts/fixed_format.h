#pragma once
// The C-style number formats of every text file the system writes, produced
// without the cost of printf: "%lf" (fixed, six decimals) and "%d".

#include <cstdint>
#include <string>

namespace delmesh {

// Appends v exactly as printf("%lf") would write it in the C locale.
void AppendFixed6(std::string& out, double v);

// Appends v exactly as printf("%d") would write it.
void AppendInt(std::string& out, int64_t v);

// Appends the shortest text that reads back as exactly v (std::to_chars), for
// the mesh formats, which lose nothing of a coordinate.
void AppendShortest(std::string& out, double v);

}  // namespace delmesh
