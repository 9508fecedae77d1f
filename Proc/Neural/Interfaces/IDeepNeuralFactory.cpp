#include "Proc/Neural/Interfaces/IDeepNeuralFactory.h"

namespace Orvane::Proc {

IDeepNeuralFactory::~IDeepNeuralFactory() = default;

} // namespace Orvane::Proc
