#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of cutting one frame into overlapping patches.
class SETTINGSGLIMMORA_EXPORT SettingsEffectCutter : public SettingsImpl<SettingsEffectCutter>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_CUTTER"};

    /// How the frame is padded when the patches do not cover it exactly; the
    /// cutter maps 1 to one pad mode of the pad effect and every other value to
    /// another.
    enum PadMode : int32_t
    {
        PadDefault = 0,
        PadAlternative = 1,
    };

    SettingsEffectCutter();
    /// Opaque black padding of mode 0.
    SettingsEffectCutter(int patchWidth, int patchHeight, int overlapX, int overlapY);
    SettingsEffectCutter(const SettingsEffectCutter& other);
    ~SettingsEffectCutter() override;
    SettingsEffectCutter& operator=(const SettingsEffectCutter& other);

    /// Empty when either patch size is 0.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectCutter& other) const;

    int GetPatchWidth() const { return m_patchWidth; }
    void SetPatchWidth(int width) { m_patchWidth = width; }
    int GetPatchHeight() const { return m_patchHeight; }
    void SetPatchHeight(int height) { m_patchHeight = height; }
    int GetOverlapX() const { return m_overlapX; }
    void SetOverlapX(int overlapX) { m_overlapX = overlapX; }
    int GetOverlapY() const { return m_overlapY; }
    void SetOverlapY(int overlapY) { m_overlapY = overlapY; }
    PadMode GetPadMode() const { return m_padMode; }
    void SetPadMode(PadMode mode) { m_padMode = mode; }
    const Color& GetPadColor() const { return m_padColor; }
    void SetPadColor(const Color& color) { m_padColor = color; }

private:
    int m_patchWidth = 0;
    int m_patchHeight = 0;
    int m_overlapX = 0;
    int m_overlapY = 0;
    PadMode m_padMode = PadDefault;
    Color m_padColor{0, 0, 0, 255};
};

} // namespace Orvane::Proc
