#include "Applications/GlimmoraPlugins/GlimmoraFactory/GlimmoraFactory.h"

#include "ModuleLoader/ModuleLoader.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <mutex>
#include <stdexcept>

namespace Orvane::Glimmora {

namespace {

// Not recursive on purpose: a module's Registrator runs under it and must not
// load plug-ins itself.
std::mutex s_createMutex;

} // namespace

boost::intrusive_ptr<IPluginFactory> GlimmoraFactory::Create(const std::vector<std::string>& names)
{
    std::lock_guard<std::mutex> lock(s_createMutex);
    boost::intrusive_ptr<GlimmoraFactory> factory(new GlimmoraFactory);
    Core::ModuleLoader::Instance().LoadModules<IPluginFactoryRegistrator>(
        names, "Registrator", static_cast<IPluginFactoryRegistrator*>(factory.get()));
    return factory;
}

GlimmoraFactory::GlimmoraFactory() = default;

GlimmoraFactory::GlimmoraFactory(const GlimmoraFactory& other)
    : IRefCountable(other), IPluginFactory(other), IPluginFactoryRegistrator(other), m_creators(other.m_creators)
{
}

GlimmoraFactory& GlimmoraFactory::operator=(const GlimmoraFactory& other)
{
    m_creators = other.m_creators;
    return *this;
}

GlimmoraFactory::~GlimmoraFactory() = default;

void GlimmoraFactory::RegisterPhotoPlugin(const std::string& name, PhotoPluginCreator creator)
{
    if (m_creators.count(name) != 0)
        BOOST_THROW_EXCEPTION(
            std::logic_error("Photo plugin with name " + name + " has been already registered!\n" + GetCallStack()));
    m_creators.emplace(name, std::move(creator));
}

std::map<std::string, boost::intrusive_ptr<IPhotoPlugin>>
GlimmoraFactory::CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator> registrator,
                                         std::weak_ptr<IPaintTool> paintTool) const
{
    std::map<std::string, boost::intrusive_ptr<IPhotoPlugin>> plugins;
    for (const auto& [name, creator] : m_creators)
        plugins[name] = creator(registrator, paintTool);
    return plugins;
}

uint32_t GlimmoraFactory::AddRef() const
{
    return m_refCount.AddRefImpl();
}

uint32_t GlimmoraFactory::GetRefCount() const
{
    return m_refCount.GetRefCountImpl();
}

uint32_t GlimmoraFactory::Release() const
{
    const uint32_t remaining = m_refCount.ReleaseImpl();
    if (remaining == 0)
        delete this;
    return remaining;
}

} // namespace Orvane::Glimmora
