// The mask brush: its fall-off kernel, the stamp it paints with and how index
// and scale changes reach the stamp.
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"

#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvane;
using PhotoCore::IPhotoCoreBrush;
using PhotoCore::SettingsBrush;
using PhotoCore::CoreUtil::PhotoCoreBrush;
using Testing::TestFrames;

namespace {

const Testing::TestCoreFactories& BrushFactories()
{
    static const Testing::TestCoreFactories factories;
    return factories;
}

SettingsBrush Brush(int index, unsigned int size, unsigned int smooth)
{
    SettingsBrush settings;
    settings.SetIndex(index);
    settings.SetSize(size);
    settings.SetSmooth(smooth);
    return settings;
}

boost::intrusive_ptr<IPhotoCoreBrush> Make(int index, unsigned int size, unsigned int smooth)
{
    return PhotoCoreBrush::Create(&BrushFactories(), Brush(index, size, smooth));
}

const PhotoCoreBrush& Of(const boost::intrusive_ptr<IPhotoCoreBrush>& brush)
{
    return dynamic_cast<const PhotoCoreBrush&>(*brush);
}

TEST(PhotoCoreBrushTest, ABrushOfOnePixelWeighsItFully)
{
    EXPECT_EQ(Of(Make(90, 1, 0)).GetKernel(), std::vector<float>{1.0f});
    EXPECT_EQ(Of(Make(90, 1, 100)).GetKernel(), std::vector<float>{1.0f});
    EXPECT_EQ(TestFrames::RowsOf(Make(91, 1, 50)->GetStamp()), TestFrames::Rows{{91}});
}

TEST(PhotoCoreBrushTest, NoSmoothnessGivesAHardDisc)
{
    const std::vector<float> kernel = PhotoCoreBrush::MakeKernel(8, 0);
    ASSERT_EQ(kernel.size(), 64u);
    EXPECT_TRUE(std::all_of(kernel.begin(), kernel.end(), [](float v) { return v == 0.0f || v == 1.0f; }));
    EXPECT_EQ(kernel[0], 0.0f); // the corner lies outside the radius
    EXPECT_EQ(kernel[3 * 8 + 3], 1.0f);
    EXPECT_EQ(kernel[3 * 8 + 0], 1.0f); // the middle of the rim is inside
}

TEST(PhotoCoreBrushTest, FullSmoothnessFadesFromTheCentre)
{
    // Radius 2.5: the middle pixel lies at distance 0, (2, 3) at 1, (2, 4) at 2.
    const std::vector<float> kernel = PhotoCoreBrush::MakeKernel(5, 100);
    EXPECT_FLOAT_EQ(kernel[2 * 5 + 2], 1.0f);
    // u = 0.4: 2u^3 - 3u^2 + 1 - 0.25 (u^3 - 2u^2 + u) - 0.25 (u^3 - u^2) = 0.648 - 0.036 + 0.024
    EXPECT_NEAR(kernel[3 * 5 + 2], 0.636f, 1e-6);
    // u = 0.8: 0.104 - 0.25 (0.032) - 0.25 (-0.128)
    EXPECT_NEAR(kernel[4 * 5 + 2], 0.128f, 1e-6);
    EXPECT_EQ(kernel[0], 0.0f);
}

TEST(PhotoCoreBrushTest, TheStampIsTheIndexWeighedByTheKernel)
{
    const boost::intrusive_ptr<IPhotoCoreBrush> brush = Make(IPhotoCoreBrush::INDEX_SELECT_BACKGROUND, 5, 100);
    const boost::intrusive_ptr<Proc::IDataVideo> stamp = brush->GetStamp();
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(stamp->GetFrameInfo(), Conf::FrameInfo(5, 5, 1, 1));
    const TestFrames::Rows rows = TestFrames::RowsOf(stamp);
    EXPECT_EQ(rows[2][2], 91);
    EXPECT_EQ(rows[3][2], 58); // 91 x 0.636 = 57.876
    EXPECT_EQ(rows[4][2], 12); // 91 x 0.128 = 11.648
    EXPECT_EQ(rows[0][0], 0);
}

TEST(PhotoCoreBrushTest, OnlyANewIndexRebuildsTheStamp)
{
    const boost::intrusive_ptr<IPhotoCoreBrush> brush = Make(90, 3, 0);
    const boost::intrusive_ptr<Proc::IDataVideo> stamp = brush->GetStamp();
    EXPECT_EQ(TestFrames::At(stamp, 1, 1, 0), 90);
    // Marks left in the stamp show whether it was written again.
    TestFrames::SetGrayBytes(stamp, std::vector<uint8_t>(9, 7));
    brush->SetIndex(90);
    brush->SetScale(0.5);
    EXPECT_EQ(brush->GetStamp(), stamp);
    EXPECT_EQ(TestFrames::At(stamp, 1, 1, 0), 7);
    brush->SetIndex(92);
    EXPECT_EQ(brush->GetIndex(), 92u);
    brush->GetStamp();
    // Scale 0.5 of 3 pixels: only the top-left pixel is written again.
    EXPECT_EQ(TestFrames::RowsOf(stamp), (TestFrames::Rows{{92, 7, 7}, {7, 7, 7}, {7, 7, 7}}));
}

TEST(PhotoCoreBrushTest, AScaleAboveOneStaysInsideTheStamp)
{
    const boost::intrusive_ptr<IPhotoCoreBrush> brush = Make(255, 4, 0);
    brush->SetScale(3.0);
    const TestFrames::Rows rows = TestFrames::RowsOf(brush->GetStamp());
    EXPECT_EQ(rows, (TestFrames::Rows{{0, 255, 255, 0}, {255, 255, 255, 255}, {255, 255, 255, 255}, {0, 255, 255, 0}}));
}

TEST(PhotoCoreBrushTest, SizeZeroHasNoKernelAndNoStamp)
{
    const boost::intrusive_ptr<IPhotoCoreBrush> brush = Make(90, 0, 0);
    EXPECT_TRUE(Of(brush).GetKernel().empty());
    EXPECT_FALSE(brush->GetStamp());
}

TEST(PhotoCoreBrushTest, TheDefaultBrushHandsBackItsFrameUntouched)
{
    const boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::FromRows(PIX_FMT_GRAY8, 2, {{1, 2}, {3, 4}});
    const boost::intrusive_ptr<IPhotoCoreBrush> brush = PhotoCoreBrush::CreateDefault(&BrushFactories(), frame);
    EXPECT_EQ(brush->GetSettings(), SettingsBrush());
    EXPECT_EQ(brush->GetIndex(), 90u);
    EXPECT_EQ(brush->GetScale(), 1.0);
    EXPECT_EQ(brush->GetStamp(), frame);
    EXPECT_EQ(TestFrames::RowsOf(frame), (TestFrames::Rows{{1, 2}, {3, 4}}));
}

struct ColorRow
{
    const char* name;
    int index;
    unsigned char shown;
};

class PhotoCoreBrushColor : public testing::TestWithParam<ColorRow>
{};

TEST_P(PhotoCoreBrushColor, ShowsTheIndexInItsPaletteColour)
{
    EXPECT_EQ(Make(GetParam().index, 3, 0)->GetColor(), IPhotoCoreBrush::GetPalette().at(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Rows, PhotoCoreBrushColor,
                         testing::Values(ColorRow{"Background", 91, 91}, ColorRow{"Test", 255, 255},
                                         ColorRow{"LowByteOfALargeIndex", 256 + 92, 92},
                                         ColorRow{"UnknownShowsTheDefault", 17, 90}),
                         Testing::RowName());

} // namespace
