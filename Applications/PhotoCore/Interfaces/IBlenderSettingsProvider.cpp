#include "Applications/PhotoCore/Interfaces/IBlenderSettingsProvider.h"

namespace Orvane::PhotoCore::Blender {

IBlenderSettingsProvider::~IBlenderSettingsProvider() = default;

const IBlender::Initializer& IBlenderSettingsProvider::GetBlenderInitializer() const
{
    static const IBlender::Initializer initializer(IBlender::Initializer::Frame, Proc::Color(31, 132, 204, 120), false);
    return initializer;
}

} // namespace Orvane::PhotoCore::Blender
