#pragma once

#include "AppFrameworkExport.h"
#include "MailDialogKit/AbstractEmailDialog.h"

#include <functional>
#include <memory>

class QWidget;

namespace Orvane::App {

class ISettingsManager;
class ILinksManager;

/// Makes the e-mail dialog. By default an EmailDialog; a test (or another
/// edition of the product) installs its own factory with SetFactory.
/// @code
/// App::EmailDialogCreator creator;
/// std::unique_ptr<App::AbstractEmailDialog> dialog = creator.Create(mailSettings, links, mainWindow);
/// if (dialog)
///     dialog->Run();
/// @endcode
class APPFRAMEWORK_EXPORT EmailDialogCreator
{
public:
    using Factory = std::function<std::unique_ptr<AbstractEmailDialog>(
        const std::shared_ptr<ISettingsManager>& mailSettings, const std::shared_ptr<ILinksManager>& links,
        QWidget* parent)>;

    EmailDialogCreator();
    ~EmailDialogCreator();

    /// A new dialog, or null when none can be made (no mail settings).
    std::unique_ptr<AbstractEmailDialog> Create(const std::shared_ptr<ISettingsManager>& mailSettings,
                                                const std::shared_ptr<ILinksManager>& links, QWidget* parent) const;

    /// Replaces the factory of every later Create (GUI thread); an empty one
    /// restores the default. Returns the previous factory.
    static Factory SetFactory(Factory factory);
};

} // namespace Orvane::App
