#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/ISettingsManager.h"

namespace Orvane::App {

/// The settings of the e-mail collector.
class APPFRAMEWORK_EXPORT IMailSettingsManager : public virtual ISettingsManager
{
public:
    ~IMailSettingsManager() override;
};

} // namespace Orvane::App
