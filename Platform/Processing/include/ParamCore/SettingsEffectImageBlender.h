#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>

namespace Orvane::Proc {

/// Blends a second frame over the first at a position with a global opacity.
class PROCFRAMEWORK_EXPORT SettingsEffectImageBlender : public SettingsImpl<SettingsEffectImageBlender>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_IMAGE_BLENDER"};

    /// How the second frame's own alpha channel takes part.
    enum BlendAlphaMode : int32_t
    {
        BLEND_ALPHA_CHANNEL = 0, ///< drawn through the second frame's alpha channel, times the global alpha
        BLEND_ALPHA_MULTIPLY = 1, ///< the pixel's alpha times the global alpha (the overlay blends' name for it)
    };

    /// Opaque (alpha 255) at (0, 0), through the second frame's alpha channel.
    SettingsEffectImageBlender();
    /// alpha: 0 (invisible) to 255 (opaque); position of the second frame's
    /// top-left corner in the first frame, in pixels (may be negative).
    SettingsEffectImageBlender(int alpha, int positionX, int positionY, BlendAlphaMode mode);
    SettingsEffectImageBlender(const SettingsEffectImageBlender&);
    SettingsEffectImageBlender& operator=(const SettingsEffectImageBlender&);
    ~SettingsEffectImageBlender() override;

    bool operator==(const SettingsEffectImageBlender& other) const;

    int GetAlpha() const { return m_alpha; }
    void SetAlpha(int alpha) { m_alpha = alpha; }
    int GetPositionX() const { return m_positionX; }
    void SetPositionX(int x) { m_positionX = x; }
    int GetPositionY() const { return m_positionY; }
    void SetPositionY(int y) { m_positionY = y; }
    BlendAlphaMode GetBlendAlphaMode() const { return m_blendAlphaMode; }
    void SetBlendAlphaMode(BlendAlphaMode mode) { m_blendAlphaMode = mode; }

private:
    int m_alpha = 255;
    int m_positionX = 0;
    int m_positionY = 0;
    BlendAlphaMode m_blendAlphaMode = BLEND_ALPHA_CHANNEL;
};

} // namespace Orvane::Proc
