#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableLabel.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClickableTextImageLabel.h"

#include "OrvaneWidget/ZLabel.h"
#include "TestSupport/Basics/RowName.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

// Counts the presses that reach it, to see what a label lets through.
class PressCountingWidget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

enum class LabelGesture
{
    LeftClick,
    RightClick,
    ShiftLeftClick,
    LeftDoubleClick
};

void SendLabelMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    const QPoint at(5, 5);
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), modifiers);
    QApplication::sendEvent(target, &event);
}

// The events a window system delivers for each gesture: a double click is
// press, release, double-click, release.
void PerformLabelGesture(QWidget* target, LabelGesture gesture)
{
    const Qt::MouseButton button = gesture == LabelGesture::RightClick ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers modifiers =
        gesture == LabelGesture::ShiftLeftClick ? Qt::ShiftModifier : Qt::NoModifier;
    SendLabelMouse(target, QEvent::MouseButtonPress, button, modifiers);
    SendLabelMouse(target, QEvent::MouseButtonRelease, button, modifiers);
    if (gesture == LabelGesture::LeftDoubleClick) {
        SendLabelMouse(target, QEvent::MouseButtonDblClick, button, modifiers);
        SendLabelMouse(target, QEvent::MouseButtonRelease, button, modifiers);
    }
}

struct LabelClickRow
{
    const char* name;
    LabelGesture gesture;
    bool transparent;
    int clicked;
    int doubleClicked;
};

class ClickableLabelClicks : public ::testing::TestWithParam<LabelClickRow>
{};

TEST_P(ClickableLabelClicks, ReportsOnlyPlainLeftClicks)
{
    const LabelClickRow& row = GetParam();
    ClickableLabel label;
    label.SetTransparentForMouseEvents(row.transparent);
    QSignalSpy clicked(&label, &ClickableLabel::clicked);
    QSignalSpy doubleClicked(&label, &ClickableLabel::doubleClicked);

    PerformLabelGesture(&label, row.gesture);

    EXPECT_EQ(clicked.count(), row.clicked);
    EXPECT_EQ(doubleClicked.count(), row.doubleClicked);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ClickableLabelClicks,
    ::testing::Values(LabelClickRow{"LeftClick", LabelGesture::LeftClick, true, 1, 0},
                      LabelClickRow{"RightClick", LabelGesture::RightClick, true, 0, 0},
                      LabelClickRow{"ShiftLeftClick", LabelGesture::ShiftLeftClick, true, 0, 0},
                      // The second release is a click again, as the base runs the press.
                      LabelClickRow{"DoubleClickTransparent", LabelGesture::LeftDoubleClick, true, 2, 1},
                      LabelClickRow{"DoubleClickOpaque", LabelGesture::LeftDoubleClick, false, 1, 1}),
    Testing::RowName());

TEST(ClickableLabel, TransparentLabelLetsThePressReachItsParent)
{
    for (const bool transparent : {true, false}) {
        PressCountingWidget parent;
        parent.resize(100, 100);
        auto* label = new ClickableLabel(&parent);
        label->resize(50, 50);
        label->SetTransparentForMouseEvents(transparent);
        parent.show();
        QSignalSpy clicked(label, &ClickableLabel::clicked);

        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));

        EXPECT_EQ(parent.presses, transparent ? 1 : 0) << "transparent " << transparent;
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST(ClickableLabel, ReportsTheMouseEnteringAndLeaving)
{
    ClickableLabel label;
    QSignalSpy entered(&label, &ClickableLabel::entered);
    QSignalSpy left(&label, &ClickableLabel::left);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &enter);
    QApplication::sendEvent(&label, &leave);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(left.count(), 1);
}

// ---- Text-image tile --------------------------------------------------------

// Blue and red bands of a quarter each at the sides, green between: only a
// crop from the middle is all green.
QPixmap BandedPicture()
{
    QPixmap picture(1000, 500);
    picture.fill(Qt::green);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 250, 500, Qt::blue);
    painter.fillRect(750, 0, 250, 500, Qt::red);
    return picture;
}

TEST(ClickableTextImageLabel, CoversTheAreaCroppedFromTheMiddleWithRoundedLeftCorners)
{
    ClickableTextImageLabel tile(nullptr, nullptr);
    tile.setProperty("backgroundColor", QColor(Qt::black));
    tile.SetPreviewPixmap(BandedPicture(), QSize(200, 200), "Holiday", "Open");

    const QImage shown = tile.GetImageLabel()->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_EQ(shown.size(), QSize(200, 200));
    // Scaled to 400 x 200 and cropped from x 100: the bands stay outside.
    for (const QPoint at : {QPoint(2, 100), QPoint(100, 100), QPoint(197, 100), QPoint(197, 0)})
        EXPECT_EQ(shown.pixelColor(at), QColor(Qt::green)) << at.x() << "," << at.y();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(0, 199), QColor(Qt::black));
    EXPECT_EQ(tile.GetTextLabel()->text(), "Holiday");
    EXPECT_EQ(tile.GetLinkLabel()->originalText(), "Open");
}

TEST(ClickableTextImageLabel, WithoutAPictureStillSetsTheTexts)
{
    QTemporaryDir folder;
    struct Row
    {
        const char* name;
        std::function<void(ClickableTextImageLabel&)> set;
    };
    const std::vector<Row> rows = {
        {"MissingFile",
         [&](ClickableTextImageLabel& tile) {
             tile.SetPreviewFromFile(folder.filePath("absent.jpg"), QSize(112, 80), "Text", "Link");
         }},
        {"NullPicture",
         [](ClickableTextImageLabel& tile) { tile.SetPreviewPixmap(QPixmap(), QSize(112, 80), "Text", "Link"); }},
        {"EmptySize",
         [](ClickableTextImageLabel& tile) { tile.SetPreviewPixmap(BandedPicture(), QSize(0, 0), "Text", "Link"); }},
    };
    for (const Row& row : rows) {
        ClickableTextImageLabel tile(nullptr, nullptr);
        row.set(tile);
        EXPECT_TRUE(tile.GetImageLabel()->pixmap(Qt::ReturnByValue).isNull()) << row.name;
        EXPECT_EQ(tile.GetTextLabel()->text(), "Text") << row.name;
        EXPECT_EQ(tile.GetLinkLabel()->originalText(), "Link") << row.name;
    }
}

TEST(ClickableTextImageLabel, AnyReleaseIsAClick)
{
    ClickableTextImageLabel tile(nullptr, nullptr);
    tile.show();
    QSignalSpy clicked(&tile, &ClickableTextImageLabel::clicked);
    QTest::mouseClick(&tile, Qt::RightButton, Qt::NoModifier, QPoint(300, 30));
    QTest::mouseClick(&tile, Qt::LeftButton, Qt::ShiftModifier, QPoint(300, 30));
    EXPECT_EQ(clicked.count(), 2);
}

} // namespace
