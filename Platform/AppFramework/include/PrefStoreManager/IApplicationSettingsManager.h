#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/ISettingsManager.h"

namespace App {

/// The application-wide settings of the user.
class APPFRAMEWORK_EXPORT IApplicationSettingsManager : public virtual ISettingsManager
{
public:
    ~IApplicationSettingsManager() override;
};

} // namespace App
