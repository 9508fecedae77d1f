#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsEffectDeepNeuralProcessor.h"

namespace Orvane::Proc {

/// Parameters of the fragment-wise restoration of old photos. Only the neural
/// part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepRestorerEx
    : public SettingsImpl<SettingsEffectDeepRestorerEx, BaseSettingsEffectDeepNeuralProcessor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_RESTORER_EX"};

    SettingsEffectDeepRestorerEx();
    /// Copies the neural part, the overlaps and the margins.
    explicit SettingsEffectDeepRestorerEx(const BaseSettingsEffectDeepNeuralProcessor& processor);
    /// The neural part takes its defaults.
    SettingsEffectDeepRestorerEx(int overlapX, int overlapY, const CropInfo& cropInfo);
    SettingsEffectDeepRestorerEx(const SettingsEffectDeepRestorerEx& other);
    ~SettingsEffectDeepRestorerEx() override;
    SettingsEffectDeepRestorerEx& operator=(const SettingsEffectDeepRestorerEx& other);
};

} // namespace Orvane::Proc
