#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Orvane::Proc {

/// Parameters of a mask with a foreground value inside a shape and a
/// background value outside, with a soft edge between them. Position and size
/// are fractions of the frame.
///
/// A pixel is foreground when its point in shape coordinates (GetNormalizer)
/// lies within distance 1 of the centre (circle, ellipse) or within 1 on both
/// axes (square, rectangle); the soft edge runs from there to Threshold.
class SETTINGSGLIMMORA_EXPORT SettingsEffectShapeMask : public SettingsImpl<SettingsEffectShapeMask>
{
public:
    using Pair = std::pair<double, double>;
    /// Maps a point (x, y) of the frame to shape coordinates (u, v).
    using Normalizer = std::function<Pair(const Pair&)>;

    inline static const std::string CLASS_ID{"EFFECT_SHAPE_MASK"};

    enum Shape : int32_t
    {
        Circle = 0, ///< sized by Width alone
        Ellipse = 1,
        Square = 2, ///< sized by Width alone
        Rectangle = 3,
    };

    /// How Threshold is read; the mask effect treats any other value as 3.
    enum ThresholdMode : int32_t
    {
        ThresholdAsIs = 0,
        ThresholdByMinSide = 1, ///< divided by the smaller of Width and Height
    };

    SettingsEffectShapeMask();
    SettingsEffectShapeMask(const SettingsEffectShapeMask& other);
    ~SettingsEffectShapeMask() override;
    SettingsEffectShapeMask& operator=(const SettingsEffectShapeMask& other);

    /// Shape, threshold mode and the two mask values exactly; the geometry
    /// within 1e-5.
    bool operator==(const SettingsEffectShapeMask& other) const;

    /// The mapping of a frame of the given size (width, height) to shape
    /// coordinates. The function holds copies of the values it needs; later
    /// changes of these settings do not affect it.
    Normalizer GetNormalizer(const Pair& frameSize) const;
    /// The shape covers the whole frame (or both mask values are the same), so
    /// the mask is foreground everywhere.
    bool IsForegroundOnly() const;
    /// The shape has no area (or both mask values are the same), so the mask is
    /// background everywhere.
    bool IsBackgroundOnly() const;

    Shape GetShape() const { return m_shape; }
    void SetShape(Shape shape) { m_shape = shape; }
    ThresholdMode GetThresholdMode() const { return m_thresholdMode; }
    void SetThresholdMode(ThresholdMode mode) { m_thresholdMode = mode; }
    /// Centre, as fractions of the frame's width and height.
    double GetX() const { return m_x; }
    void SetX(double x) { m_x = x; }
    double GetY() const { return m_y; }
    void SetY(double y) { m_y = y; }
    /// Size, as fractions of the frame's width and height.
    double GetWidth() const { return m_width; }
    void SetWidth(double width) { m_width = width; }
    double GetHeight() const { return m_height; }
    void SetHeight(double height) { m_height = height; }
    /// Normalised distance where the soft edge ends (the shape's border is 1).
    double GetThreshold() const { return m_threshold; }
    void SetThreshold(double threshold) { m_threshold = threshold; }
    /// Rotation of the shape, in degrees.
    double GetRotationAngle() const { return m_rotationAngle; }
    void SetRotationAngle(double angle) { m_rotationAngle = angle; }
    uint8_t GetForeground() const { return m_foreground; }
    void SetForeground(uint8_t value) { m_foreground = value; }
    uint8_t GetBackground() const { return m_background; }
    void SetBackground(uint8_t value) { m_background = value; }
    /// Shaping of the soft edge on the foreground and background sides.
    double GetForegroundTilt() const { return m_foregroundTilt; }
    void SetForegroundTilt(double tilt) { m_foregroundTilt = tilt; }
    double GetBackgroundTilt() const { return m_backgroundTilt; }
    void SetBackgroundTilt(double tilt) { m_backgroundTilt = tilt; }

private:
    /// Circle and square take their size from Width alone.
    bool IsWidthOnly() const;

    Shape m_shape = Ellipse;
    ThresholdMode m_thresholdMode = ThresholdAsIs;
    double m_x = 0.5;
    double m_y = 0.5;
    double m_width = 0.5;
    double m_height = 0.5;
    double m_threshold = 2.0;
    double m_rotationAngle = 0.0;
    uint8_t m_foreground = 255;
    uint8_t m_background = 0;
    double m_foregroundTilt = 0.0;
    double m_backgroundTilt = 0.0;
};

} // namespace Orvane::Proc
