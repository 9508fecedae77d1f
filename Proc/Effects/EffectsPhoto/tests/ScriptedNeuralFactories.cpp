#include "Proc/Effects/EffectsPhoto/tests/ScriptedNeuralFactories.h"

#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"
#include "Proc/Neural/ModelFile.h"
#include "Proc/Neural/NeuralException.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Proc::Testing {

class ScriptedNeuralFactories::Model final : public Neural::IDeepNeuralModel
{
public:
    explicit Model(std::vector<std::vector<float>> outputs) : m_outputs(std::move(outputs)) {}

    void Run(Bindings& bindings) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto values = std::make_shared<std::vector<float>>(m_outputs.at(std::min(m_runs, m_outputs.size() - 1)));
        ++m_runs;
        if (bindings.outputs.empty())
            bindings.outputs.emplace_back();
        OutputBinding& output = bindings.outputs.front();
        output.storage = values;
        output.span =
            Neural::SpanFloatConst(Neural::SpanShape(), static_cast<uint32_t>(values->size()), values->data());
    }

    void RunPointSegmentation(std::vector<float>&, const Neural::ImageTensorFormat&, const std::vector<float>&,
                              const std::vector<float>&, const std::vector<float>&,
                              const std::vector<float>&) const override
    {
        throw std::logic_error("A scripted model does not segment");
    }

    int Runs() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_runs);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::vector<float>> m_outputs;
    mutable size_t m_runs = 0;
};

ScriptedNeuralFactories::ScriptedNeuralFactories(const std::vector<std::string>& modules) : ProbeFactories(modules)
{
}

ScriptedNeuralFactories::~ScriptedNeuralFactories() = default;

IDeepNeuralFactory* ScriptedNeuralFactories::GetNeuralFactory() const
{
    return const_cast<ScriptedNeuralFactories*>(this);
}

void ScriptedNeuralFactories::Script(Neural::ModelFileId id, std::vector<std::vector<float>> outputs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_models[id] = std::make_shared<Model>(std::move(outputs));
}

int ScriptedNeuralFactories::Runs(Neural::ModelFileId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_models.find(id);
    return found == m_models.end() ? 0 : found->second->Runs();
}

std::shared_ptr<const Neural::IDeepNeuralModel> ScriptedNeuralFactories::Create(Neural::ModelFileId id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_models.find(id);
    if (found == m_models.end())
        BOOST_THROW_EXCEPTION(Neural::NeuralException(Neural::NeuralError::ModelFileNotFound)
                              << TagDescription("Model not installed: " + Neural::ModelFile::GetBaseName(id)));
    return found->second;
}

} // namespace Orvane::Proc::Testing
