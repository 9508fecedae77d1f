#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the flood fill from a seed point.
class SETTINGSGLIMMORA_EXPORT SettingsEffectFloodFill : public SettingsImpl<SettingsEffectFloodFill>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_FLOOD_FILL"};

    /// Neighbourhood through which the fill spreads.
    enum Connectivity : int32_t
    {
        Connectivity4 = 4,
        Connectivity8 = 8,
    };

    SettingsEffectFloodFill();
    SettingsEffectFloodFill(const SettingsEffectFloodFill& other);
    ~SettingsEffectFloodFill() override;
    SettingsEffectFloodFill& operator=(const SettingsEffectFloodFill& other);

    bool operator==(const SettingsEffectFloodFill& other) const;

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// Seed point.
    int GetX() const { return m_x; }
    void SetX(int x) { m_x = x; }
    int GetY() const { return m_y; }
    void SetY(int y) { m_y = y; }
    /// Fill tolerances below and above the seed's value.
    int GetDiffLower() const { return m_diffLower; }
    void SetDiffLower(int diff) { m_diffLower = diff; }
    int GetDiffUpper() const { return m_diffUpper; }
    void SetDiffUpper(int diff) { m_diffUpper = diff; }
    Connectivity GetConnectivity() const { return m_connectivity; }
    void SetConnectivity(Connectivity connectivity) { m_connectivity = connectivity; }
    /// Produce only the mask of the filled region.
    bool GetMaskOnly() const { return m_maskOnly; }
    void SetMaskOnly(bool maskOnly) { m_maskOnly = maskOnly; }

private:
    Color m_color{0, 0, 0, 255};
    int m_x = -1;
    int m_y = -1;
    int m_diffLower = 0;
    int m_diffUpper = 0;
    Connectivity m_connectivity = Connectivity4;
    bool m_maskOnly = false;
};

} // namespace Orvane::Proc
