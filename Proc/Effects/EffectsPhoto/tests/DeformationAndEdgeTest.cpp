// The reshape brush's area deformation and the edge-removal brush, through
// the effect factory with the OpenCV module's remapping, grey conversion and
// morphology loaded.
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Blur/SettingsEffectDirectionalAreaDeformation.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IVarInputEffectVideo.h"

#include <gtest/gtest.h>

using namespace Orvane;
using Testing::ModuleCoreFactories;
using Testing::TestFrames;

namespace {

Proc::SettingsEffectDirectionalAreaDeformation Stroke(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY,
                                                      int32_t size, double strength)
{
    Proc::SettingsEffectDirectionalAreaDeformation settings(strength);
    settings.SetFromX(fromX);
    settings.SetFromY(fromY);
    settings.SetToX(toX);
    settings.SetToY(toY);
    settings.SetSize(size);
    return settings;
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo> Deformation()
{
    return Testing::ModuleFactories().GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectDirectionalAreaDeformation::CLASS_ID, Proc::ImplNames::DEFAULT);
}

/// Black left of column 20, white from it.
uint8_t Step(uint32_t x, uint32_t, uint32_t)
{
    return x < 20 ? 0 : 255;
}

TEST(DirectionalAreaDeformationTest, SizeTenAtStrengthFiftyPushesTheEdgeOnePixelAlongTheStroke)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 40, 20, &Step);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Deformation();
    effect->SetSettings(Stroke(15, 10, 25, 10, 10, 50.0));
    effect->Process(frame);
    EXPECT_EQ(frame, photo);
    for (uint32_t c = 0; c < 3; ++c) {
        EXPECT_EQ(TestFrames::At(frame, 19, 10, c), 0);
        EXPECT_EQ(TestFrames::At(frame, 20, 10, c), 0); // shows column 19
        EXPECT_EQ(TestFrames::At(frame, 21, 10, c), 255);
        EXPECT_EQ(TestFrames::At(frame, 20, 2, c), 255); // outside the brush
    }
}

TEST(DirectionalAreaDeformationTest, StrokesAddUpFromTheFirstFramesCopy)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 40, 20, &Step);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Deformation();
    effect->SetSettings(Stroke(15, 10, 25, 10, 10, 50.0));
    effect->Process(frame);
    effect->SetSettings(Stroke(15, 10, 25, 10, 10, 100.0));
    effect->Process(frame);
    // Pushed twice as far in all, read from the untouched copy.
    EXPECT_EQ(TestFrames::At(frame, 21, 10, 0), 0);
    EXPECT_EQ(TestFrames::At(frame, 22, 10, 0), 255);
}

TEST(DirectionalAreaDeformationTest, TheFirstStrokeWithStrengthTakesTheCopyThatLaterFramesOfItsSizeShow)
{
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Deformation();
    // No strength: nothing is drawn and no copy is taken of this frame.
    const boost::intrusive_ptr<Proc::IDataVideo> grey =
        TestFrames::Uniform(Testing::ModuleFactories(), PIX_FMT_RGB24, 40, 20, 90);
    boost::intrusive_ptr<Proc::IDataVideo> frame = grey;
    effect->SetSettings(Stroke(15, 10, 25, 10, 10, 0.0));
    effect->Process(frame);
    EXPECT_EQ(TestFrames::At(frame, 20, 10, 0), 90);

    frame = TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_RGB24, 40, 20, &Step);
    effect->SetSettings(Stroke(15, 10, 25, 10, 10, 50.0));
    effect->Process(frame);
    EXPECT_EQ(TestFrames::At(frame, 20, 10, 0), 0);

    // One object serves one picture: another frame of the same size is
    // drawn under the brush from the first picture's copy (the same push
    // again keeps its length).
    frame = TestFrames::Uniform(Testing::ModuleFactories(), PIX_FMT_RGB24, 40, 20, 90);
    effect->Process(frame);
    EXPECT_EQ(TestFrames::At(frame, 20, 10, 0), 0);
    EXPECT_EQ(TestFrames::At(frame, 21, 10, 0), 255);
    EXPECT_EQ(TestFrames::At(frame, 20, 2, 0), 90); // outside the brush

    // A frame of another size starts over from its own picture.
    frame = TestFrames::Uniform(Testing::ModuleFactories(), PIX_FMT_RGB24, 41, 20, 90);
    effect->Process(frame);
    EXPECT_EQ(TestFrames::At(frame, 21, 10, 0), 90);
}

TEST(DirectionalAreaDeformationTest, AStrokeWhoseStartIsItsEndChangesNothing)
{
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 40, 20, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = Deformation();
    effect->SetSettings(Stroke(20, 10, 20, 10, 10, 50.0));
    effect->Process(frame);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
    // Nor does a brush of no size.
    effect->SetSettings(Stroke(15, 10, 25, 10, 0, 50.0));
    effect->Process(frame);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));
}

boost::intrusive_ptr<Proc::IVarInputEffectVideo> EdgeRemoval(const Proc::SettingsEffectEdgeRemove& settings)
{
    boost::intrusive_ptr<Proc::IVarInputEffectVideo> effect =
        Testing::ModuleFactories().GetEffectFactory()->CreateVarInputEffect(Proc::SettingsEffectEdgeRemove::CLASS_ID,
                                                                            Proc::ImplNames::DEFAULT);
    effect->SetSettings(settings);
    return effect;
}

Proc::SettingsEffectEdgeRemove Edge(Proc::Geometry::Point<int> from, Proc::Geometry::Point<int> to, int radius)
{
    Proc::SettingsEffectEdgeRemove settings;
    settings.SetCropInfo(Proc::CropInfo(0, 30, 0, 30));
    settings.SetPoints({from, to});
    settings.SetRadius(radius);
    return settings;
}

/// A grey object with a dark line down column 15.
uint8_t Line(uint32_t x, uint32_t, uint32_t c)
{
    return c == 3 ? 77 : (x == 15 ? 50 : 150);
}

/// The object covers columns 5 to 25.
uint8_t Object(uint32_t x, uint32_t, uint32_t)
{
    return x >= 5 && x <= 25 ? 255 : 0;
}

TEST(EdgeRemoveTest, TheDarkEdgeAcrossTheStrokeTakesTheColourAroundIt)
{
    const boost::intrusive_ptr<Proc::IDataVideo> colour =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line);
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_GRAY8, 30, 30, &Object);
    const boost::intrusive_ptr<Proc::IDataVideo> destination =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{colour, mask, destination};
    const boost::intrusive_ptr<Proc::IDataVideo> result = EdgeRemoval(Edge({15, 5}, {15, 25}, 4))->Process(frames);
    ASSERT_EQ(result, destination);
    EXPECT_GT(TestFrames::At(result, 15, 15, 0), 50 + 40);
    EXPECT_GT(TestFrames::At(result, 15, 15, 2), 50 + 40);
    // Far from the stroke, and the fourth byte everywhere, stay.
    EXPECT_EQ(TestFrames::At(result, 2, 15, 0), 150);
    EXPECT_EQ(TestFrames::At(result, 15, 1, 0), 50);
    for (uint32_t x = 0; x < 30; ++x)
        ASSERT_EQ(TestFrames::At(result, x, 15, 3), 77);
    // The colour source and the mask are only read.
    EXPECT_TRUE(
        TestFrames::SamePicture(colour, TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line)));
}

TEST(EdgeRemoveTest, AStrokeWhosePointsCoincideReturnsTheDestinationUnchanged)
{
    const boost::intrusive_ptr<Proc::IDataVideo> colour =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line);
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_GRAY8, 30, 30, &Object);
    const boost::intrusive_ptr<Proc::IDataVideo> destination =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{colour, mask, destination};
    const boost::intrusive_ptr<Proc::IDataVideo> result = EdgeRemoval(Edge({15, 15}, {15, 15}, 4))->Process(frames);
    ASSERT_EQ(result, destination);
    EXPECT_TRUE(
        TestFrames::SamePicture(result, TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line)));
}

TEST(EdgeRemoveTest, WithoutAnObjectUnderTheStrokeNothingChanges)
{
    const boost::intrusive_ptr<Proc::IDataVideo> colour =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line);
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        TestFrames::Uniform(Testing::ModuleFactories(), PIX_FMT_GRAY8, 30, 30, 0);
    const boost::intrusive_ptr<Proc::IDataVideo> destination =
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line);
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{colour, mask, destination};
    EXPECT_EQ(EdgeRemoval(Edge({15, 5}, {15, 25}, 4))->Process(frames), destination);
    EXPECT_TRUE(TestFrames::SamePicture(destination,
                                        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line)));
}

TEST(EdgeRemoveTest, RadiusZeroIsEmptyAndGivesNoFrame)
{
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> frames{
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line),
        TestFrames::Uniform(Testing::ModuleFactories(), PIX_FMT_GRAY8, 30, 30, 255),
        TestFrames::Make(Testing::ModuleFactories(), PIX_FMT_BGRA, 30, 30, &Line)};
    EXPECT_FALSE(EdgeRemoval(Edge({15, 5}, {15, 25}, 0))->Process(frames));
}

} // namespace
