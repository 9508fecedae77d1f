#include "Applications/PhotoCore/Core/Details/ProjectHistory.h"

#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ArrowInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/CollageInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/PixmapInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TextInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/FrameInfo.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "TestSupport/Framework/TestFrames.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Details::ProjectHistory;
using Testing::TestFrames;

namespace {

typedef boost::intrusive_ptr<Proc::IDataVideo> Frame;

class ProjectHistoryTest : public ::testing::Test
{
protected:
    boost::intrusive_ptr<IPhotoCoreUndo> Create()
    {
        return IPhotoCoreUndo::Create(&factories, ioPath(m_folder.path().toStdString() + "/"),
                                      [this] { return "frame-" + std::to_string(names++); });
    }
    /// A 4 by 2 frame whose first byte tells it apart.
    Frame Image(uint8_t seed) const
    {
        return TestFrames::Make(factories, PIX_FMT_RGB24, 4, 2,
                                [seed](uint32_t x, uint32_t y, uint32_t c) { return x + y + c == 0 ? seed : 7; });
    }
    static uint8_t Seed(const Frame& frame)
    {
        const boost::intrusive_ptr<const Proc::IDataVideo> image = frame;
        return *image->GetPlane(0).GetOffsetPtr(0, 0);
    }
    static ShapeInfo Shape(const boost::intrusive_ptr<ShapeInfoBase>& shape, double z)
    {
        ShapeInfo info(shape);
        info->zValue = z;
        return info;
    }
    /// The opened image, an edit with a resolution and a file name, and a
    /// custom frame on top as the current step.
    void History()
    {
        current->AddStep(SettingsCore(), Image(1), nullptr, MaskInfo());
        SettingsCore edited;
        edited.SettingsPassThrough().SetResolution(300.0);
        edited.SettingsGeneral().SetFileName(ioPath("/pictures/photo.jpg"));
        edited.SettingsEffects().PackageSettings().SetPackageName("Blur");
        current->AddStep(edited, Image(2), nullptr, MaskInfo());
        SettingsCore framed = edited;
        framed.SetCustomFrameSettings(new CustomFrameSettings());
        current->AddStep(framed, Image(3), nullptr, MaskInfo());
    }

    Testing::TestCoreFactories factories;
    QTemporaryDir m_folder;
    int names = 0;
    boost::intrusive_ptr<IPhotoCoreUndo> current = Create();
    boost::intrusive_ptr<IPhotoCoreUndo> compacted = Create();
};

TEST_F(ProjectHistoryTest, BaseStepIsTheLastImageWithoutCustomFrameMarkedSaved)
{
    History();
    ProjectHistory::Compact(*current, *compacted);

    ASSERT_EQ(compacted->GetStepCount(), 1u);
    const SettingsCore& base = compacted->GetSettings(-1);
    EXPECT_EQ(base.SettingsPassThrough().GetResolution(), 300.0);
    EXPECT_EQ(base.SettingsGeneral().GetFileName().utf8string(), "/pictures/photo.jpg");
    EXPECT_EQ(base.SettingsEffects().PackageSettings().GetPackageName(),
              IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_RESET);
    EXPECT_FALSE(base.GetCustomFrameSettings());
    EXPECT_EQ(Seed(compacted->GetStepFrame(0xFFFFFFFF)), 2);
    EXPECT_FALSE(compacted->GetStepMask(0xFFFFFFFF));
    EXPECT_TRUE(compacted->IsSaved());
    EXPECT_FALSE(compacted->CanUndo());
    // The current history is only read.
    EXPECT_EQ(current->GetStepCount(), 3u);
}

TEST_F(ProjectHistoryTest, ShapesComeAlongByStackingOrderWithTheirFrames)
{
    History();
    current->ApplyShape(Shape(TextInfo::Create(IToolsId::TEXT), 2.0), Image(20));
    current->ApplyShape(Shape(ArrowInfo::Create(IToolsId::TEXT), 1.0), Image(10));
    // Pasted pictures stay out of a project.
    current->ApplyShape(Shape(PixmapInfo::Create(IToolsId::NONE), 0.5), Image(5));
    ProjectHistory::Compact(*current, *compacted);

    ASSERT_EQ(compacted->GetStepCount(), 1u);
    const std::vector<ShapeInfo> shapes = compacted->GetVisibleShapes(ShapeType::All);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].GetClassId(), "ArrowInfo");
    EXPECT_EQ(shapes[1].GetClassId(), "TextInfo");
    EXPECT_EQ(Seed(compacted->GetShapeFrame(static_cast<uint32_t>(shapes[0]->index), -1)), 10);
    EXPECT_EQ(Seed(compacted->GetShapeFrame(static_cast<uint32_t>(shapes[1]->index), -1)), 20);
    // Numbered anew: the arrow, second in the current history, comes first.
    EXPECT_EQ(shapes[0]->index, 0);
    EXPECT_EQ(shapes[1]->index, 1);
    EXPECT_EQ(current->GetVisibleShapes(ShapeType::Arrow)[0]->index, 1);
}

TEST_F(ProjectHistoryTest, CollageKeepsTheCurrentStateAsSecondStep)
{
    History();
    current->ApplyShape(Shape(CollageInfo::Create(IToolsId::NONE), 0.0), nullptr);
    ProjectHistory::Compact(*current, *compacted);

    ASSERT_EQ(compacted->GetStepCount(), 2u);
    EXPECT_EQ(Seed(compacted->GetStepFrame(0)), 2);
    EXPECT_EQ(Seed(compacted->GetStepFrame(1)), 3);
    EXPECT_TRUE(compacted->GetSettings(1).GetCustomFrameSettings());
    EXPECT_EQ(compacted->GetVisibleShapes(ShapeType::Collage).size(), 1u);
}

TEST_F(ProjectHistoryTest, TheSelectionComesAlongWithItsSteps)
{
    current->AddStep(SettingsCore(), Image(1), nullptr, MaskInfo());
    const auto select = [this](uint32_t width) {
        Frame mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 2);
        TestFrames::PaintPixels(mask, 0, 0, width, 1, {90});
        MaskInfo info;
        info.crop = Proc::CropInfo(0, width, 0, 1);
        current->PushMask(mask, info);
    };
    select(1);
    select(3);
    ProjectHistory::Compact(*current, *compacted);

    const Frame selection = compacted->GetStepMask(0xFFFFFFFF);
    ASSERT_TRUE(selection);
    EXPECT_EQ(TestFrames::RowsOf(selection), TestFrames::RowsOf(current->GetStepMask(0xFFFFFFFF)));
    EXPECT_EQ(compacted->GetMaskIndex(), current->GetMaskIndex());
    // A copy in the project's own storage: the live selection may go on.
    EXPECT_NE(selection.get(), current->GetStepMask(0xFFFFFFFF).get());
    EXPECT_EQ(compacted->GetMaskPixelCount({90}), 3u);
}

TEST_F(ProjectHistoryTest, ASelectionOfAnImageOfAnotherSizeStaysBehind)
{
    current->AddStep(SettingsCore(), Image(1), nullptr, MaskInfo());
    SettingsCore framed;
    framed.SetCustomFrameSettings(new CustomFrameSettings());
    Frame mask = TestFrames::Make(PIX_FMT_GRAY8, 6, 3);
    TestFrames::PaintPixels(mask, 0, 0, 2, 2, {90});
    MaskInfo info;
    info.crop = Proc::CropInfo(0, 2, 0, 2);
    current->AddStep(framed, TestFrames::Make(PIX_FMT_RGB24, 6, 3), mask, info);
    ProjectHistory::Compact(*current, *compacted);

    EXPECT_EQ(compacted->GetVideoInfo(-1).width, 4u);
    EXPECT_FALSE(compacted->GetStepMask(0xFFFFFFFF));
}

} // namespace
