#pragma once

#include "GlimmoraPluginsIntExport.h"

namespace Orvane::PhotoCore {
class SettingsBrush;
}

namespace Orvane::Glimmora {

/// Brush settings a panel hands to the paint-mode switch.
class GLIMMORAPLUGINSINT_EXPORT IBasePaintBrushSettings
{
public:
    IBasePaintBrushSettings();
    IBasePaintBrushSettings(const IBasePaintBrushSettings& other);
    IBasePaintBrushSettings& operator=(const IBasePaintBrushSettings& other);
    virtual ~IBasePaintBrushSettings();

    /// The view's zoom in percent: the brush keeps its size on screen.
    virtual void SetScale(double scale) = 0;
    /// The brush parameters the painter uses.
    virtual const PhotoCore::SettingsBrush& GetSettings() const = 0;
};

} // namespace Orvane::Glimmora
