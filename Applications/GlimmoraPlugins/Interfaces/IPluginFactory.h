#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IPhotoPlugin.h"
#include "GlimmoraPluginsIntExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <memory>
#include <string>

namespace Orvane::Glimmora {

class IPaintTool;
class IPaintToolsRegistrator;

/// The loaded tool plug-ins' creators, as the loader hands them back.
class GLIMMORAPLUGINSINT_EXPORT IPluginFactory : public virtual IRefCountable
{
public:
    IPluginFactory();
    IPluginFactory(const IPluginFactory& other);
    IPluginFactory& operator=(const IPluginFactory& other);

    /// Calls every creator, in ascending order of module name, and maps each
    /// module name to the fresh plug-in object. A creator's exception (or
    /// std::bad_function_call for an empty one) reaches the caller.
    virtual std::map<std::string, boost::intrusive_ptr<IPhotoPlugin>>
    CreatePluginsCollection(std::weak_ptr<IPaintToolsRegistrator> registrator,
                            std::weak_ptr<IPaintTool> paintTool) const = 0;

protected:
    ~IPluginFactory() override;
};

} // namespace Orvane::Glimmora
