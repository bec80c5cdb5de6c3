#pragma once
// The window without a screen: the view draws into an image in memory, which
// can be saved as a PNG; repaints happen when the driver asks for them, as
// the message loop would deliver them between two commands.

#include <QImage>
#include <memory>
#include <string>

#include <delmesh/platform/window.h>

namespace delmesh {

class ImageWindow : public Window {
public:
    ImageWindow(int width, int height);

    PixelRect GetParentClientRect() const override { return {0, 0, image.width(), image.height()}; }
    std::unique_ptr<DeviceContext> GetDC() override;
    void ReleaseDC(std::unique_ptr<DeviceContext> dc) override;
    void InvalidateRect(bool erase) override;

    // Runs the repaint an invalidation asked for; false when none was pending.
    bool DispatchPaint(PaintClient& client);

    // Returns false with *error naming the file when it cannot be written.
    bool SavePng(const std::string& path, std::string* error) const;

    const QImage& Image() const { return image; }

private:
    QImage image;
    bool paintPending = false;
    bool erasePending = false;
};

}  // namespace delmesh
