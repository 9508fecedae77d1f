#pragma once

// How the settings managers keep values: every manager stores the same
// QVariant forms, so a value reads alike from memory and from an INI file.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::App::SettingsValue {

QString Key(const std::string& key);
/// Settings keys without leading, trailing or doubled "/" (QSettings' form).
std::string NormalizeKey(const std::string& key);

QVariant FromBool(bool value);
QVariant FromInt(int value);
QVariant FromString(const std::string& value);
QVariant FromByteArray(const std::vector<uint8_t>& value);
QVariant FromInt64(int64_t value);
/// Doubles are kept as C-locale text of the shortest exact form.
QVariant FromDouble(double value);

// Each returns the default when the value is invalid or does not read as the
// asked type.
bool ToBool(const QVariant& value, bool defaultValue);
int ToInt(const QVariant& value, int defaultValue);
std::string ToString(const QVariant& value, const std::string& defaultValue);
std::vector<uint8_t> ToByteArray(const QVariant& value, const std::vector<uint8_t>& defaultValue);
int64_t ToInt64(const QVariant& value, int64_t defaultValue);
double ToDouble(const QVariant& value, double defaultValue);

} // namespace Orvane::App::SettingsValue
