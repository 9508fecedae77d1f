#include "Applications/PhotoCore/Painters/BlenderBase.h"

#include "ProcBridge/IEffect.h"
#include "XylProperty/Property.h"

namespace Orvane::PhotoCore::Blender {

BlenderBase::BlenderBase(const Initializer& initializer) : m_initializer(initializer)
{
}

BlenderBase::~BlenderBase() = default;

Core::Property BlenderBase::GetStatistic()
{
    return m_mainEffect->GetStatistic();
}

const IBlender::Initializer& BlenderBase::GetInitializer() const
{
    return m_initializer;
}

void BlenderBase::SetMainEffect(const boost::intrusive_ptr<Proc::IEffect>& effect)
{
    m_mainEffect = effect;
}

} // namespace Orvane::PhotoCore::Blender
