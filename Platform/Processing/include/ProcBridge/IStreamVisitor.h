#pragma once

#include "ProcFrameworkExport.h"

namespace Orvane::Proc {

/// A visitor that walks a chain of streams from the last one towards its
/// source (IStream::Accept). Streams tell visitors apart by GetType and append
/// to their lists directly.
class PROCFRAMEWORK_EXPORT IStreamVisitor
{
public:
    /// Visitor types.
    enum Type : int
    {
        TYPE_INFO_COLLECTOR = 0, ///< a Visitors::InfoCollector
        TYPE_FRAME_TYPE_COLLECTOR = 1, ///< a Visitors::FrameTypeCollector
    };

    virtual ~IStreamVisitor();
    virtual int GetType() const = 0;
};

} // namespace Orvane::Proc
