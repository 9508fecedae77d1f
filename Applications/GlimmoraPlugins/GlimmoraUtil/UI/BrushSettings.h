#pragma once

#include "Applications/GlimmoraPlugins/Interfaces/IBasePaintBrushSettings.h"
#include "GlimmoraUtilExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Glimmora {

/// The brush a paint mode hands to the painter: the core's brush preset from
/// a size, a smoothness and a painter brush kind, with its size converted
/// from screen pixels to image pixels for the view's zoom. The paint-tool
/// switch makes a fresh object for every configuration, scales it once and
/// hands GetSettings() to the painter:
/// @code
/// registrator.Register(mode, [] { return std::make_unique<BrushSettings>(30, 5, IPhotoCoreBrush::INDEX_SELECT); });
/// @endcode
class GLIMMORAUTIL_EXPORT BrushSettings : public IBasePaintBrushSettings
{
public:
    /// A negative argument keeps the core's default for its field; zero is a value.
    explicit BrushSettings(int size = -1, int smooth = -1, int index = -1);
    BrushSettings(const BrushSettings& other);
    BrushSettings& operator=(const BrushSettings& other);
    ~BrushSettings() override;

    /// `scale` is the zoom in percent: size * 100 / scale, the fraction cut.
    /// Each call rescales the size it finds. A scale of zero or below, which
    /// no view has, leaves the size as it is.
    void SetScale(double scale) override;
    const PhotoCore::SettingsBrush& GetSettings() const override;

private:
    boost::intrusive_ptr<PhotoCore::SettingsBrush> m_brush;
};

} // namespace Orvane::Glimmora
