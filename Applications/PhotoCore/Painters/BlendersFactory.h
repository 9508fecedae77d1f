#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "ProcBridge/IEffectFactory.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Blender {

/// Builds blenders by the mask type of their record, with their effects made
/// by one effect factory: palette, frame or insert-alpha. A mask type of a
/// damaged stored record that names none of them gets the palette blender,
/// the one every painter without blender settings shows its mask with.
/// @code
/// boost::intrusive_ptr<Blender::IBlendersFactory> blenders =
///     Blender::BlendersFactory::Create(coreFactories->GetEffectFactory());
/// boost::intrusive_ptr<Blender::IBlender> blender = blenders->Create(maskInfo.blender);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT BlendersFactory : public IBlendersFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    static boost::intrusive_ptr<IBlendersFactory>
    Create(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects);

    boost::intrusive_ptr<IBlender> Create(const IBlender::Initializer& initializer) const override;

private:
    explicit BlendersFactory(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects);
    ~BlendersFactory() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<const Proc::IEffectFactory> m_effects;
};

} // namespace Orvane::PhotoCore::Blender
