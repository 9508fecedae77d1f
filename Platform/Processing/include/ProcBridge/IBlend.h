#pragma once

#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// The image blender as a blending effect: lays its second frame over the
/// first with the opacity and position of its SettingsEffectImageBlender.
/// Reached from the created effect with a dynamic cast:
/// @code
/// boost::intrusive_ptr<Proc::IBlend> blender = boost::dynamic_pointer_cast<Proc::IBlend>(
///     effects->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT));
/// @endcode
class PROCFRAMEWORK_EXPORT IBlend : public virtual ITwoInputEffectVideo
{
protected:
    IBlend();
    IBlend(const IBlend&);
    IBlend& operator=(const IBlend&);
    ~IBlend() override;
};

} // namespace Orvane::Proc
