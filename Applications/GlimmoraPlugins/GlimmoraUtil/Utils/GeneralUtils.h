#pragma once

#include "GlimmoraUtilExport.h"

#include "ConfBridge/FrameInfo.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Glimmora {

/// The next id of a request object: 1 at the first call of the process, then
/// 2, 3 and so on. GUI thread only (the counter has no lock).
GLIMMORAUTIL_EXPORT uint64_t GenerateRequestId();

/// The metadata of the image file. The metadata reader's exceptions reach the
/// caller.
GLIMMORAUTIL_EXPORT boost::intrusive_ptr<Proc::IImageMetadata> GetMetadata(const ioPath& path);

/// The size of the image in the file, turned as its metadata says. The
/// readers' exceptions reach the caller.
GLIMMORAUTIL_EXPORT Conf::FrameInfo GetFrameInfo(const Proc::ICoreFactories* factories, const ioPath& path);

/// Whole days (midnights) from the first start of the product, as the product
/// setting "DateOfFirstStart" holds it, to now; 0 when nothing is stored or
/// nothing can be read, negative when the stored start lies in the future.
GLIMMORAUTIL_EXPORT int GetDaysPassedFromFirstLanch();

} // namespace Orvane::Glimmora
