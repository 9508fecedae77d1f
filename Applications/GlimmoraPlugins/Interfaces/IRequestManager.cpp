#include "Applications/GlimmoraPlugins/Interfaces/IRequestManager.h"

namespace Orvane::Glimmora {

IRequestManager::IRequestManager() = default;

IRequestManager::IRequestManager(const IRequestManager& other) = default;

IRequestManager& IRequestManager::operator=(const IRequestManager& other) = default;

IRequestManager::~IRequestManager() = default;

} // namespace Orvane::Glimmora
