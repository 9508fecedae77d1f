#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

namespace Orvane::Proc {

/// The neural part shared by the effects that run a model: the model id and how
/// frames are fed to the model and read back. Its comparison is the one every
/// derived class reuses for that part.
class SETTINGSGLIMMORA_EXPORT BaseSettingsNeural : public SettingsImpl<BaseSettingsNeural, BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"BASE_NEURAL"};

    BaseSettingsNeural(const BaseSettingsNeural& other);
    ~BaseSettingsNeural() override;
    BaseSettingsNeural& operator=(const BaseSettingsNeural& other);

    bool operator==(const BaseSettingsNeural& other) const;

    bool GetSwapRB() const { return m_swapRB; }
    void SetSwapRB(bool swapRB) { m_swapRB = swapRB; }
    bool GetDoNormalizeInput() const { return m_doNormalizeInput; }
    void SetDoNormalizeInput(bool doNormalize) { m_doNormalizeInput = doNormalize; }
    bool GetDoNormalizeOutput() const { return m_doNormalizeOutput; }
    /// Spelled "Ouput" as the neural effects have always called it; the getter is spelled right.
    void SetDoNormalizeOuput(bool doNormalize) { m_doNormalizeOutput = doNormalize; }
    bool GetHasDynamicSize() const { return m_hasDynamicSize; }
    void SetHasDynamicSize(bool hasDynamicSize) { m_hasDynamicSize = hasDynamicSize; }
    /// Passed on unchanged whenever an effect creates a neural task or model
    /// from these settings.
    Neural::ImplName GetImpl() const { return m_impl; }
    void SetImpl(Neural::ImplName impl) { m_impl = impl; }

protected:
    BaseSettingsNeural();

    /// Model id, the four flags, then the implementation, each exactly.
    bool IsEqualBase(const BaseSettingsNeural& other) const;

private:
    bool m_swapRB = true;
    bool m_doNormalizeInput = true;
    bool m_doNormalizeOutput = true;
    bool m_hasDynamicSize = false;
    Neural::ImplName m_impl = Neural::ImplName::Default;
};

} // namespace Orvane::Proc
