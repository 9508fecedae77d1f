#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IToolWidget.h"
#include "GlimmoraUtilExport.h"

#include <memory>

namespace Orvane::Glimmora {

/// The base every tool panel inherits to answer which tool it stands for and
/// which paint tool its buttons drive. The panel never owns the paint tool.
class GLIMMORAUTIL_EXPORT ToolWidget : public IToolWidget
{
public:
    ToolWidget(const ToolWidget& other);
    ToolWidget(ToolWidget&& other) noexcept;
    ~ToolWidget() override;

    PhotoCore::IToolsId::Value GetId() const override;
    /// Throws std::logic_error once the paint tool is gone.
    std::shared_ptr<IPaintTool> GetPaintTool() const override;

protected:
    ToolWidget(PhotoCore::IToolsId::Value id, const std::weak_ptr<IPaintTool>& paintTool);

private:
    PhotoCore::IToolsId::Value id;
    std::weak_ptr<IPaintTool> paintTool;
};

} // namespace Orvane::Glimmora
