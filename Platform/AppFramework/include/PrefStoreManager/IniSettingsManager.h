#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "PrefStoreManager/IInstallerSettingsManager.h"
#include "PrefStoreManager/IMailSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"

#include <memory>

class QString;

namespace Orvane::App {

/// A settings manager over one INI file (QSettings in IniFormat); one object
/// serves as application, product, mail or installer settings. Each manager of
/// the product gets a file of its own in the per-user config folder:
/// @code
/// auto product = IniSettingsManager::CreateInUserConfig("ProductSettings");
/// product->SetString("Path", "/opt/orvane/"); // ~/.config/Orvane/ProductSettings.ini
/// @endcode
/// Every write reaches the file before the call returns, so another process
/// (or another manager over the same file) reads it at once. Thread-safe;
/// observers are told after the change, outside the lock.
class APPFRAMEWORK_EXPORT IniSettingsManager : public virtual IApplicationSettingsManager,
                                               public virtual IProductSettingsManager,
                                               public virtual IMailSettingsManager,
                                               public virtual IInstallerSettingsManager
{
public:
    /// A manager over the file at `filePath` (created, with its folder, at
    /// the first write).
    explicit IniSettingsManager(const QString& filePath);

    /// A manager over "<per-user config folder>/Orvane/<name>.ini". The name
    /// must be a plain file name (no separators, not "." or "..").
    static std::shared_ptr<IniSettingsManager> CreateInUserConfig(const std::string& name);

    /// The file this manager reads and writes.
    QString FilePath() const;

    ~IniSettingsManager() override;

    IniSettingsManager(const IniSettingsManager&) = delete;
    IniSettingsManager& operator=(const IniSettingsManager&) = delete;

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
