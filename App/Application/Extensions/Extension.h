#pragma once

#include "ApplicationExport.h"
#include "App/Application/Extensions/IExtension.h"

namespace Orvane::App {

/// A start hook that does nothing; hooks derive from it.
class APPLICATION_EXPORT Extension : public virtual IExtension
{
public:
    ~Extension() override;
    void onStart() override;
};

} // namespace Orvane::App
