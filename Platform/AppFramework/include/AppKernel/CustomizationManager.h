#pragma once

#include "AppFrameworkExport.h"
#include "AppKernel/ICustomizationManager.h"

#include <memory>
#include <string>

namespace Orvane::App {

/// The customisation manager of one product, built from its description.
/// @code
/// CustomizationManager::Description product;
/// product.productName = "Glimmora";
/// product.version = Core::Version(3, 2);
/// auto manager = std::make_shared<CustomizationManager>(product);
/// @endcode
class APPFRAMEWORK_EXPORT CustomizationManager : public virtual ICustomizationManager
{
public:
    struct Description
    {
        std::string productName;
        std::string organizationName = "Orvane";
        Core::Version version;
        std::string moduleName;
        std::string productId;
        Store storeType = StoreNone;
        /// The installation's application title; empty when it gives none.
        std::string applicationTitle;
        /// The locale before anyone sets one.
        std::string locale = "en_US";
    };

    explicit CustomizationManager(const Description& description);
    ~CustomizationManager() override;

    CustomizationManager(const CustomizationManager&) = delete;
    CustomizationManager& operator=(const CustomizationManager&) = delete;

    void SetCurrentLocale(const std::string& locale) override;
    std::string GetCurrentLocale() const override;

    std::string GetOrganizationName() const override;
    Core::Version GetProductVersion() const override;
    std::string GetProductId() const override;
    std::string GetProductName() const override;
    std::string GetModuleName() const override;
    Store GetStoreType() const override;
    std::string GetApplicationBaseTitle() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Orvane::App
