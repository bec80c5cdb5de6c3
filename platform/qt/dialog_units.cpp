#include <delmesh/platform/qt/dialog_units.h>

#include <QFontMetrics>
#include <algorithm>

namespace delmesh {

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average width of the letters, rounded to the nearest pixel.
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX = std::max(1, (letters / 26 + 1) / 2);
    baseY = std::max(1, metrics.height());
}

}  // namespace delmesh
