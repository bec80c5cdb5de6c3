/*
 * Paints a block of packed pixels through FillRect alone, one call per horizontal run of equal
 * values, so a row A A B costs two fills. Rows are read tightly packed, and an empty rectangle
 * draws nothing.
 */
#include <delmesh/platform/device_context.h>

#include <cstddef>

namespace delmesh {

void DeviceContext::SetPixels(const PixelRect& rect, const uint32_t* rgb)
{
    const int width = rect.right - rect.left;
    for (int y = rect.top; y < rect.bottom; ++y) {
        const uint32_t* row = rgb + static_cast<size_t>(y - rect.top) * static_cast<size_t>(width);
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x]) ++end;
            const Colour colour{static_cast<uint8_t>(row[x] >> 16), static_cast<uint8_t>(row[x] >> 8),
                                static_cast<uint8_t>(row[x])};
            FillRect({rect.left + x, y, rect.left + end, y + 1}, Brush{colour});
            x = end;
        }
    }
}

}  // namespace delmesh
