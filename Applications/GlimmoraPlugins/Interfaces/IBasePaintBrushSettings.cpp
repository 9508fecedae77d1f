#include "Applications/GlimmoraPlugins/Interfaces/IBasePaintBrushSettings.h"

namespace Orvane::Glimmora {

IBasePaintBrushSettings::IBasePaintBrushSettings() = default;

IBasePaintBrushSettings::IBasePaintBrushSettings(const IBasePaintBrushSettings& other) = default;

IBasePaintBrushSettings& IBasePaintBrushSettings::operator=(const IBasePaintBrushSettings& other) = default;

IBasePaintBrushSettings::~IBasePaintBrushSettings() = default;

} // namespace Orvane::Glimmora
