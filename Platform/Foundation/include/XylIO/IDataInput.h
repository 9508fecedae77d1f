#pragma once

#include "XylFoundationExport.h"
#include "XylIO/IDataOutput.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Core {

/// A reference-counted input stream.
class XYLFOUNDATION_EXPORT IDataInput : public virtual IRefCountable
{
public:
    /// Reads up to size bytes; returns the number read (0 at the end), or -1 on
    /// failure.
    virtual int64_t Read(void* data, uint64_t size) = 0;
    virtual uint64_t GetSize() const = 0;
    virtual uint64_t GetPosition() const = 0;
    /// Throws Core::CoreException when the position cannot be reached.
    virtual void Seek(int64_t offset, SeekOrigin origin = SeekOrigin::Begin) = 0;
    virtual bool IsEOF() const = 0;
};

typedef boost::intrusive_ptr<IDataInput> IDataInputPtr;

} // namespace Orvane::Core
