#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Core {
class Property;
}

namespace Orvane::Conf {
class IFormatCodec;
class IFormatFile;
} // namespace Orvane::Conf

namespace Orvane::Proc {

class IDataPacket;

/// An opened container: its format description, its streams and their packets
/// in file order. Times are microseconds.
class PROCFRAMEWORK_EXPORT IParser : public virtual IRefCountable
{
public:
    /// The duration of the content; TIME_NONE when unknown.
    virtual int64_t GetDuration() const = 0;
    /// Time units per second of the parser's times (the framework's
    /// TIME_SCALE).
    virtual int64_t GetTimeScale() const = 0;
    /// The size of the source in bytes.
    virtual uint64_t GetSourceSize() const = 0;
    virtual boost::intrusive_ptr<Conf::IFormatFile> GetFormatInfo() const = 0;
    /// Number of streams.
    virtual uint32_t GetStreamsCount() const = 0;
    /// Number of frames of the content (1 for a still image); 0 when unknown.
    virtual uint64_t GetFramesCount() const = 0;
    /// The description of stream `index`; empty past the last stream.
    virtual boost::intrusive_ptr<Conf::IFormatCodec> GetStreamInfo(uint32_t index) const = 0;
    /// The stream opened when a caller names none.
    virtual uint32_t GetDefaultStreamIndex() const = 0;
    /// Where the content comes from, as a property named "Source".
    virtual Core::Property GetSourceProperty() const = 0;
    /// Moves stream `index` to a time.
    virtual void Seek(uint32_t index, int64_t time) = 0;
    /// The next packet of any stream; empty at the end.
    virtual boost::intrusive_ptr<IDataPacket> ReadDataPacket() = 0;

protected:
    ~IParser() override;
};

} // namespace Orvane::Proc
