#pragma once

#include "RecordingModel.h"

#include "Proc/Neural/DeepNeuralFactory.h"

#include "CoreRegistry/RegistryCoreFactories.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Orvane::Proc::Neural::Testing {

/// The folder of one scenario of the build-time task models.
std::string ModelsFolder(const std::string& scenario);

/// The framework's factories with a deep neural factory over a models folder
/// whose models record their runs.
class TestCoreFactories final : public Core::RegistryCoreFactories, private IDeepNeuralFactory
{
public:
    explicit TestCoreFactories(const std::string& scenario = "tasks");
    ~TestCoreFactories() override;

    ioPath GetLibrariesPath() const override;
    IDeepNeuralFactory* GetNeuralFactory() const override;

    /// The recording model of an id, once a task asked for it.
    std::shared_ptr<RecordingModel> Model(ModelFileId id) const;

private:
    std::shared_ptr<const IDeepNeuralModel> Create(ModelFileId id) const override;

    ioPath m_folder;
    DeepNeuralFactory m_factory;
    mutable std::mutex m_mutex;
    mutable std::map<ModelFileId, std::shared_ptr<RecordingModel>> m_models;
};

} // namespace Orvane::Proc::Neural::Testing
