#include "WinRegistry/RegistrySettingsFactory.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace Orvane::App {

QString RegistrySettingsFactory::Folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvane/Registry");
}

QString RegistrySettingsFactory::FileOf(const QString& root, View view)
{
    const QString name = root.toUpper();
    // Only the machine's software keys are split by bitness.
    const bool separate32 = view == Registry32 && name == QLatin1String("HKEY_LOCAL_MACHINE");
    return Folder() + QLatin1Char('/') + name + (separate32 ? QStringLiteral("-32") : QString())
           + QStringLiteral(".ini");
}

std::shared_ptr<QSettings> RegistrySettingsFactory::Open(const QString& key, View view)
{
    QStringList parts = key.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    const QString root = parts.isEmpty() ? QStringLiteral("HKEY_CURRENT_USER") : parts.takeFirst();
    auto settings = std::make_shared<QSettings>(FileOf(root, view), QSettings::IniFormat);
    // Qt's INI parser reads ASCII-compatible codecs only; UTF-8 keeps every
    // name and value as the registry would.
    settings->setIniCodec("UTF-8");
    if (!parts.isEmpty())
        settings->beginGroup(parts.join(QLatin1Char('/')));
    return settings;
}

} // namespace Orvane::App
