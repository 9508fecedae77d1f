#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Painters/PhotoCorePainterSelSmoothLasso.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore {
class SettingsPainterSelSmooth;
}

namespace Orvane::PhotoCore::Painters {

/// The soft polygon of the background-removal tool: its select settings add
/// the polygon to the cut-out, its erase settings remove it, and the result
/// is recorded as a mask step that keeps the look of the mask it continues.
/// @code
/// PhotoCorePainterSelLassoRemoveBackground painter(initializer); // settings: a polygon select or erase
/// for (auto [x, y] : outline)
///     painter.PaintXY(x, y);
/// painter.Commit(false);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoCorePainterSelLassoRemoveBackground : public PhotoCorePainterSelSmoothLasso
{
public:
    /// Throws std::bad_cast for settings that are no soft selection settings.
    explicit PhotoCorePainterSelLassoRemoveBackground(const Initializer& initializer);
    ~PhotoCorePainterSelLassoRemoveBackground() override;

    /// Merges the polygon as the settings say and records the mask when it
    /// changed (or `force`), unless all of it lay on transparent pixels.
    void Commit(bool force) override;

private:
    boost::intrusive_ptr<const SettingsPainterSelSmooth> m_settings;
    /// The blender record of the mask the stroke continues.
    Blender::IBlender::Initializer m_blenderInitializer;
};

} // namespace Orvane::PhotoCore::Painters
