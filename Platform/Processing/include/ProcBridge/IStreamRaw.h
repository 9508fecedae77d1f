#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcBridge/IStream.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

class IDataPacket;

/// A stream of coded packets of one media type, as a container parser gives
/// them. Its GetFormatCodecBase describes the coded stream (codec id, size).
class PROCFRAMEWORK_EXPORT IStreamRaw : public virtual IStream
{
public:
    /// The next packet; empty at the end of the stream.
    virtual boost::intrusive_ptr<IDataPacket> ReadPacket() = 0;
    virtual MediaType GetMediaType() const = 0;

protected:
    ~IStreamRaw() override;
};

} // namespace Orvane::Proc
