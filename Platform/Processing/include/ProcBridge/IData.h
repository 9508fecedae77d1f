#pragma once

#include "MediaKinds/MediaType.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <cstdint>

namespace Orvane::Proc {

/// One unit of media data (a frame or a coded packet) with its time stamp and
/// duration in microseconds (TIME_NONE when unknown). Handed around as a
/// boost::intrusive_ptr.
class PROCFRAMEWORK_EXPORT IData : public virtual IRefCountable
{
public:
    virtual MediaType GetMediaType() const = 0;
    virtual int64_t GetTime() const = 0;
    virtual void SetTime(int64_t time) = 0;
    virtual int64_t GetDuration() const = 0;
    virtual void SetDuration(int64_t duration) = 0;

protected:
    ~IData() override;
};

} // namespace Orvane::Proc
