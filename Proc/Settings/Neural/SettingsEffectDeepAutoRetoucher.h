#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Face/Face.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"
#include "Proc/Settings/Neural/SettingsEffectDeepNeuralProcessor.h"

#include <vector>

namespace Orvane::Proc {

/// Parameters of the automatic retouching: the faces to retouch, set by the
/// retouch tool. Only the neural part takes part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepAutoRetoucher
    : public SettingsImpl<SettingsEffectDeepAutoRetoucher, BaseSettingsNeural>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_DEEP_AUTO_RETOUCHER"};

    SettingsEffectDeepAutoRetoucher();
    /// Copies the neural part of the argument, the only part the two share.
    explicit SettingsEffectDeepAutoRetoucher(const SettingsEffectDeepNeuralProcessor& processor);
    SettingsEffectDeepAutoRetoucher(const SettingsEffectDeepAutoRetoucher& other);
    ~SettingsEffectDeepAutoRetoucher() override;
    SettingsEffectDeepAutoRetoucher& operator=(const SettingsEffectDeepAutoRetoucher& other);

    const std::vector<Face>& GetFaces() const { return m_faces; }
    void SetFaces(const std::vector<Face>& faces);
    /// Empties the list of faces.
    void Clear();

private:
    std::vector<Face> m_faces;
};

} // namespace Orvane::Proc
