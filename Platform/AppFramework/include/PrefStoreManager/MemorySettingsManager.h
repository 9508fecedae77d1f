#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "PrefStoreManager/IInstallerSettingsManager.h"
#include "PrefStoreManager/IMailSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"

#include <memory>

namespace Orvane::App {

/// A settings manager that keeps its values in memory only: one object serves
/// as application, product, mail or installer settings. Meant for tests and
/// tools that must not touch the user's configuration.
/// @code
/// auto settings = std::make_shared<MemorySettingsManager>();
/// std::shared_ptr<IProductSettingsManager> product = settings;
/// product->SetString("Path", "/opt/orvane/");
/// @endcode
/// Thread-safe; observers are told after the change, outside the lock.
class APPFRAMEWORK_EXPORT MemorySettingsManager : public virtual IApplicationSettingsManager,
                                                  public virtual IProductSettingsManager,
                                                  public virtual IMailSettingsManager,
                                                  public virtual IInstallerSettingsManager
{
public:
    MemorySettingsManager();
    ~MemorySettingsManager() override;

    MemorySettingsManager(const MemorySettingsManager&) = delete;
    MemorySettingsManager& operator=(const MemorySettingsManager&) = delete;

    void RegisterObserver(ISettingsObserver* observer) override;
    void UnregisterObserver(ISettingsObserver* observer) override;

    void SetBool(const std::string& key, bool value) override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetByteArray(const std::string& key, const std::vector<uint8_t>& value) override;
    void SetInt64(const std::string& key, int64_t value) override;
    void SetDouble(const std::string& key, double value) override;

    bool GetBool(const std::string& key, bool defaultValue) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    std::vector<uint8_t> GetByteArray(const std::string& key, const std::vector<uint8_t>& defaultValue) const override;
    int64_t GetInt64(const std::string& key, int64_t defaultValue) const override;
    double GetDouble(const std::string& key, double defaultValue) const override;

    bool Contains(const std::string& key) const override;
    void Remove(const std::string& key) override;
    bool ContainsGroup(const std::string& group) const override;
    std::vector<std::string> GetGroupKeys(const std::string& group) const override;
    std::vector<std::string> GetSubgroups(const std::string& group) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
