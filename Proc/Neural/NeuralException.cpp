#include "Proc/Neural/NeuralException.h"

#include <boost/exception/info.hpp>

namespace Orvane::Proc::Neural {

NeuralException::NeuralException() = default;

NeuralException::NeuralException(NeuralError error)
{
    *this << TagNeuralErrorCode(error);
}

NeuralException::NeuralException(const NeuralException& other) = default;
NeuralException::NeuralException(NeuralException&& other) noexcept = default;
// The bases are virtual: assigning through Exception assigns each of them once.
NeuralException& NeuralException::operator=(const NeuralException& other)
{
    Exception::operator=(other);
    return *this;
}

NeuralException& NeuralException::operator=(NeuralException&& other) noexcept
{
    Exception::operator=(std::move(other));
    return *this;
}
NeuralException::~NeuralException() = default;

const char* NeuralException::what() const noexcept
{
    return "Unknown exception";
}

} // namespace Orvane::Proc::Neural
