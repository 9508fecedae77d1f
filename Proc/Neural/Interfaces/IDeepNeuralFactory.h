#pragma once

#include "GlimmoraNeuralExport.h"

#include "Proc/Neural/Interfaces/NeuralIds.h"

#include <memory>

namespace Orvane::Proc {

namespace Neural {
class IDeepNeuralModel;
}

/// Hands out loaded neural models by id. The core factories give every neural
/// task and effect the process's one factory.
class GLIMMORANEURAL_EXPORT IDeepNeuralFactory
{
public:
    virtual ~IDeepNeuralFactory();

    /// The loaded model of the id, shared by all its users.
    virtual std::shared_ptr<const Neural::IDeepNeuralModel> Create(Neural::ModelFileId id) const = 0;

protected:
    IDeepNeuralFactory() = default;
    IDeepNeuralFactory(const IDeepNeuralFactory&) = default;
    IDeepNeuralFactory& operator=(const IDeepNeuralFactory&) = default;
};

} // namespace Orvane::Proc
