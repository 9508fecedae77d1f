#include "Applications/GlimmoraPlugins/Interfaces/IPluginFactoryRegistrator.h"

namespace Orvane::Glimmora {

IPluginFactoryRegistrator::IPluginFactoryRegistrator() = default;

IPluginFactoryRegistrator::IPluginFactoryRegistrator(const IPluginFactoryRegistrator& other) = default;

IPluginFactoryRegistrator& IPluginFactoryRegistrator::operator=(const IPluginFactoryRegistrator& other) = default;

IPluginFactoryRegistrator::~IPluginFactoryRegistrator() = default;

} // namespace Orvane::Glimmora
