#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/Interfaces/IGraphicsGroupItem.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// A group that its close button removes.
class IClosable : public virtual IGraphicsGroupItem
{
public:
    virtual void Close() = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
