#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <map>
#include <string>

namespace Orvane::Proc {

/// Parameters of painting a palette over a frame: where the second input (an
/// index picture placed at a position on the first) holds a key of the
/// palette, the key's colour is painted with the given opacity.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBlendPalette : public SettingsImpl<SettingsEffectBlendPalette>
{
public:
    using Palette = std::map<uint8_t, Color>;

    inline static const std::string CLASS_ID{"EFFECT_BLEND_PALETTE"};

    SettingsEffectBlendPalette();
    explicit SettingsEffectBlendPalette(const Palette& palette);
    explicit SettingsEffectBlendPalette(Palette&& palette);
    SettingsEffectBlendPalette(const SettingsEffectBlendPalette& other);
    ~SettingsEffectBlendPalette() override;
    SettingsEffectBlendPalette& operator=(const SettingsEffectBlendPalette& other);

    /// Nothing is painted without a palette.
    bool IsEmpty() const override;

    /// Palette, then position, then opacity.
    bool operator==(const SettingsEffectBlendPalette& other) const;

    const Palette& GetPalette() const { return m_palette; }
    void SetPalette(const Palette& palette);
    /// Opacity of the painting; 0 paints nothing.
    int GetAlpha() const { return m_alpha; }
    void SetAlpha(int alpha) { m_alpha = alpha; }
    /// Position of the second input's top-left corner on the first; may be
    /// negative.
    int GetPositionX() const { return m_positionX; }
    void SetPositionX(int x) { m_positionX = x; }
    int GetPositionY() const { return m_positionY; }
    void SetPositionY(int y) { m_positionY = y; }

private:
    Palette m_palette;
    int m_alpha = 255;
    int m_positionX = 0;
    int m_positionY = 0;
};

} // namespace Orvane::Proc
