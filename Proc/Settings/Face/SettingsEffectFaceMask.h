#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

#include <cstdint>

namespace Orvane::Proc {

/// Builds a mask of face regions. With an empty face the effect detects a
/// face itself.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFaceMask
    : public SettingsImpl<SettingsEffectFaceMask, BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FACE_MASK"};

    /// The regions the mask covers, a set of bits drawn in the order 8, 1, 2, 4
    /// over a black mask; 0 selects nothing.
    enum Mode : int32_t
    {
        MODE_NONE = 0,
        MODE_EYES = 1, ///< both eye contours, white
        MODE_LIPS = 2, ///< the outer mouth white, then the inner mouth black
        MODE_MOUTH_INNER = 4, ///< the inner mouth, white
        MODE_FACE = 8, ///< the face area without eyes and mouth (the skin)
    };

    SettingsEffectFaceMask();
    /// Blur off.
    SettingsEffectFaceMask(const Face& face, Mode mode);
    SettingsEffectFaceMask(const SettingsEffectFaceMask& other);
    SettingsEffectFaceMask& operator=(const SettingsEffectFaceMask& other);
    ~SettingsEffectFaceMask() override;

    bool operator==(const SettingsEffectFaceMask& other) const;

    const Face& GetFace() const { return m_face; }
    void SetFace(const Face& face) { m_face = face; }
    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    /// Blur the finished mask.
    bool GetUseBlur() const { return m_useBlur; }
    void SetUseBlur(bool useBlur) { m_useBlur = useBlur; }

private:
    Face m_face;
    Mode m_mode = MODE_NONE;
    bool m_useBlur = false;
};

} // namespace Orvane::Proc
