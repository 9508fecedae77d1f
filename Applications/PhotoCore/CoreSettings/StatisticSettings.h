#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// One usage-statistics event that a change produces: its name (a NAME_
/// constant of IStatisticsEventHandler), its parameters and how it is reported.
/// Tools fill it; it rides in effect lists and painter settings and is never
/// stored.
/// @code
/// PhotoCore::StatisticSettings statistic(PhotoCore::IStatisticsEventHandler::NAME_CROP);
/// statistic.AddSetting(PhotoCore::IStatisticsEventHandler::KEY_SAVE_PROPORTION, true); // "YES"
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT StatisticSettings
{
public:
    typedef std::map<std::string, std::string> Parameters;

    explicit StatisticSettings(const std::string& name = std::string(), const Parameters& settings = Parameters());
    StatisticSettings(const StatisticSettings& other);
    StatisticSettings(StatisticSettings&& other) noexcept;
    StatisticSettings& operator=(const StatisticSettings& other);
    StatisticSettings& operator=(StatisticSettings&& other) noexcept;
    ~StatisticSettings();

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetUserName() const { return m_userName; }
    void SetUserName(const std::string& userName) { m_userName = userName; }
    const Parameters& GetSettings() const { return m_settings; }
    void SetSettings(const Parameters& settings) { m_settings = settings; }
    /// Sets the parameter, replacing the value of a key that is there.
    void AddSetting(const std::string& key, const std::string& value);
    /// A literal is text, not a flag.
    void AddSetting(const std::string& key, const char* value);
    /// The flag as IStatisticsEventHandler::VAL_YES or VAL_NO.
    void AddSetting(const std::string& key, bool value);
    /// Whether the core reports the event through the handlers' once-only
    /// operation.
    bool IsTrackOnce() const { return m_trackOnce; }
    void SetTrackOnce(bool trackOnce) { m_trackOnce = trackOnce; }
    /// Whether the core sends the event itself when the operation ends; when
    /// false it keeps the event for the caller to send.
    bool NeedSendByCore() const { return m_sendByCore; }
    void SetSendByCore(bool sendByCore) { m_sendByCore = sendByCore; }
    /// Class ids of effects whose parameters the event leaves out.
    const std::vector<std::string>& GetFilteredEffects() const { return m_filteredEffects; }
    void SetFilteredEffects(const std::vector<std::string>& effects) { m_filteredEffects = effects; }

private:
    std::string m_name;
    std::string m_userName;
    Parameters m_settings;
    bool m_trackOnce = false;
    bool m_sendByCore = true;
    std::vector<std::string> m_filteredEffects;
};

} // namespace Orvane::PhotoCore
