#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/CropInfo.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsNeural.h"

namespace Orvane::Proc {

/// How a frame is processed in model-size fragments: the overlap of
/// neighbouring fragments and the margins around the frame. Only the neural
/// part takes part in the comparison; the fragment fields are tuning.
///
/// The neural part is a virtual base (see BaseSettingsDeepNeuralModel).
class SETTINGSGLIMMORA_EXPORT BaseSettingsEffectDeepNeuralProcessor
    : public SettingsImpl<BaseSettingsEffectDeepNeuralProcessor, VirtualBase<BaseSettingsNeural>>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_NEURAL_PROCESSOR"};

    BaseSettingsEffectDeepNeuralProcessor();
    /// Copies the neural part; the fragment fields take their defaults.
    explicit BaseSettingsEffectDeepNeuralProcessor(const BaseSettingsNeural& neural);
    BaseSettingsEffectDeepNeuralProcessor(int overlapX, int overlapY, const CropInfo& cropInfo);
    BaseSettingsEffectDeepNeuralProcessor(const BaseSettingsEffectDeepNeuralProcessor& other);
    ~BaseSettingsEffectDeepNeuralProcessor() override;
    BaseSettingsEffectDeepNeuralProcessor& operator=(const BaseSettingsEffectDeepNeuralProcessor& other);

    int GetOverlapX() const { return m_overlapX; }
    void SetOverlapX(int overlapX) { m_overlapX = overlapX; }
    int GetOverlapY() const { return m_overlapY; }
    void SetOverlapY(int overlapY) { m_overlapY = overlapY; }
    /// The stitching builds a frame larger by left + right and top + bottom and
    /// cuts the result back at (left, top).
    const CropInfo& GetCropInfo() const { return m_cropInfo; }
    void SetCropInfo(const CropInfo& cropInfo) { m_cropInfo = cropInfo; }

private:
    int m_overlapX = 0;
    int m_overlapY = 0;
    CropInfo m_cropInfo;
};

} // namespace Orvane::Proc
