// The three blenders on small generated frames, through the blenders factory
// and the system's effect factory (the palette effect lives in the photo
// effects module). A layer of white over black shows each pixel's weight as
// its colour value: the image blender draws white over black at weight w as
// exactly w.
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Painters/BlenderFrame.h"
#include "Applications/PhotoCore/Painters/BlenderInsertAlpha.h"
#include "Applications/PhotoCore/Painters/BlenderPalette.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::Blender::BlenderFrame;
using PhotoCore::Blender::BlenderInsertAlpha;
using PhotoCore::Blender::BlenderPalette;
using PhotoCore::Blender::BlendersFactory;
using PhotoCore::Blender::IBlender;
using Testing::TestFrames;
typedef IBlender::Initializer Record;
typedef boost::intrusive_ptr<Proc::IDataVideo> Frame;

namespace {

// Memory order of PIX_FMT_BGRA.
constexpr uint32_t B = 0;
constexpr uint32_t G = 1;
constexpr uint32_t R = 2;
constexpr uint32_t A = 3;

boost::intrusive_ptr<IBlender> MakeBlender(const Record& record)
{
    return BlendersFactory::Create(Testing::ModuleFactories().GetEffectFactory())->Create(record);
}

/// An 8 x 6 mask of one value inside the rectangle x 2 ... 5, y 1 ... 3 (the
/// painted area below) and another outside it.
Frame MakeMask(uint8_t inside, uint8_t outside)
{
    TestFrames::Rows rows(6, std::vector<uint8_t>(8, outside));
    for (uint32_t y = 1; y < 4; ++y)
        for (uint32_t x = 2; x < 6; ++x)
            rows[y][x] = inside;
    return TestFrames::FromRows(PIX_FMT_GRAY8, 8, rows);
}

const Proc::CropInfo kArea(2, 6, 1, 4);

/// The division by 255 of the palette effect's kernels.
uint8_t Div255(uint32_t x)
{
    return static_cast<uint8_t>((x + (x >> 8) + 1) >> 8);
}

// --- The factory ------------------------------------------------------------

struct FactoryRow
{
    const char* name;
    int32_t maskType;
    int kind; // 0 palette, 1 frame, 2 insert alpha
};

class BlendersFactoryTest : public testing::TestWithParam<FactoryRow>
{};

TEST_P(BlendersFactoryTest, BuildsTheBlenderOfTheMaskTypeWithACopyOfTheRecord)
{
    Record record(static_cast<Record::MaskType>(GetParam().maskType), Proc::Color(1, 2, 3, 4), true);
    record.SetOpacity(17).SetRangeMin(5).SetRangeMax(6);
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(record);
    ASSERT_TRUE(blender);
    EXPECT_EQ(blender->GetRefCount(), 1u);
    EXPECT_EQ(dynamic_cast<BlenderPalette*>(blender.get()) != nullptr, GetParam().kind == 0);
    EXPECT_EQ(dynamic_cast<BlenderFrame*>(blender.get()) != nullptr, GetParam().kind == 1);
    EXPECT_EQ(dynamic_cast<BlenderInsertAlpha*>(blender.get()) != nullptr, GetParam().kind == 2);
    EXPECT_EQ(dynamic_cast<PhotoCore::Blender::BlenderBase&>(*blender).GetInitializer(), record);
}

// A damaged stored record may carry any number: it is shown like a brush mask.
INSTANTIATE_TEST_SUITE_P(MaskTypes, BlendersFactoryTest,
                         testing::Values(FactoryRow{"Palette", 0, 0}, FactoryRow{"Frame", 1, 1},
                                         FactoryRow{"InsertAlpha", 2, 2}, FactoryRow{"PastTheTable", 3, 0},
                                         FactoryRow{"Negative", -1, 0}, FactoryRow{"Huge", 0x7fffffff, 0}),
                         Testing::RowName());

TEST(BlendersFactory, ADefaultRecordGivesAPaletteBlender)
{
    EXPECT_TRUE(dynamic_cast<BlenderPalette*>(MakeBlender(Record()).get()));
}

TEST(BlendersFactory, AnEffectTheFactoryCannotMakeFailsTheCreation)
{
    // The framework's own factory, without the modules: no palette effect.
    const boost::intrusive_ptr<PhotoCore::Blender::IBlendersFactory> factory =
        BlendersFactory::Create(Testing::TestCoreFactories().GetEffectFactory());
    EXPECT_THROW(factory->Create(Record()), Proc::EffectException);
    EXPECT_TRUE(factory->Create(Record(Record::Frame, Proc::Color::White(), false)));
}

TEST(BlendersFactory, TheStatisticIsTheMainEffects)
{
    const boost::intrusive_ptr<IBlender> frame = MakeBlender(Record(Record::Frame, Proc::Color::White(), true));
    EXPECT_EQ(frame->GetStatistic().Name(), Proc::SettingsEffectImageBlender::CLASS_ID);
    const boost::intrusive_ptr<IBlender> alpha = MakeBlender(Record(Record::InsertAlpha, Proc::Color::White(), true));
    EXPECT_EQ(alpha->GetStatistic().Name(), Proc::SettingsEffectAlphaInserter::CLASS_ID);
}

// --- The palette blender ----------------------------------------------------

TEST(BlenderPalette, ShowsBrushIndicesOfTheAreaInTheirPaletteColours)
{
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(Record());
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color(100, 100, 100));
    // Inside the area 90 (foreground) except one 7, which the palette lacks;
    // outside it 91 (background), which the area leaves out.
    const Frame mask = MakeMask(PhotoCore::IPhotoCoreBrush::INDEX_SELECT_FOREGROUND,
                                PhotoCore::IPhotoCoreBrush::INDEX_SELECT_BACKGROUND);
    mask->GetWritablePlane(0).GetOffsetPtr(0, 2)[4] = 7;
    const TestFrames::Pixels before = TestFrames::PixelsOf(base);

    Frame out;
    blender->Blend(out, base, mask, kArea, nullptr, false, 0, 0);
    ASSERT_TRUE(out);
    ASSERT_NE(out, base);
    EXPECT_EQ(TestFrames::PixelsOf(base), before);

    const Proc::Color green = PhotoCore::IPhotoCoreBrush::GetPalette().at(90);
    ASSERT_EQ(green.a, 90);
    const auto shown = [&](uint8_t colour, uint8_t under) { return Div255(colour * 90u + under * 165u); };
    for (uint32_t y = 0; y < 6; ++y) {
        for (uint32_t x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const bool marked = x >= 2 && x < 6 && y >= 1 && y < 4 && !(x == 4 && y == 2);
            EXPECT_EQ(TestFrames::At(out, x, y, R), marked ? shown(green.r, 100) : 100);
            EXPECT_EQ(TestFrames::At(out, x, y, G), marked ? shown(green.g, 100) : 100);
            EXPECT_EQ(TestFrames::At(out, x, y, B), marked ? shown(green.b, 100) : 100);
        }
    }
}

TEST(BlenderPalette, FollowsTheAreaFromCallToCall)
{
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(Record());
    const Frame base = TestFrames::Make(PIX_FMT_RGBA, 8, 6, Proc::Color(0, 0, 0));
    const Frame mask = MakeMask(90, 90);
    Frame first;
    blender->Blend(first, base, mask, kArea, nullptr, false, 0, 0);
    Frame second;
    blender->Blend(second, base, mask, Proc::CropInfo(0, 1, 0, 1), nullptr, false, 0, 0);
    // Memory order of RGBA: green is byte 1.
    EXPECT_EQ(TestFrames::At(first, 0, 0, 1), 0);
    EXPECT_NE(TestFrames::At(first, 2, 1, 1), 0);
    EXPECT_NE(TestFrames::At(second, 0, 0, 1), 0);
    EXPECT_EQ(TestFrames::At(second, 2, 1, 1), 0);
}

TEST(BlenderPalette, AWorkingFormatFrameIsNotOneThePaletteEffectDrawsOn)
{
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(Record());
    Frame out;
    EXPECT_THROW(
        blender->Blend(out, TestFrames::Make(PIX_FMT_ARGB, 8, 6), MakeMask(90, 0), kArea, nullptr, false, 0, 0),
        Proc::EffectException);
    EXPECT_FALSE(out);
}

// --- The insert-alpha blender -----------------------------------------------

TEST(BlenderInsertAlpha, MakesTheWholeMaskTheAlphaOfAnRgbaCopy)
{
    const boost::intrusive_ptr<IBlender> blender =
        MakeBlender(Record(Record::InsertAlpha, Proc::Color::Black(), false));
    const Frame base = TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 8, 6, &TestFrames::Pattern);
    const Frame mask = MakeMask(200, 30);
    Frame out;
    // The area does not limit it.
    blender->Blend(out, base, mask, Proc::CropInfo(0, 1, 0, 1), nullptr, true, 3, 3);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->GetPixFmt(), PIX_FMT_RGBA);
    EXPECT_EQ(base->GetPixFmt(), PIX_FMT_RGB24);
    for (uint32_t y = 0; y < 6; ++y) {
        for (uint32_t x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            EXPECT_EQ(TestFrames::At(out, x, y, 3), TestFrames::At(mask, x, y, 0));
            for (uint32_t c = 0; c < 3; ++c)
                EXPECT_EQ(TestFrames::At(out, x, y, c), TestFrames::At(base, x, y, c));
        }
    }
}

// --- The frame blender ------------------------------------------------------

TEST(BlenderFrame, AColourOfAlphaZeroReturnsTheBaseFrameItself)
{
    const boost::intrusive_ptr<IBlender> blender =
        MakeBlender(Record(Record::Frame, Proc::Color(255, 255, 255, 0), true).SetRangeMin(255).SetRangeMax(0));
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6);
    const Frame overlay = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color::White());
    Frame out;
    blender->Blend(out, base, MakeMask(255, 255), kArea, overlay, true, 0, 0);
    EXPECT_EQ(out, base);
}

struct NothingToLayRow
{
    const char* name;
    bool honestAlpha;
    bool fill;
};

class BlenderFrameNothingToLay : public testing::TestWithParam<NothingToLayRow>
{};

TEST_P(BlenderFrameNothingToLay, ReturnsTheBaseFrameItself)
{
    const boost::intrusive_ptr<IBlender> blender =
        MakeBlender(Record(Record::Frame, Proc::Color::White(), GetParam().honestAlpha));
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6);
    Frame out;
    blender->Blend(out, base, MakeMask(255, 255), kArea, nullptr, GetParam().fill, 0, 0);
    EXPECT_EQ(out, base);
}

// The colour layer needs both the fill and an honest-alpha record.
INSTANTIATE_TEST_SUITE_P(WithoutOverlay, BlenderFrameNothingToLay,
                         testing::Values(NothingToLayRow{"NoFill", true, false},
                                         NothingToLayRow{"FillWithoutHonestAlpha", false, true},
                                         NothingToLayRow{"Neither", false, false}),
                         Testing::RowName());

/// One layer of white over a black BGRA image of 8 x 6 through a mask of 8 x
/// 6 that holds `inside` in the area and `outside` elsewhere; the rows give
/// the grey the image shows inside the area and outside it.
struct LayerRow
{
    const char* name;
    Record record;
    bool overlay; // a white overlay of the image's size at (0, 0)
    PixFmt overlayFormat;
    bool fill;
    uint8_t inside;
    uint8_t outside;
    uint8_t shownInside;
    uint8_t shownOutside;
};

class BlenderFrameLayer : public testing::TestWithParam<LayerRow>
{};

TEST_P(BlenderFrameLayer, WeighsTheLayerByTheRemappedAndScaledMask)
{
    const LayerRow& row = GetParam();
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(row.record);
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color::Black());
    const Frame mask = MakeMask(row.inside, row.outside);
    const std::vector<uint8_t> maskBefore = TestFrames::GrayBytes(mask);
    const Frame overlay = row.overlay ? TestFrames::Make(row.overlayFormat, 8, 6, Proc::Color::White()) : Frame();
    const TestFrames::Rows overlayBefore = overlay ? TestFrames::RowsOf(overlay) : TestFrames::Rows();

    Frame out;
    blender->Blend(out, base, mask, kArea, overlay, row.fill, 0, 0);
    ASSERT_TRUE(out);
    ASSERT_NE(out, base);
    EXPECT_EQ(out->GetPixFmt(), PIX_FMT_BGRA);
    EXPECT_EQ(TestFrames::At(base, 3, 2, G), 0);
    EXPECT_EQ(TestFrames::GrayBytes(mask), maskBefore);
    if (overlay) {
        EXPECT_EQ(TestFrames::RowsOf(overlay), overlayBefore);
    }
    for (uint32_t c : {B, G, R}) {
        EXPECT_EQ(TestFrames::At(out, 3, 2, c), row.shownInside) << c;
        EXPECT_EQ(TestFrames::At(out, 0, 0, c), row.shownOutside) << c;
    }
}

const Proc::Color kWhite = Proc::Color::White();
const Proc::Color kHalfWhite(255, 255, 255, 128);

INSTANTIATE_TEST_SUITE_P(
    Cases, BlenderFrameLayer,
    testing::Values(
        // Range 255 to 0 inverts exactly, over the whole image: 200 becomes 55
        // and 0 outside the area 255.
        LayerRow{"InvertedRangeFill", Record(Record::Frame, kWhite, true).SetRangeMin(255).SetRangeMax(0), false,
                 PIX_FMT_NONE, true, 200, 0, 55, 255},
        LayerRow{"InvertedRangeOverlay", Record(Record::Frame, kWhite, false).SetRangeMin(255).SetRangeMax(0), true,
                 PIX_FMT_BGRA, false, 200, 0, 55, 255},
        // A range of 100 to 200: 255 maps to 200, 0 to 100.
        LayerRow{"NarrowRange", Record(Record::Frame, kWhite, true).SetRangeMin(100).SetRangeMax(200), false,
                 PIX_FMT_NONE, true, 255, 0, 200, 100},
        // The colour's alpha 128 scales the mask: 255 becomes 128, 1 stays 1.
        LayerRow{"HalfAlphaFill", Record(Record::Frame, kHalfWhite, true), false, PIX_FMT_NONE, true, 255, 0, 128, 0},
        LayerRow{"HalfAlphaSmallValue", Record(Record::Frame, kHalfWhite, true), false, PIX_FMT_NONE, true, 1, 0, 1, 0},
        // Without remapping only the area is laid: outside it the mask's 255
        // shows nothing.
        LayerRow{"OnlyTheArea", Record(Record::Frame, kWhite, true), false, PIX_FMT_NONE, true, 255, 255, 255, 0},
        // The overlay takes the scaled mask, unless the record is honest.
        LayerRow{"OverlayScaled", Record(Record::Frame, kHalfWhite, false), true, PIX_FMT_BGRA, false, 255, 0, 128, 0},
        LayerRow{"OverlayHonest", Record(Record::Frame, kHalfWhite, true), true, PIX_FMT_BGRA, false, 255, 0, 255, 0},
        // An overlay without alpha carries the mask as attached weights; it
        // weighs the same.
        LayerRow{"OverlayWithoutAlpha", Record(Record::Frame, kHalfWhite, false), true, PIX_FMT_RGB24, false, 255, 0,
                 128, 0},
        LayerRow{"OverlayPlanar", Record(Record::Frame, kWhite, false), true, PIX_FMT_YUV444P, false, 255, 0, 255, 0},
        // The opacity weighs the whole layer: 255 x 51 / 255.
        LayerRow{"Opacity", Record(Record::Frame, kWhite, true).SetOpacity(51), false, PIX_FMT_NONE, true, 255, 0, 51,
                 0}),
    Testing::RowName());

TEST(BlenderFrame, AnHonestFillLaysTheColourWithTheScaledMaskOverTheOverlay)
{
    // Blue at alpha 128 over a white overlay laid with the whole mask.
    const boost::intrusive_ptr<IBlender> blender =
        MakeBlender(Record(Record::Frame, Proc::Color(0, 0, 255, 128), true));
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color::Black());
    const Frame overlay = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color::White());
    Frame out;
    blender->Blend(out, base, MakeMask(255, 0), kArea, overlay, true, 0, 0);
    // White, then blue at weight 128: red and green 255 x 127 / 255.
    EXPECT_EQ(TestFrames::At(out, 3, 2, R), 127);
    EXPECT_EQ(TestFrames::At(out, 3, 2, G), 127);
    EXPECT_EQ(TestFrames::At(out, 3, 2, B), 255);
    EXPECT_EQ(TestFrames::At(out, 0, 0, B), 0);
}

TEST(BlenderFrame, TheOverlayLiesAtItsOwnPosition)
{
    // A 5 x 4 overlay whose origin lies at (1, 0): image pixel (x, y) shows
    // overlay pixel (x - 1, y) wherever the area's mask is set.
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(Record(Record::Frame, kWhite, false));
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color::Black());
    const Frame overlay =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 5, 4, [](uint32_t x, uint32_t y, uint32_t c) {
            return c == A ? uint8_t(255) : uint8_t(10 + 40 * x + 3 * y);
        });
    Frame out;
    blender->Blend(out, base, MakeMask(255, 0), kArea, overlay, false, 1, 0);
    for (uint32_t y = 0; y < 6; ++y) {
        for (uint32_t x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const bool inside = x >= 2 && x < 6 && y >= 1 && y < 4;
            EXPECT_EQ(TestFrames::At(out, x, y, G), inside ? TestFrames::At(overlay, x - 1, y, G) : 0);
        }
    }
}

TEST(BlenderFrame, ACallLeavesNothingForTheNext)
{
    const boost::intrusive_ptr<IBlender> blender = MakeBlender(Record(Record::Frame, kHalfWhite, true));
    const Frame base = TestFrames::Make(PIX_FMT_BGRA, 8, 6, Proc::Color::Black());
    Frame first;
    blender->Blend(first, base, MakeMask(255, 0), kArea, nullptr, true, 0, 0);
    Frame second;
    blender->Blend(second, base, MakeMask(0, 0), kArea, nullptr, true, 0, 0);
    Frame third;
    blender->Blend(third, base, MakeMask(255, 0), kArea, nullptr, true, 0, 0);
    EXPECT_EQ(TestFrames::At(second, 3, 2, G), 0);
    EXPECT_TRUE(TestFrames::SamePicture(first, third));
}

} // namespace
