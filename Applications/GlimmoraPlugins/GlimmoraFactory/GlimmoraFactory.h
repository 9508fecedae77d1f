#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IPluginFactory.h"
#include "Applications/GlimmoraPlugins/Interfaces/IPluginFactoryRegistrator.h"
#include "GlimmoraFactoryExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>
#include <vector>

namespace Orvane::Glimmora {

/// The tool loader. `Create` loads the named plug-in modules, each of which
/// registers one creator; the editor then makes its plug-in objects once:
/// @code
/// boost::intrusive_ptr<IPluginFactory> factory = GlimmoraFactory::Create({PluginNames::TEXT, PluginNames::ADJUST});
/// auto plugins = factory->CreatePluginsCollection(paintToolsRegistrator, paintTool);
/// @endcode
/// A module that is missing, lacks its export or fails to register is logged
/// and skipped; the editor runs without that tool. Modules stay loaded for
/// the life of the process, so plug-in objects outlive the factory.
class GLIMMORAFACTORY_EXPORT GlimmoraFactory : public virtual IPluginFactory, public virtual IPluginFactoryRegistrator
{
public:
    /// Loads the modules (one caller at a time) and returns the factory that
    /// holds their creators; never null.
    static boost::intrusive_ptr<IPluginFactory> Create(const std::vector<std::string>& names);

    GlimmoraFactory(const GlimmoraFactory& other);
    GlimmoraFactory& operator=(const GlimmoraFactory& other);

    /// Throws std::logic_error, with the call stack in its message, for a name
    /// registered already; the first creator stays.
    void RegisterPhotoPlugin(const std::string& name, PhotoPluginCreator creator) override;
    std::map<std::string, boost::intrusive_ptr<IPhotoPlugin>>
    CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator> registrator,
                            std::weak_ptr<IPaintTool> paintTool) const override;

    uint32_t AddRef() const override;
    uint32_t GetRefCount() const override;
    uint32_t Release() const override;

private:
    GlimmoraFactory();
    ~GlimmoraFactory() override;

    RefCountImpl m_refCount;
    std::map<std::string, PhotoPluginCreator> m_creators;
};

} // namespace Orvane::Glimmora
