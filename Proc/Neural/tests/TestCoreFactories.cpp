#include "TestCoreFactories.h"

namespace Orvane::Proc::Neural::Testing {

std::string ModelsFolder(const std::string& scenario)
{
    return std::string(ORVANE_NEURAL_TEST_MODELS) + "/" + scenario;
}

TestCoreFactories::TestCoreFactories(const std::string& scenario)
    : m_folder(ModelsFolder(scenario))
    , m_factory(m_folder)
{
}

TestCoreFactories::~TestCoreFactories() = default;

ioPath TestCoreFactories::GetLibrariesPath() const
{
    return m_folder;
}

IDeepNeuralFactory* TestCoreFactories::GetNeuralFactory() const
{
    return const_cast<TestCoreFactories*>(this);
}

std::shared_ptr<RecordingModel> TestCoreFactories::Model(ModelFileId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_models.find(id);
    return found == m_models.end() ? nullptr : found->second;
}

std::shared_ptr<const IDeepNeuralModel> TestCoreFactories::Create(ModelFileId id) const
{
    std::shared_ptr<const IDeepNeuralModel> model = m_factory.Create(id);
    std::lock_guard<std::mutex> lock(m_mutex);
    std::shared_ptr<RecordingModel>& recording = m_models[id];
    if (!recording)
        recording = std::make_shared<RecordingModel>(model);
    return recording;
}

} // namespace Orvane::Proc::Neural::Testing
