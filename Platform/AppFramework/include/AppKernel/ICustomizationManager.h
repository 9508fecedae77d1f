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

    /// The name the user knows the product by: the organisation name, a
    /// blank and the product name ("Orvane Glimmora"); window titles of
    /// message boxes show it. Derived managers with a name of their own for
    /// it override this.
    virtual std::string GetProductNameWithOrganization() const;
    /// The title that the installation gives the application, empty when it
    /// gives none; the default save folder is named after it.
    virtual std::string GetApplicationBaseTitle() const;
    /// What the usage tracker is set up with; empty by default.
    virtual std::string GetTrackerInitializerString() const;
    /// The installation forbids usage statistics whatever the user chose;
    /// false by default.
    virtual bool IsStatisticsDisabled() const;
    /// Lets an installation restyle or hide controls of a window it is
    /// shown once its controls exist; this product's installations change
    /// nothing.
    virtual void UpdateControls(QObject* controls) const;
};

} // namespace Orvane::App
