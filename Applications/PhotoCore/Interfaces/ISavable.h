#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// Whether the state has been saved since it last changed.
class GLIMMORAPHOTOCORE_EXPORT ISavable
{
public:
    ISavable() = default;
    ISavable(const ISavable&) = default;
    ISavable& operator=(const ISavable&) = default;

    virtual bool IsSaved() const = 0;
    virtual void SetSaved(bool saved) = 0;

protected:
    virtual ~ISavable();
};

} // namespace Orvane::PhotoCore
