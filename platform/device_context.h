#pragma once
// What the commands draw with: a surface with a background colour, one pen and
// one brush selected at a time, and straight lines and filled polygons in
// pixel coordinates (x to the right, y down, (0, 0) the top-left pixel).

#include <cstdint>

namespace delmesh {

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    friend bool operator==(Colour a, Colour b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
    friend bool operator!=(Colour a, Colour b) { return !(a == b); }
};

constexpr Colour BLACK{0, 0, 0};
constexpr Colour WHITE{255, 255, 255};
constexpr Colour RED{255, 0, 0};
constexpr Colour GREEN{0, 255, 0};

struct PixelPoint {
    int x = 0;
    int y = 0;
};

// Right and bottom are exclusive, so for a client rectangle they are the width
// and the height.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const PixelRect& a, const PixelRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

enum class PenStyle { Solid };

// Pens and brushes are plain values: selecting one hands back the one it
// replaces, and a drawing function puts that back when it is done, which is
// all that creating, selecting and deleting drawing objects amounts to here.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Colour colour = BLACK;

    friend bool operator==(const Pen& a, const Pen& b)
    {
        return a.style == b.style && a.width == b.width && a.colour == b.colour;
    }
};

struct Brush {
    Colour colour = WHITE;

    friend bool operator==(const Brush& a, const Brush& b) { return a.colour == b.colour; }
};

// A fresh context holds these, as a window's context does.
constexpr Pen DEFAULT_PEN{PenStyle::Solid, 1, BLACK};
constexpr Brush DEFAULT_BRUSH{WHITE};
constexpr Colour DEFAULT_BACKGROUND = WHITE;

class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    virtual Colour GetBkColor() const = 0;
    // Fills the rectangle with the brush, leaving the selected brush alone.
    virtual void FillRect(const PixelRect& rect, const Brush& brush) = 0;

    // Both return the object that was selected before.
    virtual Pen SelectPen(const Pen& pen) = 0;
    virtual Brush SelectBrush(const Brush& brush) = 0;

    virtual void MoveTo(int x, int y) = 0;
    // A line in the selected pen from the current position, which then moves
    // to (x, y).
    virtual void LineTo(int x, int y) = 0;
    // Filled with the selected brush and outlined with the selected pen.
    virtual void Polygon(const PixelPoint* points, int count) = 0;
    // Sets the pixels of the rectangle, row after row, from 0xRRGGBB values;
    // leaves the pen, the brush and the position alone. A surface that can
    // write pixels directly should: this one fills runs of equal colour.
    virtual void SetPixels(const PixelRect& rect, const uint32_t* rgb);
};

}  // namespace delmesh
