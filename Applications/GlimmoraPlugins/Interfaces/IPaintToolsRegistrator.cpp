#include "Applications/GlimmoraPlugins/Interfaces/IPaintToolsRegistrator.h"

namespace Orvane::Glimmora {

IPaintToolsRegistrator::IPaintToolsRegistrator() = default;

IPaintToolsRegistrator::IPaintToolsRegistrator(const IPaintToolsRegistrator& other) = default;

IPaintToolsRegistrator& IPaintToolsRegistrator::operator=(const IPaintToolsRegistrator& other) = default;

IPaintToolsRegistrator::~IPaintToolsRegistrator() = default;

void IPaintToolsRegistrator::RegisterPaintTool(const std::string& name, const PaintMode& mode, bool cached)
{
    s_paintModes[name] = mode;
    if (cached)
        s_cachedPaintModes.insert(name);
}

} // namespace Orvane::Glimmora
