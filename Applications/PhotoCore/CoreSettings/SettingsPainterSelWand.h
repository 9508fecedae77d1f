#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterColorBrush.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Mask/SettingsEffectFloodFill.h"

namespace Orvane::PhotoCore {

/// The settings of the magic wand: a colour brush with the flood fill's
/// neighbourhood and tolerance, the morphology applied to the found area and
/// the size of holes to fill. The wand values are not stored, so a restored
/// selection continued with the wand uses the defaults.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelWand : public SettingsPainterColorBrush
{
public:
    /// "typePaintSelWand"
    static const std::string CLASS_ID;

    static boost::intrusive_ptr<SettingsPainterSelWand> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();

    SettingsPainterSelWand(const SettingsPainterSelWand& other);
    SettingsPainterSelWand& operator=(const SettingsPainterSelWand& other);

    Proc::SettingsEffectFloodFill::Connectivity GetConnectivity() const;
    void SetConnectivity(Proc::SettingsEffectFloodFill::Connectivity connectivity);
    /// Applied to the found area unless empty.
    const Proc::SettingsEffectMorphology& GetMorphologySettings() const;
    void SetMorphologySettings(const Proc::SettingsEffectMorphology& settings);
    /// Holes no wider or no higher than this are filled; 0 fills none.
    int GetHoleSize() const;
    void SetHoleSize(int holeSize);
    /// The flood fill's colour tolerance.
    int GetSensitivity() const;
    void SetSensitivity(int sensitivity);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;

protected:
    SettingsPainterSelWand();
    ~SettingsPainterSelWand() override;

private:
    Proc::SettingsEffectFloodFill::Connectivity m_connectivity = Proc::SettingsEffectFloodFill().GetConnectivity();
    Proc::SettingsEffectMorphology m_morphologySettings;
    int m_holeSize = 0;
    int m_sensitivity = 10;
};

} // namespace Orvane::PhotoCore
