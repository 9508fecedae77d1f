#pragma once

#include "Applications/PhotoCore/Helpers/ApplyEffectHelper.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore::Helpers {

/// The image blender's helper: the picture to blend (the second frame) is
/// brought to the image's pixel format first. It neither keeps alpha nor
/// bounds the size. The effects-package painters also use it to make a mask
/// the transparency of a frame (PrepareBlendSourceAlpha).
class GLIMMORAPHOTOCORE_EXPORT BlendHelper : public ApplyEffectHelper
{
public:
    BlendHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo);

    void PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings> settings,
                       const SettingsCore& core) override;

    /// A format with an alpha plane gets the mask as that plane. Any other
    /// frame gets the mask and the chroma weights derived from it as extra
    /// planes after its own, which the image blender reads as per-pixel
    /// weights; the helper keeps the derived weights alive for as long as it
    /// lives, the caller keeps the mask.
    void PrepareBlendSourceAlpha(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask);

protected:
    ~BlendHelper() override;

private:
    boost::intrusive_ptr<Proc::IDataVideo> m_blendFrame;
};

GLIMMORAPHOTOCORE_EXPORT boost::intrusive_ptr<IApplyEffectHelper>
CreateBlendHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer,
                  const ApplyEffectHelperBase::UndoPtr& undo);

} // namespace Orvane::PhotoCore::Helpers
