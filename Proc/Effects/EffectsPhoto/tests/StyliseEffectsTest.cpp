// Implode, pixelate, oil paint, shape mask, sketch, tilt-shift and vignette
// through the effect factory. The composite effects are watched from outside:
// every effect they run is recorded with the frame it is given.
#include "Proc/Effects/EffectsPhoto/tests/ProbeFactories.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectOilPaint.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ParamCore/SettingsEffectSmartBlur.h"
#include "ParamCore/SettingsResizer.h"
#include "Proc/Settings/Blur/SettingsEffectImplode.h"
#include "Proc/Settings/Blur/SettingsEffectPixelate.h"
#include "Proc/Settings/Blur/SettingsEffectSketch.h"
#include "Proc/Settings/Blur/SettingsEffectTiltShift.h"
#include "Proc/Settings/Blur/SettingsEffectVignette.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylProperty/Property.h"

#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>

using namespace Orvane;
using Proc::Testing::ProbeCall;
using Proc::Testing::ProbeFactories;
using Testing::LogCapture;
using Testing::TestFrames;

namespace {

const std::vector<std::string> PHOTO_AND_OPENCV{"EffectsGlimmoraPhoto", "EffectsGlimmoraOpenCV"};

boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const ProbeFactories& factories, const Proc::Settings& settings)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        factories.GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

uint8_t HalfColumn(uint32_t x, uint32_t /*y*/, uint32_t c)
{
    return c == 0 ? uint8_t(x / 2) : uint8_t(100);
}

// ---------------------------------------------------------------- implode

struct ImplodeRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    int32_t mode;
    uint32_t x;
    uint32_t y;
    double sourceX; ///< the column whose content pixel (x, y) receives
};

void PrintTo(const ImplodeRow& row, std::ostream* os)
{
    *os << row.name;
}

class ImplodeTest : public ::testing::TestWithParam<ImplodeRow>
{};

TEST_P(ImplodeTest, APixelTakesItsContentFromAlongItsRay)
{
    const ImplodeRow& row = GetParam();
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(factories, PIX_FMT_RGB24, row.width, row.height, &HalfColumn);
    Create(factories, Proc::SettingsEffectImplode(100.0, Proc::SettingsEffectImplode::Mode(row.mode)))->Process(frame);
    ASSERT_EQ(frame->GetFrameInfo().width, row.width);
    EXPECT_NEAR(TestFrames::At(frame, row.x, row.y, 0), row.sourceX / 2.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rows, ImplodeTest,
                         ::testing::Values(
                             // r = 0.5: F = 0.5, so mode 0 reads from r = 0.75 ...
                             ImplodeRow{"PinchReadsFromFartherOut", 200, 200, 0, 150, 100, 175.0},
                             // ... and any other mode from r = 0.375.
                             ImplodeRow{"BulgeReadsFromNearerIn", 200, 200, 1, 150, 100, 137.5},
                             ImplodeRow{"TheCentreKeepsItsPlace", 200, 200, 0, 100, 100, 100.0},
                             ImplodeRow{"TheCornerKeepsItsPlace", 200, 200, 0, 0, 0, 0.0},
                             // Half-axes 200 and 100: the same r = 0.5 lies 100 pixels right of
                             // the centre of a 400 x 200 frame.
                             ImplodeRow{"AWideFramePinchesAnEllipse", 400, 200, 0, 300, 100, 350.0}),
                         Orvane::Testing::RowName());

TEST(ImplodeTest, StrengthZeroLeavesTheFrame)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 20, 20, &HalfColumn);
    const boost::intrusive_ptr<Proc::IDataVideo> input = frame;
    Create(factories, Proc::SettingsEffectImplode(0.0))->Process(frame);
    EXPECT_EQ(frame, input);
    EXPECT_TRUE(factories.Calls().empty() || factories.Calls("EFFECT_REMAPPING").empty());
}

// ---------------------------------------------------------------- pixelate

Proc::SettingsEffectPixelate Pixelate(double strength)
{
    Proc::SettingsEffectPixelate settings;
    settings.SetStrength(strength);
    return settings;
}

std::vector<double> LoggedScales(const LogCapture& log)
{
    std::vector<double> scales;
    const std::string prefix = "Pixelate scale: ";
    for (const std::string& line : log.Lines()) {
        if (line.compare(0, prefix.size(), prefix) == 0)
            scales.push_back(std::stod(line.substr(prefix.size())));
    }
    return scales;
}

struct ScaleRow
{
    const char* name;
    double strength;
    uint32_t smallerSide;
    double scale;
};

void PrintTo(const ScaleRow& row, std::ostream* os)
{
    *os << row.name;
}

class PixelateScaleTest : public ::testing::TestWithParam<ScaleRow>
{};

TEST_P(PixelateScaleTest, TheStrengthGivesTheLoggedScale)
{
    const ScaleRow& row = GetParam();
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Uniform(factories, PIX_FMT_GRAY8, row.smallerSide + 7, row.smallerSide, 90);
    LogCapture log;
    Create(factories, Pixelate(row.strength))->Process(frame);
    const std::vector<double> scales = LoggedScales(log);
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_NEAR(scales[0], row.scale, row.scale * 1e-5);
    EXPECT_EQ(frame->GetFrameInfo().width, row.smallerSide + 7);
    EXPECT_EQ(frame->GetFrameInfo().height, row.smallerSide);
}

INSTANTIATE_TEST_SUITE_P(Rows, PixelateScaleTest,
                         ::testing::Values(ScaleRow{"Half", 0.5, 1000, 0.744724}, ScaleRow{"One", 1.0, 1000, 0.508740},
                                           ScaleRow{"Five", 5.0, 1000, 0.0971170},
                                           ScaleRow{"TenOnALargeFrame", 10.0, 3000, 0.0294514},
                                           ScaleRow{"Fifty", 50.0, 1000, 0.0322773},
                                           ScaleRow{"Hundred", 100.0, 1000, 0.032},
                                           // Beyond 100 the smaller side stays at 32 pixels.
                                           ScaleRow{"BeyondHundredHolds", 150.0, 3000, 0.0106667}),
                         Orvane::Testing::RowName());

TEST(PixelateTest, FramesOfOneSizeAreConfiguredOnceAndComeBackAtTheirSize)
{
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> pixelate = Create(factories, Pixelate(100.0));
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_GRAY8, 3000, 2000, 40);
        pixelate->Process(frame);
        EXPECT_EQ(frame->GetFrameInfo().width, 3000u);
        EXPECT_EQ(frame->GetFrameInfo().height, 2000u);
    }
    EXPECT_EQ(LoggedScales(log), std::vector<double>{0.016});
    EXPECT_TRUE(log.Contains("Pixelate scale: 0.016"));
    // 3000 x 0.016 and 2000 x 0.016: the reduced frame the enlarging sees.
    const std::vector<ProbeCall> resizes = factories.Calls(Proc::SettingsResizer::CLASS_ID);
    ASSERT_EQ(resizes.size(), 4u);
    EXPECT_EQ(resizes[1].width, 48u);
    EXPECT_EQ(resizes[1].height, 32u);
}

TEST(PixelateTest, OddSizesComeBackWhole)
{
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 1001, 701, &HalfColumn);
    Create(factories, Pixelate(30.0))->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 1001u);
    EXPECT_EQ(frame->GetFrameInfo().height, 701u);
}

// ---------------------------------------------------------------- oil paint

Proc::SettingsEffectOilPaint OilPaint(int radius)
{
    Proc::SettingsEffectOilPaint settings;
    settings.SetRadius(radius);
    return settings;
}

/// Stands for the painting module: hands the frame back as it came.
class PassThroughPainter final : public Proc::IOneInputEffectVideo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    Core::Property GetInfo() const override { return Core::Property(std::string()); }
    void SetSettings(const Proc::Settings& settings) override
    {
        m_settings = dynamic_cast<const Proc::SettingsEffectOilPaint&>(settings);
    }
    void Flush() override {}
    void Reset() override {}
    Core::Property GetStatistic() const override { return Core::Property(std::string()); }
    const Proc::Settings& GetSettingsBase() const override { return m_settings; }
    bool IsGpuEffect() const override { return false; }
    void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override {}
    void ProcessFormat(boost::intrusive_ptr<Conf::IFormatCodecVideo>&) override {}

private:
    ~PassThroughPainter() override = default;

    RefCountImpl m_refCount;
    Proc::SettingsEffectOilPaint m_settings;
};

struct PassRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    uint32_t passWidth;
    uint32_t passHeight;
};

void PrintTo(const PassRow& row, std::ostream* os)
{
    *os << row.name;
}

class OilPaintPassTest : public ::testing::TestWithParam<PassRow>
{};

TEST_P(OilPaintPassTest, LargePhotosArePaintedHalvedAndComeBackAtTheirSize)
{
    const PassRow& row = GetParam();
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    factories.Register(Proc::SettingsEffectOilPaint::CLASS_ID, Proc::ImplPhotoNames::IMAGEMAGICK,
                       [](const Proc::ICoreFactories*) {
                           return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new PassThroughPainter());
                       });
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> oilPaint =
        factories.GetEffectFactory()->CreateOneInputEffect(Proc::SettingsEffectOilPaint::CLASS_ID,
                                                           Proc::ImplNames::ORVANE);
    oilPaint->SetSettings(OilPaint(4));
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Uniform(factories, PIX_FMT_GRAY8, row.width, row.height, 120);
    factories.ClearCalls();
    oilPaint->Process(frame);

    // The module's own effect comes first in the record, the painter after.
    std::vector<ProbeCall> paints = factories.Calls(Proc::SettingsEffectOilPaint::CLASS_ID);
    ASSERT_EQ(paints.size(), 2u);
    EXPECT_EQ(paints[1].width, row.passWidth);
    EXPECT_EQ(paints[1].height, row.passHeight);
    EXPECT_EQ(frame->GetFrameInfo().width, row.width);
    EXPECT_EQ(frame->GetFrameInfo().height, row.height);
    const bool scaled = row.passWidth != row.width;
    EXPECT_EQ(factories.Calls(Proc::SettingsResizer::CLASS_ID).size(), scaled ? 2u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Rows, OilPaintPassTest,
                         ::testing::Values(PassRow{"HalvedOnce", 4000, 3000, 2000, 1500},
                                           // Rounded up to 4098, halved twice; cropped back to 4097.
                                           PassRow{"OddAndHalvedTwice", 4097, 4097, 1024, 1024},
                                           PassRow{"ASmallerSideOf2048IsPaintedWhole", 2048, 5000, 2048, 5000},
                                           PassRow{"SmallPhotosArePaintedWhole", 1001, 701, 1001, 701},
                                           // Rounded up to 2050: the halved side keeps its odd pixel.
                                           PassRow{"JustAboveTheLimit", 2049, 2049, 1025, 1025}),
                         Orvane::Testing::RowName());

TEST(OilPaintTest, ThePaintingModulePaintsOverALonePixel)
{
    ProbeFactories factories({"EffectsGlimmoraPhoto", "EffectsGlimmoraImageMagick"});
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_RGB24, 31, 17, 60);
    Proc::Details::PlaneTemplate<0> plane = frame->GetWritablePlane(0);
    plane.GetOffsetPtr(15 * 3, 8)[0] = 250;
    Create(factories, OilPaint(2))->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 31u);
    EXPECT_EQ(TestFrames::At(frame, 15, 8, 0), 60);
}

// ---------------------------------------------------------------- shape mask

boost::intrusive_ptr<Proc::IDataVideo> Mask(ProbeFactories& factories, const Proc::SettingsEffectShapeMask& settings,
                                            uint32_t width, uint32_t height)
{
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_RGB24, width, height, 7);
    Create(factories, settings)->Process(frame);
    return frame;
}

struct MaskSizeRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    uint32_t drawnWidth; ///< 0: drawn at full size, nothing resized
    uint32_t drawnHeight;
};

void PrintTo(const MaskSizeRow& row, std::ostream* os)
{
    *os << row.name;
}

class ShapeMaskSizeTest : public ::testing::TestWithParam<MaskSizeRow>
{};

TEST_P(ShapeMaskSizeTest, LargeMasksAreDrawnSmallerAndEnlarged)
{
    const MaskSizeRow& row = GetParam();
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        Mask(factories, Proc::SettingsEffectShapeMask(), row.width, row.height);
    EXPECT_EQ(mask->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(mask->GetFrameInfo().width, row.width);
    EXPECT_EQ(mask->GetFrameInfo().height, row.height);
    const std::vector<ProbeCall> resizes = factories.Calls(Proc::SettingsResizer::CLASS_ID);
    if (row.drawnWidth == 0) {
        EXPECT_TRUE(resizes.empty());
        return;
    }
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(resizes[0].width, row.drawnWidth);
    EXPECT_EQ(resizes[0].height, row.drawnHeight);
}

INSTANTIATE_TEST_SUITE_P(Rows, ShapeMaskSizeTest,
                         ::testing::Values(MaskSizeRow{"ThirdSize", 1000, 800, 333, 266},
                                           MaskSizeRow{"HalfSizeThenCropped", 513, 513, 256, 256},
                                           MaskSizeRow{"BelowTheLimit", 511, 300, 0, 0},
                                           MaskSizeRow{"Tiny", 255, 255, 0, 0}),
                         Orvane::Testing::RowName());

TEST(ShapeMaskTest, TheDefaultEllipseFallsOffSmoothlyToTwiceItsRadius)
{
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    const boost::intrusive_ptr<Proc::IDataVideo> mask = Mask(factories, Proc::SettingsEffectShapeMask(), 400, 400);
    EXPECT_EQ(TestFrames::At(mask, 200, 200, 0), 255);
    EXPECT_EQ(TestFrames::At(mask, 299, 200, 0), 255);
    EXPECT_EQ(TestFrames::At(mask, 200, 101, 0), 255);
    // Radius 1.5: half way down the smoothstep.
    EXPECT_EQ(TestFrames::At(mask, 350, 200, 0), 128);
    EXPECT_EQ(TestFrames::At(mask, 200, 0, 0), 0);
    EXPECT_EQ(TestFrames::At(mask, 0, 0, 0), 0);
    EXPECT_EQ(TestFrames::At(mask, 399, 399, 0), 0);
}

TEST(ShapeMaskTest, AThresholdWithinTheShapeGivesAHardEdge)
{
    Proc::SettingsEffectShapeMask settings;
    settings.SetThresholdMode(Proc::SettingsEffectShapeMask::ThresholdByMinSide);
    settings.SetThreshold(0.2);
    settings.SetWidth(0.4);
    settings.SetHeight(0.5);
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    const boost::intrusive_ptr<Proc::IDataVideo> mask = Mask(factories, settings, 400, 300);
    std::set<int> values;
    for (uint32_t y = 0; y < 300; ++y) {
        for (uint32_t x = 0; x < 400; ++x)
            values.insert(TestFrames::At(mask, x, y, 0));
    }
    EXPECT_EQ(values, (std::set<int>{0, 255}));
    EXPECT_EQ(TestFrames::At(mask, 200, 150, 0), 255);
    EXPECT_EQ(TestFrames::At(mask, 281, 150, 0), 0);
}

TEST(ShapeMaskTest, AnUnknownShapeKeepsTheShapeBefore)
{
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(factories, Proc::SettingsEffectShapeMask());
    Proc::SettingsEffectShapeMask rectangle;
    rectangle.SetShape(Proc::SettingsEffectShapeMask::Rectangle);
    effect->SetSettings(rectangle);
    Proc::SettingsEffectShapeMask unknown = rectangle;
    unknown.SetShape(Proc::SettingsEffectShapeMask::Shape(9));
    effect->SetSettings(unknown);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_GRAY8, 400, 400, 7);
    effect->Process(frame);
    // (299, 299) is inside the rectangle but outside the ellipse.
    EXPECT_EQ(TestFrames::At(frame, 299, 299, 0), 255);
}

TEST(ShapeMaskTest, EqualValuesGiveASolidFrame)
{
    Proc::SettingsEffectShapeMask settings;
    settings.SetForeground(60);
    settings.SetBackground(60);
    ProbeFactories factories({"EffectsGlimmoraPhoto"});
    const boost::intrusive_ptr<Proc::IDataVideo> mask = Mask(factories, settings, 30, 20);
    EXPECT_EQ(mask->GetFrameInfo().width, 30u);
    EXPECT_TRUE(TestFrames::SamePicture(mask, TestFrames::Uniform(factories, PIX_FMT_GRAY8, 30, 20, 60)));
}

// ---------------------------------------------------------------- sketch

struct SketchRow
{
    const char* name;
    uint32_t width;
    uint32_t height;
    uint32_t canvasWidth;
    uint32_t canvasHeight;
    bool padded;
};

void PrintTo(const SketchRow& row, std::ostream* os)
{
    *os << row.name;
}

class SketchTest : public ::testing::TestWithParam<SketchRow>
{};

TEST_P(SketchTest, TheStrokesAreDrawnSmallAndRepeatedOverThePhoto)
{
    const SketchRow& row = GetParam();
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(factories, PIX_FMT_RGB24, row.width, row.height, &TestFrames::Pattern);
    Create(factories, Proc::SettingsEffectSketch())->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_EQ(frame->GetFrameInfo().width, row.width);
    EXPECT_EQ(frame->GetFrameInfo().height, row.height);

    const std::vector<ProbeCall> noise = factories.Calls("EFFECT_NOISE_VIDEO");
    ASSERT_EQ(noise.size(), 1u);
    EXPECT_EQ(noise[0].width, row.canvasWidth);
    EXPECT_EQ(noise[0].height, row.canvasHeight);
    // The pads after the charcoal are the sketch's own (the motion blur pads
    // its working copy too).
    std::vector<ProbeCall> pads;
    bool drawn = false;
    for (const ProbeCall& call : factories.Calls()) {
        drawn = drawn || call.classId == "EFFECT_CHARCOAL";
        if (drawn && call.classId == Proc::SettingsEffectPad::CLASS_ID)
            pads.push_back(call);
    }
    ASSERT_EQ(pads.size(), row.padded ? 1u : 0u);
    if (row.padded) {
        EXPECT_EQ(pads[0].width, row.canvasWidth);
        EXPECT_EQ(pads[0].height, row.canvasHeight);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SketchTest,
                         ::testing::Values(SketchRow{"SmallPhotoNoPad", 400, 300, 400, 300, false},
                                           // Right 1408, bottom 568.
                                           SketchRow{"FullHd", 1920, 1080, 512, 512, true},
                                           // Right 0, bottom 88.
                                           SketchRow{"TallPhotoPadsAtTheBottom", 512, 600, 512, 512, true}),
                         Orvane::Testing::RowName());

TEST(SketchTest, AWhitePhotoShowsTheStrokesRepeated)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_GRAY8, 1100, 600, 200);
    Create(factories, Proc::SettingsEffectSketch())->Process(frame);
    // The texture repeats every 512 pixels, so does the drawing.
    uint32_t same = 0;
    uint32_t marked = 0;
    for (uint32_t x = 0; x < 512; x += 3) {
        same += TestFrames::At(frame, x, 40, 0) == TestFrames::At(frame, x + 512, 40, 0) ? 1 : 0;
        marked += TestFrames::At(frame, x, 40, 0) < 200 ? 1 : 0;
    }
    EXPECT_EQ(same, 171u);
    EXPECT_GT(marked, 0u);
}

// ---------------------------------------------------------------- tilt-shift and vignette

Proc::SettingsEffectTiltShift TiltShift(int32_t blur, int32_t sharpen)
{
    Proc::SettingsEffectTiltShift settings;
    settings.SetBlur(blur);
    settings.SetSharpen(sharpen);
    return settings;
}

uint8_t Checker(uint32_t x, uint32_t y, uint32_t c)
{
    return ((x / 2 + y / 2) & 1) ? uint8_t(200 - c) : uint8_t(30 + c);
}

TEST(TiltShiftTest, NoBlurAndNoSharpeningLeavesTheFrame)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 40, 30, &Checker);
    const boost::intrusive_ptr<Proc::IDataVideo> input = frame;
    Create(factories, TiltShift(0, 0))->Process(frame);
    EXPECT_EQ(frame, input);
    EXPECT_TRUE(factories.Calls().size() == 1u);
}

TEST(TiltShiftTest, TheMiddleStaysSharpTheEdgesBlurAndTheMaskIsReused)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(factories, TiltShift(100, 0));
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Make(factories, PIX_FMT_RGB24, 301, 201, &Checker);
    for (int i = 0; i < 2; ++i) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        effect->Process(frame);
        ASSERT_EQ(frame->GetFrameInfo(), photo->GetFrameInfo());
        EXPECT_EQ(TestFrames::At(frame, 150, 100, 0), TestFrames::At(photo, 150, 100, 0));
        EXPECT_GT(std::abs(int(TestFrames::At(frame, 2, 2, 0)) - int(TestFrames::At(photo, 2, 2, 0))), 40);
    }
    EXPECT_EQ(factories.Calls(Proc::SettingsEffectShapeMask::CLASS_ID).size(), 1u);
    // The smart blur worked on the reduced copy: 301 x 201 fits 1024 x 768
    // at 1024 x 684.
    const std::vector<ProbeCall> blurs = factories.Calls(Proc::SettingsEffectSmartBlur::CLASS_ID);
    ASSERT_EQ(blurs.size(), 2u);
    EXPECT_EQ(blurs[0].width, 1024u);
    EXPECT_EQ(blurs[0].height, 684u);
}

TEST(TiltShiftTest, NarrowFramesAreBlurredWithoutResizing)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 4, 40, &Checker);
    Create(factories, TiltShift(100, 0))->Process(frame);
    EXPECT_EQ(frame->GetFrameInfo().width, 4u);
    EXPECT_TRUE(factories.Calls(Proc::SettingsResizer::CLASS_ID).empty());
    EXPECT_EQ(factories.Calls(Proc::SettingsEffectSmartBlur::CLASS_ID).size(), 1u);
}

TEST(TiltShiftTest, APlanarPhotoKeepsItsFormat)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(factories, PIX_FMT_RGB24, 64, 48, &Checker);
    Create(factories, Proc::SettingsColorspaceConverter(PIX_FMT_YUV444P, true))->Process(frame);
    Create(factories, TiltShift(100, 50))->Process(frame);
    EXPECT_EQ(frame->GetPixFmt(), PIX_FMT_YUV444P);
    EXPECT_EQ(frame->GetFrameInfo().width, 64u);
}

TEST(VignetteTest, DarkensOutsideTheShapeAndReusesWhatItBuilt)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(factories, Proc::SettingsEffectVignette());
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Uniform(factories, PIX_FMT_RGB24, 400, 300, 180);
    for (int i = 0; i < 2; ++i) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        effect->Process(frame);
        EXPECT_EQ(TestFrames::At(frame, 200, 150, 1), 180);
        EXPECT_EQ(TestFrames::At(frame, 0, 0, 1), 0);
        EXPECT_EQ(TestFrames::At(photo, 0, 0, 1), 180) << "the input frame's pixels changed";
    }
    EXPECT_EQ(factories.Calls(Proc::SettingsEffectShapeMask::CLASS_ID).size(), 1u);
    EXPECT_EQ(factories.Calls("EFFECT_EXTRA_ALPHA_EXTRACTOR").size(), 1u);
}

TEST(VignetteTest, AColourChangeRebuildsTheLayer)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Create(factories, Proc::SettingsEffectVignette());
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Uniform(factories, PIX_FMT_BGRA, 64, 64, 180);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    effect->Process(frame);
    Proc::SettingsEffectVignette red;
    red.SetColor(Proc::Color(250, 0, 0, 255));
    effect->SetSettings(red);
    frame = photo;
    effect->Process(frame);
    // BGRA: red is the third byte.
    EXPECT_EQ(TestFrames::At(frame, 0, 0, 2), 250);
    EXPECT_EQ(TestFrames::At(frame, 0, 0, 0), 0);
    EXPECT_EQ(TestFrames::At(frame, 32, 32, 0), 180);
}

TEST(VignetteTest, APlanarPhotoComesBackInAListedFormat)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_RGB24, 64, 48, 150);
    Create(factories, Proc::SettingsColorspaceConverter(PIX_FMT_YUV444P, true))->Process(frame);
    Create(factories, Proc::SettingsEffectVignette())->Process(frame);
    const std::set<PixFmt> listed{PIX_FMT_GRAY8, PIX_FMT_ARGB,  PIX_FMT_RGBA, PIX_FMT_ABGR,
                                  PIX_FMT_BGRA,  PIX_FMT_RGB24, PIX_FMT_BGR24};
    EXPECT_EQ(listed.count(frame->GetPixFmt()), 1u);
    EXPECT_LT(TestFrames::At(frame, 0, 0, 0), 10);
}

TEST(VignetteTest, AShapeOverTheWholeFrameLeavesItUnconverted)
{
    Proc::SettingsEffectShapeMask everywhere;
    everywhere.SetWidth(4.0);
    everywhere.SetHeight(4.0);
    everywhere.SetForeground(0);
    everywhere.SetBackground(255);
    Proc::SettingsEffectVignette settings;
    settings.SetAlpha(everywhere);
    ProbeFactories factories(PHOTO_AND_OPENCV);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Uniform(factories, PIX_FMT_RGB24, 64, 48, 150);
    Create(factories, Proc::SettingsColorspaceConverter(PIX_FMT_YUV444P, true))->Process(frame);
    const boost::intrusive_ptr<Proc::IDataVideo> input = frame;
    Create(factories, settings)->Process(frame);
    EXPECT_EQ(frame, input);
}

} // namespace

namespace {

struct AlphaLayerRow
{
    const char* name;
    std::function<std::unique_ptr<Proc::Settings>()> settings;
};

void PrintTo(const AlphaLayerRow& row, std::ostream* os)
{
    *os << row.name;
}

class MaskedLayerAlphaTest : public ::testing::TestWithParam<AlphaLayerRow>
{};

// The mask becomes the alpha of a layer whose format has one; it must not
// weigh that layer a second time, or the soft edge of an opaque photo with
// an alpha channel would come out unlike the same photo without one.
TEST_P(MaskedLayerAlphaTest, AnOpaqueAlphaChannelChangesNothing)
{
    ProbeFactories factories(PHOTO_AND_OPENCV);
    const boost::intrusive_ptr<Proc::IDataVideo> photo = TestFrames::Make(factories, PIX_FMT_RGB24, 96, 64, &Checker);
    boost::intrusive_ptr<Proc::IDataVideo> withAlpha = photo;
    Create(factories, Proc::SettingsColorspaceConverter(PIX_FMT_RGBA, true))->Process(withAlpha);
    ASSERT_EQ(withAlpha->GetPixFmt(), PIX_FMT_RGBA);

    boost::intrusive_ptr<Proc::IDataVideo> plain = photo;
    Create(factories, *GetParam().settings())->Process(plain);
    Create(factories, *GetParam().settings())->Process(withAlpha);
    ASSERT_EQ(withAlpha->GetPixFmt(), PIX_FMT_RGBA);

    int softPixels = 0;
    for (uint32_t y = 0; y < 64; ++y) {
        for (uint32_t x = 0; x < 96; ++x) {
            const int input = TestFrames::At(photo, x, y, 1);
            const int expected = TestFrames::At(plain, x, y, 1);
            softPixels += expected != input && expected > 20 ? 1 : 0;
            for (uint32_t c = 0; c < 3; ++c)
                ASSERT_NEAR(TestFrames::At(withAlpha, x, y, c), TestFrames::At(plain, x, y, c), 1)
                    << x << ", " << y << ", " << c;
            ASSERT_EQ(TestFrames::At(withAlpha, x, y, 3), 255);
        }
    }
    EXPECT_GT(softPixels, 0) << "the mask has no soft edge to show the fault";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MaskedLayerAlphaTest,
    ::testing::Values(
        AlphaLayerRow{"Vignette", [] { return std::unique_ptr<Proc::Settings>(new Proc::SettingsEffectVignette()); }},
        AlphaLayerRow{"TiltShift", [] { return std::unique_ptr<Proc::Settings>(TiltShift(100, 0).Clone()); }}),
    Orvane::Testing::RowName());

} // namespace
