#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/RejectableTabWidget.h"

#include <QApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

// Two pages of different heights; the receiver's answer decides each click.
class RejectableTabWidgetTest : public ::testing::Test
{
protected:
    RejectableTabWidgetTest()
    {
        small->setFixedSize(120, 40);
        tall->setFixedSize(100, 160);
        tabs.addTab(small, "Small");
        tabs.addTab(tall, "Tall");
        QObject::connect(&tabs, &RejectableTabWidget::currentTabChanging,
                         [this](int index, RejectableTabWidget::ChangeEvent& change) {
                             changing.push_back(index);
                             change.accepted = accept;
                         });
        QObject::connect(&tabs, &RejectableTabWidget::currentTabChanged,
                         [this](int index) { changed.push_back(index); });
        tabs.show();
    }

    void ClickTab(int index)
    {
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, Qt::NoModifier, tabs.tabBar()->tabRect(index).center());
    }

    RejectableTabWidget tabs;
    QWidget* small = new QWidget;
    QWidget* tall = new QWidget;
    bool accept = true;
    std::vector<int> changing;
    std::vector<int> changed;
};

TEST_F(RejectableTabWidgetTest, AcceptedClickAnnouncesOnceAndArrivesOnce)
{
    ClickTab(1);
    QApplication::processEvents();
    EXPECT_EQ(changing, std::vector<int>{1});
    EXPECT_EQ(changed, std::vector<int>{1});
    EXPECT_EQ(tabs.currentIndex(), 1);
}

TEST_F(RejectableTabWidgetTest, RefusedClickRestoresTheTabWithoutArrival)
{
    accept = false;
    ClickTab(1);
    QApplication::processEvents();
    EXPECT_EQ(changing, std::vector<int>{1});
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(tabs.currentIndex(), 0);

    // The next accepted click works as usual.
    accept = true;
    ClickTab(1);
    QApplication::processEvents();
    EXPECT_EQ(changed, std::vector<int>{1});
}

TEST_F(RejectableTabWidgetTest, ClickOnTheCurrentTabAsksButNothingArrives)
{
    ClickTab(0);
    QApplication::processEvents();
    EXPECT_EQ(changing, std::vector<int>{0});
    EXPECT_TRUE(changed.empty());
    accept = false;
    ClickTab(0);
    QApplication::processEvents();
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_TRUE(changed.empty());
}

TEST_F(RejectableTabWidgetTest, SetCurrentWidgetAnnouncesOwnPagesOnly)
{
    QWidget foreign;
    tabs.SetCurrentWidget(&foreign);
    EXPECT_EQ(tabs.currentIndex(), 0);
    tabs.SetCurrentWidget(tall);
    EXPECT_EQ(changed, std::vector<int>{1});
    tabs.setCurrentIndex(0);
    EXPECT_EQ(changed, std::vector<int>{1}) << "a change by code through setCurrentIndex is not announced";
}

TEST_F(RejectableTabWidgetTest, SizeFollowsTheCurrentPage)
{
    const int bar = tabs.tabBar()->height();
    EXPECT_EQ(tabs.height(), 40 + bar);
    EXPECT_EQ(tabs.width(), std::max(120, tabs.tabBar()->width()));
    ClickTab(1);
    EXPECT_EQ(tabs.height(), 160 + bar);

    // Translated captions change the bar: a language change fits again.
    tabs.setTabText(1, "A much longer caption for the tall page");
    tabs.tabBar()->adjustSize();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&tabs, &change);
    EXPECT_EQ(tabs.width(), tabs.tabBar()->width());
    EXPECT_GT(tabs.width(), 120);
}

TEST(AdjustableTabWidget, EmptyWidgetIsLeftAlone)
{
    AdjustableTabWidget tabs;
    tabs.resize(77, 55);
    tabs.AdjustSize();
    tabs.show();
    EXPECT_EQ(tabs.size(), QSize(77, 55));
}

} // namespace
