#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Applications/PhotoCore/Painters/BlenderBase.h"

#include <array>
#include <cstdint>

namespace Orvane::Proc {
class IOneInputEffectVideo;
class ITwoInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::Blender {

/// Lays a layer over the image where the mask is set: the overlay frame, when
/// there is one, and, when asked to fill with an honest-alpha record, a layer
/// of the record's colour. The record's range remaps the mask (a minimum above
/// the maximum inverts it), its colour's alpha scales it, and its opacity
/// weighs the whole layer. A record whose colour has alpha 0 switches the
/// blender off: the base frame itself comes back.
///
/// Without remapping only the painted area is worked on: the mask and the
/// layers are cut down to it and laid at its corner. With remapping the whole
/// mask is, since every value 0 outside the area maps to the range minimum.
/// @code
/// Blender::IBlender::Initializer record(Blender::IBlender::Initializer::Frame, Proc::Color(0, 0, 255, 128), true);
/// boost::intrusive_ptr<Blender::IBlender> blender = factory->Create(record);
/// blender->Blend(shown, image, mask, area, nullptr, true, 0, 0); // a half-transparent blue where painted
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT BlenderFrame : public BlenderBase
{
public:
    /// Makes the image blender, the extra-alpha extractor and the alpha
    /// inserter through the effect factory; their failure passes out.
    BlenderFrame(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects, const Initializer& initializer);

    void Blend(boost::intrusive_ptr<Proc::IDataVideo>& out, const boost::intrusive_ptr<Proc::IDataVideo>& base,
               const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& area,
               const boost::intrusive_ptr<Proc::IDataVideo>& overlay, bool fill, int overlayX, int overlayY) override;

private:
    ~BlenderFrame() override;

    /// The mask as the layer's weights: remapped and scaled by the colour's
    /// alpha when `scale` is set, cut down to the area unless remapping.
    boost::intrusive_ptr<Proc::IDataVideo> PrepareMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                       const Proc::CropInfo& area, bool scale) const;
    /// `layer` weighed by `weights` over a copy of `under`; the layer's
    /// origin lies at (layerX, layerY) of the image.
    boost::intrusive_ptr<Proc::IDataVideo> ComposeOverlay(const boost::intrusive_ptr<Proc::IDataVideo>& under,
                                                          boost::intrusive_ptr<Proc::IDataVideo> layer,
                                                          const boost::intrusive_ptr<Proc::IDataVideo>& weights,
                                                          const Proc::CropInfo& area, int layerX, int layerY);

    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_imageBlender;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_extraAlphaExtractor;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_alphaInserter;
    /// Input 0 ... 255 onto output rangeMin ... rangeMax.
    const int m_inputLow = 0;
    const int m_inputHigh = 255;
    const int m_outputLow;
    const int m_outputHigh;
    const bool m_remap;
    /// Every mask value remapped and scaled, worked out once: the record
    /// never changes.
    std::array<uint8_t, 256> m_scaled{};
};

} // namespace Orvane::PhotoCore::Blender
