#pragma once

#include "GlimmoraPluginsIntExport.h"

#include <string>

namespace Orvane::Glimmora {

/// The tool plug-in modules: each value is the module's file name without
/// extension and the name its Registrator registers under. No module is
/// built for SCIENCE and STUB.
class GLIMMORAPLUGINSINT_EXPORT PluginNames
{
public:
    static const std::string ADJUST;
    static const std::string AUTO_RESTORER;
    static const std::string EFFECTS;
    static const std::string RETOUCH;
    static const std::string TEXT;
    static const std::string OBJECT_ERASE;
    static const std::string BACKGROUND_REMOVE;
    static const std::string SCIENCE;
    static const std::string TRANSFORMCROP;
    static const std::string COPYPASTE;
    static const std::string STUB;
};

} // namespace Orvane::Glimmora
