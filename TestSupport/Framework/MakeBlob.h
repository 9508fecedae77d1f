#pragma once

#include "ProcBridge/IBlob.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Testing {

/// A copy of the bytes as one of the framework's blobs in memory
/// (Proc::BlobFF), for code that reads encoded images from a blob.
boost::intrusive_ptr<IBlob> MakeBlob(const std::string& bytes);
boost::intrusive_ptr<IBlob> MakeBlob(const std::vector<uint8_t>& bytes);

} // namespace Orvane::Testing
