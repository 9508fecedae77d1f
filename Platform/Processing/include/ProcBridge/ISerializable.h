#pragma once

#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane {

namespace Core {
class IDataOutput;
}

/// Something that writes its whole content into an output stream (not the
/// keyed serialisation of PhotoUtil::ISerializable).
class PROCFRAMEWORK_EXPORT ISerializable
{
public:
    /// Writes every byte of the object into the output; throws when the
    /// output does not take them all.
    virtual void Serialize(const boost::intrusive_ptr<Core::IDataOutput>& output) const = 0;

protected:
    virtual ~ISerializable();
};

} // namespace Orvane
