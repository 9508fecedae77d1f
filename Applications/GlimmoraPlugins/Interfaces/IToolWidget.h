#pragma once

#include "Applications/PhotoCore/Interfaces/IToolsId.h"
#include "GlimmoraPluginsIntExport.h"

#include <memory>

namespace Orvane::Glimmora {

class IPaintTool;

/// A tool's panel, as made by PhotoPluginItem::toolWidgetCreator.
class GLIMMORAPLUGINSINT_EXPORT IToolWidget
{
public:
    IToolWidget();
    IToolWidget(const IToolWidget& other);
    IToolWidget& operator=(const IToolWidget& other);

    virtual PhotoCore::IToolsId::Value GetId() const = 0;
    /// The paint-mode switch the panel's buttons drive. Panels hold it weakly
    /// and throw std::logic_error once it is gone.
    virtual std::shared_ptr<IPaintTool> GetPaintTool() const = 0;
    virtual ~IToolWidget();
};

} // namespace Orvane::Glimmora
