#pragma once

#include "ConfBridge/FrameInfo.h"
#include "Proc/Effects/EffectsStock/EffectStock.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <utility>

namespace Orvane::Proc {

class IBlend;
class ICoreFactories;
class IEffectFactory;

namespace Stock {

/// Lays a stock texture over a photo: the texture comes from the stock-image
/// generator, is turned to the photo's orientation, converted to its pixel
/// format, fitted to it (cropped and padded, or resized to cover it) and
/// blended over a copy of the photo with the parameters' opacity and
/// position. The fitted texture is kept while the photo's geometry and the
/// parameters stay the same.
class EffectTexture : public EffectStockOneInput<IOneInputEffectVideo, SettingsEffectTexture>
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// Creates the sub-effects through `effectFactory`; throws when one of
    /// them cannot be made.
    explicit EffectTexture(const boost::intrusive_ptr<IEffectFactory>& effectFactory);

    /// Drops the prepared texture.
    void Reset() override;

protected:
    ~EffectTexture() override;

    /// Stores changed parameters (resetting first) and always hands the flip,
    /// transpose and texture parameters to their sub-effects.
    void TakeSettings(const SettingsEffectTexture& settings) override;
    void ProcessStock(boost::intrusive_ptr<IDataVideo>& frame) override;

private:
    /// The parameters' position, mapped through the turn of the texture.
    std::pair<double, double> GetTexturePosition() const;
    void UpdateConverter(PixFmt format);
    void CropAndPadTexture(uint32_t width, uint32_t height);
    void ResizeTexture(uint32_t width, uint32_t height);
    void UpdateBlender(uint32_t width, uint32_t height);

    RefCountImpl m_refCount;
    boost::intrusive_ptr<IOneInputEffectVideo> m_converter;
    boost::intrusive_ptr<IOneInputEffectVideo> m_resizer;
    boost::intrusive_ptr<IBlend> m_blender;
    boost::intrusive_ptr<IOneInputEffectVideo> m_flip;
    boost::intrusive_ptr<IOneInputEffectVideo> m_transpose;
    boost::intrusive_ptr<IOneInputEffectVideo> m_generator;
    boost::intrusive_ptr<IOneInputEffectVideo> m_pad;
    boost::intrusive_ptr<IDataVideo> m_texture;
    int32_t m_converterFormat = PIX_FMT_NONE;
    Conf::FrameInfo m_geometry;
    bool m_turned = false;
};

} // namespace Stock

/// A new texture overlay for SettingsEffectTexture over the factories' effect
/// factory.
boost::intrusive_ptr<IOneInputEffectVideo> EffectTextureCreator(const ICoreFactories* coreFactories);

} // namespace Orvane::Proc
