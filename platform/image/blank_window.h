/*
 * Stands in for a window of fixed size whose drawing calls do nothing. Selecting a pen or brush
 * still hands back the previous one, so code that selects its own and later puts the old one back
 * works as on a real context. Each GetDC makes a new context that starts with the default pen and
 * brush.
 */
#pragma once
// A window whose drawing goes nowhere: for running commands without a
// picture, where ten million crosses would only cost time.

#include <delmesh/platform/window.h>

namespace delmesh {

class BlankDeviceContext : public DeviceContext {
public:
    Colour GetBkColor() const override { return DEFAULT_BACKGROUND; }
    void FillRect(const PixelRect&, const Brush&) override {}
    Pen SelectPen(const Pen& next) override
    {
        Pen previous = pen;
        pen = next;
        return previous;
    }
    Brush SelectBrush(const Brush& next) override
    {
        Brush previous = brush;
        brush = next;
        return previous;
    }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override {}
    void Polygon(const PixelPoint*, int) override {}

private:
    Pen pen = DEFAULT_PEN;
    Brush brush = DEFAULT_BRUSH;
};

class BlankWindow : public Window {
public:
    BlankWindow(int width, int height) : width(width), height(height) {}
    PixelRect GetParentClientRect() const override { return {0, 0, width, height}; }
    std::unique_ptr<DeviceContext> GetDC() override { return std::make_unique<BlankDeviceContext>(); }
    // Ownership arrives with the parameter, so the context is destroyed when the call ends.
    void ReleaseDC(std::unique_ptr<DeviceContext>) override {}
    void InvalidateRect(bool) override {}

private:
    int width, height;
};

}  // namespace delmesh
