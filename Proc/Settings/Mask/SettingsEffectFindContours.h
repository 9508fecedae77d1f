#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Point.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc {

/// Parameters of tracing the outlines of mask regions. The effect writes the
/// outlines (and, on request, their nesting) back into the settings; these
/// results take no part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFindContours : public SettingsImpl<SettingsEffectFindContours>
{
public:
    using Contour = std::vector<Geometry::Point<int>>;
    using Contours = std::vector<Contour>;

    /// One item per outline, filled by the contour-finding implementation.
    struct HierarchyItem
    {
        int32_t values[4] = {0, 0, 0, 0};
    };
    using Hierarchy = std::vector<HierarchyItem>;

    inline static const std::string CLASS_ID{"EFFECT_FIND_CONTOURS"};

    /// How the found outlines are approximated; only the values are fixed.
    enum Approx : int32_t
    {
        ApproxNone = 1, ///< every outline point
        ApproxSimple = 2, ///< straight runs reduced to their end points
    };

    explicit SettingsEffectFindContours(const std::vector<uint8_t>& values = std::vector<uint8_t>(),
                                        Approx approx = ApproxNone);
    SettingsEffectFindContours(const SettingsEffectFindContours& other);
    ~SettingsEffectFindContours() override;
    SettingsEffectFindContours& operator=(const SettingsEffectFindContours& other);

    /// Values, approximation and the hierarchy request; not the results.
    bool operator==(const SettingsEffectFindContours& other) const;

    /// The mask values whose regions are traced.
    const std::vector<uint8_t>& GetValues() const { return m_values; }
    void SetValues(const std::vector<uint8_t>& values);
    Approx GetApprox() const { return m_approx; }
    void SetApprox(Approx approx) { m_approx = approx; }
    bool GetNeedHierarchy() const { return m_needHierarchy; }
    void SetNeedHierarchy(bool need) { m_needHierarchy = need; }
    /// Result: the outlines found.
    const Contours& GetContours() const { return m_contours; }
    void SetContours(const Contours& contours);
    /// Result: one item per outline when the hierarchy was requested.
    const Hierarchy& GetHierarchy() const { return m_hierarchy; }
    void SetHierarchy(const Hierarchy& hierarchy);

private:
    std::vector<uint8_t> m_values;
    Approx m_approx;
    bool m_needHierarchy = false;
    Contours m_contours;
    Hierarchy m_hierarchy;
};

} // namespace Orvane::Proc
