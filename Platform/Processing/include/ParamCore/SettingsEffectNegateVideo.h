#pragma once

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Inverts the frame: its colours, or only its brightness or its colour.
class PROCFRAMEWORK_EXPORT SettingsEffectNegateVideo : public SettingsImpl<SettingsEffectNegateVideo>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_NEGATE_VIDEO"};

    enum Mode : int32_t
    {
        MODE_RGB = 0,
        MODE_LUMA = 1,
        MODE_CHROMA = 2,
    };

    SettingsEffectNegateVideo();
    SettingsEffectNegateVideo(const SettingsEffectNegateVideo&);
    SettingsEffectNegateVideo& operator=(const SettingsEffectNegateVideo&);
    ~SettingsEffectNegateVideo() override;

    bool operator==(const SettingsEffectNegateVideo& other) const;

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode value) { m_mode = value; }

private:
    Mode m_mode = MODE_RGB;
};

} // namespace Orvane::Proc
