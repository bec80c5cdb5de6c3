/*
 * Keeps a backing image that all drawing goes into and that the paint event copies to the screen.
 * Invalidating only sets flags; the paint client runs at the next paint event or in UpdateWindow,
 * but not while a context from GetDC is out. Each GetDC therefore needs its ReleaseDC, which also
 * catches up on a resize that had to wait.
 */
#include <delmesh/platform/qt/qt_view_widget.h>

#include <QPainter>

#include <delmesh/platform/image/image_device_context.h>

namespace delmesh {

QtViewWidget::QtViewWidget(QWidget* parent) : QWidget(parent)
{
    // Everything shown comes from the backing image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitBackingToWidget();
}

PixelRect QtViewWidget::GetParentClientRect() const { return {0, 0, width(), height()}; }

std::unique_ptr<DeviceContext> QtViewWidget::GetDC()
{
    ++contextsOut;
    return std::make_unique<ImageDeviceContext>(backing);
}

void QtViewWidget::ReleaseDC(std::unique_ptr<DeviceContext> dc)
{
    // Destroyed first, because the image it draws on may be replaced just below.
    dc.reset();
    if (contextsOut > 0) --contextsOut;
    if (contextsOut == 0 && backing.size() != BackingSize()) FitBackingToWidget();
    update();
}

void QtViewWidget::InvalidateRect(bool erase)
{
    paintPending = true;
    // Once asked for, erasing sticks: true followed by false still erases.
    erasePending = erasePending || erase;
    update();
}

void QtViewWidget::UpdateWindow()
{
    if (RunPendingPaint()) update();
}

bool QtViewWidget::RunPendingPaint()
{
    if (!paintPending || contextsOut > 0) return false;
    ImageDeviceContext dc(backing);
    if (erasePending) dc.FillRect(GetParentClientRect(), Brush{dc.GetBkColor()});
    // Cleared before OnDraw, so an invalidation made while drawing stays pending for another
    // paint.
    paintPending = false;
    erasePending = false;
    if (paintClient) paintClient->OnDraw(dc);
    return true;
}

void QtViewWidget::paintEvent(QPaintEvent*)
{
    RunPendingPaint();
    QPainter painter(this);
    painter.drawImage(0, 0, backing);
}

void QtViewWidget::resizeEvent(QResizeEvent*)
{
    if (contextsOut == 0) FitBackingToWidget();
    InvalidateRect(true);
}

// A painter needs an image of at least one pixel, even for a collapsed view.
QSize QtViewWidget::BackingSize() const { return size().expandedTo(QSize(1, 1)); }

void QtViewWidget::FitBackingToWidget()
{
    backing = QImage(BackingSize(), QImage::Format_RGB32);
    backing.fill(QColor(DEFAULT_BACKGROUND.red, DEFAULT_BACKGROUND.green, DEFAULT_BACKGROUND.blue));
}

}  // namespace delmesh
