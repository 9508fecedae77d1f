#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Orvane::Glimmora {

class IPaintTool;
class IPaintToolsRegistrator;
class IPhotoPlugin;

/// Builds a fresh plug-in object each time it is called, once per collection.
typedef std::function<boost::intrusive_ptr<IPhotoPlugin>(std::weak_ptr<IPaintToolsRegistrator>,
                                                         std::weak_ptr<IPaintTool>)>
    PhotoPluginCreator;

/// What a tool plug-in module sees while it is loaded. Its one export,
/// `extern "C" void Registrator(IPluginFactoryRegistrator*)`, makes exactly one
/// call:
/// @code
/// extern "C" GLIMMORATEXT_EXPORT void Registrator(Glimmora::IPluginFactoryRegistrator* registrator)
/// {
///     registrator->RegisterPhotoPlugin(Glimmora::PluginNames::TEXT, &CreateTextPlugin);
/// }
/// @endcode
/// It must not load plug-ins itself: the loader's lock is held meanwhile.
class GLIMMORAPLUGINSINT_EXPORT IPluginFactoryRegistrator
{
public:
    IPluginFactoryRegistrator();
    IPluginFactoryRegistrator(const IPluginFactoryRegistrator& other);
    IPluginFactoryRegistrator& operator=(const IPluginFactoryRegistrator& other);

    /// Records the creator of one module under its name; a name registered
    /// already is refused with std::logic_error.
    virtual void RegisterPhotoPlugin(const std::string& name, PhotoPluginCreator creator) = 0;
    virtual ~IPluginFactoryRegistrator();
};

} // namespace Orvane::Glimmora
