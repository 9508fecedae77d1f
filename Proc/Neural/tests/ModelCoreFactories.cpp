#include "ModelCoreFactories.h"

namespace Orvane::Testing {

std::string ModelsFolder(const std::string& scenario)
{
    return std::string(ORVANE_NEURAL_TEST_MODELS) + "/" + scenario;
}

ModelCoreFactories::ModelCoreFactories(const std::string& scenario) : m_factory(ioPath(ModelsFolder(scenario)))
{
    SetNeuralFactory(this, ioPath(ModelsFolder(scenario)));
}

ModelCoreFactories::~ModelCoreFactories() = default;

std::shared_ptr<RecordingModel> ModelCoreFactories::Model(Proc::Neural::ModelFileId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_models.find(id);
    return found == m_models.end() ? nullptr : found->second;
}

std::shared_ptr<const Proc::Neural::IDeepNeuralModel> ModelCoreFactories::Create(Proc::Neural::ModelFileId id) const
{
    std::shared_ptr<const Proc::Neural::IDeepNeuralModel> model = m_factory.Create(id);
    std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<RecordingModel>& recording = m_models[id];
    if (!recording)
        recording = std::make_shared<RecordingModel>(model);
    return recording;
}

} // namespace Orvane::Testing
