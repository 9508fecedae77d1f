#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"

namespace Orvane::Proc::Neural {

IDeepNeuralModel::~IDeepNeuralModel() = default;

const IDeepNeuralModel* IDeepNeuralModel::GetNetwork(const std::string& /*name*/) const
{
    return nullptr;
}

} // namespace Orvane::Proc::Neural
