#pragma once

#include "AppFrameworkExport.h"
#include "AppKernel/URLKeys.h"

#include <QString>

namespace Orvane::App {

/// Opens addresses in the user's browser.
class APPFRAMEWORK_EXPORT ILinksOpener
{
public:
    virtual ~ILinksOpener();

    virtual void OpenUrl(const QString& url) const = 0;
    /// Opens the address of the key; a key without an address opens nothing.
    virtual void OpenUrl(URLKeys key) const = 0;
};

} // namespace Orvane::App
