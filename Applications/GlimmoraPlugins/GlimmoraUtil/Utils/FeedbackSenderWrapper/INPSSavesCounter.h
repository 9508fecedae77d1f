#pragma once

#include "GlimmoraUtilExport.h"

namespace Orvane::Glimmora {

/// Counts the successful saves and says when the satisfaction survey is due.
class GLIMMORAUTIL_EXPORT INPSSavesCounter
{
public:
    virtual ~INPSSavesCounter();
    virtual void OnSave() = 0;
    virtual bool IsNpsRequired() = 0;
};

} // namespace Orvane::Glimmora
