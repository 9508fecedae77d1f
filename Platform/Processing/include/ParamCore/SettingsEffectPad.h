#pragma once

#include "ParamCore/Color.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>

namespace Orvane::Proc {

/// Grows a frame by margins on its four edges.
class PROCFRAMEWORK_EXPORT SettingsEffectPad : public SettingsImpl<SettingsEffectPad>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_PAD"};

    /// How the new margins are filled.
    enum Mode : int32_t
    {
        MODE_COLOR = 0,       ///< the settings' colour
        MODE_REPEAT = 1,      ///< the picture repeated, as tiles that continue it on every side
        MODE_REPLICATE = 2,   ///< the nearest edge pixel repeated
        MODE_TRANSPARENT = 3, ///< transparent black
    };

    /// No margins, transparent.
    SettingsEffectPad();
    SettingsEffectPad(const CropInfo& margins, Mode mode);
    SettingsEffectPad(const CropInfo& margins, Mode mode, const Color& color);
    SettingsEffectPad(const SettingsEffectPad&);
    SettingsEffectPad& operator=(const SettingsEffectPad&);
    ~SettingsEffectPad() override;

    /// All four margins are 0.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectPad& other) const;

    /// Margins in pixels: left, right, top, bottom.
    const CropInfo& GetCropInfo() const { return m_cropInfo; }
    void SetCropInfo(const CropInfo& margins) { m_cropInfo = margins; }
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    /// The margins' colour in MODE_COLOR; opaque black unless set.
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

private:
    CropInfo m_cropInfo;
    Mode m_mode = MODE_TRANSPARENT;
    Color m_color;
};

} // namespace Orvane::Proc
