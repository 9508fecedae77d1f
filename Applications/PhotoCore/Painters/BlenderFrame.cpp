#include "Applications/PhotoCore/Painters/BlenderFrame.h"

#include "ConfBridge/ImplNames.h"
#include "ConfBridge/PixFmtDescription.h"
#include "MediaKinds/DataVideoFF.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"

namespace Orvane::PhotoCore::Blender {

BlenderFrame::BlenderFrame(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects,
                           const Initializer& initializer)
    : BlenderBase(initializer),
      m_imageBlender(
          effects->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT)),
      m_extraAlphaExtractor(
          effects->CreateOneInputEffect(Proc::SettingsEffectExtraAlphaExtractor::CLASS_ID, Proc::ImplNames::DEFAULT)),
      m_alphaInserter(
          effects->CreateTwoInputEffect(Proc::SettingsEffectAlphaInserter::CLASS_ID, Proc::ImplNames::DEFAULT)),
      m_outputLow(initializer.rangeMin),
      m_outputHigh(initializer.rangeMax),
      m_remap(initializer.rangeMin != 0 || initializer.rangeMax != 255)
{
    SetMainEffect(m_imageBlender);
    const int alpha = initializer.color.a;
    for (int value = 0; value < 256; ++value) {
        int mapped = value;
        if (m_remap) {
            // Signed and truncating toward zero, so that an inverted range
            // (255 to 0) gives exactly 255 minus the value.
            mapped =
                ((value - m_inputLow) * (m_outputHigh - m_outputLow) / (m_inputHigh - m_inputLow) + m_outputLow) & 0xFF;
        }
        if (alpha != 255)
            mapped = static_cast<int>(mapped * alpha / 255.0 + 0.5);
        m_scaled[static_cast<size_t>(value)] = static_cast<uint8_t>(mapped);
    }
}

BlenderFrame::~BlenderFrame() = default;

void BlenderFrame::Blend(boost::intrusive_ptr<Proc::IDataVideo>& out,
                         const boost::intrusive_ptr<Proc::IDataVideo>& base,
                         const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& area,
                         const boost::intrusive_ptr<Proc::IDataVideo>& overlay, bool fill, int overlayX, int overlayY)
{
    if (m_initializer.color.a == 0) {
        out = base;
        return;
    }
    boost::intrusive_ptr<Proc::IDataVideo> composed;
    if (overlay) {
        const boost::intrusive_ptr<Proc::IDataVideo> weights = PrepareMask(mask, area, !m_initializer.honestAlpha);
        composed =
            ComposeOverlay(base, overlay->Copy(Proc::IDataVideo::COPY_MODE_VIEW), weights, area, overlayX, overlayY);
    }
    if (!fill || !m_initializer.honestAlpha) {
        out = composed ? composed : base;
        return;
    }
    // The colour layer is the same everywhere: without remapping it is made
    // only as large as the area and laid at the area's corner.
    const Conf::FrameInfo info = base->GetFrameInfo();
    boost::intrusive_ptr<Proc::IDataVideo> layer;
    int layerX = 0;
    int layerY = 0;
    if (m_remap) {
        layer = Proc::DataVideoFF::Create(base->GetPixFmt(), info);
    } else {
        layer =
            Proc::DataVideoFF::Create(base->GetPixFmt(), Conf::FrameInfo(area.right - area.left, area.bottom - area.top,
                                                                         info.aspectX, info.aspectY));
        layerX = static_cast<int>(area.left);
        layerY = static_cast<int>(area.top);
    }
    layer->Fill(m_initializer.color);
    const boost::intrusive_ptr<Proc::IDataVideo> weights = PrepareMask(mask, area, true);
    out = ComposeOverlay(composed ? composed : base, layer, weights, area, layerX, layerY);
}

boost::intrusive_ptr<Proc::IDataVideo> BlenderFrame::PrepareMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask,
                                                                 const Proc::CropInfo& area, bool scale) const
{
    boost::intrusive_ptr<Proc::IDataVideo> weights = mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    if (!m_remap)
        weights->Crop(area.left, area.top, area.right - area.left, area.bottom - area.top);
    // An opaque colour without remapping leaves every value as it is: the
    // mask is then only read, never copied.
    if (!scale || (m_initializer.color.a == 255 && !m_remap))
        return weights;
    weights = weights->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const Proc::Details::PlaneTemplate<0> plane = weights->GetWritablePlane(0);
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < plane.GetWidth(); ++x)
            row[x] = m_scaled[row[x]];
    }
    return weights;
}

boost::intrusive_ptr<Proc::IDataVideo> BlenderFrame::ComposeOverlay(
    const boost::intrusive_ptr<Proc::IDataVideo>& under, boost::intrusive_ptr<Proc::IDataVideo> layer,
    const boost::intrusive_ptr<Proc::IDataVideo>& weights, const Proc::CropInfo& area, int layerX, int layerY)
{
    if (!m_remap) {
        layer->Crop(static_cast<uint32_t>(static_cast<int64_t>(area.left) - layerX),
                    static_cast<uint32_t>(static_cast<int64_t>(area.top) - layerY), area.right - area.left,
                    area.bottom - area.top);
    }
    // The image blender draws a layer through its alpha channel and then
    // through any weights attached after its planes: a layer with alpha gets
    // the mask as its alpha, one without gets it attached (with the weights of
    // its chroma planes), never both, or each pixel would be weighed twice.
    boost::intrusive_ptr<Proc::IDataVideo> chromaWeights;
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(layer->GetPixFmt());
    if (description && description->HasAlpha()) {
        m_alphaInserter->Process(layer, weights);
    } else {
        Proc::SettingsEffectExtraAlphaExtractor settings(
            dynamic_cast<const Proc::SettingsEffectExtraAlphaExtractor&>(m_extraAlphaExtractor->GetSettingsBase()));
        settings.SetPixFmt(layer->GetPixFmt());
        m_extraAlphaExtractor->SetSettings(settings);
        chromaWeights = weights;
        m_extraAlphaExtractor->Process(chromaWeights);
        const uint32_t planes = description ? description->GetPlanesCount() : Proc::GetPlanesCount(layer);
        layer->SetPlane(planes, boost::intrusive_ptr<const Proc::IDataVideo>(weights)->GetReadOnlyPlane(0));
        layer->SetPlane(planes + 1, boost::intrusive_ptr<const Proc::IDataVideo>(chromaWeights)->GetReadOnlyPlane(0));
    }
    const int x = m_remap ? 0 : static_cast<int>(area.left);
    const int y = m_remap ? 0 : static_cast<int>(area.top);
    m_imageBlender->SetSettings(Proc::SettingsEffectImageBlender(
        m_initializer.opacity, x, y, Proc::SettingsEffectImageBlender::BLEND_ALPHA_MULTIPLY));
    boost::intrusive_ptr<Proc::IDataVideo> result = under->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    m_imageBlender->Process(result, layer);
    return result;
}

} // namespace Orvane::PhotoCore::Blender
