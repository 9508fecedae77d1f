#pragma once

#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

class ISettingsPainter;

/// The blender a painter shows its mask through: the one its settings' blender
/// record asks for, or, for settings without a record, the palette blender
/// (black, honest alpha off).
GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<Blender::IBlender>
CreateBlenderForPainter(const ISettingsPainter& settings, const Blender::IBlendersFactory& factory);

} // namespace Orvane::PhotoCore
