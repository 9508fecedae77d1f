#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/Point.h"
#include "ParamCore/SettingsImpl.h"

#include <string>
#include <utility>

namespace Orvane::Proc {

/// Parameters of the edge removal along a stroke between two points inside a
/// region of the frame.
class SETTINGSGLIMMORA_EXPORT SettingsEffectEdgeRemove : public SettingsImpl<SettingsEffectEdgeRemove>
{
public:
    using Stroke = std::pair<Geometry::Point<int>, Geometry::Point<int>>;

    inline static const std::string CLASS_ID{"EFFECT_EDGE_REMOVE"};

    SettingsEffectEdgeRemove();
    SettingsEffectEdgeRemove(const SettingsEffectEdgeRemove& other);
    ~SettingsEffectEdgeRemove() override;
    SettingsEffectEdgeRemove& operator=(const SettingsEffectEdgeRemove& other);

    /// Empty without a working radius.
    bool IsEmpty() const override;

    bool operator==(const SettingsEffectEdgeRemove& other) const;

    /// The region the effect works in, its edges given as coordinates.
    const CropInfo& GetCropInfo() const { return m_cropInfo; }
    void SetCropInfo(const CropInfo& cropInfo) { m_cropInfo = cropInfo; }
    /// Start and end of the stroke.
    const Stroke& GetPoints() const { return m_points; }
    void SetPoints(const Stroke& points) { m_points = points; }
    int GetRadius() const { return m_radius; }
    void SetRadius(int radius) { m_radius = radius; }
    /// Mask values 0 to MaxValue spread over 0 to 255; higher ones count as 255.
    int GetMaxValue() const { return m_maxValue; }
    void SetMaxValue(int maxValue) { m_maxValue = maxValue; }

private:
    CropInfo m_cropInfo;
    Stroke m_points;
    int m_radius = 0;
    int m_maxValue = 255;
};

} // namespace Orvane::Proc
