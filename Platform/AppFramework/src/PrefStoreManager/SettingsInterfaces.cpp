// Out-of-line destructors anchor the interfaces' type information in this
// library, so that dynamic_cast and catch work across shared libraries.
#include "PrefStoreManager/IApplicationSettingsManager.h"
#include "PrefStoreManager/IInstallerSettingsManager.h"
#include "PrefStoreManager/IMailSettingsManager.h"
#include "PrefStoreManager/IProductSettingsManager.h"
#include "PrefStoreManager/ISettingsObserver.h"

namespace Orvane::App {

ISettingsObserver::~ISettingsObserver() = default;
ISettingsManager::~ISettingsManager() = default;
IApplicationSettingsManager::~IApplicationSettingsManager() = default;
IProductSettingsManager::~IProductSettingsManager() = default;
IMailSettingsManager::~IMailSettingsManager() = default;
IInstallerSettingsManager::~IInstallerSettingsManager() = default;

} // namespace Orvane::App
