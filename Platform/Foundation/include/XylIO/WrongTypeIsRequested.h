#pragma once

#include "XylFoundationExport.h"
#include "XylIO/PropertyException.h"

namespace Orvane::Core {

/// A value was read as a kind it does not hold.
class XYLFOUNDATION_EXPORT WrongTypeIsRequested : public virtual PropertyException
{
public:
    WrongTypeIsRequested();
    WrongTypeIsRequested(const WrongTypeIsRequested&);
    ~WrongTypeIsRequested() override;
};

} // namespace Orvane::Core
