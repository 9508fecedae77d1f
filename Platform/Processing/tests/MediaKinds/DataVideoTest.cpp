#include "ConfBridge/PixFmtDescription.h"
#include "CoreRegistry/CoreRegistry.h"
#include "CoreRegistry/RegistryCoreFactories.h"
#include "MediaKinds/DataVideoFF.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Orvane;
using Proc::IDataVideo;

namespace {

struct LayoutCase
{
    const char* name;
    PixFmt format;
    uint32_t width;
    uint32_t height;
    uint32_t planes;
    std::vector<uint32_t> rowBytes;
    std::vector<uint32_t> rows;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrameLayoutTest : public ::testing::TestWithParam<LayoutCase>
{};

TEST_P(FrameLayoutTest, PlanesHaveTheFormatsRowsAndAlignedPitches)
{
    const LayoutCase& c = GetParam();
    boost::intrusive_ptr<IDataVideo> frame =
        Proc::DataVideoFF::Create(c.format, Conf::FrameInfo(c.width, c.height, 4, 2));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->GetPixFmt(), c.format);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(c.width, c.height, 2, 1));
    EXPECT_EQ(frame->GetPlanesCount(), c.planes);
    EXPECT_EQ(frame->GetTime(), 0);
    EXPECT_EQ(frame->GetDuration(), 0);
    for (uint32_t i = 0; i < c.planes; ++i) {
        SCOPED_TRACE(i);
        const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(i);
        EXPECT_EQ(plane.GetWidth(), c.rowBytes[i]);
        EXPECT_EQ(plane.GetHeight(), c.rows[i]);
        EXPECT_GE(plane.GetPitch(), int64_t(c.rowBytes[i]));
        EXPECT_EQ(plane.GetPitch() % 32, 0);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(plane.GetData()) % 32, 0u);
        // Every byte of every row is writable (AddressSanitizer watches).
        for (uint32_t y = 0; y < plane.GetHeight(); ++y)
            std::memset(plane.GetOffsetPtr(0, y), 0x5A, plane.GetWidth());
    }
    EXPECT_TRUE(frame->GetPlane(c.planes).IsEmpty());
    uint8_t* data[3];
    int32_t pitches[3];
    frame->GetPlanes(data, pitches);
    EXPECT_EQ(data[0], frame->GetPlane(0).GetData());
    EXPECT_EQ(pitches[0], frame->GetPlane(0).GetPitch());
    EXPECT_EQ(data[2], nullptr);
    EXPECT_EQ(pitches[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, FrameLayoutTest,
                         ::testing::Values(LayoutCase{"RGB24", PIX_FMT_RGB24, 5, 3, 1, {15}, {3}},
                                           LayoutCase{"BGR24", PIX_FMT_BGR24, 33, 2, 1, {99}, {2}},
                                           LayoutCase{"GRAY8", PIX_FMT_GRAY8, 7, 4, 1, {7}, {4}},
                                           LayoutCase{"PAL8", PIX_FMT_PAL8, 3, 3, 2, {3, 1024}, {3, 1}},
                                           LayoutCase{"NV12", PIX_FMT_NV12, 5, 3, 2, {5, 6}, {3, 2}},
                                           LayoutCase{"RGBA", PIX_FMT_RGBA, 9, 1, 1, {36}, {1}},
                                           LayoutCase{"BGRA", PIX_FMT_BGRA, 8, 8, 1, {32}, {8}}),
                         Testing::RowName());

TEST(DataVideoTest, UnsupportedFormatsAndSizesThrow)
{
    EXPECT_THROW(Proc::DataVideoFF::Create(PixFmt(1), Conf::FrameInfo(2, 2)), Proc::ProcException);
    EXPECT_THROW(Proc::DataVideoFF::Create(PIX_FMT_NONE, Conf::FrameInfo(2, 2)), Proc::ProcException);
    EXPECT_THROW(Proc::DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(0, 2)), Proc::ProcException);
    EXPECT_THROW(Proc::DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(2, 70000)), Proc::ProcException);
    AVBufferRef hardware;
    EXPECT_THROW(Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(2, 2), &hardware), std::invalid_argument);
}

boost::intrusive_ptr<IDataVideo> Gradient(PixFmt format, uint32_t width, uint32_t height)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(format, Conf::FrameInfo(width, height));
    const Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = 0; y < plane.GetHeight(); ++y)
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            *plane.GetOffsetPtr(x, y) = static_cast<uint8_t>(y * 16 + x);
    return frame;
}

TEST(DataVideoTest, SharedCopiesSeeChangesDeepCopiesDoNot)
{
    boost::intrusive_ptr<IDataVideo> frame = Gradient(PIX_FMT_GRAY8, 4, 3);
    frame->SetTime(7);
    frame->SetDuration(40000);
    const boost::intrusive_ptr<IDataVideo> shared = frame->Copy(IDataVideo::COPY_MODE_SHARED);
    const boost::intrusive_ptr<IDataVideo> view = frame->Copy(false);
    const boost::intrusive_ptr<IDataVideo> deep = frame->Copy(IDataVideo::COPY_MODE_DEEP);
    for (const auto& copy : {shared, view, deep}) {
        EXPECT_NE(copy, frame);
        EXPECT_EQ(copy->GetTime(), 7);
        EXPECT_EQ(copy->GetDuration(), 40000);
        EXPECT_EQ(copy->GetFrameInfo(), frame->GetFrameInfo());
    }
    *frame->GetPlane(0).GetOffsetPtr(1, 1) = 0xEE;
    EXPECT_EQ(*shared->GetPlane(0).GetOffsetPtr(1, 1), 0xEE);
    EXPECT_EQ(*view->GetPlane(0).GetOffsetPtr(1, 1), 0xEE);
    EXPECT_EQ(*deep->GetPlane(0).GetOffsetPtr(1, 1), 17);
    shared->SetTime(100);
    EXPECT_EQ(frame->GetTime(), 7);
}

TEST(DataVideoTest, CropNarrowsTheWindowAndDeepCopyKeepsOnlyIt)
{
    boost::intrusive_ptr<IDataVideo> frame = Gradient(PIX_FMT_GRAY8, 6, 5);
    boost::intrusive_ptr<IDataVideo> view = frame->Copy(IDataVideo::COPY_MODE_VIEW);
    view->Crop(2, 1, 3, 10);
    EXPECT_EQ(view->GetFrameInfo(), Conf::FrameInfo(3, 4));
    EXPECT_EQ(*view->GetPlane(0).GetOffsetPtr(0, 0), 16 + 2);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(6, 5));
    const boost::intrusive_ptr<IDataVideo> deep = view->Copy(IDataVideo::COPY_MODE_DEEP);
    EXPECT_EQ(deep->GetFrameInfo(), Conf::FrameInfo(3, 4));
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 3; ++x)
            EXPECT_EQ(*deep->GetPlane(0).GetOffsetPtr(x, y), (y + 1) * 16 + x + 2);
    EXPECT_THROW(view->Crop(3, 0, 1, 1), std::out_of_range);
}

TEST(DataVideoTest, CropOfNv12KeepsChromaAligned)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_NV12, Conf::FrameInfo(8, 6));
    frame->Crop(3, 3, 4, 2);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(4, 2));
    EXPECT_EQ(frame->GetPlane(1).GetWidth(), 4u);
    EXPECT_EQ(frame->GetPlane(1).GetHeight(), 1u);
}

struct FillCase
{
    const char* name;
    PixFmt format;
    std::vector<uint8_t> plane0;
    std::vector<uint8_t> plane1;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FillTest : public ::testing::TestWithParam<FillCase>
{};

TEST_P(FillTest, EveryPixelGetsTheColourInTheFormat)
{
    const FillCase& c = GetParam();
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(c.format, Conf::FrameInfo(3, 2));
    frame->Fill(Proc::Color(200, 100, 50, 128));
    const std::vector<std::vector<uint8_t>> expected{c.plane0, c.plane1};
    for (uint32_t i = 0; i < 2 && !expected[i].empty(); ++i) {
        const Proc::Details::PlaneTemplate<1> plane = static_cast<const IDataVideo&>(*frame).GetPlane(i);
        for (uint32_t y = 0; y < plane.GetHeight(); ++y)
            for (uint32_t x = 0; x < plane.GetWidth(); ++x)
                ASSERT_EQ(*plane.GetOffsetPtr(x, y), expected[i][x % expected[i].size()]) << i << " " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FillTest,
                         ::testing::Values(FillCase{"RGB24", PIX_FMT_RGB24, {200, 100, 50}, {}},
                                           FillCase{"BGR24", PIX_FMT_BGR24, {50, 100, 200}, {}},
                                           FillCase{"RGBA", PIX_FMT_RGBA, {200, 100, 50, 128}, {}},
                                           FillCase{"BGRA", PIX_FMT_BGRA, {50, 100, 200, 128}, {}},
                                           FillCase{"ARGB", PIX_FMT_ARGB, {128, 200, 100, 50}, {}},
                                           FillCase{"ABGR", PIX_FMT_ABGR, {128, 50, 100, 200}, {}},
                                           // The padding byte of the X formats is 255, as
                                           // the converter writes it.
                                           FillCase{"XRGB", PIX_FMT_0RGB, {255, 200, 100, 50}, {}},
                                           FillCase{"RGBX", PIX_FMT_RGB0, {200, 100, 50, 255}, {}},
                                           FillCase{"XBGR", PIX_FMT_0BGR, {255, 50, 100, 200}, {}},
                                           FillCase{"BGRX", PIX_FMT_BGR0, {50, 100, 200, 255}, {}},
                                           // 0.299 * 200 + 0.587 * 100 + 0.114 * 50 = 124.2
                                           FillCase{"GRAY8", PIX_FMT_GRAY8, {124}, {}},
                                           // BT.601 limited range: Y 123, U 91, V 175
                                           FillCase{"NV12", PIX_FMT_NV12, {123}, {91, 175}}),
                         Testing::RowName());

TEST(DataVideoTest, FillOfPal8PicksTheNearestPaletteEntry)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_PAL8, Conf::FrameInfo(2, 2));
    // The initial palette is a grey ramp.
    EXPECT_EQ(frame->GetPlane(1).GetData()[4 * 77 + 0], 77);
    EXPECT_EQ(frame->GetPlane(1).GetData()[4 * 77 + 3], 255);
    frame->Fill(Proc::Color(90, 90, 90));
    EXPECT_EQ(*frame->GetPlane(0).GetOffsetPtr(1, 1), 90);
}

TEST(DataVideoTest, CopyDataVideoClipsAtTheTargetsEdges)
{
    const boost::intrusive_ptr<const IDataVideo> source = Gradient(PIX_FMT_GRAY8, 3, 3);
    boost::intrusive_ptr<IDataVideo> target = Proc::DataVideoFF::Create(PIX_FMT_GRAY8, Conf::FrameInfo(4, 4));
    target->Fill(Proc::Color::Black());
    Proc::CopyDataVideo(source, target, -1, 2);
    const uint8_t expected[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}, {17, 18, 0, 0}};
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 4; ++x)
            EXPECT_EQ(*target->GetPlane(0).GetOffsetPtr(x, y), expected[y][x]) << x << "," << y;
    const boost::intrusive_ptr<const IDataVideo> other =
        Proc::DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(1, 1));
    EXPECT_THROW(Proc::CopyDataVideo(other, target, 0, 0), std::invalid_argument);
    Proc::CopyDataVideo(source, target, 10, 10); // entirely outside: nothing happens
}

TEST(DataVideoTest, AttachedPlanesAreReadOnlyViews)
{
    boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(PIX_FMT_RGB24, Conf::FrameInfo(2, 2));
    const uint8_t weights[4] = {1, 2, 3, 4};
    frame->SetPlane(1, Proc::Details::PlaneTemplate<1>(weights, 2, 2, 2));
    EXPECT_EQ(frame->GetPlanesCount(), 2u);
    EXPECT_EQ(*static_cast<const IDataVideo&>(*frame).GetPlane(1).GetOffsetPtr(1, 1), 4);
    EXPECT_TRUE(frame->GetPlane(1).IsEmpty());
    EXPECT_THROW(frame->SetPlane(0, Proc::Details::PlaneTemplate<1>(weights, 2, 2, 2)), std::invalid_argument);
}

TEST(DataVideoTest, AWrappedPictureIsReadInPlaceAndReleasedWithItsLastFrame)
{
    auto pixels = std::make_shared<std::vector<uint8_t>>(40 * 3, 0);
    for (size_t i = 0; i < pixels->size(); ++i)
        (*pixels)[i] = uint8_t(i);
    std::weak_ptr<std::vector<uint8_t>> watch = pixels;
    uint8_t* data = pixels->data();
    boost::intrusive_ptr<IDataVideo> frame =
        Proc::DataVideoFF::Wrap(PIX_FMT_BGR24, Conf::FrameInfo(10, 3), std::move(pixels), data, 40);
    EXPECT_EQ(frame->GetPlane(0).GetOffsetPtr(0, 1), data + 40);
    // Pixel 2 of row 2 (offsets in bytes).
    EXPECT_EQ(frame->GetPlane(0).GetOffsetPtr(6, 2)[0], 86);
    boost::intrusive_ptr<IDataVideo> shared = frame->Copy(IDataVideo::COPY_MODE_SHARED);
    frame.reset();
    EXPECT_FALSE(watch.expired());
    shared.reset();
    EXPECT_TRUE(watch.expired());

    // Planar formats, missing memory and short rows are refused.
    std::vector<uint8_t> memory(64 * 64 * 4);
    EXPECT_THROW(Proc::DataVideoFF::Wrap(PIX_FMT_YUV420P, Conf::FrameInfo(8, 8), nullptr, memory.data(), 64),
                 std::invalid_argument);
    EXPECT_THROW(Proc::DataVideoFF::Wrap(PIX_FMT_BGRA, Conf::FrameInfo(8, 8), nullptr, nullptr, 64),
                 std::invalid_argument);
    EXPECT_THROW(Proc::DataVideoFF::Wrap(PIX_FMT_BGRA, Conf::FrameInfo(8, 8), nullptr, memory.data(), 31),
                 std::invalid_argument);
    EXPECT_THROW(Proc::DataVideoFF::Wrap(PIX_FMT_BGRA, Conf::FrameInfo(0, 8), nullptr, memory.data(), 64),
                 Proc::ProcException);
}

TEST(DataVideoTest, OneFrameFactoryEverywhere)
{
    const Core::RegistryCoreFactories factories;
    EXPECT_EQ(factories.GetDataVideoFFFactory(), Core::CoreManager::Instance().GetDataVideoFFFactory());
    EXPECT_EQ(factories.GetDataVideoFFFactory(), Proc::DataVideoFF::GetFactory());
    std::vector<PixFmt> expected;
    for (const Proc::PixFmtDescription& description : Proc::PixFmtDescription::GetPixelFormatDescroptionsList())
        expected.push_back(description.GetPixFmt());
    EXPECT_EQ(factories.GetDataVideoFFFactory()->GetSupportedPixFmts(), expected);
    const boost::intrusive_ptr<IDataVideo> frame =
        factories.GetDataVideoFFFactory()->Create(PIX_FMT_BGRA, Conf::FrameInfo(3, 1));
    EXPECT_EQ(frame->GetPlane(0).GetWidth(), 12u);
}

TEST(PixFmtDescriptionTest, DescribesTheFormatsUsed)
{
    const Proc::PixFmtDescription* rgba = Proc::PixFmtDescription::Find(PIX_FMT_RGBA);
    ASSERT_NE(rgba, nullptr);
    EXPECT_TRUE(rgba->HasAlpha());
    EXPECT_EQ(rgba->GetFlags() & 8u, 8u);
    EXPECT_EQ(rgba->GetPlanWidthSize(1, 0), 4u);
    const Proc::PixFmtDescription* nv12 = Proc::PixFmtDescription::Find(PIX_FMT_NV12);
    ASSERT_NE(nv12, nullptr);
    EXPECT_EQ(nv12->GetChromaShiftW(), 1u);
    EXPECT_EQ(nv12->GetPlanWidthSize(5, 1), 6u);
    EXPECT_EQ(nv12->GetPlaneHeight(5, 1), 3u);
    EXPECT_FALSE(nv12->HasAlpha());
    EXPECT_EQ(Proc::PixFmtDescription::Find(PixFmt(1)), nullptr);
    EXPECT_EQ(Proc::PixFmtDescription::GetPixelFormatDescroptionsList().size(), 27u);
}

struct DescriptionRow
{
    const char* name;
    PixFmt format;
    uint32_t planes;
    uint32_t shiftW, shiftH;
    bool alpha;
    bool rgb;
    /// Row bytes and rows of each plane of a 5 x 3 picture.
    std::vector<std::pair<uint32_t, uint32_t>> planeSizes;
};

class PixFmtDescriptionRowTest : public ::testing::TestWithParam<DescriptionRow>
{};

TEST_P(PixFmtDescriptionRowTest, DescribesPlanesSubsamplingAndFlags)
{
    const DescriptionRow& row = GetParam();
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(row.format);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetPlanesCount(), row.planes);
    EXPECT_EQ(description->GetChromaShiftW(), row.shiftW);
    EXPECT_EQ(description->GetChromaShiftH(), row.shiftH);
    EXPECT_EQ(description->HasAlpha(), row.alpha);
    EXPECT_EQ((description->GetFlags() & Proc::PixFmtDescription::FLAG_RGB) != 0, row.rgb);
    // The planar flag is bit 4, the one the photo effects test for planar YUV.
    EXPECT_EQ((description->GetFlags() & 16u) != 0, !row.rgb && row.planes > 1);
    for (uint32_t i = 0; i < row.planeSizes.size(); ++i) {
        EXPECT_EQ(description->GetPlanWidthSize(5, i), row.planeSizes[i].first) << i;
        EXPECT_EQ(description->GetPlaneHeight(3, i), row.planeSizes[i].second) << i;
    }
    // A frame of the format has every plane at that size, and a fill reaches them all.
    const boost::intrusive_ptr<IDataVideo> frame = Proc::DataVideoFF::Create(row.format, Conf::FrameInfo(5, 3));
    frame->Fill(Proc::Color(10, 20, 30, 40));
    for (uint32_t i = 0; i < row.planeSizes.size(); ++i) {
        EXPECT_EQ(frame->GetPlane(i).GetWidth(), row.planeSizes[i].first) << i;
        EXPECT_EQ(frame->GetPlane(i).GetHeight(), row.planeSizes[i].second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, PixFmtDescriptionRowTest,
    ::testing::Values(
        DescriptionRow{"Yuv420p", PIX_FMT_YUV420P, 3, 1, 1, false, false, {{5, 3}, {3, 2}, {3, 2}}},
        DescriptionRow{"Yuv422p", PIX_FMT_YUV422P, 3, 1, 0, false, false, {{5, 3}, {3, 3}, {3, 3}}},
        DescriptionRow{"Yuv444p", PIX_FMT_YUV444P, 3, 0, 0, false, false, {{5, 3}, {5, 3}, {5, 3}}},
        DescriptionRow{"Yuv410p", PIX_FMT_YUV410P, 3, 2, 2, false, false, {{5, 3}, {2, 1}, {2, 1}}},
        DescriptionRow{"Yuv411p", PIX_FMT_YUV411P, 3, 2, 0, false, false, {{5, 3}, {2, 3}, {2, 3}}},
        DescriptionRow{"Yuvj420p", PIX_FMT_YUVJ420P, 3, 1, 1, false, false, {{5, 3}, {3, 2}, {3, 2}}},
        DescriptionRow{"Yuvj422p", PIX_FMT_YUVJ422P, 3, 1, 0, false, false, {{5, 3}, {3, 3}, {3, 3}}},
        DescriptionRow{"Yuvj444p", PIX_FMT_YUVJ444P, 3, 0, 0, false, false, {{5, 3}, {5, 3}, {5, 3}}},
        DescriptionRow{"Yuv440p", PIX_FMT_YUV440P, 3, 0, 1, false, false, {{5, 3}, {5, 2}, {5, 2}}},
        DescriptionRow{"Yuvj440p", PIX_FMT_YUVJ440P, 3, 0, 1, false, false, {{5, 3}, {5, 2}, {5, 2}}},
        DescriptionRow{"Yuva420p", PIX_FMT_YUVA420P, 4, 1, 1, true, false, {{5, 3}, {3, 2}, {3, 2}, {5, 3}}},
        DescriptionRow{"Yuva422p", PIX_FMT_YUVA422P, 4, 1, 0, true, false, {{5, 3}, {3, 3}, {3, 3}, {5, 3}}},
        DescriptionRow{"Yuva444p", PIX_FMT_YUVA444P, 4, 0, 0, true, false, {{5, 3}, {5, 3}, {5, 3}, {5, 3}}},
        DescriptionRow{"Yuvj411p", PIX_FMT_YUVJ411P, 3, 2, 0, false, false, {{5, 3}, {2, 3}, {2, 3}}},
        DescriptionRow{"Argb", PIX_FMT_ARGB, 1, 0, 0, true, true, {{20, 3}}},
        DescriptionRow{"Abgr", PIX_FMT_ABGR, 1, 0, 0, true, true, {{20, 3}}},
        DescriptionRow{"Xrgb", PIX_FMT_0RGB, 1, 0, 0, false, true, {{20, 3}}},
        DescriptionRow{"Rgbx", PIX_FMT_RGB0, 1, 0, 0, false, true, {{20, 3}}},
        DescriptionRow{"Xbgr", PIX_FMT_0BGR, 1, 0, 0, false, true, {{20, 3}}},
        DescriptionRow{"Bgrx", PIX_FMT_BGR0, 1, 0, 0, false, true, {{20, 3}}}),
    Testing::RowName());

} // namespace
