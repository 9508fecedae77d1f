#include "PrefStoreManager/MemorySettingsManager.h"

#include "SettingsObserverList.h"
#include "SettingsValue.h"

#include <map>
#include <mutex>
#include <set>

namespace Orvane::App {

struct MemorySettingsManager::Impl
{
    mutable std::mutex mutex;
    std::map<std::string, QVariant> values;
    SettingsObserverList observers;

    void Set(const std::string& key, QVariant value)
    {
        const std::string normalized = SettingsValue::NormalizeKey(key);
        {
            std::lock_guard<std::mutex> lock(mutex);
            values[normalized] = std::move(value);
        }
        observers.Notify(key);
    }

    QVariant Get(const std::string& key) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = values.find(SettingsValue::NormalizeKey(key));
        return it == values.end() ? QVariant() : it->second;
    }

    /// Calls `visit(rest)` for every key inside the group, with the part of the
    /// key after the group's "/"; the root group ("") holds every key.
    template <typename Visit>
    void ForEachInGroup(const std::string& group, Visit&& visit) const
    {
        const std::string normalized = SettingsValue::NormalizeKey(group);
        const std::string prefix = normalized.empty() ? std::string() : normalized + "/";
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = values.lower_bound(prefix); it != values.end(); ++it) {
            if (it->first.compare(0, prefix.size(), prefix) != 0)
                break;
            visit(it->first.substr(prefix.size()));
        }
    }
};

MemorySettingsManager::MemorySettingsManager() : m_impl(std::make_unique<Impl>())
{
}

MemorySettingsManager::~MemorySettingsManager() = default;

void MemorySettingsManager::RegisterObserver(ISettingsObserver* observer)
{
    m_impl->observers.Register(observer);
}

void MemorySettingsManager::UnregisterObserver(ISettingsObserver* observer)
{
    m_impl->observers.Unregister(observer);
}

void MemorySettingsManager::SetBool(const std::string& key, bool value)
{
    m_impl->Set(key, SettingsValue::FromBool(value));
}

void MemorySettingsManager::SetInt(const std::string& key, int value)
{
    m_impl->Set(key, SettingsValue::FromInt(value));
}

void MemorySettingsManager::SetString(const std::string& key, const std::string& value)
{
    m_impl->Set(key, SettingsValue::FromString(value));
}

void MemorySettingsManager::SetByteArray(const std::string& key, const std::vector<uint8_t>& value)
{
    m_impl->Set(key, SettingsValue::FromByteArray(value));
}

void MemorySettingsManager::SetInt64(const std::string& key, int64_t value)
{
    m_impl->Set(key, SettingsValue::FromInt64(value));
}

void MemorySettingsManager::SetDouble(const std::string& key, double value)
{
    m_impl->Set(key, SettingsValue::FromDouble(value));
}

bool MemorySettingsManager::GetBool(const std::string& key, bool defaultValue) const
{
    return SettingsValue::ToBool(m_impl->Get(key), defaultValue);
}

int MemorySettingsManager::GetInt(const std::string& key, int defaultValue) const
{
    return SettingsValue::ToInt(m_impl->Get(key), defaultValue);
}

std::string MemorySettingsManager::GetString(const std::string& key, const std::string& defaultValue) const
{
    return SettingsValue::ToString(m_impl->Get(key), defaultValue);
}

std::vector<uint8_t> MemorySettingsManager::GetByteArray(const std::string& key,
                                                         const std::vector<uint8_t>& defaultValue) const
{
    return SettingsValue::ToByteArray(m_impl->Get(key), defaultValue);
}

int64_t MemorySettingsManager::GetInt64(const std::string& key, int64_t defaultValue) const
{
    return SettingsValue::ToInt64(m_impl->Get(key), defaultValue);
}

double MemorySettingsManager::GetDouble(const std::string& key, double defaultValue) const
{
    return SettingsValue::ToDouble(m_impl->Get(key), defaultValue);
}

bool MemorySettingsManager::Contains(const std::string& key) const
{
    return m_impl->Get(key).isValid();
}

void MemorySettingsManager::Remove(const std::string& key)
{
    // Like QSettings: removing a group's name removes the whole group.
    const std::string normalized = SettingsValue::NormalizeKey(key);
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (normalized.empty()) {
            m_impl->values.clear();
        } else {
            m_impl->values.erase(normalized);
            const std::string prefix = normalized + "/";
            auto it = m_impl->values.lower_bound(prefix);
            while (it != m_impl->values.end() && it->first.compare(0, prefix.size(), prefix) == 0)
                it = m_impl->values.erase(it);
        }
    }
    m_impl->observers.Notify(key);
}

bool MemorySettingsManager::ContainsGroup(const std::string& group) const
{
    if (SettingsValue::NormalizeKey(group).empty())
        return false;
    bool found = false;
    m_impl->ForEachInGroup(group, [&found](const std::string&) { found = true; });
    return found;
}

std::vector<std::string> MemorySettingsManager::GetGroupKeys(const std::string& group) const
{
    std::vector<std::string> keys;
    m_impl->ForEachInGroup(group, [&keys](const std::string& rest) {
        if (rest.find('/') == std::string::npos)
            keys.push_back(rest);
    });
    return keys;
}

std::vector<std::string> MemorySettingsManager::GetSubgroups(const std::string& group) const
{
    std::set<std::string> seen;
    std::vector<std::string> groups;
    m_impl->ForEachInGroup(group, [&](const std::string& rest) {
        const size_t slash = rest.find('/');
        if (slash != std::string::npos && seen.insert(rest.substr(0, slash)).second)
            groups.push_back(rest.substr(0, slash));
    });
    return groups;
}

} // namespace Orvane::App
