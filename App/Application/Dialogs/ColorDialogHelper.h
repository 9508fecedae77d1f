#pragma once

#include "ApplicationExport.h"

#include <memory>

namespace Orvane::App {

class IApplicationSettingsManager;

/// Keeps the custom colours of Qt's colour dialog across runs: the constructor
/// loads them from the application settings (group
/// "Orvane::App::ColorDialogHelper"), the destructor stores the dialog's
/// current custom colours there. Keep one alive while colour dialogs are used.
///
/// @code
/// App::ColorDialogHelper keepColours(app->GetSettingsManager());
/// const QColor colour = QColorDialog::getColor(Qt::white, parent);
/// @endcode
class APPLICATION_EXPORT ColorDialogHelper
{
public:
    explicit ColorDialogHelper(const std::shared_ptr<IApplicationSettingsManager>& settings);
    /// Shares the settings manager; loads nothing.
    ColorDialogHelper(const ColorDialogHelper& other);
    ColorDialogHelper& operator=(const ColorDialogHelper&) = delete;
    /// Stores the custom colours (every copy does).
    virtual ~ColorDialogHelper();

private:
    void Load();
    void Save();

    std::shared_ptr<IApplicationSettingsManager> m_settings;
};

} // namespace Orvane::App
