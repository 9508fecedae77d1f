#include "Applications/PhotoCore/CoreSettings/ShapeInfo/TranscalableImageInfo.h"
#include "Applications/PhotoCore/tests/CoreSettings/ShapeInfo/StoredShape.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Orvane;
using namespace Orvane::PhotoCore;
using Testing::ReadNode;
using Testing::WriteNode;
using ImageRendering = TranscalableImageInfoDetails::RenderingType;

namespace {

ImageRendering Centred(double x, double y)
{
    ImageRendering rendering;
    rendering.ImageCenterPoint = {x, y};
    return rendering;
}

TEST(TranscalableImageInfo, AnUnsetCentreEqualsNothingASetOneItself)
{
    const ImageRendering unset;
    EXPECT_TRUE(unset.IsDefaultCenter());
    EXPECT_FALSE(unset == unset);
    EXPECT_FALSE(unset == ImageRendering(unset));
    EXPECT_TRUE(Centred(0.5, 0.5) == Centred(0.5, 0.5));
    EXPECT_FALSE(Centred(0.5, 0.5) == Centred(0.5, 0.500001));
}

TEST(TranscalableImageInfo, ScalesCompareStrictlyWithinATenMillionth)
{
    ImageRendering a = Centred(0, 0);
    ImageRendering b = a;
    b.ImageScale = 1.00000005;
    EXPECT_TRUE(a == b);
    b.ImageScale = 1.0000002;
    EXPECT_FALSE(a == b);
}

TEST(TranscalableImageInfo, WritesTheCentreOnlyWhenBothCoordinatesAreSet)
{
    TranscalableImageInfo image(IToolsId::NONE);
    image.renderingSettings.ImageCenterPoint.x = 0.25;
    EXPECT_TRUE(image.renderingSettings.IsDefaultCenter());
    EXPECT_FALSE(WriteNode(image).ChildExists("ImageCenterPoint"));

    image.renderingSettings.ImageCenterPoint.y = 0.75;
    image.renderingSettings.ImageIndex = 4000000000u;
    const Core::Property node = WriteNode(image);
    EXPECT_EQ(Core::GetValue<double>(node["ImageCenterPoint"]["data"]["x"]), 0.25);
    TranscalableImageInfo read(IToolsId::NONE);
    ReadNode(read, node);
    EXPECT_TRUE(read == image);
    EXPECT_EQ(read.renderingSettings.ImageIndex, 4000000000u);
}

TEST(TranscalableImageInfo, ACentreWithOnlyXSetsXAndKeepsY)
{
    Core::Property node("node");
    node.SetChild("ImageCenterPoint").SetChild("x", 0.3);
    TranscalableImageInfo image(IToolsId::NONE);
    ReadNode(image, node);
    EXPECT_EQ(image.renderingSettings.ImageCenterPoint.x, 0.3);
    EXPECT_TRUE(std::isnan(image.renderingSettings.ImageCenterPoint.y));
}

TEST(TranscalableImageInfo, TheImagesGeometryMovesOnlyThePosition)
{
    TranscalableImageInfo image(IToolsId::NONE);
    image.renderingSettings = Centred(0.1, 0.2);
    image.renderingSettings.ImageScale = 3;
    image.renderingSettings.ImageIndex = 2;
    const ImageRendering before = image.renderingSettings;
    image.Crop(Conf::FrameInfo(1000, 800), ROI(0, 0, 500, 400));
    image.Resize(Conf::FrameInfo(500, 400), Conf::FrameInfo(250, 100));
    image.Transpose(Conf::FrameInfo(250, 100), Proc::SettingsEffectTranspose(90));
    EXPECT_TRUE(image.renderingSettings == before);
    EXPECT_DOUBLE_EQ(image.position.x, 0.0);
    EXPECT_DOUBLE_EQ(image.position.y, 1.0);
}

TEST(TranscalableImageInfo, ResettingTheModificationsKeepsTheIndex)
{
    ImageRendering rendering = Centred(0.4, 0.4);
    rendering.ImageScale = 2;
    rendering.ImageIndex = 5;
    rendering.ResetImageModifications();
    EXPECT_EQ(rendering.ImageScale, 1.0);
    EXPECT_TRUE(rendering.IsDefaultCenter());
    EXPECT_EQ(rendering.ImageIndex, 5u);
}

} // namespace
