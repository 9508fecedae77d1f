#pragma once

#include "ApplicationExport.h"

#include <QStringList>

#include <list>
#include <string>

namespace Orvane::App {

/// The locale the look-and-feel manager settles on: the requested code when it
/// is installed (and neither empty nor "unknown"); otherwise the first
/// installed code that begins with one of the system's user-interface
/// languages, taken in order (as locale names, "de-DE" as "de_DE"; Portuguese
/// reads as "pt_BR", Chinese as "zh_CN" for mainland China and "zh_TW"
/// otherwise); otherwise `defaultLocale`, or "en_US" when that is empty or
/// "unknown". Never empty.
///
/// LookAndFeelManager::ValidateLocale calls it with QLocale().uiLanguages().
APPLICATION_EXPORT std::string ChooseLocale(const std::string& requested, const std::list<std::string>& available,
                                            const QStringList& systemLanguages, const std::string& defaultLocale);

} // namespace Orvane::App
