#pragma once

#include "XylException/Exception.h"
#include "XylIO/CoreException.h"
#include "XylIO/IDataOutput.h"

#include <boost/throw_exception.hpp>

#include <cstdint>
#include <string>

namespace Orvane::Core::Detail {

[[noreturn]] inline void ThrowStreamError(const std::string& description)
{
    boost::throw_exception(CoreException() << TagDescription(description) << TagCallStack(GetCallStack()));
}

/// The absolute position a Seek asks for, when it lies within [0, size];
/// throws Core::CoreException otherwise.
inline uint64_t SeekTarget(int64_t offset, SeekOrigin origin, uint64_t position, uint64_t size)
{
    long double base = 0; // wide enough that no sum below overflows
    switch (origin) {
    case SeekOrigin::Begin:
        base = 0;
        break;
    case SeekOrigin::Current:
        base = static_cast<long double>(position);
        break;
    case SeekOrigin::End:
        base = static_cast<long double>(size);
        break;
    }
    const long double target = base + static_cast<long double>(offset);
    if (target < 0 || target > static_cast<long double>(size))
        ThrowStreamError("Cannot seek to " + std::to_string(offset) + " from "
                         + (origin == SeekOrigin::Begin     ? "the beginning"
                            : origin == SeekOrigin::Current ? "the current position"
                                                            : "the end")
                         + ": outside a stream of " + std::to_string(size) + " bytes");
    return static_cast<uint64_t>(target);
}

} // namespace Orvane::Core::Detail
