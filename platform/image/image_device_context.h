#pragma once
// A device context drawing into an image through QPainter, without
// antialiasing, so every line lands on whole pixels as a window's would. Any
// other paint device (an SVG drawing) takes the same strokes.

#include <QImage>
#include <QPainter>

#include <delmesh/platform/device_context.h>

namespace delmesh {

class ImageDeviceContext : public DeviceContext {
public:
    explicit ImageDeviceContext(QPaintDevice& device);
    ~ImageDeviceContext() override;

    Colour GetBkColor() const override { return DEFAULT_BACKGROUND; }
    void FillRect(const PixelRect& rect, const Brush& brush) override;
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const PixelPoint* points, int count) override;
    void SetPixels(const PixelRect& rect, const uint32_t* rgb) override;

    // For what is drawn on the same device beside the context's strokes.
    QPainter& Painter() { return painter; }

private:
    QPainter painter;
    Pen pen = DEFAULT_PEN;
    Brush brush = DEFAULT_BRUSH;
    QPoint position{0, 0};
};

}  // namespace delmesh
