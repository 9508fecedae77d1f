#include "RecordingModel.h"

namespace Orvane::Testing {

RecordingModel::RecordingModel(std::shared_ptr<const Proc::Neural::IDeepNeuralModel> model) : m_model(std::move(model))
{
}

RecordingModel::~RecordingModel() = default;

void RecordingModel::Run(Bindings& bindings) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Input input;
        if (!bindings.inputs.empty()) {
            const InputBinding& first = bindings.inputs.front();
            input = Input{first.width, first.height, first.channels, first.descriptor.channelOrder, first.pixels};
        }
        m_inputs.push_back(std::move(input));
    }
    m_model->Run(bindings);
}

void RecordingModel::RunPointSegmentation(std::vector<float>& output, const Proc::Neural::ImageTensorFormat& format,
                                          const std::vector<float>& image, const std::vector<float>& previousMask,
                                          const std::vector<float>& positive, const std::vector<float>& negative) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pointRuns.push_back(PointRun{previousMask, positive, negative});
    }
    m_model->RunPointSegmentation(output, format, image, previousMask, positive, negative);
}

std::vector<RecordingModel::Input> RecordingModel::Inputs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_inputs;
}

std::vector<RecordingModel::PointRun> RecordingModel::PointRuns() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pointRuns;
}

void RecordingModel::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inputs.clear();
    m_pointRuns.clear();
}

} // namespace Orvane::Testing
