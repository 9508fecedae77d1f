// The local luma reduction and the glare removal. The glare removal finds
// the face with the face mask, through the program's segmentation and its
// GrabCut.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"
#include "Proc/Settings/Face/SettingsEffectFaceMask.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "Proc/Settings/Tone/SettingsEffectReduceLocalLuma.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"
#include "XylProperty/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

/// A grey frame of one byte a pixel, its value by column.
boost::intrusive_ptr<Proc::IDataVideo> ByColumn(PixFmt format, const std::vector<uint8_t>& columns, uint32_t height)
{
    return TestFrames::Make(Testing::ModuleFactories(), format, static_cast<uint32_t>(columns.size()), height,
                            [&columns](uint32_t x, uint32_t, uint32_t) { return columns[x]; });
}

std::vector<uint8_t> Repeat(std::initializer_list<std::pair<uint32_t, uint8_t>> runs)
{
    std::vector<uint8_t> values;
    for (const auto& run : runs)
        values.insert(values.end(), run.first, run.second);
    return values;
}

boost::intrusive_ptr<Proc::ITwoInputEffectVideo> LocalLuma(int32_t x, int32_t y, int32_t width, int32_t height)
{
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateTwoInputEffect(
            Proc::SettingsEffectReduceLocalLuma::CLASS_ID, Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectReduceLocalLuma(x, y, width, height, 1.0));
    return effect;
}

TEST(ReduceLocalLumaTest, LumaNearThePeakLosesUpToTwentyLevelsByTheMask)
{
    // Patches of five columns, wide enough that the slight blur of the last
    // step sees only their own value at their middle: the peak 200, then
    // 181, 180 under the full mask and 190 under mask 128.
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        ByColumn(PIX_FMT_GRAY8, Repeat({{5, 200}, {5, 181}, {5, 180}, {5, 190}}), 5);
    const boost::intrusive_ptr<Proc::IDataVideo> mask = ByColumn(PIX_FMT_GRAY8, Repeat({{15, 255}, {5, 128}}), 5);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    LocalLuma(0, 0, 20, 5)->Process(frame, mask);
    ASSERT_NE(frame, photo);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(TestFrames::At(frame, 2, 2, 0), 180); // the peak itself
    EXPECT_EQ(TestFrames::At(frame, 7, 2, 0), 161); // 181 is within 20 of the peak
    EXPECT_EQ(TestFrames::At(frame, 12, 2, 0), 180); // 180 is not
    EXPECT_EQ(TestFrames::At(frame, 17, 2, 0), 180); // 190 under mask 128 loses 10
    EXPECT_EQ(TestFrames::At(photo, 2, 2, 0), 200);
}

TEST(ReduceLocalLumaTest, AnUnmaskedRectangleKeepsEveryByte)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_GRAY8, 12, 8, &TestFrames::Pattern);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    LocalLuma(2, 1, 6, 5)->Process(frame, ByColumn(PIX_FMT_GRAY8, std::vector<uint8_t>(12, 0), 8));
    EXPECT_TRUE(TestFrames::SamePicture(frame, photo));
}

TEST(ReduceLocalLumaTest, AColourPhotoIsWorkedInPlanarYuvAndPullsMaskedChromaToTheMean)
{
    // Left half a reddish grey, right half a bluish one; the mask covers
    // only the left half, fully.
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 8, 4, [](uint32_t x, uint32_t, uint32_t c) {
            return uint8_t(x < 4 ? (c == 0 ? 140 : 100) : (c == 2 ? 140 : 100));
        });
    boost::intrusive_ptr<Proc::IDataVideo> converted = photo;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_YUV444P, true));
    converter->Process(converted);
    auto sample = [](const boost::intrusive_ptr<Proc::IDataVideo>& frame, uint32_t plane, uint32_t x) {
        return *boost::intrusive_ptr<const Proc::IDataVideo>(frame)->GetReadOnlyPlane(plane).GetOffsetPtr(x, 0);
    };

    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    LocalLuma(0, 0, 8, 4)->Process(frame, ByColumn(PIX_FMT_GRAY8, Repeat({{4, 255}, {4, 0}}), 4));
    // A colour photo is not worked in grey, nor with subsampled chroma.
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    for (uint32_t plane : {1u, 2u}) {
        const int mean = (sample(converted, plane, 0) + sample(converted, plane, 7)) / 2;
        EXPECT_EQ(sample(frame, plane, 0), mean) << plane;
        EXPECT_EQ(sample(frame, plane, 3), mean) << plane;
        EXPECT_EQ(sample(frame, plane, 4), sample(converted, plane, 4)) << plane;
    }
    // Unmasked luma stays; masked luma near the peak is lowered.
    EXPECT_EQ(sample(frame, 0, 7), sample(converted, 0, 7));
    EXPECT_LT(sample(frame, 0, 0), sample(converted, 0, 0));
}

struct RectangleRow
{
    const char* name;
    PixFmt format;
    int32_t x, y, width, height;
};

class ReduceLocalLumaUntouchedTest : public ::testing::TestWithParam<RectangleRow>
{};

TEST_P(ReduceLocalLumaUntouchedTest, ARectangleThatHoldsNoPixelLeavesThePhoto)
{
    const RectangleRow& row = GetParam();
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), row.format, 10, 10, &TestFrames::Pattern);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    LocalLuma(row.x, row.y, row.width, row.height)
        ->Process(frame, ByColumn(PIX_FMT_GRAY8, std::vector<uint8_t>(10, 255), 10));
    EXPECT_EQ(frame, photo);
    EXPECT_TRUE(TestFrames::SamePicture(
        frame, TestFrames::Make(Testing::ModuleFactories(), row.format, 10, 10, &TestFrames::Pattern)));
}

INSTANTIATE_TEST_SUITE_P(Rows, ReduceLocalLumaUntouchedTest,
                         ::testing::Values(RectangleRow{"MissesAboveTheLeftCorner", PIX_FMT_RGB24, -50, -50, 40, 40},
                                           RectangleRow{"RightOfThePhoto", PIX_FMT_GRAY8, 10, 0, 5, 5},
                                           RectangleRow{"EmptyAfterClipping", PIX_FMT_GRAY8, -4, 2, 4, 3},
                                           RectangleRow{"NoHeightLeftAfterClipping", PIX_FMT_RGB24, 2, -6, 3, 6},
                                           RectangleRow{"NarrowerThanTheChromaGrid", PIX_FMT_YUV420P, 3, 3, 1, 4}),
                         Testing::RowName());

/// A face whose outline spans the box from (left, top) to (right, bottom).
Proc::Face FaceIn(int left, int top, int right, int bottom)
{
    const Proc::Face::FaceItemBase dot({Proc::Face::Point(left + 1, top + 1)});
    return Proc::Face(Proc::Face::Outline(Proc::Face::FaceItemBase(
                          {Proc::Face::Point(left, top), Proc::Face::Point(right, top),
                           Proc::Face::Point(right, bottom), Proc::Face::Point(left, bottom)})),
                      Proc::Face::Eyebrows(dot, dot), Proc::Face::Nose(dot, dot), Proc::Face::Eyes(dot, dot),
                      Proc::Face::Mouth(dot, dot), Proc::Face::FramePoints());
}

/// The grey level whose luma, as the framework's converter gives it in
/// planar YUV 4:2:0, is `luma`.
uint8_t GreyOfLuma(uint8_t luma)
{
    boost::intrusive_ptr<Proc::IDataVideo> levels = TestFrames::Make(
        Testing::ModuleFactories(), PIX_FMT_RGB24, 256, 1, [](uint32_t x, uint32_t, uint32_t) { return uint8_t(x); });
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_YUV420P, true));
    converter->Process(levels);
    const uint8_t* lumas = boost::intrusive_ptr<const Proc::IDataVideo>(levels)->GetReadOnlyPlane(0).GetData();
    return uint8_t(std::find(lumas, lumas + 256, luma) - lumas);
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo> GlareRemoval(const Proc::Face& face)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsEffectAutoGlareRemove::CLASS_ID, Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectAutoGlareRemove(face));
    return effect;
}

TEST(AutoGlareRemoveTest, AboveTheThresholdOfTheFacesMeanPixelsAreRepainted)
{
    // A face of mean luma 200: the threshold is 219. Four 4 x 4 blocks: of
    // luma 219 (kept), 220 (glare), and 181 and 180, which bring the mean
    // back to 200.
    const uint8_t base = GreyOfLuma(200);
    const uint8_t kept = GreyOfLuma(219);
    const uint8_t glare = GreyOfLuma(220);
    const uint8_t low = GreyOfLuma(181);
    const uint8_t lower = GreyOfLuma(180);
    auto grey = [&](uint32_t x, uint32_t y, uint32_t) {
        if (y >= 4 && y < 8 && x >= 4 && x < 8)
            return kept;
        if (y >= 4 && y < 8 && x >= 14 && x < 18)
            return glare;
        if (y >= 14 && y < 18 && x >= 4 && x < 8)
            return low;
        if (y >= 14 && y < 18 && x >= 14 && x < 18)
            return lower;
        return base;
    };
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 24, 24, grey);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    GlareRemoval(FaceIn(2, 2, 21, 21))->Process(frame);
    EXPECT_EQ(frame, photo);

    for (uint32_t y = 0; y < 24; ++y)
        for (uint32_t x = 0; x < 24; ++x) {
            const bool inGlare = y >= 4 && y < 8 && x >= 14 && x < 18;
            for (uint32_t c = 0; c < 3; ++c) {
                if (inGlare)
                    ASSERT_LT(TestFrames::At(frame, x, y, c), glare) << x << ", " << y;
                else
                    ASSERT_EQ(TestFrames::At(frame, x, y, c), TestFrames::At(before, x, y, c)) << x << ", " << y;
            }
        }
}

TEST(AutoGlareRemoveTest, AFewGlarePixelsAreNotWorthAPass)
{
    const uint8_t base = GreyOfLuma(200);
    const uint8_t glare = GreyOfLuma(235);
    // Four bytes a pixel: the fourth, no colour, is never touched.
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGR0, 16, 16, [&](uint32_t x, uint32_t y, uint32_t c) {
            return c == 3 ? uint8_t(90) : (x == 8 && y < 3 ? glare : base);
        });
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    GlareRemoval(FaceIn(0, 0, 15, 15))->Process(frame);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
}

TEST(AutoGlareRemoveTest, AFaceMaskWithoutPixelsLeavesTheFrame)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 16, 16, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = GlareRemoval(FaceIn(40, 40, 60, 60));
    effect->Process(frame);
    EXPECT_EQ(frame, photo);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
}

TEST(AutoGlareRemoveTest, AFormatOfFewerThanThreeBytesAPixelFails)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_GRAY8, 8, 8, &TestFrames::Pattern);
    EXPECT_THROW(GlareRemoval(FaceIn(0, 0, 7, 7))->Process(frame), Proc::EffectException);
}

} // namespace
