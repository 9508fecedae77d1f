#include "Applications/PhotoCore/CoreSettings/CreateBlenderForPainter.h"

#include "Applications/PhotoCore/Interfaces/IBlenderSettingsSetter.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"

namespace Orvane::PhotoCore {

boost::intrusive_ptr<Blender::IBlender> CreateBlenderForPainter(const ISettingsPainter& settings,
                                                                const Blender::IBlendersFactory& factory)
{
    if (const Blender::IBlenderSettingsSetter* setter = settings.GetBlenderSettingsSetter())
        return factory.Create(setter->GetBlenderInitializer());
    return factory.Create(
        Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette, Proc::Color::Black(0), false));
}

} // namespace Orvane::PhotoCore
