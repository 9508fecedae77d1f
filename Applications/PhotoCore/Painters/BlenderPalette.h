#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Painters/BlenderBase.h"

namespace Orvane::Proc {
class ITwoInputEffectVideo;
}

namespace Orvane::PhotoCore::Blender {

/// Shows a mask of brush indices as translucent marks over the image: each
/// value of the painted rectangle in its colour of the brush palette
/// (IPhotoCoreBrush::GetPalette), a value the palette lacks not at all. Reads
/// the base, the mask and the area; the base must be one of the packed RGB
/// formats the palette effect draws on.
/// @code
/// boost::intrusive_ptr<Blender::IBlender> blender = factory->Create(Blender::IBlender::Initializer());
/// blender->Blend(shown, image, mask, Proc::CropInfo(10, 20, 10, 20), nullptr, false, 0, 0);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT BlenderPalette : public BlenderBase
{
public:
    /// Makes the palette effect through the effect factory; its failure passes
    /// out.
    BlenderPalette(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects, const Initializer& initializer);

    void Blend(boost::intrusive_ptr<Proc::IDataVideo>& out, const boost::intrusive_ptr<Proc::IDataVideo>& base,
               const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& area,
               const boost::intrusive_ptr<Proc::IDataVideo>& overlay, bool fill, int overlayX, int overlayY) override;

private:
    ~BlenderPalette() override;

    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_palette;
};

} // namespace Orvane::PhotoCore::Blender
