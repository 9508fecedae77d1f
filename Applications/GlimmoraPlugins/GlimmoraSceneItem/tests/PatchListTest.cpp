#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Patch/PatchList.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "CountingResizerFactory.h"
#include "RenderingSignal.h"
#include "TestSupport/Framework/TestFrames.h"
#include "ZQtMediaUtil/ImageUtils.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <gtest/gtest.h>

namespace Orvane::Glimmora::GlimmoraSceneItem {
namespace {

/// A patch whose rectangle claims the given size; the frame stays small,
/// since only the rectangle counts toward the bound.
PhotoCore::IPhotoCoreDrawerPainter::PaintPatch Patch(uint32_t left, uint32_t top, uint32_t width, uint32_t height)
{
    PhotoCore::IPhotoCoreDrawerPainter::PaintPatch patch;
    patch.frame = Orvane::Testing::TestFrames::Make(PIX_FMT_BGRA, 4, 4);
    patch.rect = Proc::CropInfo(left, left + width, top, top + height);
    return patch;
}

class PatchListTest : public testing::Test
{
protected:
    Testing::CountingResizerFactories factories;
    Util::ImageUtils imageUtils;
    QGraphicsScene scene;
    PatchList patches{factories.Get(), scene, &imageUtils};
};

TEST_F(PatchListTest, BoundIsTestedBeforeAddingAndResetsTheTotal)
{
    EXPECT_TRUE(patches.addPixmap(Patch(0, 0, 5000, 5000), QTransform()));
    EXPECT_TRUE(patches.addPixmap(Patch(0, 0, 5000, 5000), QTransform()));
    patches.Clear();
    EXPECT_TRUE(scene.items().isEmpty());
    EXPECT_TRUE(patches.addPixmap(Patch(0, 0, 5000, 5000), QTransform())) << "50000000 is not above the bound";
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_FALSE(patches.addPixmap(Patch(0, 0, 5000, 5000), QTransform())) << "Clear kept the count";
    EXPECT_TRUE(scene.items().isEmpty());

    // The total starts again at 0: three more fit before the next refusal.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(patches.addPixmap(Patch(0, 0, 5000, 5000), QTransform())) << i;
    EXPECT_FALSE(patches.addPixmap(Patch(0, 0, 1, 1), QTransform()));
}

TEST_F(PatchListTest, NullFrameAddsNothingAndPatchesStandAtTheirPlace)
{
    PhotoCore::IPhotoCoreDrawerPainter::PaintPatch empty = Patch(0, 0, 60000, 60000);
    empty.frame.reset();
    EXPECT_TRUE(patches.addPixmap(empty, QTransform()));
    EXPECT_TRUE(scene.items().isEmpty());

    ASSERT_TRUE(patches.addPixmap(Patch(10, 20, 4, 4), QTransform()));
    ASSERT_EQ(scene.items().size(), 1);
    EXPECT_EQ(scene.items().front()->transform(), QTransform::fromTranslate(10, 20));
    ASSERT_TRUE(patches.addPixmap(Patch(1, 2, 4, 4), QTransform::fromScale(2, 2)));
    EXPECT_EQ(scene.items().size(), 2);
}

TEST_F(PatchListTest, WorkspaceResetClearsThePatches)
{
    Testing::RenderingSignal reset;
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::BEFORE_RESET_WORKSPACECONTROLLER, &reset,
                                            SIGNAL(renderingStarted(bool)), false);
    ASSERT_TRUE(patches.addPixmap(Patch(0, 0, 4, 4), QTransform()));
    emit reset.renderingStarted(true);
    EXPECT_TRUE(scene.items().isEmpty());
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraSceneItem
