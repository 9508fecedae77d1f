#include "Applications/PhotoCore/Painters/BlendersFactory.h"

#include "Applications/PhotoCore/Painters/BlenderFrame.h"
#include "Applications/PhotoCore/Painters/BlenderInsertAlpha.h"
#include "Applications/PhotoCore/Painters/BlenderPalette.h"
#include "ProcBridge/IEffectFactory.h"

#include <array>

namespace Orvane::PhotoCore::Blender {

namespace {

typedef IBlender* (*Creator)(const boost::intrusive_ptr<const Proc::IEffectFactory>&, const IBlender::Initializer&);

template <class BlenderClass>
IBlender* CreateBlender(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects,
                        const IBlender::Initializer& initializer)
{
    return new BlenderClass(effects, initializer);
}

// In the order of the mask types.
const std::array<Creator, 3> s_creators{
    &CreateBlender<BlenderPalette>,
    &CreateBlender<BlenderFrame>,
    &CreateBlender<BlenderInsertAlpha>,
};

} // namespace

BlendersFactory::BlendersFactory(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects) : m_effects(effects)
{
}

BlendersFactory::~BlendersFactory() = default;

boost::intrusive_ptr<IBlendersFactory>
BlendersFactory::Create(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects)
{
    return boost::intrusive_ptr<IBlendersFactory>(new BlendersFactory(effects));
}

boost::intrusive_ptr<IBlender> BlendersFactory::Create(const IBlender::Initializer& initializer) const
{
    const int32_t type = static_cast<int32_t>(initializer.maskType);
    const size_t row = type >= 0 && static_cast<size_t>(type) < s_creators.size() ? static_cast<size_t>(type) : 0;
    return boost::intrusive_ptr<IBlender>(s_creators[row](m_effects, initializer));
}

} // namespace Orvane::PhotoCore::Blender
