#include "ZQtUtil/HoverGroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

void Send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

TEST(HoverGroup, MembersShowTheHoverTogether)
{
    QWidget panel;
    auto* box = new QCheckBox(&panel);
    auto* caption = new QLabel("caption", &panel);
    Util::HoverGroup group(&panel);
    group.Add(box);
    group.Add(caption);
    panel.show();

    Send(caption, QEvent::Enter);
    EXPECT_TRUE(group.IsHovered());
    EXPECT_TRUE(box->testAttribute(Qt::WA_UnderMouse)) << "the check box draws hovered with its caption";
    Send(caption, QEvent::Leave);
    EXPECT_FALSE(group.IsHovered());
    EXPECT_FALSE(box->testAttribute(Qt::WA_UnderMouse));
}

TEST(HoverGroup, StyleSheetHoverFollowsTheGroup)
{
    QWidget panel;
    panel.setStyleSheet("QLabel { background: #000000; } QLabel:hover { background: #ff0000; }");
    auto* first = new QLabel("first", &panel);
    auto* second = new QLabel("second", &panel);
    second->move(0, 30);
    Util::HoverGroup group(&panel);
    group.Add(first);
    group.Add(second);
    panel.show();
    Send(first, QEvent::Enter);
    EXPECT_EQ(second->grab().toImage().pixelColor(2, 2), QColor("#ff0000"));
    Send(first, QEvent::Leave);
    EXPECT_EQ(second->grab().toImage().pixelColor(2, 2), QColor("#000000"));
}

TEST(HoverGroup, DestroyedMemberIsSkipped)
{
    QWidget panel;
    auto* kept = new QLabel(&panel);
    auto* gone = new QLabel(&panel);
    Util::HoverGroup group(&panel);
    group.Add(kept);
    group.Add(gone);
    delete gone;
    Send(kept, QEvent::Enter);
    EXPECT_TRUE(group.IsHovered());
}

} // namespace
