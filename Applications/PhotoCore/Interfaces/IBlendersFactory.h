#pragma once

#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "GlimmoraPhotoCoreExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::Blender {

/// Builds the blender that a blender record asks for. The core owns one and
/// asks it again whenever the shown mask's record differs from its blender's.
class GLIMMORAPHOTOCORE_EXPORT IBlendersFactory : public virtual IRefCountable
{
public:
    IBlendersFactory() = default;
    IBlendersFactory(const IBlendersFactory&) = default;
    IBlendersFactory& operator=(const IBlendersFactory&) = default;

    /// A new blender that keeps a copy of the record. Failures to create the
    /// blender's effects pass out unchanged.
    virtual boost::intrusive_ptr<IBlender> Create(const IBlender::Initializer& initializer) const = 0;

protected:
    ~IBlendersFactory() override;
};

} // namespace Orvane::PhotoCore::Blender
