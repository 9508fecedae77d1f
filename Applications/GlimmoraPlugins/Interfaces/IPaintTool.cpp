#include "Applications/GlimmoraPlugins/Interfaces/IPaintTool.h"

namespace Orvane::Glimmora {

IPaintTool::IPaintTool() = default;

IPaintTool::IPaintTool(const IPaintTool& other) = default;

IPaintTool& IPaintTool::operator=(const IPaintTool& other) = default;

IPaintTool::~IPaintTool() = default;

} // namespace Orvane::Glimmora
