#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {

/// A morphology operation run a number of times with a structuring kernel.
class SETTINGSGLIMMORA_EXPORT SettingsEffectMorphology : public SettingsImpl<SettingsEffectMorphology>
{
public:
    enum Operation : int32_t
    {
        None = 0,
        Erode = 1,
        Dilate = 2,
        Open = 3,
        Close = 4,
    };

    enum Kernel : int32_t
    {
        Rectangle = 0,
        Cross = 1,
        Ellipse = 2,
    };

    inline static const std::string CLASS_ID{"EFFECT_MORPHOLOGY"};

    explicit SettingsEffectMorphology(Operation operation = Operation::None, int32_t iterations = 1,
                                      Kernel kernel = Kernel::Rectangle, int32_t kernelSize = 2);
    SettingsEffectMorphology(const SettingsEffectMorphology& other);
    ~SettingsEffectMorphology() override;
    SettingsEffectMorphology& operator=(const SettingsEffectMorphology& other);

    bool IsEmpty() const override;

    bool operator==(const SettingsEffectMorphology& other) const;

    Operation GetOperation() const { return m_operation; }
    void SetOperation(Operation operation) { m_operation = operation; }
    int32_t GetIterations() const { return m_iterations; }
    void SetIterations(int32_t iterations) { m_iterations = iterations; }
    Kernel GetKernel() const { return m_kernel; }
    void SetKernel(Kernel kernel) { m_kernel = kernel; }
    int32_t GetKernelSize() const { return m_kernelSize; }
    void SetKernelSize(int32_t kernelSize) { m_kernelSize = kernelSize; }

private:
    Operation m_operation = Operation::None;
    int32_t m_iterations = 1;
    Kernel m_kernel = Kernel::Rectangle;
    int32_t m_kernelSize = 2;
};

} // namespace Orvane::Proc
