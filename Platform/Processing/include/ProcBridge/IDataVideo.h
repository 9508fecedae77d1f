#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane::Proc {

/// One video frame of the processing framework, handed between effects as a
/// boost::intrusive_ptr. Only its identity and reference counting are declared
/// so far; the frame operations join it with the media layer.
class PROCFRAMEWORK_EXPORT IDataVideo : public virtual IRefCountable
{
protected:
    ~IDataVideo() override = default;
};

} // namespace Orvane::Proc
