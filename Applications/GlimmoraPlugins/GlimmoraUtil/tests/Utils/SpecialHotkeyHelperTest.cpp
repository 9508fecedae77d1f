#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/SpecialHotkeyHelper.h"

#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

using HeldKeySignal = std::pair<SpecialHotkeyHelper::HotkeyID, bool>;

// Tracks B as the compare button does, and records what the helper says.
class SpecialHotkeyHelperTest : public ::testing::Test
{
protected:
    SpecialHotkeyHelperTest()
    {
        SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
        m_connection =
            QObject::connect(&SpecialHotkeyHelper::Instance(), &SpecialHotkeyHelper::hotkeyActivated,
                             [this](SpecialHotkeyHelper::HotkeyID id, bool active) { heard.emplace_back(id, active); });
    }
    ~SpecialHotkeyHelperTest() override
    {
        QObject::disconnect(m_connection);
        if (tracked)
            SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
    }

    // Key B as a Latin layout reports it: the physical key is the virtual key 'B'.
    static void Press(Qt::KeyboardModifiers modifiers = Qt::NoModifier, int key = Qt::Key_B)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, 0, 'B', 0);
        SpecialHotkeyHelper::HandlePressEvent(&event);
    }
    static void Release(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyRelease, Qt::Key_B, modifiers, 0, 'B', 0);
        SpecialHotkeyHelper::HandleReleaseEvent(&event);
    }

    std::vector<HeldKeySignal> heard;
    bool tracked = true;

private:
    QMetaObject::Connection m_connection;
};

const HeldKeySignal kHeld{SpecialHotkeyHelper::Overlay, true};
const HeldKeySignal kLetGo{SpecialHotkeyHelper::Overlay, false};

TEST_F(SpecialHotkeyHelperTest, PressHoldsOnceAndReleaseLetsGoOnce)
{
    Press();
    Press();
    Press();
    EXPECT_EQ(heard, std::vector<HeldKeySignal>{kHeld}) << "key repeats change nothing";
    Release();
    Release();
    EXPECT_EQ(heard, (std::vector<HeldKeySignal>{kHeld, kLetGo}));
}

TEST_F(SpecialHotkeyHelperTest, ModifiersKeepTheKeyFromHoldingButNotFromLettingGo)
{
    Press(Qt::ControlModifier);
    EXPECT_TRUE(heard.empty());
    Press();
    Release(Qt::ControlModifier);
    EXPECT_EQ(heard, (std::vector<HeldKeySignal>{kHeld, kLetGo}));
}

TEST_F(SpecialHotkeyHelperTest, TheLayoutDoesNotMatterOnlyThePhysicalKey)
{
    // B on a Cyrillic layout reports the letter И.
    Press(Qt::NoModifier, 0x418);
    EXPECT_EQ(heard, std::vector<HeldKeySignal>{kHeld});
}

TEST_F(SpecialHotkeyHelperTest, ADeactivatedWindowLetsHeldKeysGo)
{
    QObject window;
    window.installEventFilter(&SpecialHotkeyHelper::Instance());
    Press();
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    Release();
    EXPECT_EQ(heard, (std::vector<HeldKeySignal>{kHeld, kLetGo})) << "the later release says nothing";
}

TEST_F(SpecialHotkeyHelperTest, AnotherControlUsedLetsHeldKeysGo)
{
    QAction control(nullptr);
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::UI_CONTROL_USED, &control,
                                            SIGNAL(triggered()), false);
    Press();
    control.trigger();
    Release();
    EXPECT_EQ(heard, (std::vector<HeldKeySignal>{kHeld, kLetGo}));
}

TEST_F(SpecialHotkeyHelperTest, UntrackingAHeldKeySaysNothing)
{
    Press();
    SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
    tracked = false;
    Release();
    EXPECT_EQ(heard, std::vector<HeldKeySignal>{kHeld});
}

TEST_F(SpecialHotkeyHelperTest, TrackingTwiceOrUntrackingAnUnknownKeyIsRefused)
{
    try {
        SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Hotkey key = 66 is alredy tracked with id = 0");
    }
    SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
    tracked = false;
    try {
        SpecialHotkeyHelper::UnTrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Hotkey key = 66 with id = 0 not found");
    }
}

} // namespace
