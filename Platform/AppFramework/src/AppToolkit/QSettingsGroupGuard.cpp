#include "AppToolkit/QSettingsGroupGuard.h"

#include <QSettings>

namespace Orvane::App {

QSettingsGroupGuard::QSettingsGroupGuard(QSettings& settings, const QString& group) : m_settings(settings)
{
    m_settings.beginGroup(group);
}

QSettingsGroupGuard::~QSettingsGroupGuard()
{
    m_settings.endGroup();
}

} // namespace Orvane::App
