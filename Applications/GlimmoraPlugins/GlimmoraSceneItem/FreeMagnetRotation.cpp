#include "Applications/GlimmoraPlugins/GlimmoraSceneItem/FreeMagnetRotation.h"

namespace Orvane::Glimmora::GlimmoraSceneItem {

namespace {
const FreeMagnetRotation SharedRotationPolicy;
}

const FreeMagnetRotation& FreeMagnetRotation::Instance()
{
    return SharedRotationPolicy;
}

bool FreeMagnetRotation::IsMagnetic() const
{
    return true;
}

double FreeMagnetRotation::GetMagnetWidth() const
{
    return 4.5;
}

} // namespace Orvane::Glimmora::GlimmoraSceneItem
