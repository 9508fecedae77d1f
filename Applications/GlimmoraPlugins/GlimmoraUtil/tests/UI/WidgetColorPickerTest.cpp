// The widget colour picker reads the screen: under Xvfb.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/WidgetColorPicker.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

class Swatch : public QWidget
{
public:
    Swatch(const QColor& color, const QRect& geometry) : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        // A style sheet, since the theme's sheet overrides palettes.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QString("background-color: %1;").arg(color.name()));
        setGeometry(geometry);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        QTest::qWait(100);
    }

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class ShapeStyling : public WidgetColorPickerStylingObject
{
public:
    explicit ShapeStyling(Qt::CursorShape shape) : shape(shape) {}
    QCursor cursor() const override { return QCursor(shape); }
    Qt::CursorShape shape;
};

class WidgetColorPickerTest : public ::testing::Test
{
protected:
    WidgetColorPickerTest()
        : target(QColor(10, 200, 30), QRect(100, 100, 200, 150)),
          other(QColor(200, 0, 0), QRect(400, 100, 100, 100)),
          picker({})
    {
        picker.setTarget(&target);
    }

    // Runs pick() with `during` called from inside its loop.
    QColor pickWith(std::function<void()> during)
    {
        QTimer::singleShot(0, [during] { during(); });
        return picker.pick();
    }

    Swatch target;
    Swatch other;
    WidgetColorPicker picker;
};

TEST_F(WidgetColorPickerTest, ClickInsideTheTargetGivesItsPixelAndIsSwallowed)
{
    QCursor::setPos(200, 175);
    const QColor picked = pickWith([this] {
        EXPECT_TRUE(picker.inProgress());
        QTest::mousePress(&target, Qt::LeftButton, Qt::NoModifier, QPoint(100, 75));
    });
    EXPECT_EQ(picked, QColor(10, 200, 30));
    EXPECT_EQ(target.presses, 0);
    EXPECT_FALSE(picker.inProgress());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WidgetColorPickerTest, ClickElsewhereGivesNothingAndIsDelivered)
{
    QCursor::setPos(450, 150);
    const QColor picked =
        pickWith([this] { QTest::mousePress(&other, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50)); });
    EXPECT_FALSE(picked.isValid());
    EXPECT_EQ(other.presses, 1);
}

TEST_F(WidgetColorPickerTest, AnyKeyEndsThePicking)
{
    QCursor::setPos(150, 120);
    const QColor picked = pickWith([this] { QTest::keyClick(&other, Qt::Key_A); });
    EXPECT_EQ(picked, QColor(10, 200, 30)) << "the pointer is over the target";
}

TEST_F(WidgetColorPickerTest, CursorFollowsTheStylingObject)
{
    ShapeStyling pointing(Qt::PointingHandCursor);
    pickWith([&] {
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
        picker.setStylingObject(&pointing);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        QTest::keyClick(&other, Qt::Key_Escape);
    });
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WidgetColorPickerTest, SecondPickAndPickWithoutTargetGiveNothing)
{
    pickWith([this] {
        EXPECT_FALSE(picker.pick().isValid());
        picker.stop();
    });
    WidgetColorPicker lonely({});
    EXPECT_FALSE(lonely.pick().isValid());
}

TEST(WidgetColorPickerLifetimeTest, DestroyedWhilePickingRestoresTheCursor)
{
    QWidget target;
    target.resize(50, 50);
    target.show();
    auto* picker = new WidgetColorPicker({});
    picker->setTarget(&target);
    QTimer::singleShot(0, [picker] { delete picker; });
    EXPECT_FALSE(picker->pick().isValid());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
