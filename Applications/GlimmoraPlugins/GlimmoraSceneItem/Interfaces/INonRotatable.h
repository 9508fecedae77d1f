#pragma once

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// An item that stays upright while its group turns.
class INonRotatable
{
public:
    virtual void CancelRotation() = 0;
    virtual ~INonRotatable() = default;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
