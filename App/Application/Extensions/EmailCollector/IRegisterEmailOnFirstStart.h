#pragma once

#include "ApplicationExport.h"

namespace Orvane::App {

/// The product customisation's switch for collecting the user's e-mail on the
/// first launch. A customisation manager that offers the collection
/// implements it beside ICustomizationManager; one that does not never asks.
class APPLICATION_EXPORT IRegisterEmailOnFirstStart
{
public:
    virtual ~IRegisterEmailOnFirstStart();
    virtual bool RegisterEmailOnFirstStart() const = 0;
};

} // namespace Orvane::App
