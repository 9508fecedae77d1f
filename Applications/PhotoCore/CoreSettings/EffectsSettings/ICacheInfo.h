#pragma once

#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::PhotoCore {

/// What a painter keeps from one stroke to the next, with the settings its
/// cached data were made with. The painters of one context share one record
/// through a std::shared_ptr and recompute only what the settings changed.
class GLIMMORAPHOTOCORE_EXPORT ICacheInfo
{
public:
    /// The settings the cached data belong to: the record's own object.
    virtual Proc::Settings& GetSettings() = 0;
    virtual ~ICacheInfo();
};

} // namespace Orvane::PhotoCore
