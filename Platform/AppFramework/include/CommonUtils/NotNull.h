#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Orvane {

/// A pointer that is never null. Building one from a null pointer throws
/// std::logic_error("NotNull can not initialized by null"), so a constructor
/// that takes its dependencies as NotNull refuses a missing one at once:
/// @code
/// Hook(NotNull<std::shared_ptr<ISettings>> settings) : m_settings(settings.get()) {}
/// Hook hook(std::shared_ptr<ISettings>()); // throws std::logic_error
/// @endcode
template <typename Pointer>
class NotNull
{
public:
    // Implicit on purpose: callers pass their plain pointers, also pointers
    // to derived types.
    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<Other&&, Pointer>>>
    NotNull(Other&& pointer) : m_pointer(std::forward<Other>(pointer))
    {
        if (m_pointer == nullptr)
            throw std::logic_error("NotNull can not initialized by null");
    }

    template <typename Other, typename = std::enable_if_t<std::is_convertible_v<const Other&, Pointer>>>
    NotNull(const NotNull<Other>& other) : m_pointer(other.get())
    {
    }

    // Copies only: a moved-from NotNull would hold null.
    NotNull(const NotNull&) = default;
    NotNull& operator=(const NotNull&) = default;

    const Pointer& get() const { return m_pointer; }
    operator const Pointer&() const { return m_pointer; }
    decltype(auto) operator->() const { return &*m_pointer; }
    decltype(auto) operator*() const { return *m_pointer; }

private:
    Pointer m_pointer;
};

} // namespace Orvane
