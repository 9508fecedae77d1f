#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/Hotkeyable.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyableImpl.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/ObjectsConnectorIDs.h"

#include "ZQtUtil/ObjectsConnector.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

TEST(HotkeyableTest, AParseRequestReachesTheReceiversOfItsIdOnly)
{
    QWidget panel;
    QAction action(nullptr);
    int widgetRequests = 0;
    // A receiver on the bus: any slot of the right shape, here the action's.
    Util::ObjectsConnector::registerReceiver(Hotkey::IObjectsConnectorID::PARSE_WIDGET, &action,
                                             QStringLiteral("1trigger()"), false);
    QObject::connect(&action, &QAction::triggered, [&widgetRequests] { ++widgetRequests; });

    Hotkeyable hotkeys(&panel);
    ASSERT_NE(hotkeys.Impl(), nullptr);
    EXPECT_EQ(hotkeys.Impl()->parent(), &panel);
    emit hotkeys.Impl()->parse(&panel);
    EXPECT_EQ(widgetRequests, 1);
    emit hotkeys.Impl()->parse(&action);
    EXPECT_EQ(widgetRequests, 1) << "an action request goes to the action id";
    Util::ObjectsConnector::unregisterReceiver(Hotkey::IObjectsConnectorID::PARSE_WIDGET, &action,
                                               QStringLiteral("1trigger()"));
    EXPECT_STREQ(Hotkeyable::HOTKEY_TAG_STR, "hotkeyTag");
}

TEST(HotkeyableTest, MovingHandsOverTheEmitterAndDeletesWhatTheTargetHeld)
{
    QObject parent;
    Hotkeyable first(&parent);
    QPointer<HotkeyableImpl> firstImpl = first.Impl();
    Hotkeyable second(std::move(first));
    EXPECT_EQ(first.Impl(), nullptr);
    EXPECT_EQ(second.Impl(), firstImpl);

    Hotkeyable third(&parent);
    QPointer<HotkeyableImpl> thirdImpl = third.Impl();
    third = std::move(second);
    EXPECT_TRUE(thirdImpl.isNull()) << "the one it held is deleted";
    EXPECT_EQ(third.Impl(), firstImpl);
    Hotkeyable& same = third;
    third = std::move(same);
    EXPECT_EQ(third.Impl(), firstImpl);
    {
        Hotkeyable empty(std::move(third));
    }
    EXPECT_TRUE(firstImpl.isNull());
}

} // namespace
