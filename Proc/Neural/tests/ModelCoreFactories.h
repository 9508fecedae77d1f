#pragma once

#include "RecordingModel.h"

#include "Proc/Neural/DeepNeuralFactory.h"
#include "TestSupport/Framework/TestCoreFactories.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Orvane::Testing {

/// The folder of one scenario of the build-time task models.
std::string ModelsFolder(const std::string& scenario);

/// The framework's factories with a deep neural factory over a models folder
/// whose models record their runs.
class ModelCoreFactories final : public TestCoreFactories, private Proc::IDeepNeuralFactory
{
public:
    explicit ModelCoreFactories(const std::string& scenario = "tasks");
    ~ModelCoreFactories() override;

    /// The recording model of an id, once a task asked for it.
    std::shared_ptr<RecordingModel> Model(Proc::Neural::ModelFileId id) const;

private:
    std::shared_ptr<const Proc::Neural::IDeepNeuralModel> Create(Proc::Neural::ModelFileId id) const override;

    Proc::DeepNeuralFactory m_factory;
    mutable std::mutex m_mutex;
    mutable std::map<Proc::Neural::ModelFileId, std::shared_ptr<RecordingModel>> m_models;
};

} // namespace Orvane::Testing
