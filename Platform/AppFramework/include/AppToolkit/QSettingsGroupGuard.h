#pragma once

#include "AppFrameworkExport.h"

#include <QString>

class QSettings;

namespace Orvane::App {

/// Enters a group of a QSettings for the guard's scope.
/// @code
/// {
///     App::QSettingsGroupGuard guard(settings, "Product");
///     settings.value("Path"); // Product/Path
/// } // group left
/// @endcode
class APPFRAMEWORK_EXPORT QSettingsGroupGuard
{
public:
    QSettingsGroupGuard(QSettings& settings, const QString& group);
    ~QSettingsGroupGuard();

    QSettingsGroupGuard(const QSettingsGroupGuard&) = delete;
    QSettingsGroupGuard& operator=(const QSettingsGroupGuard&) = delete;

private:
    QSettings& m_settings;
};

} // namespace Orvane::App
