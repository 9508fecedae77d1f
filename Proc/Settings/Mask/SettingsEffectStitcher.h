#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of putting patches together into one frame.
class SETTINGSGLIMMORA_EXPORT SettingsEffectStitcher : public SettingsImpl<SettingsEffectStitcher>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_STITCHER"};

    SettingsEffectStitcher();
    /// No margins.
    SettingsEffectStitcher(int frameWidth, int frameHeight, int overlapX, int overlapY);
    SettingsEffectStitcher(const SettingsEffectStitcher& other);
    ~SettingsEffectStitcher() override;
    SettingsEffectStitcher& operator=(const SettingsEffectStitcher& other);

    /// Empty when either frame size is 0.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectStitcher& other) const;

    /// Either overlap is non-zero.
    bool IsOverlapped() const;

    int GetFrameWidth() const { return m_frameWidth; }
    void SetFrameWidth(int width) { m_frameWidth = width; }
    int GetFrameHeight() const { return m_frameHeight; }
    void SetFrameHeight(int height) { m_frameHeight = height; }
    int GetOverlapX() const { return m_overlapX; }
    void SetOverlapX(int overlapX) { m_overlapX = overlapX; }
    int GetOverlapY() const { return m_overlapY; }
    void SetOverlapY(int overlapY) { m_overlapY = overlapY; }
    /// The stitching covers a frame larger by left + right and top + bottom and
    /// places the patches offset by (left, top).
    const CropInfo& GetCropInfo() const { return m_cropInfo; }
    void SetCropInfo(const CropInfo& cropInfo) { m_cropInfo = cropInfo; }

private:
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_overlapX = 0;
    int m_overlapY = 0;
    CropInfo m_cropInfo;
};

} // namespace Orvane::Proc
