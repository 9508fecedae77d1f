#include "Platform/Processing/src/ProcBridge/DataCountError.h"

#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Proc::Details {

void ThrowInvalidDataCount()
{
    boost::throw_exception(std::logic_error("invalid data count\n" + GetCallStack()));
}

void ThrowWrongDataKind(const std::string& expected)
{
    boost::throw_exception(std::invalid_argument("The effect processes " + expected + "\n" + GetCallStack()));
}

} // namespace Orvane::Proc::Details
