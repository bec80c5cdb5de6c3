#pragma once
// Dialog units, the measure dialog templates are laid out in: a quarter of
// the font's average character width across, an eighth of its height down,
// so a layout keeps its proportions whatever font the dialog gets.

#include <QFont>
#include <QRect>

namespace delmesh {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int ToPixelsX(int units) const { return (units * baseX + 2) / 4; }
    int ToPixelsY(int units) const { return (units * baseY + 4) / 8; }
    QRect ToPixels(int x, int y, int width, int height) const
    {
        return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height)};
    }

    int BaseX() const { return baseX; }
    int BaseY() const { return baseY; }

private:
    int baseX;
    int baseY;
};

}  // namespace delmesh
