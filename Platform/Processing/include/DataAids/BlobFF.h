#pragma once

#include "ProcBridge/IBlob.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvane::Proc {

/// Blobs in memory, owned by the framework.
class PROCFRAMEWORK_EXPORT BlobFF
{
public:
    /// A blob holding a copy of `size` bytes at `data` (null only with size
    /// 0). Throws std::bad_alloc when memory runs out.
    static boost::intrusive_ptr<IBlob> Create(const uint8_t* data, size_t size);
    /// A blob that takes the bytes over without copying them, as an encoder
    /// hands out the image it wrote.
    static boost::intrusive_ptr<IBlob> Create(std::vector<uint8_t> bytes);

    BlobFF() = delete;
};

} // namespace Orvane::Proc
