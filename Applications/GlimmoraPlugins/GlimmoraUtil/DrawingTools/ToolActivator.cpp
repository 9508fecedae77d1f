#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolActivator.h"

namespace Orvane::Glimmora {

ToolActivator::ToolActivator(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    hide();
}

ToolActivator::~ToolActivator() = default;

} // namespace Orvane::Glimmora
