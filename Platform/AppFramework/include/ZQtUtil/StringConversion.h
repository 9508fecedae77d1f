#pragma once

#include "AppFrameworkExport.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Util {

/// Strings cross the framework's interfaces as UTF-8 std::string.
APPFRAMEWORK_EXPORT QString Utf8ToQString(const std::string& text);
APPFRAMEWORK_EXPORT std::string QStringToUtf8(const QString& text);

/// Binary values (saved geometry, states) cross the settings store as byte
/// vectors; both conversions copy every byte, zero bytes included.
APPFRAMEWORK_EXPORT std::vector<uint8_t> QByteArrayToVectorByte(const QByteArray& bytes);
APPFRAMEWORK_EXPORT QByteArray VectorByteToQByteArray(const std::vector<uint8_t>& bytes);

} // namespace Orvane::Util
