/*
 * Keeps one percentage line on stderr, repainted only when the whole percent changes; whether to
 * show it is decided once, at construction.
 */
#include <delmesh/cli/progress.h>

#include <cstdio>
#include <unistd.h>

namespace delmesh {

Progress::Progress(std::string label_, int64_t total_)
    : label(std::move(label_)), total(total_), shown(::isatty(2) == 1)
{
}

Progress::~Progress()
{
    // lastPercent stays -1 until something is drawn, so an unused Progress prints nothing.
    if (shown && lastPercent >= 0) std::fprintf(stderr, "\r%s: done      \n", label.c_str());
}

void Progress::Update(int64_t done)
{
    if (!shown || total <= 0) return;
    int percent = static_cast<int>(done * 100 / total);
    if (percent == lastPercent) return;
    lastPercent = percent;
    std::fprintf(stderr, "\r%s: %d%%", label.c_str(), percent);
    std::fflush(stderr);
}

}  // namespace delmesh
