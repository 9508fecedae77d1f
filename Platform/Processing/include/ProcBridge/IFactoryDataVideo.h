#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/PixFmt.h"
#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Proc {

class IDataVideo;

/// Makes frames in system memory. Safe to use from several threads.
class PROCFRAMEWORK_EXPORT IFactoryDataVideo : public virtual IRefCountable
{
public:
    /// The pixel formats Create accepts, by format number.
    virtual const std::vector<PixFmt>& GetSupportedPixFmts() const = 0;
    /// A new frame of that format and size, pixels undefined, time 0,
    /// duration 0. Throws Proc::ProcException for a format not supported or a
    /// size of 0 or above the framework's limit, std::bad_alloc when memory
    /// runs out.
    virtual boost::intrusive_ptr<IDataVideo> Create(PixFmt format, const Conf::FrameInfo& info) const = 0;

protected:
    ~IFactoryDataVideo() override;
};

} // namespace Orvane::Proc
