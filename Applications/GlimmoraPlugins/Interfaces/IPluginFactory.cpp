#include "Applications/GlimmoraPlugins/Interfaces/IPluginFactory.h"

namespace Orvane::Glimmora {

IPluginFactory::IPluginFactory() = default;

IPluginFactory::IPluginFactory(const IPluginFactory& other) = default;

IPluginFactory& IPluginFactory::operator=(const IPluginFactory& other) = default;

IPluginFactory::~IPluginFactory() = default;

} // namespace Orvane::Glimmora
