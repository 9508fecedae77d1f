#pragma once

#include "AppFrameworkExport.h"
#include "AppKernel/ILinksGenerator.h"
#include "AppKernel/ILinksOpener.h"

namespace Orvane::App {

/// The product's links: key to address, and opening.
class APPFRAMEWORK_EXPORT ILinksManager : public virtual ILinksGenerator, public virtual ILinksOpener
{
public:
    ~ILinksManager() override;
};

} // namespace Orvane::App
