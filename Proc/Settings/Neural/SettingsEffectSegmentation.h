#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/Color.h"
#include "ParamCore/SettingsImpl.h"
#include "Proc/Settings/Neural/BaseSettingsModelFile.h"

#include <cstdint>

namespace Orvane::Proc {

/// Parameters of the segmentation of the first input into foreground and
/// background, guided by a second input of marks. The demo overlay is
/// presentation only and takes no part in the comparison.
class SETTINGSGLIMMORA_EXPORT SettingsEffectSegmentation
    : public SettingsImpl<SettingsEffectSegmentation, BaseSettingsModelFile>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_SEGMENTATION"};

    /// The segmentation method; the effect picks its implementation by value.
    enum Algorithm : int32_t
    {
        Auto = 0, ///< neural segmentation of the whole image
        OpenCvA = 1, ///< provided by another module under the OpenCV name
        GridGraph = 2, ///< grid graph cut
        OpenCvB = 3, ///< provided by another module under the OpenCV name
    };

    SettingsEffectSegmentation();
    SettingsEffectSegmentation(const SettingsEffectSegmentation& other);
    ~SettingsEffectSegmentation() override;
    SettingsEffectSegmentation& operator=(const SettingsEffectSegmentation& other);

    /// Model id, algorithm, foreground, background, alpha, smooth, keep
    /// selection and show progress, exactly.
    bool operator==(const SettingsEffectSegmentation& other) const;

    Algorithm GetAlgorithm() const { return m_algorithm; }
    void SetAlgorithm(Algorithm algorithm) { m_algorithm = algorithm; }
    /// The value that marks foreground in the marks input.
    int GetForeground() const { return m_foreground; }
    void SetForeground(int value) { m_foreground = value; }
    /// The value that marks background in the marks input.
    int GetBackground() const { return m_background; }
    void SetBackground(int value) { m_background = value; }
    /// The value written for foreground pixels of the resulting mask.
    int GetAlpha() const { return m_alpha; }
    void SetAlpha(int value) { m_alpha = value; }
    /// Iterations of a morphological clean-up of the result; 0 skips it.
    int GetSmooth() const { return m_smooth; }
    void SetSmooth(int value) { m_smooth = value; }
    /// Copy every non-zero mark over the computed mask.
    bool GetKeepSelection() const { return m_keepSelection; }
    void SetKeepSelection(bool keep) { m_keepSelection = keep; }
    bool ShowProgress() const { return m_showProgress; }
    void SetShowProgress(bool show) { m_showProgress = show; }
    bool GetDemoMode() const { return m_demoMode; }
    void SetDemoMode(bool demoMode) { m_demoMode = demoMode; }
    const Color& GetDemoColor() const { return m_demoColor; }
    void SetDemoColor(const Color& color) { m_demoColor = color; }

private:
    Algorithm m_algorithm = GridGraph;
    int m_foreground = 255;
    int m_background = 0;
    int m_alpha = 255;
    int m_smooth = 0;
    bool m_keepSelection = false;
    bool m_showProgress = true;
    bool m_demoMode = false;
    Color m_demoColor{0, 255, 0, 255};
};

} // namespace Orvane::Proc
