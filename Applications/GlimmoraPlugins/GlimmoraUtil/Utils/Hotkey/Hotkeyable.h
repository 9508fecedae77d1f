#pragma once

#include "GlimmoraUtilExport.h"

class QObject;

namespace Orvane::Glimmora {

class HotkeyableImpl;

/// Lets a widget ask, over the connector bus, for its actions, menus or whole
/// tree to be bound to hotkeys. Hold it as a member of the widget it is made
/// for, so that it goes before the widget's children do.
/// @code
/// Panel::Panel(QWidget* parent) : QWidget(parent), m_hotkeys(this)
/// {
///     ...
///     emit m_hotkeys.Impl()->parse(static_cast<QWidget*>(this));
/// }
/// @endcode
class GLIMMORAUTIL_EXPORT Hotkeyable
{
public:
    /// The dynamic property that names an object's hotkey.
    static const char* HOTKEY_TAG_STR;

    explicit Hotkeyable(QObject* parent = nullptr);
    Hotkeyable(Hotkeyable&& other) noexcept;
    Hotkeyable& operator=(Hotkeyable&& other) noexcept;
    Hotkeyable(const Hotkeyable&) = delete;
    Hotkeyable& operator=(const Hotkeyable&) = delete;
    ~Hotkeyable();

    /// Null after the object was moved from.
    HotkeyableImpl* Impl() const;

private:
    HotkeyableImpl* m_impl;
};

} // namespace Orvane::Glimmora
