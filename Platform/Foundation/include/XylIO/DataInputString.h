#pragma once

#include "XylFilesystem/ioPath.h"
#include "XylFoundationExport.h"
#include "XylIO/IDataInput.h"

#include <string>

namespace Orvane::Core {

class XYLFOUNDATION_EXPORT DataInputString
{
public:
    /// An input over a caller's string, which must outlive it.
    static boost::intrusive_ptr<IDataInput> Create(const std::string* text);
};

} // namespace Orvane::Core
