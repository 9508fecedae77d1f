#pragma once

#include "GlimmoraUtilExport.h"

#include <QObject>

#include <map>

class QKeyEvent;

namespace Orvane::Glimmora {

/// The hotkeys that act only while their key is held (B shows the original
/// image over the edited one). Windows that use them forward their key
/// presses and releases here; a held key is let go when the window is
/// deactivated or another control is used, so a missed release never leaves
/// a hotkey on. Signals go out on the connector bus as HOTKEY_ACTIVATED. GUI
/// thread.
/// @code
/// SpecialHotkeyHelper::TrackHotkey(SpecialHotkeyHelper::Overlay, Qt::Key_B);
/// void Window::keyPressEvent(QKeyEvent* event) { SpecialHotkeyHelper::HandlePressEvent(event); ... }
/// @endcode
class GLIMMORAUTIL_EXPORT SpecialHotkeyHelper : public QObject
{
    Q_OBJECT

public:
    enum HotkeyID
    {
        Overlay = 0,
    };
    Q_ENUM(HotkeyID)

    static SpecialHotkeyHelper& Instance();

    /// Throws std::logic_error when the key is tracked already.
    static void TrackHotkey(HotkeyID id, Qt::Key key);
    /// Throws std::logic_error when the key is not tracked; a held key goes
    /// without a signal.
    static void UnTrackHotkey(HotkeyID id, Qt::Key key);
    /// A press without modifiers holds a tracked key; repeats change nothing.
    static void HandlePressEvent(QKeyEvent* event);
    static void HandleReleaseEvent(QKeyEvent* event);

    ~SpecialHotkeyHelper() override;

signals:
    void hotkeyActivated(SpecialHotkeyHelper::HotkeyID id, bool active);

protected:
    /// Lets every held key go when a watched window is deactivated; never
    /// consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnDeactivateAllHotkeys();

private:
    struct Tracked
    {
        HotkeyID id;
        bool active;
    };

    SpecialHotkeyHelper();

    std::map<Qt::Key, Tracked> m_keys;
};

} // namespace Orvane::Glimmora
