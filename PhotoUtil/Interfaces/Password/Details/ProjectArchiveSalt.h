#pragma once

#include <string>

namespace Orvane::PhotoUtil {

/// The salt of the project-archive password, 36 characters in lowercase GUID
/// form. Every writer and reader of project archives must derive the password
/// from the same salt; SaltPassword is its only reader.
std::string ProjectArchiveSalt();

} // namespace Orvane::PhotoUtil
