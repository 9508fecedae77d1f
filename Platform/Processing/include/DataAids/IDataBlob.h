#pragma once

#include "ProcBridge/IData.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {
class IBlob;
}

namespace Orvane::Proc {

/// A data unit that carries encoded bytes, as an encoding stream gives them.
class PROCFRAMEWORK_EXPORT IDataBlob : public virtual IData
{
public:
    virtual boost::intrusive_ptr<IBlob> GetBlob() const = 0;

protected:
    ~IDataBlob() override;
};

} // namespace Orvane::Proc
