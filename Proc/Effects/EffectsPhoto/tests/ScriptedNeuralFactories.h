#pragma once

#include "Proc/Effects/EffectsPhoto/tests/ProbeFactories.h"
#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"
#include "Proc/Neural/Interfaces/NeuralIds.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Orvane::Proc::Testing {

/// The probing factories with a deep neural factory whose models answer from
/// a script instead of running a network: each model id gives its scripted
/// outputs one run after the other, the last one again once the script is
/// used up. An id without a script is not installed (ModelFileNotFound, as
/// the real factory says it).
class ScriptedNeuralFactories final : public ProbeFactories, private IDeepNeuralFactory
{
public:
    explicit ScriptedNeuralFactories(const std::vector<std::string>& modules);
    ~ScriptedNeuralFactories() override;

    IDeepNeuralFactory* GetNeuralFactory() const override;

    void Script(Neural::ModelFileId id, std::vector<std::vector<float>> outputs);
    /// How often the model of the id ran.
    int Runs(Neural::ModelFileId id) const;

private:
    class Model;

    std::shared_ptr<const Neural::IDeepNeuralModel> Create(Neural::ModelFileId id) const override;

    mutable std::mutex m_mutex;
    std::map<Neural::ModelFileId, std::shared_ptr<Model>> m_models;
};

} // namespace Orvane::Proc::Testing
