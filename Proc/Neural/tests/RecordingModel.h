#pragma once

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Orvane::Testing {

/// A real model that also remembers what each run was given: the first
/// input's binding and, for point segmentation, the masks.
class RecordingModel final : public Proc::Neural::IDeepNeuralModel
{
public:
    struct Input
    {
        int32_t width = 0;
        int32_t height = 0;
        int32_t channels = 0;
        Proc::Neural::ChannelOrder order = Proc::Neural::ChannelOrder::Bgr;
        std::vector<uint8_t> pixels;
    };

    struct PointRun
    {
        std::vector<float> previous;
        std::vector<float> positive;
        std::vector<float> negative;
    };

    explicit RecordingModel(std::shared_ptr<const Proc::Neural::IDeepNeuralModel> model);
    ~RecordingModel() override;

    void Run(Bindings& bindings) const override;
    void RunPointSegmentation(std::vector<float>& output, const Proc::Neural::ImageTensorFormat& format,
                              const std::vector<float>& image, const std::vector<float>& previousMask,
                              const std::vector<float>& positive, const std::vector<float>& negative) const override;

    std::vector<Input> Inputs() const;
    std::vector<PointRun> PointRuns() const;
    void Clear();

private:
    std::shared_ptr<const Proc::Neural::IDeepNeuralModel> m_model;
    mutable std::mutex m_mutex;
    mutable std::vector<Input> m_inputs;
    mutable std::vector<PointRun> m_pointRuns;
};

} // namespace Orvane::Testing
