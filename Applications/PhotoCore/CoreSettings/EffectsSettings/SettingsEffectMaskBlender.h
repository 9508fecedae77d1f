#pragma once

#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Mask/SettingsEffectShapeMask.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// The parameters of an effects package painted with a brush: two effect
/// lists, one for the foreground and one for the background of a mask, blended
/// through a shape-mask alpha with a blending strength. The lists hold effects
/// shared with whoever handed them in; copying a blender copies the
/// references, never the effects:
/// @code
/// PhotoCore::SettingsEffectMaskBlender blender;
/// blender.SetForegroundEffect(PhotoCore::IEffectSettings::CreateEffectSettings(Proc::SettingsEffectBlur::CLASS_ID));
/// blender.SetBlendingStrength(128);
/// @endcode
/// The single-effect operations find an effect by the class id of its
/// parameters; built through them, a list holds at most one effect of a class.
class GLIMMORAPHOTOCORE_EXPORT SettingsEffectMaskBlender : public Proc::SettingsImpl<SettingsEffectMaskBlender>
{
public:
    /// "EffectsPackageOneInputWithBrush": the class id of the blender and of
    /// its wrapper.
    inline static const std::string CLASS_ID{"EffectsPackageOneInputWithBrush"};

    /// How the blending may work on smaller frames; the painters that blend
    /// give the values their meaning.
    enum SizeOptimization : int32_t
    {
        SIZE_OPTIMIZATION_NONE = 0,
    };

    typedef std::vector<boost::intrusive_ptr<const IEffectSettings>> Effects;

    /// Both lists empty, no optimisation, an alpha with foreground 0 and
    /// background 255, no external mask, strength 0, no swapping, background
    /// frame index 0xFFFFFFFF.
    SettingsEffectMaskBlender();
    SettingsEffectMaskBlender(const SettingsEffectMaskBlender& other);
    SettingsEffectMaskBlender& operator=(const SettingsEffectMaskBlender& other);
    ~SettingsEffectMaskBlender() override;

    /// True when every effect of both lists has empty parameters (empty lists
    /// included; an effect without parameters counts as empty), otherwise when
    /// the blending strength is 255.
    bool IsEmpty() const override;

    /// Alphas, external-mask flags, optimisation modes, strengths, background
    /// lists and foreground lists (IEffectSettings::Equal), in this order; the
    /// swap flag and the background frame index take no part.
    bool operator==(const SettingsEffectMaskBlender& other) const;
    bool IsAlphaEqual(const SettingsEffectMaskBlender& other) const;
    bool IsFgEffectsEqual(const SettingsEffectMaskBlender& other) const;
    bool IsBgEffectsEqual(const SettingsEffectMaskBlender& other) const;

    const Effects& GetForegroundEffects() const { return m_foregroundEffects; }
    /// Takes the list as it is: the same references, in the same order.
    void SetForegroundEffects(const Effects& effects) { SetEffectsImpl(effects, false); }
    /// The first effect of the class id, or null.
    boost::intrusive_ptr<const IEffectSettings> GetForegroundEffect(const std::string& classId) const;
    /// Replaces the first effect of the same class id in its place, or puts
    /// the effect in front when the list has none.
    void SetForegroundEffect(const boost::intrusive_ptr<const IEffectSettings>& effect)
    {
        SetEffectImpl(effect, false);
    }
    /// Removes the first effect of the class id; false when there is none.
    bool EraseForegroundEffect(const std::string& classId) { return EraseEffectImpl(classId, false); }

    const Effects& GetBackgroundEffects() const { return m_backgroundEffects; }
    void SetBackgroundEffects(const Effects& effects) { SetEffectsImpl(effects, true); }
    boost::intrusive_ptr<const IEffectSettings> GetBackgroundEffect(const std::string& classId) const;
    void SetBackgroundEffect(const boost::intrusive_ptr<const IEffectSettings>& effect) { SetEffectImpl(effect, true); }
    bool EraseBackgroundEffect(const std::string& classId) { return EraseEffectImpl(classId, true); }

    SizeOptimization GetOptimizationMode() const { return m_optimizationMode; }
    void SetOptimizationMode(SizeOptimization mode) { m_optimizationMode = mode; }
    const Proc::SettingsEffectShapeMask& GetAlpha() const { return m_alpha; }
    void SetAlpha(const Proc::SettingsEffectShapeMask& alpha) { m_alpha = alpha; }
    bool GetUseExternalMask() const { return m_useExternalMask; }
    void SetUseExternalMask(bool use) { m_useExternalMask = use; }
    int GetBlendingStrength() const { return m_blendingStrength; }
    void SetBlendingStrength(int strength) { m_blendingStrength = strength; }
    bool GetSwapFramesIfMaskFound() const { return m_swapFramesIfMaskFound; }
    void SetSwapFramesIfMaskFound(bool swap) { m_swapFramesIfMaskFound = swap; }
    /// 0xFFFFFFFF: none.
    unsigned int GetBackgroundFrameIndex() const { return m_backgroundFrameIndex; }
    void SetBackgroundFrameIndex(unsigned int index) { m_backgroundFrameIndex = index; }

private:
    // The setters above forward here (background false: the foreground list),
    // so that callers in other libraries reach the one definition.
    void SetEffectImpl(const boost::intrusive_ptr<const IEffectSettings>& effect, bool background);
    void SetEffectsImpl(const Effects& effects, bool background);
    bool EraseEffectImpl(const std::string& classId, bool background);

    Effects& List(bool background) { return background ? m_backgroundEffects : m_foregroundEffects; }

    Effects m_foregroundEffects;
    Effects m_backgroundEffects;
    SizeOptimization m_optimizationMode = SIZE_OPTIMIZATION_NONE;
    Proc::SettingsEffectShapeMask m_alpha;
    bool m_useExternalMask = false;
    int m_blendingStrength = 0;
    bool m_swapFramesIfMaskFound = false;
    unsigned int m_backgroundFrameIndex = 0xFFFFFFFF;
};

} // namespace Orvane::PhotoCore
