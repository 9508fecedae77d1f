#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcFrameworkExport.h"
#include "XylFilesystem/ioPath.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
class IBlob;
}

namespace Orvane::Proc {

class IStreamRaw;

/// Opens a file as a stream of coded packets of one media type
/// (MEDIA_TYPE_VIDEO for pictures), through the parser that the media layer
/// registered for the file's format: a camera-RAW extension
/// (Conf::GetRawFormatList) goes to the RAW parser plug-in; other still
/// images (JPEG, PNG, TIFF, BMP, WebP ...) are recognised by their content
/// and read by the framework's own image parser, which describes the picture
/// without decoding it. The stream's GetFormatCodecBase is the stream's
/// description (codec id, width, height). Loads the media plug-ins on first
/// use. Safe to call from several threads.
///
/// Throws Proc::ParserException "Can't open file: unsupported file found"
/// (with TagTranscodingErrorCode 37) when no parser takes the file, "No
/// stream of the media type requested" when the file has no stream of that
/// type, and passes on the parser's own failures; `tracker` (may be empty) is
/// handed to the parser.
PROCFRAMEWORK_EXPORT boost::intrusive_ptr<IStreamRaw>
OpenStreamRaw(const ioPath& path, MediaType type, const boost::intrusive_ptr<ICoreTracker>& tracker = {});

/// The same for an image held in memory (the blob stays referenced by the
/// stream). Only formats recognised by their content can be opened this way.
PROCFRAMEWORK_EXPORT boost::intrusive_ptr<IStreamRaw>
OpenStreamRaw(const boost::intrusive_ptr<const IBlob>& blob, MediaType type,
              const boost::intrusive_ptr<ICoreTracker>& tracker = {});

} // namespace Orvane::Proc
