#pragma once

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// How a rotate handle snaps: whether angles near the axes attract it, and
/// within how many degrees.
class IRotationPolicy
{
public:
    virtual ~IRotationPolicy() = default;
    virtual bool IsMagnetic() const = 0;
    virtual double GetMagnetWidth() const = 0;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
