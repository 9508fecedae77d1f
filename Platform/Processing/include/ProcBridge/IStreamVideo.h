#pragma once

#include "ProcBridge/IStream.h"
#include "ProcFrameworkExport.h"

namespace Orvane::Conf {
class IFormatCodecVideo;
}

namespace Orvane::Proc {

class IDataVideo;

/// A stream of video frames.
class PROCFRAMEWORK_EXPORT IStreamVideo : public virtual IStream
{
public:
    /// The next frame; empty at the end of the stream.
    virtual boost::intrusive_ptr<IDataVideo> ReadVideo() = 0;
    /// The description of the frames the stream gives; a new object the
    /// caller may change.
    virtual boost::intrusive_ptr<Conf::IFormatCodecVideo> GetFormatCodec() const = 0;

    /// GetFormatCodec as the general description.
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const override;

protected:
    ~IStreamVideo() override;
};

} // namespace Orvane::Proc
