// The face effects: landmark drawing, eye widening, face mask, recognition
// descriptors and thinning. The face detector and the recognition trainer
// belong to an outside module; stand-ins registered under their class ids
// report what a test gives them.
#include "Proc/Effects/EffectsPhoto/tests/ProbeFactories.h"
#include "Proc/Effects/EffectsPhoto/tests/StandInEffect.h"
#include "Proc/Effects/EffectsPhoto/tests/SyntheticFace.h"

#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Face/SettingsEffectDrawFace.h"
#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Face/SettingsEffectFaceMask.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognition.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"
#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"
#include "Proc/Settings/Family/ImplPhotoNames.h"
#include "Proc/Settings/Mask/SettingsEffectDrawContours.h"
#include "Proc/Settings/Neural/SettingsEffectSegmentation.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"
#include "XylException/Exception.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using namespace Orvane;
using Proc::Face;
using Proc::Testing::ProbeFactories;
using Proc::Testing::SyntheticFace;
using Testing::TestFrames;

namespace {

const std::string kDrawContours = "EFFECT_DRAW_CONTOURS";

/// What the detector stand-in finds, and how often it ran.
struct Detections
{
    std::vector<Face> faces;
    int runs = 0;
};

class DetectorStandIn final : public Proc::Testing::StandInEffect
{
public:
    explicit DetectorStandIn(std::shared_ptr<Detections> detections) : m_detections(std::move(detections)) {}

    void Process(boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        ++m_detections->runs;
        m_found.SetFaces(m_detections->faces);
    }
    const Proc::Settings& GetSettingsBase() const override { return m_found; }

private:
    ~DetectorStandIn() override = default;
    std::shared_ptr<Detections> m_detections;
    Proc::SettingsEffectFaceDetection m_found;
};

/// The recognition trainer's stand-in: the descriptor is the face's frame
/// and the first outline point, so that a test sees which face it got.
class TrainerStandIn final : public Proc::Testing::StandInEffect
{
public:
    void Process(boost::intrusive_ptr<Proc::IDataVideo>& frame) override
    {
        const auto& settings = dynamic_cast<const Proc::SettingsEffectFaceRecognitionTrainer&>(CurrentSettings());
        const Face::Point& first = settings.GetFace().GetOutline().GetContour().front();
        m_result = settings;
        m_result.SetDescriptor(
            {float(first.x), float(first.y), float(frame->GetFrameInfo().width), float(frame->GetPixFmt())});
    }
    const Proc::Settings& GetSettingsBase() const override { return m_result; }

private:
    ~TrainerStandIn() override = default;
    Proc::SettingsEffectFaceRecognitionTrainer m_result;
};

/// The photo module's effects with the OpenCV module's drawing, remapping and
/// converting, and the detector stand-in.
struct FaceFixture
{
    FaceFixture() : factories({"EffectsGlimmoraPhoto", "EffectsGlimmoraOpenCV"})
    {
        std::shared_ptr<Detections> shared = detections;
        factories.Register(Proc::SettingsEffectFaceDetection::CLASS_ID, Proc::ImplNames::ORVANE,
                           [shared](const Proc::ICoreFactories*) {
                               return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new DetectorStandIn(shared));
                           });
        factories.Register(Proc::SettingsEffectFaceRecognitionTrainer::CLASS_ID, Proc::ImplNames::ORVANE,
                           [](const Proc::ICoreFactories*) {
                               return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new TrainerStandIn());
                           });
    }

    boost::intrusive_ptr<Proc::IOneInputEffectVideo> Create(const Proc::Settings& settings)
    {
        boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            factories.GetEffectFactory()->CreateOneInputEffect(settings.GetClassId(), Proc::ImplNames::DEFAULT);
        effect->SetSettings(settings);
        return effect;
    }

    std::shared_ptr<Detections> detections = std::make_shared<Detections>();
    ProbeFactories factories;
};

std::string DescriptionOf(const boost::exception& error)
{
    const std::string* description = boost::get_error_info<TagDescription>(error);
    return description ? *description : std::string();
}

struct DrawRow
{
    const char* name;
    int faces;
    bool pupils;
    size_t drawerRuns;
};

class DrawFaceTest : public ::testing::TestWithParam<DrawRow>
{};

TEST_P(DrawFaceTest, RunsTheDrawerOncePerGroupAndNeverTheDetectorForGivenFaces)
{
    const DrawRow& row = GetParam();
    FaceFixture fixture;
    std::vector<Face> faces;
    for (int i = 0; i < row.faces; ++i)
        faces.push_back(SyntheticFace(60 + 100 * i, 60, 30, row.pupils));
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = fixture.Create(Proc::SettingsEffectDrawFace(faces));
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 220, 140);
    const boost::intrusive_ptr<Proc::IDataVideo> before = frame;
    fixture.factories.ClearCalls();
    effect->Process(frame);
    EXPECT_EQ(frame, before);
    EXPECT_EQ(fixture.factories.Calls(kDrawContours).size(), row.drawerRuns);
    EXPECT_EQ(fixture.detections->runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Faces, DrawFaceTest,
                         ::testing::Values(DrawRow{"TwoFacesWithPupils", 2, true, 16},
                                           DrawRow{"TwoFacesWithoutPupils", 2, false, 14},
                                           DrawRow{"OneFaceWithPupils", 1, true, 8},
                                           DrawRow{"OneFaceWithoutPupils", 1, false, 7}),
                         Testing::RowName());

TEST(DrawFaceGroupsTest, EachGroupIsPaintedInItsColourWithTheRectangleLast)
{
    FaceFixture fixture;
    const Face face = SyntheticFace(70, 60, 40, true);
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 140, 130);
    fixture.Create(Proc::SettingsEffectDrawFace({face}))->Process(frame);
    auto rgb = [&](const Face::Point& p) {
        return std::vector<uint8_t>{TestFrames::At(frame, p.x, p.y, 0), TestFrames::At(frame, p.x, p.y, 1),
                                    TestFrames::At(frame, p.x, p.y, 2)};
    };
    EXPECT_EQ(rgb(face.GetOutline().GetContour()[8]), (std::vector<uint8_t>{0, 0, 255}));
    EXPECT_EQ(rgb(face.GetEyebrows().GetLeft().GetContour()[2]), (std::vector<uint8_t>{0, 255, 0}));
    EXPECT_EQ(rgb(face.GetNose().GetVertical().GetContour()[1]), (std::vector<uint8_t>{0, 255, 255}));
    EXPECT_EQ(rgb(face.GetEyes().GetLeft().GetPupil().GetPoint()), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(rgb(face.GetMouth().GetOuter().GetContour()[3]), (std::vector<uint8_t>{255, 0, 255}));
    EXPECT_EQ(rgb(face.GetMouth().GetInner().GetContour()[2]), (std::vector<uint8_t>{255, 255, 0}));
    EXPECT_EQ(rgb(face.GetFullFramePoints().first), (std::vector<uint8_t>{255, 255, 255}));
}

TEST(DrawFaceDetectionTest, FindsTheFacesOnceAndFailsWhenThereAreNone)
{
    FaceFixture fixture;
    fixture.detections->faces = {SyntheticFace(50, 40, 25)};
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = fixture.Create(Proc::SettingsEffectDrawFace());
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(PIX_FMT_BGR24, 100, 100);
    fixture.factories.ClearCalls();
    effect->Process(frame);
    effect->Process(frame);
    // The faces found on the first frame serve the second.
    EXPECT_EQ(fixture.detections->runs, 1);
    EXPECT_EQ(fixture.factories.Calls(kDrawContours).size(), 14u);

    fixture.detections->faces.clear();
    effect->SetSettings(Proc::SettingsEffectDrawFace());
    fixture.factories.ClearCalls();
    try {
        effect->Process(frame);
        FAIL() << "no exception";
    } catch (const Proc::EffectException& error) {
        EXPECT_EQ(DescriptionOf(error), "Faces not found!");
    }
    EXPECT_TRUE(fixture.factories.Calls(kDrawContours).empty());
    EXPECT_EQ(fixture.detections->runs, 2);
}

/// A picture with detail everywhere, so that any moved pixel shows.
uint8_t Texture(uint32_t x, uint32_t y, uint32_t c)
{
    return static_cast<uint8_t>(128 + 100 * std::sin(0.7 * x + 0.3 * c) * std::cos(0.5 * y));
}

int MaxDifference(const boost::intrusive_ptr<const Proc::IDataVideo>& a,
                  const boost::intrusive_ptr<const Proc::IDataVideo>& b, uint32_t channels)
{
    int most = 0;
    const Conf::FrameInfo info = a->GetFrameInfo();
    for (uint32_t y = 0; y < info.height; ++y)
        for (uint32_t x = 0; x < info.width; ++x)
            for (uint32_t c = 0; c < channels; ++c)
                most = std::max(most, std::abs(int(TestFrames::At(a, x, y, c)) - int(TestFrames::At(b, x, y, c))));
    return most;
}

Proc::SettingsEffectEyeExtending Eyes(const Face& face, double strength)
{
    Proc::SettingsEffectEyeExtending settings(face.GetEyes());
    settings.SetStrength(strength);
    return settings;
}

struct WidenRow
{
    const char* name;
    PixFmt format;
    uint32_t channels;
};

class EyeExtendingTest : public ::testing::TestWithParam<WidenRow>
{};

TEST_P(EyeExtendingTest, StrengthZeroMovesNoPixelByMoreThanOneLevel)
{
    const WidenRow& row = GetParam();
    FaceFixture fixture;
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, row.format, 160, 120, &Texture);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    fixture.Create(Eyes(SyntheticFace(80, 60, 50), 0.0))->Process(frame);
    EXPECT_EQ(frame, photo);
    EXPECT_LE(MaxDifference(frame, before, row.channels), 1);
}

TEST_P(EyeExtendingTest, FullStrengthChangesTheEyesAndNothingFarFromThem)
{
    const WidenRow& row = GetParam();
    FaceFixture fixture;
    const Face face = SyntheticFace(80, 60, 50);
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, row.format, 160, 120, &Texture);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    fixture.Create(Eyes(face, 1.0))->Process(frame);
    int moved = 0;
    for (uint32_t y = 45; y < 56; ++y)
        for (uint32_t x = 55; x < 66; ++x)
            moved += TestFrames::At(frame, x, y, 0) != TestFrames::At(before, x, y, 0);
    EXPECT_GT(moved, 20);
    // The mouth lies beyond three semi-axes of either eye.
    for (uint32_t y = 85; y < 120; ++y)
        for (uint32_t x = 0; x < 160; ++x)
            for (uint32_t c = 0; c < row.channels; ++c)
                ASSERT_EQ(TestFrames::At(frame, x, y, c), TestFrames::At(before, x, y, c)) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Formats, EyeExtendingTest,
                         ::testing::Values(WidenRow{"Rgb24", PIX_FMT_RGB24, 3}, WidenRow{"Bgra", PIX_FMT_BGRA, 4},
                                           WidenRow{"Argb", PIX_FMT_ARGB, 4}),
                         Testing::RowName());

TEST(EyeExtendingContourTest, AnEyeOfFewerThanFourPointsIsLeftAlone)
{
    FaceFixture fixture;
    const Face face = SyntheticFace(80, 60, 50);
    const Face::Points& right = face.GetEyes().GetRight().GetContour().GetContour();
    const Face::Eyes eyes(Face::Eye(Face::FaceItemBase({{30, 40}, {35, 38}, {40, 40}})),
                          Face::Eye(Face::FaceItemBase(right)));
    Proc::SettingsEffectEyeExtending settings(eyes);
    settings.SetStrength(1.0);
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 160, 120, &Texture);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    fixture.Create(settings)->Process(frame);
    // Left of the right eye's rectangle nothing changed; the right eye did.
    for (uint32_t y = 0; y < 120; ++y)
        for (uint32_t x = 0; x < 50; ++x)
            ASSERT_EQ(TestFrames::At(frame, x, y, 1), TestFrames::At(before, x, y, 1)) << x << ", " << y;
    EXPECT_GT(MaxDifference(frame, before, 3), 10);
}

/// The face mask with the real segmentation behind it: the photo module's
/// segmentation handing algorithm 1 to the OpenCV module's GrabCut.
struct MaskFixture : FaceFixture
{
    /// The runs of the segmentation (the module's effect and the GrabCut
    /// behind it), with the size of the labels they were given.
    std::vector<Proc::Testing::ProbeCall> Segmentations() const
    {
        return factories.Calls(Proc::SettingsEffectSegmentation::CLASS_ID);
    }

    boost::intrusive_ptr<Proc::IDataVideo> Mask(const Face& face, int mode, uint32_t width = 200, uint32_t height = 180)
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame =
            TestFrames::Make(factories, PIX_FMT_RGB24, width, height, &Texture);
        const boost::intrusive_ptr<Proc::IDataVideo> input = frame;
        Create(Proc::SettingsEffectFaceMask(face, static_cast<Proc::SettingsEffectFaceMask::Mode>(mode)))
            ->Process(frame);
        EXPECT_NE(frame, input);
        return frame;
    }
};

/// Inside the contour's box, the share of pixels that are 255.
struct MaskRow
{
    const char* name;
    int mode;
    int x;
    int y;
    uint8_t expected;
};

class FaceMaskTest : public ::testing::TestWithParam<MaskRow>
{};

TEST_P(FaceMaskTest, SetsTheModesRegions)
{
    const MaskRow& row = GetParam();
    MaskFixture fixture;
    // Centre (100, 80), half width 60: eyes at y 68, mouth at y 119.
    const boost::intrusive_ptr<Proc::IDataVideo> mask = fixture.Mask(SyntheticFace(100, 80, 60), row.mode);
    ASSERT_EQ(mask->GetPixFmt(), PIX_FMT_GRAY8);
    ASSERT_EQ(mask->GetFrameInfo().width, 200u);
    ASSERT_EQ(mask->GetFrameInfo().height, 180u);
    EXPECT_EQ(TestFrames::At(mask, row.x, row.y, 0), row.expected);
    if (row.mode == 0)
        EXPECT_EQ(TestFrames::GrayBytes(mask), std::vector<uint8_t>(200 * 180, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FaceMaskTest,
    ::testing::Values(MaskRow{"NoneIsBlackAtTheMouth", 0, 100, 119, 0}, MaskRow{"NoneIsBlackAtTheEye", 0, 76, 68, 0},
                      MaskRow{"EyesWhite", 1, 76, 68, 255}, MaskRow{"EyesLeaveTheCheek", 1, 60, 100, 0},
                      MaskRow{"LipsWhite", 2, 100, 112, 255}, MaskRow{"LipsLeaveTheOpening", 2, 100, 119, 0},
                      MaskRow{"OpeningWhite", 4, 100, 119, 255}, MaskRow{"OpeningOnlyInside", 4, 100, 112, 0},
                      MaskRow{"WholeMouthWhiteOnTheLips", 6, 100, 112, 255},
                      MaskRow{"WholeMouthWhiteInTheOpening", 6, 100, 119, 255},
                      MaskRow{"FaceCoversTheCheek", 8, 60, 100, 255}, MaskRow{"FaceLeavesTheEye", 8, 76, 68, 0},
                      MaskRow{"FaceLeavesTheMouth", 8, 100, 119, 0}, MaskRow{"FaceLeavesTheBackground", 8, 10, 170, 0},
                      MaskRow{"FaceAndEyes", 9, 76, 68, 255}),
    Testing::RowName());

TEST(FaceMaskHintTest, TheSegmentationRunsOnTheHintsBox)
{
    MaskFixture fixture;
    fixture.Mask(SyntheticFace(100, 80, 60), 8);
    const std::vector<Proc::Testing::ProbeCall> runs = fixture.Segmentations();
    ASSERT_FALSE(runs.empty());
    // The outer head shape (1.3 r wide) reaches past the outline's sides, and
    // the box holds only what the hint drew.
    for (const Proc::Testing::ProbeCall& run : runs) {
        EXPECT_GT(run.width, 120u);
        EXPECT_LT(run.width, 200u);
    }
}

/// A drawn head: a skin-coloured face (the half ellipse below the temples
/// that the outline closes, a forehead above it) on a blue ground.
uint8_t DrawnHead(uint32_t x, uint32_t y, uint32_t c)
{
    const double dx = (double(x) - 100.0) / 60.0;
    const double dy = (double(y) - 80.0) / (y >= 80 ? 72.0 : 54.0);
    static const uint8_t skin[3] = {225, 180, 150};
    static const uint8_t ground[3] = {40, 90, 160};
    return dx * dx + dy * dy <= 1.0 ? skin[c] : ground[c];
}

TEST(FaceMaskHintTest, TheFaceOfADrawnHeadIsFoundAndTheGroundLeftOut)
{
    MaskFixture fixture;
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 200, 180, &DrawnHead);
    fixture.Create(Proc::SettingsEffectFaceMask(SyntheticFace(100, 80, 60), Proc::SettingsEffectFaceMask::Mode(8)))
        ->Process(frame);
    uint32_t face = 0, faceCovered = 0, ground = 0, groundCovered = 0;
    for (uint32_t y = 0; y < 180; ++y)
        for (uint32_t x = 0; x < 200; ++x) {
            const double dx = (double(x) - 100.0) / 60.0;
            const double below = (double(y) - 80.0) / 72.0;
            const double above = (double(y) - 80.0) / 54.0;
            const bool covered = TestFrames::At(frame, x, y, 0) == 255;
            if (y >= 80 && dx * dx + below * below <= 1.0) {
                ++face;
                faceCovered += covered ? 1 : 0;
            } else if (dx * dx + std::min(above * above, below * below) > 1.2) {
                ++ground;
                groundCovered += covered ? 1 : 0;
            }
        }
    EXPECT_GE(double(faceCovered) / face, 0.8);
    EXPECT_LE(double(groundCovered) / ground, 0.1);
    EXPECT_EQ(TestFrames::At(frame, 100, 35, 0), 255); // the forehead
}

TEST(FaceMaskBlurTest, TheBlurSoftensTheMasksEdges)
{
    MaskFixture fixture;
    Proc::SettingsEffectFaceMask settings(SyntheticFace(100, 80, 60), Proc::SettingsEffectFaceMask::MODE_EYES);
    settings.SetUseBlur(true);
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 200, 180, &Texture);
    fixture.Create(settings)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    const std::vector<uint8_t> bytes = TestFrames::GrayBytes(frame);
    const size_t soft = size_t(std::count_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b > 0 && b < 255; }));
    EXPECT_GT(soft, 20u);
    EXPECT_GT(TestFrames::At(frame, 76, 68, 0), 128);
    EXPECT_EQ(TestFrames::At(frame, 10, 170, 0), 0);
}

TEST(FaceMaskHintTest, AFaceOutsideTheFrameSkipsTheSegmentation)
{
    MaskFixture fixture;
    const boost::intrusive_ptr<Proc::IDataVideo> mask = fixture.Mask(SyntheticFace(900, 800, 60), 8);
    EXPECT_TRUE(fixture.Segmentations().empty());
    EXPECT_EQ(TestFrames::GrayBytes(mask), std::vector<uint8_t>(200 * 180, 0));
}

/// Fills a contour into a frame through the program's contour drawer.
void Paint(const Testing::ModuleCoreFactories& factories, boost::intrusive_ptr<Proc::IDataVideo>& frame,
           const Face::Points& contour, const Proc::Color& color)
{
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> drawer = factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectDrawContours::CLASS_ID, Proc::ImplNames::DEFAULT);
    drawer->SetSettings(Proc::SettingsEffectDrawContours(contour, color));
    drawer->Process(frame);
}

TEST(FaceMaskSegmentationTest, TheFaceLayerCoversTheDrawnFaceAndLittleElse)
{
    // The program's own segmentation, which hands the hint to the OpenCV
    // module's GrabCut.
    Testing::ModuleCoreFactories factories;
    const auto& effects = factories.GetEffectFactory();
    const std::vector<std::string> segmentations =
        effects->GetTwoInputImplementations(Proc::SettingsEffectSegmentation::CLASS_ID);
    if (std::find(segmentations.begin(), segmentations.end(), Proc::ImplNames::ORVANE) == segmentations.end()
        || std::find(segmentations.begin(), segmentations.end(), Proc::ImplPhotoNames::OPENCV) == segmentations.end())
        GTEST_SKIP() << "the segmentation or its GrabCut is not built";

    const Face face = SyntheticFace(100, 80, 50);
    Face::Points polygon = face.GetOutline().GetContour();
    const Face::Points& right = face.GetEyebrows().GetRight().GetContour();
    const Face::Points& left = face.GetEyebrows().GetLeft().GetContour();
    polygon.insert(polygon.end(), right.rbegin(), right.rend());
    polygon.insert(polygon.end(), left.rbegin(), left.rend());
    // A skin-coloured face with dark hair above it on a blue wall.
    boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(factories, PIX_FMT_RGB24, 200, 180, [](uint32_t x, uint32_t y, uint32_t c) {
            const uint8_t wall[] = {40, 80, 160};
            return uint8_t(wall[c] + (x + y) % 7);
        });
    Paint(factories, photo, {{45, 80}, {60, 30}, {100, 15}, {140, 30}, {155, 80}}, Proc::Color(60, 40, 30, 255));
    Paint(factories, photo, polygon, Proc::Color(225, 175, 145, 255));
    Paint(factories, photo, face.GetEyes().GetLeft().GetContour().GetContour(), Proc::Color(50, 40, 40, 255));
    Paint(factories, photo, face.GetEyes().GetRight().GetContour().GetContour(), Proc::Color(50, 40, 40, 255));
    Paint(factories, photo, face.GetMouth().GetOuter().GetContour(), Proc::Color(170, 60, 70, 255));
    boost::intrusive_ptr<Proc::IDataVideo> inside = TestFrames::Make(PIX_FMT_GRAY8, 200, 180);
    Paint(factories, inside, polygon, Proc::Color::White());

    boost::intrusive_ptr<Proc::IDataVideo> mask = photo;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        effects->CreateOneInputEffect(Proc::SettingsEffectFaceMask::CLASS_ID, Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectFaceMask(face, Proc::SettingsEffectFaceMask::MODE_FACE));
    effect->Process(mask);
    const std::vector<uint8_t> layer = TestFrames::GrayBytes(mask);
    const std::vector<uint8_t> polygonBytes = TestFrames::GrayBytes(inside);
    double facePixels = 0, faceCovered = 0, background = 0, backgroundCovered = 0;
    for (size_t i = 0; i < layer.size(); ++i) {
        if (polygonBytes[i] != 0) {
            ++facePixels;
            faceCovered += layer[i] == 255;
        } else {
            ++background;
            backgroundCovered += layer[i] == 255;
        }
    }
    EXPECT_GE(faceCovered / facePixels, 0.8);
    EXPECT_LE(backgroundCovered / background, 0.1);
}

TEST(FaceMaskDetectionTest, AnIncompleteFaceIsFoundByTheDetectorOrFails)
{
    MaskFixture fixture;
    const Face found = SyntheticFace(100, 80, 60);
    fixture.detections->faces = {found, SyntheticFace(20, 20, 10)};
    // No eyebrows: the face counts as empty and the detector's first face
    // takes its place.
    const Face given(Face::Outline(Face::FaceItemBase(found.GetOutline().GetContour())), Face::Eyebrows(),
                     found.GetNose(), found.GetEyes(), found.GetMouth(), Face::FramePoints());
    const boost::intrusive_ptr<Proc::IDataVideo> mask = fixture.Mask(given, 1);
    EXPECT_EQ(fixture.detections->runs, 1);
    EXPECT_EQ(TestFrames::At(mask, 76, 68, 0), 255);

    MaskFixture empty;
    try {
        empty.Mask(Face(), 1);
        FAIL() << "no exception";
    } catch (const Proc::EffectException& error) {
        EXPECT_EQ(DescriptionOf(error), "Faces not found!");
    }
}

TEST(FaceMaskDetectionTest, ACompleteFaceNeverStartsTheDetector)
{
    MaskFixture fixture;
    fixture.Mask(SyntheticFace(100, 80, 60), 6);
    EXPECT_EQ(fixture.detections->runs, 0);
}

TEST(FaceRecognitionTest, DescribesTheFirstFaceFoundInTheRectangle)
{
    FaceFixture fixture;
    fixture.detections->faces = {SyntheticFace(30, 20, 10), SyntheticFace(60, 20, 10)};
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        fixture.Create(Proc::SettingsEffectFaceRecognition({{10, 5}, {90, 45}}));
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, PIX_FMT_BGRA, 120, 60, &TestFrames::Pattern);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    effect->Process(frame);
    const auto& settings = dynamic_cast<const Proc::SettingsEffectFaceRecognition&>(effect->GetSettingsBase());
    // The trainer saw the rectangle's view, in RGB, and the first face.
    EXPECT_EQ(settings.GetDescriptor(), (std::vector<float>{20.0f, 20.0f, 80.0f, float(PIX_FMT_RGB24)}));
    EXPECT_EQ(frame, photo);
    EXPECT_EQ(frame->GetFrameInfo().width, 120u);
    EXPECT_TRUE(TestFrames::SamePicture(frame, before));

    // No face in the rectangle: the descriptor is emptied.
    fixture.detections->faces.clear();
    effect->Process(frame);
    EXPECT_TRUE(
        dynamic_cast<const Proc::SettingsEffectFaceRecognition&>(effect->GetSettingsBase()).GetDescriptor().empty());
}

TEST(FaceRecognitionTest, ARectangleBeyondTheFrameLooksAtWhatLiesInside)
{
    FaceFixture fixture;
    fixture.detections->faces = {};
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        fixture.Create(Proc::SettingsEffectFaceRecognition({{100, 50}, {300, 200}}));
    boost::intrusive_ptr<Proc::IDataVideo> frame = TestFrames::Make(PIX_FMT_RGB24, 120, 60);
    effect->Process(frame);
    EXPECT_EQ(fixture.detections->runs, 1);
    // Wholly outside: nothing to look at.
    effect->SetSettings(Proc::SettingsEffectFaceRecognition({{500, 500}, {600, 600}}));
    effect->Process(frame);
    EXPECT_EQ(fixture.detections->runs, 1);
}

/// Vertical stripes, so that a horizontal move of the jaw shows.
uint8_t Stripes(uint32_t x, uint32_t y, uint32_t c)
{
    return static_cast<uint8_t>((x * 37 + c * 50 + y) % 251);
}

struct ThinRow
{
    const char* name;
    PixFmt format;
    int alphaByte;
};

class FaceThinningTest : public ::testing::TestWithParam<ThinRow>
{};

TEST_P(FaceThinningTest, MovesTheJawAndKeepsEveryAlphaByte)
{
    const ThinRow& row = GetParam();
    FaceFixture fixture;
    const Face face = SyntheticFace(100, 60, 60);
    Proc::SettingsEffectFaceThinning settings{face.GetOutline()};
    settings.SetStrength(1.0);
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, row.format, 200, 160, [&](uint32_t x, uint32_t y, uint32_t c) {
            return int(c) == row.alphaByte ? static_cast<uint8_t>(x ^ y) : Stripes(x, y, c);
        });
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    fixture.Create(settings)->Process(frame);
    ASSERT_EQ(frame, photo);
    const uint32_t bytes = TestFrames::BytesPerPixel(row.format);
    int changed = 0;
    for (uint32_t y = 0; y < 160; ++y)
        for (uint32_t x = 0; x < 200; ++x)
            for (uint32_t c = 0; c < bytes; ++c) {
                const bool same = TestFrames::At(frame, x, y, c) == TestFrames::At(before, x, y, c);
                if (int(c) == row.alphaByte)
                    ASSERT_TRUE(same) << x << ", " << y;
                else
                    changed += !same;
            }
    EXPECT_GT(changed, 500);
    // Far from the jaw nothing moves.
    for (uint32_t c = 0; c < bytes; ++c)
        EXPECT_EQ(TestFrames::At(frame, 100, 60, c), TestFrames::At(before, 100, 60, c));
}

INSTANTIATE_TEST_SUITE_P(Formats, FaceThinningTest,
                         ::testing::Values(ThinRow{"Argb", PIX_FMT_ARGB, 0}, ThinRow{"Bgra", PIX_FMT_BGRA, 3},
                                           ThinRow{"Rgb0", PIX_FMT_RGB0, 3}, ThinRow{"Rgb24", PIX_FMT_RGB24, -1}),
                         Testing::RowName());

TEST(FaceThinningFormatsTest, AGreyFrameIsThinnedThroughColourAndStaysGrey)
{
    FaceFixture fixture;
    Proc::SettingsEffectFaceThinning settings{SyntheticFace(100, 60, 60).GetOutline()};
    settings.SetStrength(-1.0);
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, PIX_FMT_GRAY8, 200, 160, &Stripes);
    boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
    fixture.Create(settings)->Process(frame);
    ASSERT_EQ(frame->GetPixFmt(), PIX_FMT_GRAY8);
    EXPECT_GT(MaxDifference(frame, photo, 1), 10);
}

TEST(FaceThinningFormatsTest, NoStrengthOrNoOutlineLeavesTheFrame)
{
    FaceFixture fixture;
    const boost::intrusive_ptr<Proc::IDataVideo> photo =
        TestFrames::Make(fixture.factories, PIX_FMT_RGB24, 200, 160, &Stripes);
    const boost::intrusive_ptr<Proc::IDataVideo> before = photo->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    Proc::SettingsEffectFaceThinning still{SyntheticFace(100, 60, 60).GetOutline()};
    still.SetStrength(0.000001);
    Proc::SettingsEffectFaceThinning empty;
    empty.SetStrength(1.0);
    for (const Proc::SettingsEffectFaceThinning& settings : {still, empty}) {
        boost::intrusive_ptr<Proc::IDataVideo> frame = photo;
        fixture.Create(settings)->Process(frame);
        EXPECT_TRUE(TestFrames::SamePicture(frame, before));
    }
}

} // namespace
