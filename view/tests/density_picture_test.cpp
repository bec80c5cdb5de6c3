#include <gtest/gtest.h>

#include <QImage>

#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/view/density_picture.h>

namespace delmesh {

// Ten million lattice points make about one triangle a pixel at the fit
// view: every coloured pixel at the top of the map was pale yellow on white,
// all but invisible. A single item stays dark however crowded the rest.
TEST(DensityPicture, ASingleItemAPixelIsDarkOnTheBackground)
{
    struct Case {
        const char* what;
        uint32_t most;
        bool oneIsDark, mostIsDark;
    };
    const Case cases[] = {
        {"every pixel holds one", 1, true, true},
        {"one beside a crowded pixel", 40, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DensityCounts counts;
        counts.width = 3;
        counts.height = 1;
        counts.counts.assign(3, 0);
        counts.counts[1] = 1;
        counts.counts[2] = c.most;
        counts.most = c.most;
        QImage image(3, 1, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            ImageDeviceContext dc(image);
            PaintDensity(dc, counts);
        }
        EXPECT_EQ(image.pixel(0, 0), QColor(Qt::white).rgb()) << "an empty pixel keeps the background";
        EXPECT_EQ(qGray(image.pixel(1, 0)) < 100, c.oneIsDark);
        EXPECT_EQ(qGray(image.pixel(2, 0)) < 100, c.mostIsDark);
    }
}

}  // namespace delmesh
