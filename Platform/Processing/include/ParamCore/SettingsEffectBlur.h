#pragma once

#include "ParamCore/PixFmt.h"
#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// Parameters of the blur. Algorithm 1, the Gaussian, weighs a window of
/// 2 * kernel length + 1 samples each way with the standard deviations DevX
/// and DevY (0 derives them from the window); it runs `iterations` times (at
/// least once) over the planes whose bit is set in the planes mask (bit 0
/// plane 0; -1 all), in the frame's own format or, when the pixel format is
/// not PIX_FMT_NONE, in that format and back.
class PROCFRAMEWORK_EXPORT SettingsEffectBlur : public SettingsImpl<SettingsEffectBlur>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_BLUR"};

    enum Algorithm : int32_t
    {
        ALGORITHM_GAUSSIAN = 1,
    };

    /// The class's only constructor besides the copy: the default algorithm
    /// is the Gaussian.
    explicit SettingsEffectBlur(Algorithm algorithm = ALGORITHM_GAUSSIAN);
    SettingsEffectBlur(const SettingsEffectBlur&);
    SettingsEffectBlur& operator=(const SettingsEffectBlur&);
    ~SettingsEffectBlur() override;

    bool operator==(const SettingsEffectBlur& other) const;

    Algorithm GetAlgorithm() const { return m_algorithm; }
    void SetAlgorithm(Algorithm algorithm) { m_algorithm = algorithm; }
    int GetKernelLength() const { return m_kernelLength; }
    void SetKernelLength(int length) { m_kernelLength = length; }
    double GetDevX() const { return m_devX; }
    void SetDevX(double dev) { m_devX = dev; }
    double GetDevY() const { return m_devY; }
    void SetDevY(double dev) { m_devY = dev; }
    int GetIterations() const { return m_iterations; }
    void SetIterations(int iterations) { m_iterations = iterations; }
    int GetPlanesMask() const { return m_planesMask; }
    void SetPlanesMask(int mask) { m_planesMask = mask; }
    PixFmt GetPixelFormat() const { return m_pixelFormat; }
    void SetPixelFormat(PixFmt format) { m_pixelFormat = format; }

private:
    Algorithm m_algorithm;
    int m_kernelLength = 1;
    double m_devX = 0.0;
    double m_devY = 0.0;
    int m_iterations = 1;
    int m_planesMask = -1;
    PixFmt m_pixelFormat = PIX_FMT_NONE;
};

} // namespace Orvane::Proc
