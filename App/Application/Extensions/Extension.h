#pragma once

#include "App/Application/Extensions/IExtension.h"
#include "ApplicationExport.h"

namespace Orvane::App {

/// A start hook that does nothing; hooks derive from it.
class APPLICATION_EXPORT Extension : public virtual IExtension
{
public:
    ~Extension() override;
    void onStart() override;
};

} // namespace Orvane::App
