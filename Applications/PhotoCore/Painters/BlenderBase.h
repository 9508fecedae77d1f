#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "ProcBridge/IEffect.h"
#include "ProcBridge/IEffectFactory.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Blender {

/// What the three blenders share: the reference count, the record they were
/// built from, and the main effect whose statistics they report. Each blender
/// makes its effects once, in its constructor, so that a stroke that blends on
/// every pointer move pays for the creation once.
class GLIMMORAPHOTOCORE_EXPORT BlenderBase : public virtual IBlender
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    Core::Property GetStatistic() override;
    /// The record the blender was built from; it never changes, so an owner
    /// whose mask now asks for another record builds a new blender.
    const Initializer& GetInitializer() const;

protected:
    explicit BlenderBase(const Initializer& initializer);
    ~BlenderBase() override;

    /// The effect whose statistics GetStatistic reports.
    void SetMainEffect(const boost::intrusive_ptr<Proc::IEffect>& effect);

    const Initializer m_initializer;

private:
    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IEffect> m_mainEffect;
};

} // namespace Orvane::PhotoCore::Blender
