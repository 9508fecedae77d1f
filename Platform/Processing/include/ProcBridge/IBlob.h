#pragma once

#include "ProcBridge/ISerializable.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <cstdint>

namespace Orvane {

/// A reference-counted block of bytes, such as the content of an encoded
/// image file or of an archive. An implementation that cannot offer one of
/// the operations throws std::runtime_error "Not implemented" from it.
class PROCFRAMEWORK_EXPORT IBlob : public virtual IRefCountable, public virtual ISerializable
{
public:
    /// The first byte; valid while the blob lives and is not changed.
    virtual const uint8_t* GetData() const = 0;
    /// The bytes for writing in place.
    virtual uint8_t* GetWritableData() = 0;
    /// The number of bytes.
    virtual uint64_t GetSize() const = 0;
    /// The number of bytes the blob can hold without growing.
    virtual uint64_t GetCapacity() const = 0;

protected:
    ~IBlob() override;
};

} // namespace Orvane
