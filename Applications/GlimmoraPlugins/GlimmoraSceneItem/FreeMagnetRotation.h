#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/IRotationPolicy.h"
#include "GlimmoraSceneItemExport.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

/// Free rotation that snaps within 4.5 degrees of the axes. One object serves
/// every handle.
class GLIMMORASCENEITEM_EXPORT FreeMagnetRotation : public IRotationPolicy
{
public:
    static const FreeMagnetRotation& Instance();

    bool IsMagnetic() const override;
    double GetMagnetWidth() const override;
};

} // namespace Orvane::Glimmora::GlimmoraSceneItem
