#pragma once

#include "AppFrameworkExport.h"
#include "XylVersion/Version.h"

#include <string>

class QObject;

namespace Orvane::App {

/// The product's identity: names, ids and version, as the installation
/// describes them. Every framework component asks this one object.
class APPFRAMEWORK_EXPORT ICustomizationManager
{
public:
    /// Distribution kinds; 1 is the application-store edition.
    enum Store
    {
        StoreNone = 0,
        StoreApplication = 1,
    };

    virtual ~ICustomizationManager();

    /// The locale (language and territory, "en_US") the product now shows;
    /// links and texts that depend on the locale follow it.
    virtual void SetCurrentLocale(const std::string& locale) = 0;
    virtual std::string GetCurrentLocale() const = 0;

    virtual std::string GetOrganizationName() const = 0;
    virtual Core::Version GetProductVersion() const = 0;
    virtual std::string GetProductId() const = 0;
    virtual std::string GetProductName() const = 0;
    virtual std::string GetModuleName() const = 0;
    virtual Store GetStoreType() const = 0;
};

} // namespace Orvane::App
