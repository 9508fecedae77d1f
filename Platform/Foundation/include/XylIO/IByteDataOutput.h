#pragma once

#include "XylFoundationExport.h"

#include <cstdint>

namespace Orvane::Core {

/// The byte-writing side of an output.
class XYLFOUNDATION_EXPORT IByteDataOutput
{
public:
    /// Writes size bytes; returns the number written, or -1 on failure.
    virtual int64_t Write(const void* data, uint64_t size) = 0;
    /// Abandons the output: a file output then leaves its target untouched.
    virtual void Cancel();

protected:
    virtual ~IByteDataOutput();
};

} // namespace Orvane::Core
