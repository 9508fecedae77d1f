#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/ISettingsManager.h"

namespace Orvane::App {

/// The settings the installer wrote.
class APPFRAMEWORK_EXPORT IInstallerSettingsManager : public virtual ISettingsManager
{
public:
    ~IInstallerSettingsManager() override;
};

} // namespace Orvane::App
