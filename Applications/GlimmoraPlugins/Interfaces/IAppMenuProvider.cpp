#include "Applications/GlimmoraPlugins/Interfaces/IAppMenuProvider.h"

namespace Orvane::Glimmora {

IAppMenuProvider::IAppMenuProvider() = default;

IAppMenuProvider::IAppMenuProvider(const IAppMenuProvider& other) = default;

IAppMenuProvider& IAppMenuProvider::operator=(const IAppMenuProvider& other) = default;

IAppMenuProvider::~IAppMenuProvider() = default;

} // namespace Orvane::Glimmora
