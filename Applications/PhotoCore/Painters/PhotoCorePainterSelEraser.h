#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterBrush.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Painters {

/// The selection eraser: every step clears the selection under the brush.
/// Unlike the brush, an erase stroke is recorded even where the image is
/// transparent, since removing a selection there is still a change.
/// @code
/// PhotoCorePainterSelEraser painter(initializer, IBlender::Initializer());
/// painter.PaintXY(10, 10);
/// painter.Commit(false);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelEraser : public PhotoCorePainterBrush
{
public:
    /// `blender` is the record of the blender that shows the mask while the
    /// stroke goes on and that the recorded step keeps.
    PhotoCorePainterSelEraser(const Initializer& initializer, const Blender::IBlender::Initializer& blender);
    ~PhotoCorePainterSelEraser() override;

    PaintPatch PaintXY(int x, int y) override;
    /// Records the mask unless the stroke changed nothing and `force` is false.
    void Commit(bool force) override;

protected:
    boost::intrusive_ptr<const ISettingsPainter> m_settings;
    Blender::IBlender::Initializer m_blenderInitializer;
};

} // namespace Orvane::PhotoCore::Painters
