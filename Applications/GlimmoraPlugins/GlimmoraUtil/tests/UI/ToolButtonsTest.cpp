#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolButtonWithIcon.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ToolButtonWithImage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

QPixmap FilledPicture(int width, int height, const QColor& colour)
{
    QPixmap picture(width, height);
    picture.fill(colour);
    return picture;
}

// A face without style: the pictures alone on transparency.
std::unique_ptr<ToolButtonWithImage> BareImageButton(int width, int height)
{
    auto button = std::make_unique<ToolButtonWithImage>();
    button->setStyleSheet("QToolButton { border: none; background: transparent; }");
    button->resize(width, height);
    return button;
}

TEST(ToolButtonWithImage, CentresItsFirstPictureAtItsOwnSize)
{
    auto button = BareImageButton(64, 48);
    button->SetCenteredPreview(true);
    button->SetPreview(FilledPicture(32, 32, Qt::red), 0, 0);

    const QImage face = button->grab().toImage();

    EXPECT_EQ(button->GetMargins(), QMargins(16, 8, 0, 0));
    EXPECT_EQ(face.pixelColor(16, 8), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(47, 39), QColor(Qt::red));
    EXPECT_NE(face.pixelColor(15, 8), QColor(Qt::red));
    EXPECT_NE(face.pixelColor(48, 39), QColor(Qt::red));
    EXPECT_NE(face.pixelColor(32, 40), QColor(Qt::red));
}

TEST(ToolButtonWithImage, AutoScaleStretchesToTheCellAndKeepsTheStoredPicture)
{
    auto button = BareImageButton(64, 64);
    button->SetAutoScalePreview(true);
    button->SetPreview(FilledPicture(200, 100, Qt::red), 0, 0);

    for (int paint = 0; paint < 2; ++paint) {
        const QImage face = button->grab().toImage();
        EXPECT_EQ(face.pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(face.pixelColor(63, 63), QColor(Qt::red));
    }
    // Centring now measures the stored picture: still 200 x 100.
    button->SetAutoScalePreview(false);
    button->SetCenteredPreview(true);
    button->grab();
    EXPECT_EQ(button->GetMargins(), QMargins((64 - 200) / 2, (64 - 100) / 2, 0, 0));
}

TEST(ToolButtonWithImage, DrawsEachPictureInItsOwnCell)
{
    auto button = BareImageButton(70, 30);
    button->SetupGrid(1, 2, QMargins(2, 2, 2, 2), 6);
    EXPECT_EQ(button->GetPreviewSize(), QSize(30, 26));
    button->SetPreview(FilledPicture(30, 26, Qt::red), 0, 0);
    button->SetPreview(FilledPicture(30, 26, Qt::blue), 0, 1);

    const QImage face = button->grab().toImage();

    EXPECT_EQ(face.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(31, 27), QColor(Qt::red));
    EXPECT_NE(face.pixelColor(34, 15), QColor(Qt::red));
    EXPECT_NE(face.pixelColor(34, 15), QColor(Qt::blue));
    EXPECT_EQ(face.pixelColor(38, 2), QColor(Qt::blue));
    EXPECT_EQ(face.pixelColor(67, 27), QColor(Qt::blue));
}

TEST(ToolButtonWithImage, RoundsTheCornersOfThePictures)
{
    auto button = BareImageButton(64, 64);
    button->setProperty("previewRounding", 8);
    button->SetPreview(FilledPicture(64, 64, Qt::red), 0, 0);
    EXPECT_EQ(button->GetpreviewRounding(), 8);

    const QImage face = button->grab().toImage();

    EXPECT_NE(face.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_NE(face.pixelColor(63, 63), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(32, 0), QColor(Qt::red));
}

TEST(ToolButtonWithImage, AsksForANewPictureOnResizeOnlyWithAutoScaleAndAPicture)
{
    auto button = BareImageButton(64, 64);
    button->show();
    QSignalSpy resized(button.get(), &ToolButtonWithImage::buttonSizeMuchMorePreviewSize);
    button->SetAutoScalePreview(true);
    button->resize(80, 80);
    EXPECT_EQ(resized.count(), 0);

    button->SetPreview(FilledPicture(10, 10, Qt::red), 0, 0);
    button->resize(96, 96);
    EXPECT_EQ(resized.count(), 1);

    button->SetAutoScalePreview(false);
    button->resize(100, 100);
    EXPECT_EQ(resized.count(), 1);
}

TEST(ToolButtonWithImage, OnlyALeftDoubleClickIsReported)
{
    auto button = BareImageButton(64, 64);
    button->show();
    QSignalSpy doubleClicked(button.get(), &ToolButtonWithImage::doubleClicked);
    QTest::mouseDClick(button.get(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(doubleClicked.count(), 0);
    QTest::mouseDClick(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_TRUE(button->isCheckable());
}

TEST(ToolButtonWithIcon, TheTextLabelFollowsCheckAndHighlight)
{
    ToolButtonWithIcon button;
    button.setCheckable(true);
    QLabel* text = button.findChild<QLabel*>("textLabel");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(button.GetIconLabel(), button.findChild<QLabel*>("iconLabel"));

    button.setText("Layers");
    EXPECT_EQ(text->text(), "Layers");
    EXPECT_TRUE(button.text().isEmpty());

    button.setChecked(true);
    EXPECT_EQ(text->property("isChecked").toString(), "true");
    button.setChecked(false);
    EXPECT_EQ(text->property("isChecked").toString(), "false");

    button.SetHighlightState(true);
    EXPECT_EQ(text->property("state").toString(), "highlighted");
    button.SetHighlightState(false);
    EXPECT_EQ(text->property("state").toString(), "");
}

} // namespace
