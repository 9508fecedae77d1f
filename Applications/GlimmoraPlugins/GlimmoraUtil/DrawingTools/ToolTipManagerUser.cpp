#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolTipManagerUser.h"

#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/Details/ToolTipManagerUserImpl.h"
#include "Applications/GlimmoraPlugins/Interfaces/IObjectsConnectorID.h"
#include "ZQtUtil/ObjectsConnector.h"

namespace Orvane::Glimmora {

ToolTipManagerUser::ToolTipManagerUser() : m_impl(std::make_unique<ToolTipManagerUserImpl>())
{
    Util::ObjectsConnector::registerEmitter(GlimmoraInt::IObjectsConnectorID::GET_INFOTIP_MANAGER, m_impl.get(),
                                            SIGNAL(getToolTipManager(IToolTip*&)), false);
}

ToolTipManagerUser::~ToolTipManagerUser() = default;

IToolTip* ToolTipManagerUser::GetToolTipManager() const
{
    if (!m_impl->manager)
        emit m_impl->getToolTipManager(m_impl->manager);
    return m_impl->manager;
}

} // namespace Orvane::Glimmora
