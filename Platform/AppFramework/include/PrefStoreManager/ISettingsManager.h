#pragma once

#include "AppFrameworkExport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::App {

class ISettingsObserver;

/// A persistent store of typed values under UTF-8 keys. A key of a group is
/// the group's name, "/" and the key's name. Every getter takes a default and
/// returns it when the key holds nothing (or holds a value that does not read
/// as the asked type). Writes act at once and are seen by every later read.
class APPFRAMEWORK_EXPORT ISettingsManager
{
public:
    /// Observers are not owned; a null or already registered one is ignored.
    virtual void RegisterObserver(ISettingsObserver* observer) = 0;
    virtual void UnregisterObserver(ISettingsObserver* observer) = 0;

    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetByteArray(const std::string& key, const std::vector<uint8_t>& value) = 0;
    virtual void SetInt64(const std::string& key, int64_t value) = 0;
    virtual void SetDouble(const std::string& key, double value) = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual std::vector<uint8_t> GetByteArray(const std::string& key,
                                              const std::vector<uint8_t>& defaultValue) const = 0;
    virtual int64_t GetInt64(const std::string& key, int64_t defaultValue) const = 0;
    virtual double GetDouble(const std::string& key, double defaultValue) const = 0;

    virtual bool Contains(const std::string& key) const = 0;
    virtual void Remove(const std::string& key) = 0;
    virtual bool ContainsGroup(const std::string& group) const = 0;
    /// The keys directly inside a group (names without the group part).
    virtual std::vector<std::string> GetGroupKeys(const std::string& group) const = 0;
    /// The groups directly inside a group.
    virtual std::vector<std::string> GetSubgroups(const std::string& group) const = 0;

    virtual ~ISettingsManager();
};

} // namespace Orvane::App
