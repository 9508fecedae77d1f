#include "Applications/GlimmoraPlugins/GlimmoraUtil/DrawingTools/ToolWidget.h"

#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Glimmora {

ToolWidget::ToolWidget(PhotoCore::IToolsId::Value id, const std::weak_ptr<IPaintTool>& paintTool)
    : id(id), paintTool(paintTool)
{
}

ToolWidget::ToolWidget(const ToolWidget& other) = default;

ToolWidget::ToolWidget(ToolWidget&& other) noexcept = default;

ToolWidget::~ToolWidget() = default;

PhotoCore::IToolsId::Value ToolWidget::GetId() const
{
    return id;
}

std::shared_ptr<IPaintTool> ToolWidget::GetPaintTool() const
{
    std::shared_ptr<IPaintTool> tool = paintTool.lock();
    if (!tool)
        boost::throw_exception(std::logic_error(std::string("The PaintTool is not defined.\n") + GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    return tool;
}

} // namespace Orvane::Glimmora
