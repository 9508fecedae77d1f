#include "SettingsValue.h"

#include <QByteArray>
#include <QLocale>
#include <QStringList>

namespace Orvane::App::SettingsValue {

namespace {

bool IsTextual(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

QString Key(const std::string& key)
{
    return QString::fromStdString(NormalizeKey(key));
}

std::string NormalizeKey(const std::string& key)
{
    std::string result;
    result.reserve(key.size());
    for (char c : key) {
        if (c == '\\')
            c = '/';
        if (c == '/' && (result.empty() || result.back() == '/'))
            continue;
        result += c;
    }
    if (!result.empty() && result.back() == '/')
        result.pop_back();
    return result;
}

QVariant FromBool(bool value)
{
    return QVariant(value);
}

QVariant FromInt(int value)
{
    return QVariant(value);
}

QVariant FromString(const std::string& value)
{
    return QVariant(QString::fromUtf8(value.data(), static_cast<int>(value.size())));
}

QVariant FromByteArray(const std::vector<uint8_t>& value)
{
    return QVariant(QByteArray(reinterpret_cast<const char*>(value.data()), static_cast<int>(value.size())));
}

QVariant FromInt64(int64_t value)
{
    return QVariant(static_cast<qlonglong>(value));
}

QVariant FromDouble(double value)
{
    return QVariant(QString::number(value, 'g', QLocale::FloatingPointShortest));
}

bool ToBool(const QVariant& value, bool defaultValue)
{
    if (!IsTextual(value))
        return defaultValue;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

int ToInt(const QVariant& value, int defaultValue)
{
    if (!IsTextual(value) || value.userType() == QMetaType::Bool)
        return defaultValue;
    bool ok = false;
    const int result = value.toString().trimmed().toInt(&ok);
    return ok ? result : defaultValue;
}

std::string ToString(const QVariant& value, const std::string& defaultValue)
{
    if (value.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    if (value.userType() == QMetaType::QStringList) {
        // An INI value with an unquoted comma reads back as a list.
        return value.toStringList().join(QLatin1Char(',')).toUtf8().toStdString();
    }
    if (!IsTextual(value))
        return defaultValue;
    const QByteArray utf8 = value.toString().toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

std::vector<uint8_t> ToByteArray(const QVariant& value, const std::vector<uint8_t>& defaultValue)
{
    if (value.userType() != QMetaType::QByteArray)
        return defaultValue;
    const QByteArray bytes = value.toByteArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

int64_t ToInt64(const QVariant& value, int64_t defaultValue)
{
    if (!IsTextual(value) || value.userType() == QMetaType::Bool)
        return defaultValue;
    bool ok = false;
    const qlonglong result = value.toString().trimmed().toLongLong(&ok);
    return ok ? static_cast<int64_t>(result) : defaultValue;
}

double ToDouble(const QVariant& value, double defaultValue)
{
    if (!IsTextual(value) || value.userType() == QMetaType::Bool)
        return defaultValue;
    if (value.userType() == QMetaType::Double)
        return value.toDouble();
    bool ok = false;
    // QString::toDouble reads the C locale whatever the process's locale is.
    const double result = value.toString().trimmed().toDouble(&ok);
    return ok ? result : defaultValue;
}

} // namespace Orvane::App::SettingsValue
