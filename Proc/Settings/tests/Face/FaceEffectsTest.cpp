#include "Proc/Settings/Face/SettingsEffectAutoGlareRemove.h"
#include "Proc/Settings/Face/SettingsEffectDrawFace.h"
#include "Proc/Settings/Face/SettingsEffectEyeExtending.h"
#include "Proc/Settings/Face/SettingsEffectFaceDetection.h"
#include "Proc/Settings/Face/SettingsEffectFaceMask.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognition.h"
#include "Proc/Settings/Face/SettingsEffectFaceRecognitionTrainer.h"
#include "Proc/Settings/Face/SettingsEffectFaceThinning.h"
#include "Proc/Settings/tests/Family/FamilyTestHelpers.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Orvane::Proc;
using namespace Orvane::Testing;

namespace {

using Points = Face::Points;
using P = Face::Point;
using Neural::ModelFileId;

Face SampleFace(int shift = 0)
{
    const Face::FaceItemBase item(Points{{10 + shift, 20}, {30, 40 + shift}});
    return Face(Face::Outline(item), Face::Eyebrows(item, item), Face::Nose(item, item),
                Face::Eyes(Face::Eye(item, Face::Pupil(1, 2)), Face::Eye(item, Face::Pupil(3, 4))),
                Face::Mouth(item, item), {P(5, 6), P(70, 80)});
}

Face::Eyes SampleEyes()
{
    return Face::Eyes(Face::Eye(Face::FaceItemBase(Points{{1, 1}}), Face::Pupil(2, 2)),
                      Face::Eye(Face::FaceItemBase(Points{{5, 1}}), Face::Pupil(6, 2)));
}

// ---- family contract --------------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Face, SettingsFamilyTest,
    ::testing::Values(
        FamilyRow<SettingsEffectAutoGlareRemove>("SettingsEffectAutoGlareRemove", "EFFECT_AUTO_GLARE_REMOVE",
                                                 [] { return SettingsEffectAutoGlareRemove(SampleFace()); }),
        FamilyRow<SettingsEffectDrawFace>(
            "SettingsEffectDrawFace", "EFFECT_DRAW_FACE",
            [] {
                SettingsEffectDrawFace s({SampleFace(), SampleFace(1)});
                s.SetThickness(3);
                s.SetColorOutline(Color(1, 2, 3, 4));
                s.SetColorEyebrows(Color(5, 6, 7, 8));
                s.SetColorNose(Color(9, 10, 11, 12));
                s.SetColorEyes(Color(13, 14, 15, 16));
                s.SetColorMouthOuter(Color(17, 18, 19, 20));
                s.SetColorMouthInner(Color(21, 22, 23, 24));
                s.SetColorRect(Color(25, 26, 27, 28));
                return s;
            },
            KeepsBaseIsEqualTo),
        FamilyRow<SettingsEffectEyeExtending>("SettingsEffectEyeExtending", "EFFECT_EYE_EXTENDING",
                                              [] {
                                                  SettingsEffectEyeExtending s(SampleEyes());
                                                  s.SetStrength(0.75);
                                                  return s;
                                              }),
        FamilyRow<SettingsEffectFaceDetection>("SettingsEffectFaceDetection", "EFFECT_FACE_DETECTION",
                                               [] {
                                                   SettingsEffectFaceDetection s;
                                                   s.SetModelId(ModelFileId(18));
                                                   s.AddFace(SampleFace());
                                                   return s;
                                               }),
        FamilyRow<SettingsEffectFaceMask>("SettingsEffectFaceMask", "EFFECT_FACE_MASK",
                                          [] {
                                              SettingsEffectFaceMask s(SampleFace(), SettingsEffectFaceMask::Mode(9));
                                              s.SetModelId(ModelFileId(18));
                                              s.SetUseBlur(true);
                                              return s;
                                          }),
        FamilyRow<SettingsEffectFaceRecognition>("SettingsEffectFaceRecognition", "EFFECT_FACE_RECOGNITION",
                                                 [] {
                                                     SettingsEffectFaceRecognition s({P(1, 2), P(30, 40)});
                                                     s.SetModelId(ModelFileId(22));
                                                     s.SetDescriptor({0.5f, -0.25f});
                                                     return s;
                                                 }),
        FamilyRow<SettingsEffectFaceRecognitionTrainer>("SettingsEffectFaceRecognitionTrainer",
                                                        "EFFECT_FACE_RECOGNITION_TRAINER",
                                                        [] {
                                                            SettingsEffectFaceRecognitionTrainer s(SampleFace());
                                                            s.SetModelId(ModelFileId(22));
                                                            s.SetDescriptor({1.0f});
                                                            return s;
                                                        }),
        FamilyRow<SettingsEffectFaceThinning>("SettingsEffectFaceThinning", "EFFECT_FACE_THINNING",
                                              [] {
                                                  SettingsEffectFaceThinning s(SampleFace().GetOutline());
                                                  s.SetStrength(0.4);
                                                  return s;
                                              })),
    RowName());

// The clone keeps every field, results included.
TEST(FaceEffectsTest, ClonesKeepResultFields)
{
    SettingsEffectFaceDetection detection;
    detection.AddFace(SampleFace());
    std::unique_ptr<Settings> clone(detection.Clone());
    EXPECT_EQ(dynamic_cast<SettingsEffectFaceDetection&>(*clone).GetFacesCount(), 1u);

    SettingsEffectFaceRecognition recognition({P(1, 2), P(3, 4)});
    recognition.SetDescriptor({0.5f});
    clone.reset(recognition.Clone());
    EXPECT_EQ(dynamic_cast<SettingsEffectFaceRecognition&>(*clone).GetDescriptor(), std::vector<float>{0.5f});
}

// ---- IsEmpty edge cases -------------------------------------------------------

struct EmptyCase
{
    const char* name;
    std::function<std::unique_ptr<Settings>()> make;
    bool empty;
};

class FaceEffectsEmptyTest : public ::testing::TestWithParam<EmptyCase>
{
};

TEST_P(FaceEffectsEmptyTest, IsEmpty)
{
    EXPECT_EQ(GetParam().make()->IsEmpty(), GetParam().empty);
}

template <class T, class F>
std::function<std::unique_ptr<Settings>()> Make(F f)
{
    return [f]() -> std::unique_ptr<Settings> { return std::make_unique<T>(f()); };
}

INSTANTIATE_TEST_SUITE_P(
    Face, FaceEffectsEmptyTest,
    ::testing::Values(
        EmptyCase{"GlareRemoveDefault", Make<SettingsEffectAutoGlareRemove>([] { return SettingsEffectAutoGlareRemove(); }), true},
        EmptyCase{"GlareRemoveWithFace", Make<SettingsEffectAutoGlareRemove>([] { return SettingsEffectAutoGlareRemove(SampleFace()); }), false},
        EmptyCase{"TrainerDefault", Make<SettingsEffectFaceRecognitionTrainer>([] { return SettingsEffectFaceRecognitionTrainer(); }), true},
        EmptyCase{"TrainerWithFace", Make<SettingsEffectFaceRecognitionTrainer>([] { return SettingsEffectFaceRecognitionTrainer(SampleFace()); }), false},
        EmptyCase{"FaceMaskDefault", Make<SettingsEffectFaceMask>([] { return SettingsEffectFaceMask(); }), false},
        EmptyCase{"FaceDetectionDefault", Make<SettingsEffectFaceDetection>([] { return SettingsEffectFaceDetection(); }), false},
        EmptyCase{"DrawFaceDefault", Make<SettingsEffectDrawFace>([] { return SettingsEffectDrawFace(); }), false},
        EmptyCase{"EyeExtendingStrengthZero", Make<SettingsEffectEyeExtending>([] { return SettingsEffectEyeExtending(SampleEyes()); }), false},
        EmptyCase{"EyeExtendingOneEmptyContour",
                  Make<SettingsEffectEyeExtending>([] {
                      SettingsEffectEyeExtending s(Face::Eyes(SampleEyes().GetLeft(), Face::Eye()));
                      s.SetStrength(1.0);
                      return s;
                  }),
                  true},
        EmptyCase{"ThinningStrength1e_5",
                  Make<SettingsEffectFaceThinning>([] {
                      SettingsEffectFaceThinning s(SampleFace().GetOutline());
                      s.SetStrength(1e-5);
                      return s;
                  }),
                  true},
        EmptyCase{"ThinningStrengthMinus1e_5",
                  Make<SettingsEffectFaceThinning>([] {
                      SettingsEffectFaceThinning s;
                      s.SetStrength(-1e-5);
                      return s;
                  }),
                  true},
        EmptyCase{"ThinningStrength2e_5",
                  Make<SettingsEffectFaceThinning>([] {
                      SettingsEffectFaceThinning s;
                      s.SetStrength(2e-5);
                      return s;
                  }),
                  false},
        EmptyCase{"RecognitionDefault", Make<SettingsEffectFaceRecognition>([] { return SettingsEffectFaceRecognition(); }), true},
        EmptyCase{"RecognitionOneCoordinate",
                  Make<SettingsEffectFaceRecognition>([] { return SettingsEffectFaceRecognition({P(0, 0), P(0, 1)}); }),
                  false}),
    RowName());

// ---- comparison edge cases ------------------------------------------------------

struct CompareCase
{
    const char* name;
    std::function<bool()> equal; ///< operator== of the pair
    std::function<bool()> notEqual;
    bool expected;
};

class FaceEffectsCompareTest : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(FaceEffectsCompareTest, OperatorEqualAndItsNegation)
{
    EXPECT_EQ(GetParam().equal(), GetParam().expected);
    EXPECT_EQ(GetParam().notEqual(), !GetParam().expected);
}

template <class T>
CompareCase Pair(const char* name, const T& a, const T& b, bool expected)
{
    return CompareCase{name, [a, b] { return a == b && a.IsEqualTo(b); }, [a, b] { return a != b; }, expected};
}

template <class T>
CompareCase PairOperatorOnly(const char* name, const T& a, const T& b, bool expected)
{
    return CompareCase{name, [a, b] { return a == b; }, [a, b] { return a != b; }, expected};
}

SettingsEffectFaceDetection Detection(int modelId, int faces)
{
    SettingsEffectFaceDetection s;
    s.SetModelId(ModelFileId(modelId));
    for (int i = 0; i < faces; ++i)
        s.AddFace(SampleFace(i));
    return s;
}

SettingsEffectFaceRecognition Recognition(int right, std::vector<float> descriptor)
{
    SettingsEffectFaceRecognition s({P(1, 2), P(right, 40)});
    s.SetDescriptor(descriptor);
    return s;
}

SettingsEffectFaceRecognitionTrainer Trainer(int shift, std::vector<float> descriptor, int modelId = 0)
{
    SettingsEffectFaceRecognitionTrainer s(SampleFace(shift));
    s.SetDescriptor(descriptor);
    s.SetModelId(ModelFileId(modelId));
    return s;
}

SettingsEffectEyeExtending Eyes(double strength, const Face::Eyes& eyes = SampleEyes())
{
    SettingsEffectEyeExtending s(eyes);
    s.SetStrength(strength);
    return s;
}

SettingsEffectFaceThinning Thinning(double strength, int shift = 0)
{
    SettingsEffectFaceThinning s(SampleFace(shift).GetOutline());
    s.SetStrength(strength);
    return s;
}

SettingsEffectFaceMask Mask(int mode, bool blur, int modelId = 0)
{
    SettingsEffectFaceMask s(SampleFace(), SettingsEffectFaceMask::Mode(mode));
    s.SetUseBlur(blur);
    s.SetModelId(ModelFileId(modelId));
    return s;
}

SettingsEffectDrawFace DrawFace(int thickness, const Color& rect = Color(255, 255, 255, 255))
{
    SettingsEffectDrawFace s({SampleFace()});
    s.SetThickness(thickness);
    s.SetColorRect(rect);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Face, FaceEffectsCompareTest,
    ::testing::Values(
        Pair("DetectionFacesAreResults", Detection(18, 0), Detection(18, 2), true),
        Pair("DetectionModelIdCounts", Detection(18, 1), Detection(19, 1), false),
        Pair("RecognitionDescriptorIsResult", Recognition(30, {1.0f}), Recognition(30, {}), true),
        Pair("RecognitionRectangleCounts", Recognition(30, {}), Recognition(31, {}), false),
        Pair("TrainerDescriptorIsResult", Trainer(0, {1.0f}), Trainer(0, {2.0f}), true),
        Pair("TrainerFaceCounts", Trainer(0, {}), Trainer(1, {}), false),
        Pair("TrainerModelIdCounts", Trainer(0, {}, 22), Trainer(0, {}), false),
        Pair("EyeStrengthWithinTolerance", Eyes(0.5), Eyes(0.500009), true),
        Pair("EyeStrengthBeyondTolerance", Eyes(0.5), Eyes(0.50002), false),
        Pair("EyePupilCounts", Eyes(0.5),
             Eyes(0.5, Face::Eyes(SampleEyes().GetLeft(),
                                  Face::Eye(SampleEyes().GetRight().GetContour(), Face::Pupil(7, 2)))),
             false),
        Pair("ThinningStrengthWithinTolerance", Thinning(0.3), Thinning(0.30001), true),
        Pair("ThinningStrengthBeyondTolerance", Thinning(0.3), Thinning(0.30002), false),
        Pair("ThinningOutlineCounts", Thinning(0.3), Thinning(0.3, 1), false),
        Pair("MaskModeCounts", Mask(8, false), Mask(1, false), false),
        Pair("MaskBlurCounts", Mask(8, false), Mask(8, true), false),
        Pair("MaskModelIdCounts", Mask(8, false), Mask(8, false, 18), false),
        Pair("MaskSame", Mask(8, true, 18), Mask(8, true, 18), true),
        Pair("GlareFaceCounts", SettingsEffectAutoGlareRemove(SampleFace()), SettingsEffectAutoGlareRemove(SampleFace(1)), false),
        Pair("GlareFrameIgnored", SettingsEffectAutoGlareRemove(SampleFace()),
             SettingsEffectAutoGlareRemove(Face(SampleFace().GetOutline(), SampleFace().GetEyebrows(), SampleFace().GetNose(),
                                                SampleFace().GetEyes(), SampleFace().GetMouth(), {P(0, 0), P(1, 1)})),
             true),
        PairOperatorOnly("DrawFaceSame", DrawFace(2), DrawFace(2), true),
        PairOperatorOnly("DrawFaceThicknessCounts", DrawFace(2), DrawFace(3), false),
        PairOperatorOnly("DrawFaceColorCounts", DrawFace(2), DrawFace(2, Color(255, 255, 255, 254)), false)),
    RowName());

// ---- defaults and operations -----------------------------------------------------

TEST(FaceEffectsTest, DrawFaceDefaults)
{
    const SettingsEffectDrawFace s;
    EXPECT_TRUE(s.GetFaces().empty());
    EXPECT_EQ(s.GetThickness(), 1);
    EXPECT_EQ(s.GetColorOutline(), Color(0, 0, 255, 255));
    EXPECT_EQ(s.GetColorEyebrows(), Color(0, 255, 0, 255));
    EXPECT_EQ(s.GetColorNose(), Color(0, 255, 255, 255));
    EXPECT_EQ(s.GetColorEyes(), Color(255, 0, 0, 255));
    EXPECT_EQ(s.GetColorMouthOuter(), Color(255, 0, 255, 255));
    EXPECT_EQ(s.GetColorMouthInner(), Color(255, 255, 0, 255));
    EXPECT_EQ(s.GetColorRect(), Color(255, 255, 255, 255));
    // The framework's IsEqualTo: never "unchanged", even for an identical copy.
    EXPECT_FALSE(s.IsEqualTo(SettingsEffectDrawFace()));
}

TEST(FaceEffectsTest, ModelIdIsZeroAfterEveryConstructorButCopy)
{
    EXPECT_EQ(SettingsEffectFaceDetection().GetModelId(), ModelFileId(0));
    EXPECT_EQ(SettingsEffectFaceMask(SampleFace(), SettingsEffectFaceMask::MODE_FACE).GetModelId(), ModelFileId(0));
    EXPECT_EQ(SettingsEffectFaceRecognition({P(1, 1), P(2, 2)}).GetModelId(), ModelFileId(0));
    EXPECT_EQ(SettingsEffectFaceRecognitionTrainer(SampleFace()).GetModelId(), ModelFileId(0));
    SettingsEffectFaceMask mask;
    EXPECT_EQ(mask.GetMode(), SettingsEffectFaceMask::MODE_NONE);
    EXPECT_FALSE(mask.GetUseBlur());
    mask.SetModelId(ModelFileId(18));
    EXPECT_EQ(SettingsEffectFaceMask(mask).GetModelId(), ModelFileId(18));
    SettingsEffectFaceMask assigned;
    assigned = mask;
    EXPECT_EQ(assigned.GetModelId(), ModelFileId(18));
}

TEST(FaceEffectsTest, DetectionCollectsFaces)
{
    SettingsEffectFaceDetection s;
    s.AddFace(SampleFace());
    s.AddFace(SampleFace());
    ASSERT_EQ(s.GetFacesCount(), 2u);
    EXPECT_EQ(s.GetFace(0), s.GetFace(1));
    s.Clear();
    EXPECT_EQ(s.GetFacesCount(), 0u);
}

TEST(FaceEffectsTest, ClearEmptiesOnlyTheDescriptor)
{
    SettingsEffectFaceRecognition recognition({P(1, 2), P(3, 4)});
    recognition.SetModelId(ModelFileId(22));
    recognition.SetDescriptor({1.0f, 2.0f});
    recognition.Clear();
    EXPECT_TRUE(recognition.GetDescriptor().empty());
    EXPECT_EQ(recognition.GetFaceRect().second, P(3, 4));
    EXPECT_EQ(recognition.GetModelId(), ModelFileId(22));

    SettingsEffectFaceRecognitionTrainer trainer(SampleFace());
    trainer.SetDescriptor({1.0f});
    trainer.Clear();
    EXPECT_TRUE(trainer.GetDescriptor().empty());
    EXPECT_EQ(trainer.GetFace(), SampleFace());
}

TEST(FaceEffectsTest, EyeExtendingSetEyesReplacesPupils)
{
    SettingsEffectEyeExtending s;
    EXPECT_EQ(s.GetStrength(), 0.0);
    EXPECT_FALSE(s.GetEyes().HasPupils());
    s.SetEyes(SampleEyes());
    EXPECT_EQ(s.GetEyes().GetRight().GetPupil(), Face::Pupil(6, 2));
}

} // namespace
