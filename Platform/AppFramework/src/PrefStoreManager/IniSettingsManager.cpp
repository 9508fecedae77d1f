#include "PrefStoreManager/IniSettingsManager.h"

#include "SettingsObserverList.h"
#include "SettingsValue.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <glog/logging.h>

#include <mutex>
#include <stdexcept>

namespace Orvane::App {

struct IniSettingsManager::Impl
{
    explicit Impl(const QString& path) : settings(path, QSettings::IniFormat) {}

    mutable std::mutex mutex;
    mutable QSettings settings;
    SettingsObserverList observers;

    void Set(const std::string& key, const QVariant& value)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            settings.setValue(SettingsValue::Key(key), value);
            Flush();
        }
        observers.Notify(key);
    }

    QVariant Get(const std::string& key) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return settings.value(SettingsValue::Key(key));
    }

    // Every write reaches the file at once, so other processes see it.
    void Flush()
    {
        QDir().mkpath(QFileInfo(settings.fileName()).absolutePath());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            LOG(WARNING) << "Cannot write settings file " << settings.fileName().toStdString();
    }

    template <typename Read>
    auto InGroup(const std::string& group, Read&& read) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        settings.beginGroup(SettingsValue::Key(group));
        auto result = read(settings);
        settings.endGroup();
        return result;
    }
};

namespace {

std::vector<std::string> ToUtf8List(const QStringList& list)
{
    std::vector<std::string> result;
    result.reserve(static_cast<size_t>(list.size()));
    for (const QString& item : list)
        result.push_back(item.toUtf8().toStdString());
    return result;
}

} // namespace

IniSettingsManager::IniSettingsManager(const QString& filePath) : m_impl(std::make_unique<Impl>(filePath))
{
}

IniSettingsManager::~IniSettingsManager() = default;

std::shared_ptr<IniSettingsManager> IniSettingsManager::CreateInUserConfig(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos
        || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        throw std::invalid_argument("Settings manager name is not a plain file name: " + name);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_shared<IniSettingsManager>(folder + QStringLiteral("/Orvane/") + QString::fromUtf8(name.c_str())
                                                + QStringLiteral(".ini"));
}

QString IniSettingsManager::FilePath() const
{
    return m_impl->settings.fileName();
}

void IniSettingsManager::RegisterObserver(ISettingsObserver* observer)
{
    m_impl->observers.Register(observer);
}

void IniSettingsManager::UnregisterObserver(ISettingsObserver* observer)
{
    m_impl->observers.Unregister(observer);
}

void IniSettingsManager::SetBool(const std::string& key, bool value)
{
    m_impl->Set(key, SettingsValue::FromBool(value));
}

void IniSettingsManager::SetInt(const std::string& key, int value)
{
    m_impl->Set(key, SettingsValue::FromInt(value));
}

void IniSettingsManager::SetString(const std::string& key, const std::string& value)
{
    m_impl->Set(key, SettingsValue::FromString(value));
}

void IniSettingsManager::SetByteArray(const std::string& key, const std::vector<uint8_t>& value)
{
    m_impl->Set(key, SettingsValue::FromByteArray(value));
}

void IniSettingsManager::SetInt64(const std::string& key, int64_t value)
{
    m_impl->Set(key, SettingsValue::FromInt64(value));
}

void IniSettingsManager::SetDouble(const std::string& key, double value)
{
    m_impl->Set(key, SettingsValue::FromDouble(value));
}

bool IniSettingsManager::GetBool(const std::string& key, bool defaultValue) const
{
    return SettingsValue::ToBool(m_impl->Get(key), defaultValue);
}

int IniSettingsManager::GetInt(const std::string& key, int defaultValue) const
{
    return SettingsValue::ToInt(m_impl->Get(key), defaultValue);
}

std::string IniSettingsManager::GetString(const std::string& key, const std::string& defaultValue) const
{
    return SettingsValue::ToString(m_impl->Get(key), defaultValue);
}

std::vector<uint8_t> IniSettingsManager::GetByteArray(const std::string& key,
                                                      const std::vector<uint8_t>& defaultValue) const
{
    return SettingsValue::ToByteArray(m_impl->Get(key), defaultValue);
}

int64_t IniSettingsManager::GetInt64(const std::string& key, int64_t defaultValue) const
{
    return SettingsValue::ToInt64(m_impl->Get(key), defaultValue);
}

double IniSettingsManager::GetDouble(const std::string& key, double defaultValue) const
{
    return SettingsValue::ToDouble(m_impl->Get(key), defaultValue);
}

bool IniSettingsManager::Contains(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->settings.contains(SettingsValue::Key(key));
}

void IniSettingsManager::Remove(const std::string& key)
{
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->settings.remove(SettingsValue::Key(key));
        m_impl->Flush();
    }
    m_impl->observers.Notify(key);
}

bool IniSettingsManager::ContainsGroup(const std::string& group) const
{
    if (SettingsValue::NormalizeKey(group).empty())
        return false;
    return m_impl->InGroup(group, [](QSettings& settings) {
        return !settings.childKeys().isEmpty() || !settings.childGroups().isEmpty();
    });
}

std::vector<std::string> IniSettingsManager::GetGroupKeys(const std::string& group) const
{
    return m_impl->InGroup(group, [](QSettings& settings) { return ToUtf8List(settings.childKeys()); });
}

std::vector<std::string> IniSettingsManager::GetSubgroups(const std::string& group) const
{
    return m_impl->InGroup(group, [](QSettings& settings) { return ToUtf8List(settings.childGroups()); });
}

} // namespace Orvane::App
