#include "ZQtMediaUtil/FindPixelFormat.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include "CoreRegistry/CoreRegistry.h"
#include "ParamCore/PixFmt.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestFrames.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Orvane;
using Testing::TestFrames;

namespace {

struct FormatRow
{
    const char* name;
    QImage::Format image;
    int pixFmt;
};

class PixelFormatTable : public ::testing::TestWithParam<FormatRow>
{};

TEST_P(PixelFormatTable, MapsTheImageFormat)
{
    EXPECT_EQ(Util::FindPixelFormat(GetParam().image), GetParam().pixFmt);
}

INSTANTIATE_TEST_SUITE_P(Formats, PixelFormatTable,
                         ::testing::Values(FormatRow{"Argb32", QImage::Format_ARGB32, PIX_FMT_BGRA},
                                           FormatRow{"Rgb32", QImage::Format_RGB32, PIX_FMT_BGRA},
                                           FormatRow{"Rgba8888", QImage::Format_RGBA8888, PIX_FMT_RGBA},
                                           FormatRow{"Rgb888", QImage::Format_RGB888, PIX_FMT_RGB24},
                                           FormatRow{"Bgr888", QImage::Format_BGR888, PIX_FMT_BGR24},
                                           FormatRow{"Grayscale8", QImage::Format_Grayscale8, PIX_FMT_GRAY8},
                                           FormatRow{"Premultiplied", QImage::Format_ARGB32_Premultiplied, -1},
                                           FormatRow{"Indexed8", QImage::Format_Indexed8, -1},
                                           FormatRow{"Rgb16", QImage::Format_RGB16, -1},
                                           FormatRow{"Mono", QImage::Format_Mono, -1},
                                           FormatRow{"Invalid", QImage::Format_Invalid, -1}),
                         Testing::RowName());

TEST(PixelFormatTable, ReverseGivesTheAlphaFormatAndRoundTrips)
{
    EXPECT_EQ(Util::FindImageFormat(PIX_FMT_BGRA), QImage::Format_ARGB32);
    EXPECT_EQ(Util::FindImageFormat(PIX_FMT_RGBA), QImage::Format_RGBA8888);
    EXPECT_EQ(Util::FindImageFormat(PIX_FMT_NV12), QImage::Format_Invalid);
    EXPECT_EQ(Util::FindImageFormat(PIX_FMT_NONE), QImage::Format_Invalid);
    for (int pixFmt : {PIX_FMT_RGB24, PIX_FMT_BGR24, PIX_FMT_GRAY8, PIX_FMT_RGBA, PIX_FMT_BGRA}) {
        SCOPED_TRACE(pixFmt);
        EXPECT_EQ(Util::FindPixelFormat(Util::FindImageFormat(pixFmt)), pixFmt);
    }
}

TEST(ImageUtils, CopiesRowsOfAFormatWithATwin)
{
    // 3 pixels of 3 bytes: the image pads its rows to 12 bytes, the frame to
    // its own pitch; only the 9 pixel bytes matter.
    auto frame = TestFrames::Make(PIX_FMT_BGR24, 3, 2);
    auto plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 9; ++x)
            plane.GetOffsetPtr(x, y)[0] = static_cast<uint8_t>(10 * y + x);

    const QImage image = Util::ImageUtils().FrameToImage(frame);
    ASSERT_EQ(image.format(), QImage::Format_BGR888);
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(image.constScanLine(y)[x], 10 * y + x) << x << "," << y;
    // Bytes B, G, R of pixel (1, 1): 13, 14, 15.
    EXPECT_EQ(image.pixel(1, 1), qRgb(15, 14, 13));
}

TEST(ImageUtils, PaletteFrameKeepsItsPalette)
{
    auto frame = TestFrames::Make(PIX_FMT_PAL8, 2, 1);
    auto palette = frame->GetPlane(1);
    uint8_t* entry = palette.GetOffsetPtr(4 * 7, 0);
    entry[0] = 30; // blue
    entry[1] = 20; // green
    entry[2] = 10; // red
    entry[3] = 128;
    frame->GetPlane(0).GetOffsetPtr(0, 0)[0] = 7;
    frame->GetPlane(0).GetOffsetPtr(0, 0)[1] = 7;

    const QImage image = Util::ImageUtils().FrameToImage(frame);
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.colorCount(), 256);
    EXPECT_EQ(image.pixel(1, 0), qRgba(10, 20, 30, 128));
}

TEST(ImageUtils, OtherFormatsGoThroughTheConverter)
{
    auto frame = TestFrames::Make(PIX_FMT_NV12, 4, 2);
    frame->Fill(Proc::Color(255, 255, 255));
    const QImage image = Util::ImageUtils().FrameToImage(frame);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(4, 2));
    EXPECT_GE(qRed(image.pixel(3, 1)), 250);
    EXPECT_EQ(qAlpha(image.pixel(3, 1)), 255);
}

TEST(ImageUtils, NullFrameGivesNullImageAndPixmap)
{
    EXPECT_TRUE(Util::ImageUtils().FrameToImage(nullptr).isNull());
    EXPECT_TRUE(Util::ImageUtils().FrameToPixmap(nullptr).isNull());
}

TEST(ImageUtils, PixmapHasTheFrameSize)
{
    auto frame = TestFrames::Make(PIX_FMT_RGBA, 5, 3);
    frame->Fill(Proc::Color(0, 0, 255, 255));
    const QPixmap pixmap = Util::ImageUtils().FrameToPixmap(frame);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.size(), QSize(5, 3));
    EXPECT_EQ(pixmap.toImage().pixel(4, 2), qRgb(0, 0, 255));
}

} // namespace

TEST(ImageUtils, PixmapToFrameRoundTripsTranslucentPixels)
{
    // Premultiplied storage would turn (200, 100, 50, 128) into other colours
    // on the way back; the frame must hold straight alpha.
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(200, 100, 50, 128));
    image.setPixel(2, 1, qRgba(1, 2, 3, 255));
    const QPixmap pixmap = QPixmap::fromImage(image);

    Util::ImageUtils utils;
    auto frame = utils.PixmapToFrame(pixmap, Core::CoreRegistry::Instance().GetDataVideoFFFactory().get());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(frame->GetFrameInfo().width, 3u);
    EXPECT_EQ(frame->GetFrameInfo().height, 2u);
    const QImage back = utils.FrameToImage(frame);
    EXPECT_EQ(back.pixel(0, 0), pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0));
    EXPECT_EQ(back.pixel(2, 1), qRgba(1, 2, 3, 255));
}

TEST(ImageUtils, PixmapToFrameOfAnOpaquePixmapOutlivesThePixmapWithItsPixels)
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 40, y * 80, 7));
    auto pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(image));
    Util::ImageUtils utils;
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        utils.PixmapToFrame(*pixmap, Core::CoreRegistry::Instance().GetDataVideoFFFactory().get());
    pixmap.reset();
    ASSERT_TRUE(frame);
    // A narrowed shared copy still reads the same memory after the first
    // frame has gone too.
    boost::intrusive_ptr<Proc::IDataVideo> window = frame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    frame.reset();
    window->Crop(1, 1, 3, 2);
    const QImage back = utils.FrameToImage(window);
    ASSERT_EQ(back.size(), QSize(3, 2));
    for (int y = 0; y < back.height(); ++y)
        for (int x = 0; x < back.width(); ++x)
            EXPECT_EQ(back.pixel(x, y), qRgb((x + 1) * 40, (y + 1) * 80, 7)) << x << "," << y;
}

TEST(ImageUtils, PixmapToFrameOfNothingIsNull)
{
    Util::ImageUtils utils;
    EXPECT_FALSE(utils.PixmapToFrame(QPixmap(), Core::CoreRegistry::Instance().GetDataVideoFFFactory().get()));
    EXPECT_FALSE(utils.PixmapToFrame(QPixmap(2, 2), nullptr));
}
