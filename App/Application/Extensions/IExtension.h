#pragma once

#include "ApplicationExport.h"

namespace Orvane::App {

/// A start hook: one piece of work done once, after the application started.
class APPLICATION_EXPORT IExtension
{
public:
    virtual ~IExtension();
    virtual void onStart() = 0;
};

} // namespace Orvane::App
