#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Orvane::App {

class ISettingsObserver;

/// The observers of one settings manager; told outside the manager's lock.
class SettingsObserverList
{
public:
    void Register(ISettingsObserver* observer);
    void Unregister(ISettingsObserver* observer);
    void Notify(const std::string& key);

private:
    std::mutex m_mutex;
    std::vector<ISettingsObserver*> m_observers;
};

} // namespace Orvane::App
