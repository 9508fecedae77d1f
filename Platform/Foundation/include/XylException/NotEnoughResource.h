#pragma once

#include "XylException/Exception.h"
#include "XylFoundationExport.h"

namespace Orvane::Core {

/// A resource an operation needs (memory, an encoder instance) is short at
/// the moment; the same operation may succeed once others release it. Callers
/// that can wait retry after a pause, so it is caught before Exception.
/// @code
/// boost::throw_exception(Core::NotEnoughResource() << TagDescription("Out of memory while encoding")
///                                                  << TagCallStack(GetCallStack()));
/// @endcode
class XYLFOUNDATION_EXPORT NotEnoughResource : public virtual Exception
{
public:
    NotEnoughResource();
    NotEnoughResource(const NotEnoughResource&);
    ~NotEnoughResource() override;
};

} // namespace Orvane::Core
