#pragma once

#include <string>

namespace Orvane::Proc::Details {

/// Throws std::logic_error "invalid data count", a line feed and the call
/// stack, through boost::throw_exception.
[[noreturn]] void ThrowInvalidDataCount();

/// Throws std::invalid_argument: the effect was handed data of a kind it does
/// not process.
[[noreturn]] void ThrowWrongDataKind(const std::string& expected);

} // namespace Orvane::Proc::Details
