// The preview label on a screen of ratio 1.5 (QT_SCALE_FACTOR), and the
// effect pipette's preview size.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/PreviewLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/EffectPipetteWidgetBase.h"
#include "TestSupport/Basics/RowName.h"

#include "CoreRegistry/CoreRegistry.h"
#include "ProcBridge/IDataVideo.h"
#include "ZQtMediaUtil/ImageUtils.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

boost::intrusive_ptr<const Proc::IDataVideo> frameOf(const QImage& image)
{
    return Util::ImageUtils().PixmapToFrame(QPixmap::fromImage(image),
                                            Core::CoreRegistry::Instance().GetDataVideoFFFactory().get());
}

// Left half opaque red, right half fully transparent.
QImage halfTransparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::red);
    return image;
}

class PreviewLabelTest : public ::testing::Test
{
protected:
    PreviewLabelTest()
    {
        label.setFixedSize(100, 50);
        label.show();
    }

    QImage shown() const { return label.pixmap(Qt::ReturnByValue).toImage(); }

    PreviewLabel label;
};

TEST_F(PreviewLabelTest, AsksForTheLabelInDevicePixels)
{
    ASSERT_DOUBLE_EQ(label.devicePixelRatioF(), 1.5) << "run with QT_SCALE_FACTOR=1.5";
    label.SetPreviewFrameInfo(Conf::FrameInfo(999, 999, 1, 1));
    label.UpdatePreview(frameOf(halfTransparent(300, 200)), false);
    EXPECT_EQ(label.GetPreviewFrameInfo(), Conf::FrameInfo(150, 75, 1, 1));
    const QPixmap pixmap = label.pixmap(Qt::ReturnByValue);
    EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), 1.5);
    EXPECT_LE(pixmap.width(), 150);
    EXPECT_LE(pixmap.height(), 75);
}

struct PreScaleCase
{
    const char* name;
    double ratio;
    Conf::FrameInfo frame;
    bool expected;
};

class PreviewPreScale : public ::testing::TestWithParam<PreScaleCase>
{};

// The target is 150 x 75, a 100 x 50 label at ratio 1.5.
TEST_P(PreviewPreScale, OnlySmallFramesOnDenseScreens)
{
    const PreScaleCase& row = GetParam();
    EXPECT_EQ(PreviewLabel::NeedsPreScale(row.ratio, row.frame, Conf::FrameInfo(150, 75, 1, 1)), row.expected);
}

const PreScaleCase kPreScales[] = {
    {"SmallFrame", 1.5, Conf::FrameInfo(120, 60, 1, 1), true},
    {"LargeFrame", 1.5, Conf::FrameInfo(300, 200, 1, 1), false},
    {"NarrowOnly", 1.5, Conf::FrameInfo(100, 200, 1, 1), true},
    {"RatioOne", 1.0, Conf::FrameInfo(120, 60, 1, 1), false},
};

INSTANTIATE_TEST_SUITE_P(PreviewLabel, PreviewPreScale, ::testing::ValuesIn(kPreScales), Testing::RowName());

TEST_F(PreviewLabelTest, WithoutTransparencyTheFrameIsFlattenedOntoWhite)
{
    label.UpdatePreview(frameOf(halfTransparent(300, 200)), false);
    const QImage image = shown();
    ASSERT_FALSE(image.isNull());
    const QColor right = image.pixelColor(image.width() - 3, image.height() / 2);
    EXPECT_EQ(right.alpha(), 255);
    EXPECT_EQ(right.rgb(), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixelColor(2, image.height() / 2).rgb(), QColor(Qt::red).rgb());
}

TEST_F(PreviewLabelTest, TransparencyStaysWithoutAPatternAndShowsThePatternWithOne)
{
    label.UpdatePreview(frameOf(halfTransparent(300, 200)), true);
    QImage image = shown();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() / 2).alpha(), 0);

    QTemporaryDir folder;
    QImage pattern(8, 8, QImage::Format_RGB32);
    pattern.fill(QColor(0, 0, 200));
    const QString path = QDir(folder.path()).filePath("pattern.png");
    ASSERT_TRUE(pattern.save(path));
    label.setProperty("backgroundTransparency", path);
    label.UpdatePreview(frameOf(halfTransparent(300, 200)), true);
    image = shown();
    EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() / 2).rgb(), QColor(0, 0, 200).rgb());
    EXPECT_EQ(image.pixelColor(2, image.height() / 2).rgb(), QColor(Qt::red).rgb()) << "the preview stays on top";
}

TEST_F(PreviewLabelTest, ScreenChangeBeforeAnyFrameDoesNothing)
{
    QEvent change(QEvent::ScreenChangeInternal);
    QApplication::sendEvent(&label, &change);
    EXPECT_TRUE(label.pixmap(Qt::ReturnByValue).isNull());
}

struct HeightCase
{
    const char* name;
    int labelWidth;
    uint32_t imageWidth;
    uint32_t imageHeight;
    int screenHeight;
    int expected;
};

class EffectPreviewHeight : public ::testing::TestWithParam<HeightCase>
{};

TEST_P(EffectPreviewHeight, ImageProportionsLimitedToASixthOfTheScreen)
{
    const HeightCase& row = GetParam();
    EXPECT_EQ(EffectPipetteWidgetBase::PreviewHeight(row.labelWidth, row.imageWidth, row.imageHeight, row.screenHeight),
              row.expected);
}

const HeightCase kHeights[] = {
    {"Landscape", 220, 4000, 3000, 1080, 165},
    {"TallIsCut", 220, 1000, 8000, 1080, 180},
    {"ZeroWidthLabel", 0, 4000, 3000, 1080, 1},
    {"FlatImage", 220, 8000, 10, 1080, 1},
};

INSTANTIATE_TEST_SUITE_P(EffectPipetteWidgetBase, EffectPreviewHeight, ::testing::ValuesIn(kHeights),
                         Testing::RowName());

} // namespace
