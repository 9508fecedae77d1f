#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ElidedLineEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

const QString kLongText = "The quick brown fox jumps over the lazy dog and keeps running through the field "
                          "until the sun goes down behind the hills";

// Records what the last line became, and can narrow or extend it.
class RecordingLabel : public ElidedLabel
{
public:
    using ElidedLabel::ElidedLabel;
    int narrow = -1;
    QString suffix;
    QStringList lastRows;

protected:
    int Width() const override { return narrow >= 0 ? narrow : ElidedLabel::Width(); }
    void PrepareLastRowText(QString& text) override
    {
        text += suffix;
        lastRows << text;
    }
};

// Columns of the image that hold ink (any pixel darker than the background).
int InkRight(const QImage& image, int top, int bottom)
{
    int right = -1;
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                right = std::max(right, x);
    return right;
}

class ElidedLabelTest : public ::testing::Test
{
protected:
    void SetUp() override { label.setStyleSheet("background: white; color: black;"); }

    void Paint()
    {
        label.show();
        image = label.grab().toImage();
    }

    QWidget window;
    RecordingLabel label{&window};
    QImage image;
};

TEST_F(ElidedLabelTest, TwoLinesHighShowsTheFirstWholeAndElidesTheSecond)
{
    label.SetOriginText(kLongText);
    const int spacing = QFontMetrics(label.font()).lineSpacing();
    label.resize(150, 2 * spacing);
    Paint();
    ASSERT_EQ(label.lastRows.size(), 1);
    EXPECT_TRUE(label.lastRows.front().endsWith(QChar(0x2026))) << label.lastRows.front().toStdString();
    EXPECT_FALSE(label.lastRows.front().startsWith("The quick")) << "the first line is drawn whole above it";
    EXPECT_EQ(label.toolTip(), kLongText);
}

TEST_F(ElidedLabelTest, OneLineHighShowsOneElidedLine)
{
    label.SetOriginText(kLongText);
    label.resize(150, QFontMetrics(label.font()).lineSpacing());
    Paint();
    ASSERT_EQ(label.lastRows.size(), 1);
    EXPECT_TRUE(label.lastRows.front().startsWith("The quick"));
    EXPECT_TRUE(label.lastRows.front().endsWith(QChar(0x2026)));
}

TEST_F(ElidedLabelTest, TextThatFitsIsDrawnWithoutEllipsis)
{
    label.SetOriginText("short");
    label.resize(300, 10 * QFontMetrics(label.font()).lineSpacing());
    Paint();
    EXPECT_TRUE(label.lastRows.isEmpty());
    EXPECT_GE(InkRight(image, 0, image.height()), 0) << "nothing drawn";
}

TEST_F(ElidedLabelTest, ASubclassNarrowsAndExtendsTheLastLine)
{
    label.SetOriginText(kLongText);
    label.resize(200, QFontMetrics(label.font()).lineSpacing());
    label.narrow = 80;
    label.suffix = ".jpg";
    Paint();
    ASSERT_EQ(label.lastRows.size(), 1);
    EXPECT_TRUE(label.lastRows.front().endsWith(QString(QChar(0x2026)) + ".jpg"));
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.lastRows.front().chopped(4)), 80);
}

TEST_F(ElidedLabelTest, RightAlignmentMovesTheInkToTheRightEdge)
{
    label.SetOriginText("ab");
    label.resize(200, 3 * QFontMetrics(label.font()).lineSpacing());
    Paint();
    const int leftAligned = InkRight(image, 0, image.height());
    label.SetAlignment(Qt::AlignRight);
    label.repaint();
    image = label.grab().toImage();
    const int rightAligned = InkRight(image, 0, image.height());
    EXPECT_LT(leftAligned, 60);
    EXPECT_GT(rightAligned, 180);
}

TEST_F(ElidedLabelTest, AWordLongerThanTheLineIsBrokenInside)
{
    label.SetOriginText(QString(60, 'W'));
    label.resize(100, 3 * QFontMetrics(label.font()).lineSpacing());
    Paint();
    ASSERT_EQ(label.lastRows.size(), 1);
    EXPECT_TRUE(label.lastRows.front().startsWith("W"));
    EXPECT_TRUE(label.lastRows.front().endsWith(QChar(0x2026)));
}

TEST_F(ElidedLabelTest, MinimumHeightIsOneLineOfTheSheetsFont)
{
    label.setStyleSheet("font-size: 30px;");
    label.SetOriginText("x");
    EXPECT_EQ(label.minimumHeight(), QFontMetrics(label.font()).height());
    EXPECT_GE(label.minimumHeight(), 30);
}

TEST(ElidedLineEdit, ElidedUnlessTheUserIsEditing)
{
    QWidget window;
    auto* edit = new ElidedLineEdit(&window);
    auto* other = new ElidedLineEdit(&window);
    other->move(0, 40);
    edit->setStyleSheet("background: white; color: black; border: none;");
    edit->resize(120, 30);
    edit->setText(kLongText);
    window.show();
    QApplication::setActiveWindow(&window);
    other->setFocus();
    edit->setCursorPosition(0);

    const QImage elided = edit->grab().toImage();
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    edit->setCursorPosition(0);
    const QImage editing = edit->grab().toImage();
    EXPECT_NE(elided, editing) << "editing shows the text whole, not elided";

    edit->setReadOnly(true);
    EXPECT_EQ(edit->grab().toImage(), elided) << "a read-only field is always elided";
    EXPECT_EQ(edit->text(), kLongText) << "eliding is only drawn";
}

} // namespace
