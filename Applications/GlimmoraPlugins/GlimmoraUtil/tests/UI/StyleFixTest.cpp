#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/StyleFix.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Orvane::Glimmora;

namespace {

QString Hover(QWidget* widget)
{
    return widget->property("hover").toString();
}

void Send(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

TEST(StyleFix, GroupedButtonsLightAloneAndDarkenTogether)
{
    QWidget panel;
    auto* first = new QPushButton(&panel);
    auto* second = new QPushButton(&panel);
    StyleFix::Instance().TrackHover(first, "pair").TrackHover(second, "pair");
    panel.show();

    Send(first, QEvent::Enter);
    EXPECT_EQ(Hover(first), "true");
    EXPECT_EQ(Hover(second), "") << "entering one lights that one only";
    Send(second, QEvent::Enter);
    Send(first, QEvent::Leave);
    EXPECT_EQ(Hover(first), "false");
    EXPECT_EQ(Hover(second), "false") << "leaving one darkens the whole group";

    Send(second, QEvent::Enter);
    second->click();
    EXPECT_EQ(Hover(second), "false") << "a click darkens the button";
}

TEST(StyleFix, StyleSheetFollowsTheHoverProperty)
{
    QPushButton button;
    button.setStyleSheet("QPushButton { background: #000000; border: none; }"
                         "QPushButton[hover=\"true\"] { background: #ff0000; }");
    button.resize(40, 20);
    StyleFix::Instance().TrackHover(&button, QString());
    button.show();
    Send(&button, QEvent::Enter);
    EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor("#ff0000"));
    Send(&button, QEvent::Leave);
    EXPECT_EQ(button.grab().toImage().pixelColor(20, 10), QColor("#000000"));
}

TEST(StyleFix, OnlyButtonsAreTrackedForHover)
{
    QLabel label;
    StyleFix::Instance().TrackHover(&label, "labels");
    label.show();
    Send(&label, QEvent::Enter);
    EXPECT_FALSE(label.property("hover").isValid());
}

TEST(StyleFix, HoverStaysWhileAPopupIsOpen)
{
    QPushButton button;
    StyleFix::Instance().TrackHover(&button, QString());
    button.show();
    Send(&button, QEvent::Enter);
    QMenu menu;
    menu.addAction("item");
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QApplication::activePopupWidget());
    Send(&button, QEvent::Leave);
    EXPECT_EQ(Hover(&button), "true");
    menu.close();
}

TEST(StyleFix, DisabledWidgetIsDrawnAtItsOpacity)
{
    QWidget half;
    QWidget opaque;
    StyleFix::Instance().TrackOpacity(&half, 0.5).TrackOpacity(&opaque, 1.0);
    half.setEnabled(false);
    opaque.setEnabled(false);
    half.show();
    opaque.show();
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(half.graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.5);
    EXPECT_EQ(opaque.graphicsEffect(), nullptr) << "an opacity of 1 never creates an effect";
    half.setEnabled(true);
    EXPECT_EQ(half.graphicsEffect(), nullptr);
}

TEST(StyleFix, DestroyedWidgetLeavesItsGroup)
{
    QWidget panel;
    auto* kept = new QPushButton(&panel);
    auto* gone = new QPushButton(&panel);
    StyleFix::Instance().TrackHover(kept, "shrinking").TrackHover(gone, "shrinking");
    panel.show();
    delete gone;
    Send(kept, QEvent::Enter);
    Send(kept, QEvent::Leave);
    EXPECT_EQ(Hover(kept), "false");
}

} // namespace
