#pragma once

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// An item that places itself relative to its group.
class IPositionable
{
public:
    virtual void SetPosition() const = 0;
    virtual ~IPositionable() = default;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
