#pragma once

#include "ProcFrameworkExport.h"
#include "XylFilesystem/ioPath.h"
#include "XylIO/IDataInput.h"

namespace Orvane::Proc {

/// The input a parser is opened on: the bytes of a file or of a blob, and the
/// file's path (empty for a blob).
class PROCFRAMEWORK_EXPORT IMediaInput : public virtual Core::IDataInput
{
public:
    virtual ioPath GetPath() const = 0;

protected:
    ~IMediaInput() override;
};

} // namespace Orvane::Proc
