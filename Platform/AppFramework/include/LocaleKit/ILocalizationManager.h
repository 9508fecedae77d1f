#pragma once

#include "AppFrameworkExport.h"

#include <memory>
#include <string>

namespace Orvane::Core {

/// The translations of one message domain (a library's texts, such as the
/// processing framework's "core" names), through the translators the program
/// has installed; the domain is the Qt translation context. Any thread.
/// @code
/// const std::string title =
///     Core::GetLocalizationManagerForDomain("core")->Translate(Conf::IFormatFile::GROUP_ALL_IMAGES);
/// @endcode
class APPFRAMEWORK_EXPORT ILocalizationManager
{
public:
    ILocalizationManager();
    ILocalizationManager(const ILocalizationManager&) = delete;
    ILocalizationManager& operator=(const ILocalizationManager&) = delete;
    virtual ~ILocalizationManager();

    virtual const std::string& GetDomain() const = 0;
    /// The text (UTF-8) in the current language; the text itself when no
    /// translation of it is loaded.
    virtual std::string Translate(const std::string& text) const = 0;
};

/// The manager of a domain.
APPFRAMEWORK_EXPORT std::shared_ptr<const ILocalizationManager>
GetLocalizationManagerForDomain(const std::string& domain);

} // namespace Orvane::Core
