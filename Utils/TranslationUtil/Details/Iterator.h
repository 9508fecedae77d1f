#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>

namespace Orvane::Details {

/// Maps a record's position in its level to the handle of that record.
template <class THandle>
using Accessor = std::function<THandle(uint64_t)>;

/// Forward iteration over one level of the translation registry, in
/// registration order. Dereferencing yields a handle by value, so the
/// iterator holds no reference into the records themselves.
template <class THandle>
class Iterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = THandle;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = THandle;

    Iterator(const void* storage, const Accessor<THandle>* accessor, uint64_t position)
        : m_storage(storage), m_accessor(accessor), m_position(position)
    {
    }

    THandle operator*() const { return (*m_accessor)(m_position); }

    Iterator& operator++()
    {
        ++m_position;
        return *this;
    }

    Iterator operator++(int)
    {
        Iterator before = *this;
        ++m_position;
        return before;
    }

    uint64_t Position() const { return m_position; }

    friend bool operator==(const Iterator& a, const Iterator& b)
    {
        return a.m_storage == b.m_storage && a.m_position == b.m_position;
    }
    friend bool operator!=(const Iterator& a, const Iterator& b) { return !(a == b); }

private:
    const void* m_storage;
    const Accessor<THandle>* m_accessor;
    uint64_t m_position;
};

} // namespace Orvane::Details
