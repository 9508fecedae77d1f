#pragma once

#include "Utils/TranslationUtil/Details/Iterator.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string_view>

namespace Orvane::Details {

/// Orders names as unsigned byte strings; a name sorts before every longer
/// name that begins with it.
struct ByteLess
{
    bool operator()(std::string_view a, std::string_view b) const
    {
        const size_t common = a.size() < b.size() ? a.size() : b.size();
        if (common != 0) {
            const int order = std::memcmp(a.data(), b.data(), common);
            if (order != 0)
                return order < 0;
        }
        return a.size() < b.size();
    }
};

/// One level of the translation registry: records in registration order, each
/// in an allocation of its own so that handles (plain pointers) never dangle,
/// and an index from name to position. Names are views into the registering
/// module's constant data; nothing is copied.
///
/// TRecord needs a public `std::string_view name` member and a default
/// constructor; THandle a constructor from `TRecord&`.
template <class TRecord, class THandle>
class Storage
{
public:
    Storage() : m_accessor([this](uint64_t position) { return THandle(*m_records[position]); }) {}

    // The accessor refers to this very object.
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    TRecord& FindOrAdd(std::string_view name)
    {
        TRecord* record = nullptr;
        const auto found = m_index.find(name);
        if (found != m_index.end()) {
            record = m_records[found->second].get();
        } else {
            const uint64_t position = m_records.size();
            m_records.push_back(std::make_unique<TRecord>());
            record = m_records.back().get();
            m_index.emplace(name, position);
        }
        // The latest registration's view wins in the record; the index keeps
        // the first one. Both cover the same bytes.
        record->name = name;
        return *record;
    }

    uint64_t Count() const { return m_records.size(); }

    TRecord& At(uint64_t position) { return *m_records[position]; }

    Iterator<THandle> Begin() const { return Iterator<THandle>(this, &m_accessor, 0); }
    Iterator<THandle> End() const { return Iterator<THandle>(this, &m_accessor, m_records.size()); }

private:
    std::deque<std::unique_ptr<TRecord>> m_records;
    std::map<std::string_view, uint64_t, ByteLess> m_index;
    Accessor<THandle> m_accessor;
};

} // namespace Orvane::Details
