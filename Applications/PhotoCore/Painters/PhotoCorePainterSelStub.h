#pragma once

#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Painters {

/// The selection part of a package brush that lets the user draw nothing:
/// its mask stays the one the stroke started with (the core's external mask,
/// else the current selection, else none), so the package applies through
/// the selection that exists, or to the whole image.
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelStub : public PhotoCorePainterBrush
{
public:
    explicit PhotoCorePainterSelStub(const Initializer& initializer);
    ~PhotoCorePainterSelStub() override;

    /// Paints nothing: an empty patch.
    PaintPatch PaintXY(int x, int y) override;
    void Commit(bool force) override;
};

} // namespace Orvane::PhotoCore::Painters
