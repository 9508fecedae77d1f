#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Painters/BlenderBase.h"

namespace Orvane::Proc {
class IOneInputEffectVideo;
class ITwoInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Blender {

/// Makes the mask the image's transparency: the result is the base in red,
/// green, blue and alpha (PIX_FMT_RGBA) whose alpha is the whole mask. Reads
/// the base and the mask only; the area does not limit it.
class GLIMMORAPHOTOCORE_EXPORT BlenderInsertAlpha : public BlenderBase
{
public:
    /// Makes the alpha inserter and the converter through the effect factory;
    /// their failure passes out.
    BlenderInsertAlpha(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects, const Initializer& initializer);

    void Blend(boost::intrusive_ptr<Proc::IDataVideo>& out, const boost::intrusive_ptr<Proc::IDataVideo>& base,
               const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& area,
               const boost::intrusive_ptr<Proc::IDataVideo>& overlay, bool fill, int overlayX, int overlayY) override;

private:
    ~BlenderInsertAlpha() override;

    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_alphaInserter;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
};

} // namespace Orvane::PhotoCore::Blender
