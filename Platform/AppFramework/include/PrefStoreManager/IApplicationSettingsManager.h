#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/ISettingsManager.h"

namespace Orvane::App {

/// The application-wide settings of the user.
class APPFRAMEWORK_EXPORT IApplicationSettingsManager : public virtual ISettingsManager
{
public:
    ~IApplicationSettingsManager() override;
};

} // namespace Orvane::App
