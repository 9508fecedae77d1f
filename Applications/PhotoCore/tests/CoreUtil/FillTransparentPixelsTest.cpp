#include "Applications/PhotoCore/CoreUtil/FillTransparentPixels.h"

#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Orvane;

namespace {

typedef std::array<uint8_t, 4> Pixel; // red, green, blue, alpha

const Proc::Color kWhiteTransparent(255, 255, 255, 0);

/// The byte positions of red, green, blue and alpha in a packed format.
struct Layout
{
    const char* name;
    PixFmt format;
    std::array<int, 4> at;
};

boost::intrusive_ptr<Proc::IDataVideo> MakeRow(const Layout& layout, const std::vector<Pixel>& pixels)
{
    auto frame = Proc::DataVideoFF::Create(layout.format, Conf::FrameInfo(uint32_t(pixels.size()), 1));
    auto plane = frame->GetWritablePlane(0);
    for (size_t x = 0; x < pixels.size(); ++x)
        for (int c = 0; c < 4; ++c)
            plane.GetOffsetPtr(uint32_t(4 * x + layout.at[c]), 0)[0] = pixels[x][c];
    return frame;
}

Pixel At(const Layout& layout, const boost::intrusive_ptr<const Proc::IDataVideo>& frame, uint32_t x, uint32_t y)
{
    const auto plane = frame->GetReadOnlyPlane(0);
    Pixel pixel{};
    for (int c = 0; c < 4; ++c)
        pixel[c] = plane.GetOffsetPtr(4 * x + layout.at[c], y)[0];
    return pixel;
}

class FillTransparentPixelsFormat : public ::testing::TestWithParam<Layout>
{
protected:
    Testing::TestCoreFactories factories;
};

TEST_P(FillTransparentPixelsFormat, OnlyFullyTransparentPixelsTakeTheColour)
{
    const Layout& layout = GetParam();
    const std::vector<Pixel> pixels{{10, 20, 30, 0}, {10, 20, 30, 1}, {40, 50, 60, 255}, {0, 0, 0, 0}};
    const auto frame = MakeRow(layout, pixels);

    const auto filled = PhotoCore::CoreUtil::FillTransparentPixels(&factories, frame, kWhiteTransparent);

    ASSERT_EQ(filled->GetPixFmt(), layout.format);
    EXPECT_EQ(At(layout, filled, 0, 0), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(At(layout, filled, 1, 0), (Pixel{10, 20, 30, 1}));
    EXPECT_EQ(At(layout, filled, 2, 0), (Pixel{40, 50, 60, 255}));
    EXPECT_EQ(At(layout, filled, 3, 0), (Pixel{255, 255, 255, 0}));
    EXPECT_EQ(At(layout, frame, 0, 0), pixels[0]) << "the caller's frame is never written";
}

TEST_P(FillTransparentPixelsFormat, FlatteningGivesTheSameColoursAsBlueGreenRed)
{
    const Layout& layout = GetParam();
    const std::vector<Pixel> pixels{{10, 20, 30, 0}, {10, 20, 30, 1}, {40, 50, 60, 255}, {70, 80, 90, 0}};
    const auto frame = MakeRow(layout, pixels);

    const auto flat = PhotoCore::CoreUtil::FlattenTransparentPixels(frame, kWhiteTransparent);

    ASSERT_TRUE(flat);
    ASSERT_EQ(flat->GetPixFmt(), PIX_FMT_BGR24);
    const auto plane = flat->GetReadOnlyPlane(0);
    const std::vector<uint8_t> row(plane.GetData(), plane.GetData() + 12);
    EXPECT_EQ(row, (std::vector<uint8_t>{255, 255, 255, 30, 20, 10, 60, 50, 40, 255, 255, 255}));
    EXPECT_EQ(At(layout, frame, 3, 0), pixels[3]) << "the caller's frame is never written";
}

INSTANTIATE_TEST_SUITE_P(PackedFormats, FillTransparentPixelsFormat,
                         ::testing::Values(Layout{"Argb", PIX_FMT_ARGB, {1, 2, 3, 0}},
                                           Layout{"Rgba", PIX_FMT_RGBA, {0, 1, 2, 3}},
                                           Layout{"Abgr", PIX_FMT_ABGR, {3, 2, 1, 0}},
                                           Layout{"Bgra", PIX_FMT_BGRA, {2, 1, 0, 3}}),
                         Testing::RowName());

TEST(FillTransparentPixels, AWindowOfAWiderFrameIsFilledRowByRowWithinTheWindow)
{
    // Every pixel of the wider frame is transparent; only the window's may
    // change, and only in the copy.
    const Layout argb{"Argb", PIX_FMT_ARGB, {1, 2, 3, 0}};
    Testing::TestCoreFactories factories;
    auto wide = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(7, 3));
    wide->Fill(Proc::Color(1, 2, 3, 0));
    auto window = wide->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    window->Crop(2, 1, 3, 2);

    const auto filled = PhotoCore::CoreUtil::FillTransparentPixels(&factories, window, kWhiteTransparent);

    ASSERT_EQ(filled->GetFrameInfo().width, 3u);
    ASSERT_EQ(filled->GetFrameInfo().height, 2u);
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 3; ++x)
            EXPECT_EQ(At(argb, filled, x, y), (Pixel{255, 255, 255, 0})) << x << "," << y;
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 7; ++x)
            EXPECT_EQ(At(argb, wide, x, y), (Pixel{1, 2, 3, 0})) << x << "," << y;
}

TEST(FillTransparentPixels, AFrameWithoutAlphaComesBackAsAnEqualCopy)
{
    Testing::TestCoreFactories factories;
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(2, 1));
    frame->Fill(Proc::Color(7, 8, 9));

    const auto copy = PhotoCore::CoreUtil::FillTransparentPixels(&factories, frame, kWhiteTransparent);

    ASSERT_EQ(copy->GetPixFmt(), PIX_FMT_BGR24);
    EXPECT_NE(copy->GetReadOnlyPlane(0).GetData(), frame->GetReadOnlyPlane(0).GetData());
    EXPECT_EQ(copy->GetReadOnlyPlane(0).GetOffsetPtr(0, 0)[0], 9);
    EXPECT_EQ(copy->GetReadOnlyPlane(0).GetOffsetPtr(5, 0)[0], 7);
}

TEST(FlattenTransparentPixels, ALargeFrameFlattenedInBandsHasEveryRow)
{
    // Large enough to be split over threads; every row's first and last
    // pixel tell whether its band wrote it.
    const uint32_t width = 1000;
    const uint32_t height = 4500;
    auto frame = Proc::DataVideoFF::Create(PIX_FMT_ARGB, Conf::FrameInfo(width, height));
    frame->Fill(Proc::Color(1, 2, 3, 255));
    auto plane = frame->GetWritablePlane(0);
    for (uint32_t y = 0; y < height; y += 7)
        plane.GetOffsetPtr(4 * (width - 1), y)[0] = 0; // alpha 0

    const auto flat = PhotoCore::CoreUtil::FlattenTransparentPixels(frame, kWhiteTransparent);

    ASSERT_TRUE(flat);
    const auto rows = flat->GetReadOnlyPlane(0);
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* first = rows.GetOffsetPtr(0, y);
        const uint8_t* last = rows.GetOffsetPtr(3 * (width - 1), y);
        ASSERT_EQ((std::vector<uint8_t>{first[0], first[1], first[2]}), (std::vector<uint8_t>{3, 2, 1})) << y;
        const uint8_t expected = y % 7 == 0 ? 255 : 3;
        ASSERT_EQ(last[0], expected) << y;
    }
}

TEST(FlattenTransparentPixels, LeavesFormatsWithoutPackedAlphaToTheGeneralPath)
{
    EXPECT_FALSE(PhotoCore::CoreUtil::FlattenTransparentPixels(
        Proc::DataVideoFF::Create(PIX_FMT_BGR24, Conf::FrameInfo(2, 2)), kWhiteTransparent));
}

} // namespace
