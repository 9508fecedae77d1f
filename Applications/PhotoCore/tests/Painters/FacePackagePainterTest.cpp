// The face-package painter: one face at a time, each edit recording every
// face with its effect, the current face restored before it is edited again.
#include "Applications/PhotoCore/Painters/PhotoCorePainterFacePackage.h"
#include "Applications/PhotoCore/tests/Painters/PackagePainterFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/SettingsEffectFacePackage.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterFace.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvane;
using Testing::TestFrames;

namespace {

using PhotoCore::Painters::PhotoCorePainterFacePackage;

/// A face whose box runs from (left, top) to (right, bottom); small faces
/// get no margin around their outline.
Proc::Face FaceIn(int left, int top, int right, int bottom)
{
    const Proc::Face::FramePoints corners{{left, top}, {right, bottom}};
    return Proc::Face(Proc::Face::Outline(Proc::Face::FaceItemBase({corners.first, corners.second})),
                      Proc::Face::Eyebrows(), Proc::Face::Nose(), Proc::Face::Eyes(), Proc::Face::Mouth(), corners);
}

class FacePackagePainterTest : public Testing::PackagePainterFixture
{
protected:
    static inline const std::string BLUR = Proc::SettingsEffectBlur::CLASS_ID;
    static inline const std::string BALANCE = Proc::SettingsEffectColorBalance::CLASS_ID;

    void SetUp() override
    {
        OpenImage(TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return 40; }));
        ScriptAddingEffects();
        faces = {FaceIn(2, 2, 12, 12), FaceIn(26, 2, 36, 12)};
    }

    /// One stroke on face `current` with the effect of the class id (none:
    /// an empty update); answers the painter's source before the commit.
    Frame Edit(uint64_t current, const std::string& classId)
    {
        auto made = PhotoCore::SettingsPainterFace::Create();
        made->SetPackageName("Faces");
        made->SetFaces(faces);
        made->SetCurrentFace(current);
        made->SetDefaultEffect(Effect(BALANCE));
        settings = made;
        PhotoCorePainterFacePackage painter(PainterInitializer());
        painter.Start(0, 0);
        const Frame source = painter.GetSourceFrame()->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        painter.ApplyEffects(classId.empty() ? Update({}) : Update({Effect(classId)}), previews.Callback(), false);
        painter.Commit(false);
        return source;
    }

    const PhotoCore::SettingsEffectFacePackage& Recorded()
    {
        const auto& list = undo->GetSettings(-1).SettingsEffects().Effects();
        EXPECT_EQ(list.size(), 1u);
        return dynamic_cast<const PhotoCore::SettingsEffectFacePackage&>(list.at(0)->GetEffectSettings());
    }
    static std::string EffectOf(const PhotoCore::SettingsEffectFacePackage::FaceItem& item)
    {
        return item.effect ? item.effect->GetEffectSettings().GetClassId() : std::string();
    }
    uint8_t CurrentAt(uint32_t x, uint32_t y)
    {
        return TestFrames::At(undo->GetStepFrame(PhotoCore::Const::NO_VALUE), x, y, 0);
    }

    std::vector<Proc::Face> faces;
};

TEST_F(FacePackagePainterTest, AFirstEditListsEveryFaceWithTheDefaultForTheOthers)
{
    Edit(0, BLUR);
    ASSERT_EQ(undo->GetStepCount(), 2u);
    const auto& package = Recorded();
    EXPECT_EQ(package.GetCurrentFace(), 0u);
    ASSERT_EQ(package.GetFaces().size(), 2u);
    EXPECT_EQ(EffectOf(package.GetFaces()[0]), BLUR);
    EXPECT_EQ(EffectOf(package.GetFaces()[1]), BALANCE);
    EXPECT_EQ(undo->GetSettings(-1).SettingsEffects().PackageSettings().GetPackageIndex(), 0u);
    EXPECT_EQ(CurrentAt(5, 5), 41);
}

TEST_F(FacePackagePainterTest, AnotherFaceLaterKeepsTheEarlierFacesAndTheirEdits)
{
    Edit(0, BLUR);
    const Frame source = Edit(1, BALANCE);
    EXPECT_EQ(TestFrames::At(source, 30, 5, 0), 40) << "face 1 before any face edit";
    EXPECT_EQ(TestFrames::At(source, 5, 5, 0), 41) << "face 0 keeps its edit";
    EXPECT_EQ(CurrentAt(30, 5), 44);
    EXPECT_EQ(CurrentAt(5, 5), 45);
    const auto& package = Recorded();
    EXPECT_EQ(package.GetCurrentFace(), 1u);
    ASSERT_EQ(package.GetFaces().size(), 2u);
    EXPECT_EQ(EffectOf(package.GetFaces()[0]), BLUR);
    EXPECT_EQ(EffectOf(package.GetFaces()[1]), BALANCE);
}

TEST_F(FacePackagePainterTest, TheSameFaceAgainIsNotEditedTwice)
{
    Edit(0, BLUR);
    Edit(0, BLUR);
    EXPECT_EQ(CurrentAt(5, 5), 41);
    EXPECT_EQ(CurrentAt(30, 20), 42) << "outside the face the effect of this simple double adds up";
}

TEST_F(FacePackagePainterTest, AFaceBoxPastTheEdgesIsClampedToTheFrame)
{
    faces = {FaceIn(2, 2, 12, 12), FaceIn(34, -5, 48, 30)};
    Edit(0, BLUR);
    const Frame source = Edit(1, BLUR);
    EXPECT_EQ(TestFrames::At(source, W - 1, H - 1, 0), 40);
    EXPECT_EQ(TestFrames::At(source, 34, 0, 0), 40);
    EXPECT_EQ(TestFrames::At(source, 33, 0, 0), 41);
}

TEST_F(FacePackagePainterTest, ClearedEffectsOnALaterStepGoBackToTheImageBeforeTheFaces)
{
    Edit(0, BLUR);
    Edit(1, "");
    ASSERT_EQ(undo->GetStepCount(), 3u);
    EXPECT_EQ(CurrentAt(5, 5), 40);
    EXPECT_TRUE(undo->GetSettings(-1).SettingsEffects().Effects().empty());
}

TEST_F(FacePackagePainterTest, NoEffectOrAFaceOutsideTheListRecordsNothing)
{
    auto made = PhotoCore::SettingsPainterFace::Create();
    made->SetPackageName("Faces");
    made->SetFaces(faces);
    settings = made;
    {
        PhotoCorePainterFacePackage painter(PainterInitializer());
        painter.Start(0, 0);
        painter.Commit(false);
        EXPECT_EQ(undo->GetStepCount(), 1u);
    }
    made->SetCurrentFace(5);
    PhotoCorePainterFacePackage painter(PainterInitializer());
    painter.Start(0, 0);
    painter.ApplyEffects(Update({Effect(BLUR)}), previews.Callback(), false);
    EXPECT_THROW(painter.Commit(false), std::out_of_range);
    EXPECT_EQ(undo->GetStepCount(), 1u);
}

} // namespace
