#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/Hotkeyable.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/HotkeyableImpl.h"

#include <utility>

namespace Orvane::Glimmora {

const char* Hotkeyable::HOTKEY_TAG_STR = "hotkeyTag";

Hotkeyable::Hotkeyable(QObject* parent) : m_impl(new HotkeyableImpl(parent))
{
}

Hotkeyable::Hotkeyable(Hotkeyable&& other) noexcept : m_impl(std::exchange(other.m_impl, nullptr))
{
}

Hotkeyable& Hotkeyable::operator=(Hotkeyable&& other) noexcept
{
    if (this != &other)
        delete std::exchange(m_impl, std::exchange(other.m_impl, nullptr));
    return *this;
}

Hotkeyable::~Hotkeyable()
{
    delete m_impl;
}

HotkeyableImpl* Hotkeyable::Impl() const
{
    return m_impl;
}

} // namespace Orvane::Glimmora
