#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmooth.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// Paints a colour onto the image with the brush: the stroke shows through
/// the blender of the colour-brush settings, and a committed stroke makes the
/// image blended through the soft mask a new undo step of the core's current
/// tool. Paint on fully transparent pixels is dropped, so a stroke only over
/// them commits nothing.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterColorBrush : public PhotoCorePainterSelSmooth
{
public:
    explicit PhotoCorePainterColorBrush(const Initializer& initializer);
    ~PhotoCorePainterColorBrush() override;

    void Commit(bool force) override;
};

} // namespace Orvane::PhotoCore::Painters
