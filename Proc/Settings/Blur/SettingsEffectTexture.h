#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Lays a stock texture over the frame at an opacity of Alpha, placed at
/// (PosX, PosY) as fractions of the frame and flipped or transposed first.
class SETTINGSGLIMMORA_EXPORT SettingsEffectTexture : public SettingsImpl<SettingsEffectTexture>
{
public:
    enum ResizeMode : int32_t
    {
        Cover = 0, ///< resize the texture to cover the frame
        KeepSize = 1, ///< keep the texture's size, crop and pad it
    };

    inline static const std::string CLASS_ID{"EFFECT_TEXTURE"};

    SettingsEffectTexture();
    SettingsEffectTexture(const SettingsEffectTexture& other);
    ~SettingsEffectTexture() override;
    SettingsEffectTexture& operator=(const SettingsEffectTexture& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectTexture& other) const;

    ResizeMode GetResizeMode() const { return m_resizeMode; }
    void SetResizeMode(ResizeMode resizeMode) { m_resizeMode = resizeMode; }
    const SettingsEffectVideoGenerator& GetTexture() const { return m_texture; }
    void SetTexture(const SettingsEffectVideoGenerator& texture) { m_texture = texture; }
    double GetAlpha() const { return m_alpha; }
    void SetAlpha(double alpha) { m_alpha = alpha; }
    const SettingsEffectFlip& GetFlip() const { return m_flip; }
    void SetFlip(const SettingsEffectFlip& flip) { m_flip = flip; }
    const SettingsEffectTranspose& GetTranspose() const { return m_transpose; }
    void SetTranspose(const SettingsEffectTranspose& transpose) { m_transpose = transpose; }
    double GetPosX() const { return m_posX; }
    void SetPosX(double posX) { m_posX = posX; }
    double GetPosY() const { return m_posY; }
    void SetPosY(double posY) { m_posY = posY; }

private:
    ResizeMode m_resizeMode = ResizeMode::Cover;
    SettingsEffectVideoGenerator m_texture;
    double m_alpha = 0.0;
    SettingsEffectFlip m_flip;
    SettingsEffectTranspose m_transpose;
    double m_posX = 0.5;
    double m_posY = 0.5;
};

} // namespace Orvane::Proc
