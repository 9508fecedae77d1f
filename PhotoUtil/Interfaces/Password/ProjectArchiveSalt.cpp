#include "PhotoUtil/Interfaces/Password/Details/ProjectArchiveSalt.h"

#include "PhotoUtil/Interfaces/Format/Details/ApplicationSettings.h"
#include "PrefStoreManager/IApplicationSettingsManager.h"

#include <glog/logging.h>

#include <string>

namespace Orvane::PhotoUtil {

std::string ProjectArchiveSalt()
{
    // The built-in salt is the default of the application setting
    // "ProjectArchiveSalt", so that archives written before the setting
    // existed stay readable. The password derived from it only obfuscates the
    // archive entries; it protects nothing.
    static constexpr std::string_view kBuiltInSalt = "5c0e8a71-3f2d-4b96-a1e7-9d48c2b60f35";
    static const std::string kSettingKey = "ProjectArchiveSalt";
    const auto isGuidForm = [](const std::string& text) {
        if (text.size() != kBuiltInSalt.size())
            return false;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
            const char c = text[i];
            if (hyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
                return false;
        }
        return true;
    };

    std::string salt(kBuiltInSalt);
    if (const std::shared_ptr<App::IApplicationSettingsManager> settings = GetApplicationSettings()) {
        std::string configured = settings->GetString(kSettingKey, salt);
        if (isGuidForm(configured))
            salt = std::move(configured);
        else // never log the value itself
            LOG(WARNING) << "The setting " << kSettingKey
                         << " is not a salt in lowercase GUID form; using the built-in salt";
    }
    return salt;
}

} // namespace Orvane::PhotoUtil
