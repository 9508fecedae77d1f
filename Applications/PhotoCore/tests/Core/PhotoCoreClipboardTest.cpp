// Cut, paste and the flattening of shapes through the core over a real undo
// engine: the step each makes, the shapes it records, and what it leaves
// alone when it fails or has nothing to do.
#include "Applications/PhotoCore/tests/Core/CoreFixture.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettings.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RectangleInfo.h"
#include "Applications/PhotoCore/Interfaces/IMaskContours.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"

#include "ProcBridge/IDataVideo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>
#include <vector>

using namespace Orvane;
using PhotoCore::IToolsId;
using PhotoCore::ShapeInfo;
using PhotoCore::ShapeType;
using Testing::TestFrames;

namespace {

class PhotoCoreClipboardTest : public Testing::CoreFixture
{
protected:
    void SetUp() override { Open(); }

    static ShapeInfo Rectangle(double x, double y)
    {
        ShapeInfo shape(PhotoCore::RectangleInfo::Create(IToolsId::COPYPASTE));
        shape->position.x = x;
        shape->position.y = y;
        return shape;
    }

    uint64_t Steps() const { return undo->GetStepCount(); }
};

TEST_F(PhotoCoreClipboardTest, CutMakesTheSelectedAreaTransparentInANewStep)
{
    const boost::intrusive_ptr<PhotoCore::IMaskContours> contours = core->GetRectContours(Proc::CropInfo(4, 10, 2, 8));
    ASSERT_TRUE(contours);
    const uint64_t before = Steps();
    core->SetCurrentTool(IToolsId::COPYPASTE);

    core->Cut(PhotoCore::CutSettings::Create(contours));

    ASSERT_EQ(Steps(), before + 1);
    const boost::intrusive_ptr<Proc::IDataVideo> cut = undo->GetStepFrame(PhotoCore::Const::NO_VALUE);
    const Proc::Color inside = core->GetPixelColor(6, 4);
    const Proc::Color outside = core->GetPixelColor(20, 4);
    EXPECT_EQ(inside.a, 0);
    EXPECT_EQ(outside.a, 255);
    const PhotoCore::SettingsCore& step = core->GetSettings(-1);
    EXPECT_EQ(step.SettingsEffects().PackageSettings().GetPackageName(),
              PhotoCore::IPhotoCoreDrawer::VAL_EFFECT_SETTINGS_PACKAGE_NAME_COPYPASTE);
    EXPECT_EQ(step.SettingsEffects().PackageSettings().GetCurrentToolID(), IToolsId::COPYPASTE);
    ASSERT_EQ(step.SettingsEffects().Effects().size(), 1u);
}

TEST_F(PhotoCoreClipboardTest, CutWithOtherSettingsThrowsBadCastAndRecordsNothing)
{
    const uint64_t before = Steps();
    EXPECT_THROW(core->Cut(PhotoCore::TileSettings::Create(2, 2)), std::bad_cast);
    EXPECT_EQ(Steps(), before);
}

TEST_F(PhotoCoreClipboardTest, PasteOfTheSameSizeRecordsOnlyThePastedShape)
{
    core->ApplyShape(Rectangle(0.25, 0.5), nullptr);
    const uint32_t before = undo->GetCurrentStep();

    core->Paste(Rectangle(0.5, 0.5), Image(), 0);

    EXPECT_TRUE(failures.Names().empty());
    EXPECT_EQ(undo->GetCurrentStep(), before + 1);
    EXPECT_EQ(core->GetSettings(-1).SettingsEffects().PackageSettings().GetCurrentToolID(), IToolsId::COPYPASTE);
    const std::vector<ShapeInfo> shapes = undo->GetVisibleShapes(ShapeType::All);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_DOUBLE_EQ(shapes[0]->position.x, 0.25);
    // The image and the shape are one step of the history.
    core->Undo();
    EXPECT_EQ(undo->GetCurrentStep(), before);
    EXPECT_EQ(undo->GetVisibleShapes(ShapeType::All).size(), 1u);
}

TEST_F(PhotoCoreClipboardTest, PasteThatGrowsTheImageLeftKeepsTheShapesOnThePicture)
{
    core->ApplyShape(Rectangle(0.5, 0.5), nullptr);
    // Twice as wide, the fragment sticking out on the left.
    core->Paste(Rectangle(-0.25, 0.5), TestFrames::Make(factories, PIX_FMT_RGB24, 2 * W, H, &TestFrames::Pattern), 0);

    EXPECT_TRUE(failures.Names().empty());
    EXPECT_EQ(core->GetVideoInfo(-1).width, 2 * W);
    const std::vector<ShapeInfo> shapes = undo->GetVisibleShapes(ShapeType::All);
    ASSERT_EQ(shapes.size(), 2u);
    // The old picture is now the right half.
    EXPECT_DOUBLE_EQ(shapes[0]->position.x, 0.75);
}

TEST_F(PhotoCoreClipboardTest, PasteOfNothingIsReportedAndRecordsNothing)
{
    const uint64_t before = Steps();
    core->Paste(Rectangle(0.5, 0.5), nullptr, 0);
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"COPYPASTE"});
    EXPECT_EQ(Steps(), before);
}

TEST_F(PhotoCoreClipboardTest, FlatteningWithARendererThatDrawsNothingChangesNothing)
{
    core->ApplyShape(Rectangle(0.5, 0.5), nullptr);
    const uint32_t step = undo->GetCurrentStep();
    int asked = 0;

    core->ApplyShapes([&asked](const boost::intrusive_ptr<Proc::IDataVideo>&, const ShapeInfo&) {
        ++asked;
        return PhotoCore::IPhotoCoreDrawerCopyPaste::RenderedShape{};
    });

    EXPECT_EQ(asked, 1);
    EXPECT_EQ(undo->GetCurrentStep(), step);
    EXPECT_EQ(undo->GetVisibleShapes(ShapeType::All).size(), 1u);
    EXPECT_TRUE(failures.Names().empty());
}

TEST_F(PhotoCoreClipboardTest, FlatteningDrawsIntoTheImageAndHidesWhatItDrew)
{
    core->ApplyShape(Rectangle(0.25, 0.5), nullptr);
    core->ApplyShape(Rectangle(0.75, 0.5), nullptr);
    const uint32_t step = undo->GetCurrentStep();
    const boost::intrusive_ptr<Proc::IDataVideo> drawn =
        TestFrames::Make(factories, PIX_FMT_RGB24, W, H, [](uint32_t, uint32_t, uint32_t) { return uint8_t(7); });

    // Draws the left shape only.
    core->ApplyShapes([&drawn](const boost::intrusive_ptr<Proc::IDataVideo>& image, const ShapeInfo& shape) {
        EXPECT_TRUE(image);
        if (shape->position.x > 0.5)
            return PhotoCore::IPhotoCoreDrawerCopyPaste::RenderedShape{};
        return PhotoCore::IPhotoCoreDrawerCopyPaste::RenderedShape{drawn, PhotoCore::ROI(0, 0, 10, 10)};
    });

    EXPECT_TRUE(failures.Names().empty());
    EXPECT_EQ(undo->GetCurrentStep(), step + 1);
    EXPECT_EQ(core->GetPixelColor(3, 3), Proc::Color(7, 7, 7));
    const std::vector<ShapeInfo> visible = undo->GetVisibleShapes(ShapeType::All);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_DOUBLE_EQ(visible[0]->position.x, 0.75);
    core->Undo();
    EXPECT_EQ(undo->GetVisibleShapes(ShapeType::All).size(), 2u);
}

TEST_F(PhotoCoreClipboardTest, AFailingRendererIsReportedAndChangesNothing)
{
    core->ApplyShape(Rectangle(0.5, 0.5), nullptr);
    const uint32_t step = undo->GetCurrentStep();
    core->ApplyShapes([](const boost::intrusive_ptr<Proc::IDataVideo>&,
                         const ShapeInfo&) -> PhotoCore::IPhotoCoreDrawerCopyPaste::RenderedShape {
        throw std::runtime_error("the font is gone");
    });
    EXPECT_EQ(failures.Names(), std::vector<std::string>{"APPLY_SHAPE"});
    EXPECT_EQ(undo->GetCurrentStep(), step);
}

} // namespace
