#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/SpecialHotkeyHelper.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/QtUtils.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

#include <boost/throw_exception.hpp>

#include <QEvent>
#include <QKeyEvent>

#include <stdexcept>

namespace Orvane::Glimmora {

namespace {

[[noreturn]] void ThrowHotkeyTracking(const QString& message)
{
    boost::throw_exception(std::logic_error(message.toStdString()), BOOST_CURRENT_LOCATION);
}

Qt::Key PhysicalKey(const QKeyEvent* event)
{
    return QtKeyCode(event->key(), event->nativeVirtualKey());
}

} // namespace

SpecialHotkeyHelper::SpecialHotkeyHelper()
{
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::HOTKEY_ACTIVATED, this,
                                            QStringLiteral("2hotkeyActivated(SpecialHotkeyHelper::HotkeyID,bool)"),
                                            false);
    Util::ObjectsConnector::registerReceiver(GlimmoraInt::IObjectsConnectorID::UI_CONTROL_USED, this,
                                             QStringLiteral("1OnDeactivateAllHotkeys()"), false);
}

SpecialHotkeyHelper::~SpecialHotkeyHelper() = default;

SpecialHotkeyHelper& SpecialHotkeyHelper::Instance()
{
    static SpecialHotkeyHelper instance;
    return instance;
}

void SpecialHotkeyHelper::TrackHotkey(HotkeyID id, Qt::Key key)
{
    auto& keys = Instance().m_keys;
    if (const auto found = keys.find(key); found != keys.end())
        ThrowHotkeyTracking(
            QStringLiteral("Hotkey key = %1 is alredy tracked with id = %2").arg(int(key)).arg(int(found->second.id)));
    keys.emplace(key, Tracked{id, false});
}

void SpecialHotkeyHelper::UnTrackHotkey(HotkeyID id, Qt::Key key)
{
    if (Instance().m_keys.erase(key) == 0)
        ThrowHotkeyTracking(QStringLiteral("Hotkey key = %1 with id = %2 not found").arg(int(key)).arg(int(id)));
}

void SpecialHotkeyHelper::HandlePressEvent(QKeyEvent* event)
{
    SpecialHotkeyHelper& helper = Instance();
    const auto found = helper.m_keys.find(PhysicalKey(event));
    if (found == helper.m_keys.end() || event->modifiers() != Qt::NoModifier || found->second.active)
        return;
    emit helper.hotkeyActivated(found->second.id, true);
    found->second.active = true;
}

void SpecialHotkeyHelper::HandleReleaseEvent(QKeyEvent* event)
{
    SpecialHotkeyHelper& helper = Instance();
    const auto found = helper.m_keys.find(PhysicalKey(event));
    if (found == helper.m_keys.end() || !found->second.active)
        return;
    emit helper.hotkeyActivated(found->second.id, false);
    found->second.active = false;
}

void SpecialHotkeyHelper::OnDeactivateAllHotkeys()
{
    for (auto& [key, tracked] : m_keys) {
        if (!tracked.active)
            continue;
        tracked.active = false;
        emit hotkeyActivated(tracked.id, false);
    }
}

bool SpecialHotkeyHelper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate)
        OnDeactivateAllHotkeys();
    Q_UNUSED(watched)
    return false;
}

} // namespace Orvane::Glimmora
