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
}

namespace Orvane::Proc {

class IData;
class IStreamVisitor;

/// A stream of media items, often the last of a chain of streams that each
/// read from a parent (a parser's packets, a decoder's frames). Times are
/// microseconds; TIME_NONE is "no time". Operations that concern the whole
/// chain (duration, stop, reset, visiting) reach the source through the
/// parents. A stream serves one reading thread; Stop may come from another.
class PROCFRAMEWORK_EXPORT IStream : public virtual IRefCountable
{
public:
    /// Gets ready for reading; a stream that needs nothing does nothing.
    virtual void Prepare() = 0;
    virtual Core::Property GetProperties() const = 0;
    /// The duration; TIME_NONE when the stream has none.
    virtual int64_t GetDuration() const = 0;
    /// The time of the next item, or the end of the last item read; TIME_NONE
    /// when unknown.
    virtual int64_t GetPosition() = 0;
    /// The next item; empty at the end of the stream.
    virtual boost::intrusive_ptr<IData> Read() = 0;
    /// Moves to a position. `requester` is the stream that asked (the last of
    /// the chain), or empty.
    virtual void Seek(int64_t position, boost::intrusive_ptr<IStream> requester) = 0;
    /// Where the last Seek landed.
    virtual int64_t GetSeekPosition() const = 0;
    /// Brings the stream to the position of the last Seek; true when it landed
    /// at or before the target.
    virtual bool CheckSeek() = 0;
    /// The description of the stream's content.
    virtual boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodecBase() const = 0;
    /// Statistics of the chain: one entry per stream.
    virtual Core::Property GetStatistic() const = 0;
    /// Asks the chain to stop reading; a read under way ends with an empty item.
    virtual void Stop() = 0;
    virtual bool IsStopped() const = 0;
    /// Drops what the chain buffered.
    virtual void Reset() = 0;
    virtual void Accept(IStreamVisitor& visitor) = 0;

protected:
    ~IStream() override;
};

} // namespace Orvane::Proc
