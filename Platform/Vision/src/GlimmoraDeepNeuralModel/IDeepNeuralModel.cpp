#include "GlimmoraDeepNeuralModel/IDeepNeuralModel.h"

namespace Orvane::Proc::Neural {

IDeepNeuralModel::~IDeepNeuralModel() = default;

} // namespace Orvane::Proc::Neural
