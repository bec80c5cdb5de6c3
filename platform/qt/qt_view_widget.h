#pragma once
// The view's window on Qt: commands draw into a backing image through device
// contexts, and the paint event shows that image. A repaint the window asks
// for (an invalidation, a resize, the first show) first lets the paint client
// redraw the image, erasing it when asked, as a window's paint message would.

#include <QImage>
#include <QWidget>
#include <memory>

#include <delmesh/platform/window.h>

namespace delmesh {

class QtViewWidget : public QWidget, public Window {
public:
    explicit QtViewWidget(QWidget* parent = nullptr);

    void SetPaintClient(PaintClient* client) { paintClient = client; }

    // The view fills the frame's client area (there is no toolbar or status
    // bar), so the frame's client rectangle is the view's own.
    PixelRect GetParentClientRect() const override;
    std::unique_ptr<DeviceContext> GetDC() override;
    void ReleaseDC(std::unique_ptr<DeviceContext> dc) override;
    void InvalidateRect(bool erase) override;

    // Carries out a pending repaint at once instead of when the window
    // system next paints.
    void UpdateWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize BackingSize() const;
    void FitBackingToWidget();
    // Redraws the backing image if a repaint is pending; false if none was.
    bool RunPendingPaint();

    PaintClient* paintClient = nullptr;
    QImage backing;
    // Only one painter may work on the image at a time: while a command holds
    // a context, repaints and resizes of the image wait for its release.
    int contextsOut = 0;
    bool paintPending = true;
    bool erasePending = true;
};

}  // namespace delmesh
