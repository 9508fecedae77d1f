#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/Details/ToolTipManagerUserImpl.h"

namespace Orvane::Glimmora {

ToolTipManagerUserImpl::ToolTipManagerUserImpl()
{
    setObjectName(QStringLiteral("ToolTipManagerUserImpl"));
}

ToolTipManagerUserImpl::~ToolTipManagerUserImpl() = default;

} // namespace Orvane::Glimmora
