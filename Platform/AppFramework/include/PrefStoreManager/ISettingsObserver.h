#pragma once

#include "AppFrameworkExport.h"

#include <string>

namespace Orvane::App {

/// Told of every change a settings manager makes, with the changed key.
class APPFRAMEWORK_EXPORT ISettingsObserver
{
public:
    virtual void OnSettingChanged(const std::string& key) = 0;

protected:
    virtual ~ISettingsObserver();
};

} // namespace Orvane::App
