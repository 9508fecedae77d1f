#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/ClearableLineEdit.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

class ClearableLineEditTest : public ::testing::Test
{
protected:
    ClearableLineEditTest()
    {
        // The theme gives the button its size, as here.
        window.setStyleSheet("QToolButton#clearBtn { min-width: 16px; max-width: 16px; min-height: 16px; "
                             "max-height: 16px; }");
        edit->resize(200, 24);
        other->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        button = edit->findChild<QToolButton*>("clearBtn");
    }

    QWidget window;
    ClearableLineEdit* edit = new ClearableLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    QToolButton* button = nullptr;
};

TEST_F(ClearableLineEditTest, ButtonShowsWithTheFocusAtTheRightEdge)
{
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_LT(button->width(), 30);
    EXPECT_EQ(button->pos(), QPoint(200 - button->width(), 0));
    edit->setFocus();
    EXPECT_TRUE(button->isVisible());
    other->setFocus();
    EXPECT_FALSE(button->isVisible());
}

TEST_F(ClearableLineEditTest, ButtonEmptiesTheField)
{
    edit->setText("some text");
    QSignalSpy changed(edit, &QLineEdit::textChanged);
    edit->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ClearableLineEditTest, AlwaysVisibleIgnoresTheFocusUntilHandedBack)
{
    edit->SetClearButtonVisible(true);
    EXPECT_TRUE(button->isVisible());
    edit->setFocus();
    other->setFocus();
    EXPECT_TRUE(button->isVisible());
    edit->SetClearButtonVisible(false);
    EXPECT_FALSE(button->isVisible());
    edit->setFocus();
    EXPECT_TRUE(button->isVisible());
}

TEST_F(ClearableLineEditTest, PlaceIsTakenWhenShownNotOnResize)
{
    const QPoint shown = button->pos();
    edit->resize(300, 24);
    EXPECT_EQ(button->pos(), shown);
    edit->SetButtonToolTip("Clear");
    EXPECT_EQ(button->toolTip(), "Clear");
}

} // namespace
