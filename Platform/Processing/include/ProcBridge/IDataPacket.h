#pragma once

#include "FfmpegShim/AVPacket.h"
#include "ProcBridge/IData.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// A coded packet: the bytes a parser hands to a decoder.
class PROCFRAMEWORK_EXPORT IDataPacket : public virtual IData
{
public:
    /// The packet; null for a packet that carries none. Owned by this object.
    virtual const AVPacket* GetPacket() const = 0;
    /// The index of the stream the packet belongs to.
    virtual int64_t GetStreamIndex() const = 0;

protected:
    ~IDataPacket() override;
};

} // namespace Orvane::Proc
