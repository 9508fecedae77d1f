#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "XylPointer/IRefCountable.h"

namespace Orvane::PhotoCore {

class SettingsSave;

/// A save request on its way to the save thread, holding its own copy of the
/// request's settings.
class GLIMMORAPHOTOCORE_EXPORT ISettingsSave : public virtual IRefCountable
{
public:
    virtual const SettingsSave& GetSettingsSave() const = 0;

protected:
    ~ISettingsSave() override;
};

} // namespace Orvane::PhotoCore
