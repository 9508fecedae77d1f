#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IIntensitySetting.h"

namespace Orvane::Glimmora::GlimmoraPresets {

IIntensitySetting::~IIntensitySetting() = default;

} // namespace Orvane::Glimmora::GlimmoraPresets
