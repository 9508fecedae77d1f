#pragma once

#include "AppFrameworkExport.h"
#include "PrefStoreManager/ISettingsManager.h"

namespace Orvane::App {

/// The settings of this product.
class APPFRAMEWORK_EXPORT IProductSettingsManager : public virtual ISettingsManager
{
public:
    ~IProductSettingsManager() override;
};

} // namespace Orvane::App
