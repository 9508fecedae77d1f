#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc {

/// Radial blur. The mode decides which parameters count: a zoom around the
/// point (X, Y) with a twist of Angle, a straight blur along Angle, or a blur
/// along a trace of steps. Comparison and emptiness look only at the
/// parameters of the mode, so changing an unused one never re-runs the effect.
class SETTINGSGLIMMORA_EXPORT SettingsEffectBlurRadial : public SettingsImpl<SettingsEffectBlurRadial>
{
public:
    enum Mode : int32_t
    {
        Zoom = 0, ///< point, strength and angle
        Linear = 1, ///< strength and angle
        Trace = 2, ///< the steps of the trace
    };

    /// One step of the trace.
    struct TraceItem
    {
        int32_t x = 0;
        int32_t y = 0;

        constexpr TraceItem() = default;
        constexpr TraceItem(int32_t px, int32_t py) : x(px), y(py) {}

        constexpr bool operator==(const TraceItem& other) const { return x == other.x && y == other.y; }
        constexpr bool operator!=(const TraceItem& other) const { return !(*this == other); }
    };

    inline static const std::string CLASS_ID{"EFFECT_BLUR_RADIAL"};

    SettingsEffectBlurRadial();
    SettingsEffectBlurRadial(const SettingsEffectBlurRadial& other);
    ~SettingsEffectBlurRadial() override;
    SettingsEffectBlurRadial& operator=(const SettingsEffectBlurRadial& other);

    /// With the trace mode, empty when the trace has no step; with any other
    /// mode (an unknown one too), when Strength is near zero.
    bool IsEmpty() const override;

    /// Throws std::logic_error "Unknown mode" when both objects share a mode
    /// other than the three known ones.
    bool operator==(const SettingsEffectBlurRadial& other) const;

    Mode GetMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }
    double GetX() const { return m_x; }
    void SetX(double x) { m_x = x; }
    double GetY() const { return m_y; }
    void SetY(double y) { m_y = y; }
    double GetStrength() const { return m_strength; }
    void SetStrength(double strength) { m_strength = strength; }
    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { m_angle = angle; }

    const std::vector<TraceItem>& GetTrace() const { return m_trace; }
    void SetSteps(const std::vector<TraceItem>& steps);
    /// Appends one step; returns the object so that calls chain.
    SettingsEffectBlurRadial& AddStep(const TraceItem& step);
    SettingsEffectBlurRadial& AddStep(int32_t x, int32_t y);

private:
    Mode m_mode = Mode::Zoom;
    double m_x = 0.5;
    double m_y = 0.5;
    double m_strength = 0.0;
    double m_angle = 0.0;
    std::vector<TraceItem> m_trace;
};

} // namespace Orvane::Proc
