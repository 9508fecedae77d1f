#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IIntensitySettingsFactory.h"
#include "GlimmoraPresetsUtilExport.h"

namespace Orvane::Glimmora::GlimmoraPresets {

/// Reads "type" (0 none, 1 blending, 2 slider; anything else none) and fills
/// the new setting from the child stored under its class id, when present.
/// Sliders made here are strict. A node that fails to read (a slider
/// parameter the effect lacks, a value of the wrong type) throws and yields
/// nothing.
/// @code
/// std::unique_ptr<IIntensitySetting> intensity = IntensitySettingsFactory().Create(preset->GetChild("intensity"));
/// @endcode
class GLIMMORAPRESETSUTIL_EXPORT IntensitySettingsFactory : public virtual IIntensitySettingsFactory
{
public:
    IntensitySettingsFactory();
    IntensitySettingsFactory(const IntensitySettingsFactory&);
    IntensitySettingsFactory& operator=(const IntensitySettingsFactory&);
    ~IntensitySettingsFactory() override;

    /// A null serializer gives the empty setting.
    std::unique_ptr<IIntensitySetting>
    Create(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::Glimmora::GlimmoraPresets
