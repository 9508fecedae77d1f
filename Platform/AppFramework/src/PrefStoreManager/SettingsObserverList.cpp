#include "SettingsObserverList.h"

#include "PrefStoreManager/ISettingsObserver.h"

#include <algorithm>

namespace Orvane::App {

void SettingsObserverList::Register(ISettingsObserver* observer)
{
    if (observer == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void SettingsObserverList::Unregister(ISettingsObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void SettingsObserverList::Notify(const std::string& key)
{
    std::vector<ISettingsObserver*> copy;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        copy = m_observers;
    }
    for (ISettingsObserver* observer : copy)
        observer->OnSettingChanged(key);
}

} // namespace Orvane::App
