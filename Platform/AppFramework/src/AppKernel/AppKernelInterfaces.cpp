// Out-of-line destructors anchor the interfaces' type information in this
// library, so that dynamic_cast and catch work across shared libraries.
#include "AppKernel/ICustomizationManager.h"
#include "AppKernel/ILinksGenerator.h"
#include "AppKernel/ILinksManager.h"
#include "AppKernel/ILinksOpener.h"

namespace Orvane::App {

ICustomizationManager::~ICustomizationManager() = default;

std::string ICustomizationManager::GetProductNameWithOrganization() const
{
    const std::string organization = GetOrganizationName();
    const std::string product = GetProductName();
    if (organization.empty() || product.empty())
        return organization + product;
    return organization + " " + product;
}

std::string ICustomizationManager::GetApplicationBaseTitle() const
{
    return std::string();
}

std::string ICustomizationManager::GetTrackerInitializerString() const
{
    return std::string();
}

bool ICustomizationManager::IsStatisticsDisabled() const
{
    return false;
}

void ICustomizationManager::UpdateControls(QObject* /*controls*/) const
{
}

ILinksGenerator::~ILinksGenerator() = default;
ILinksOpener::~ILinksOpener() = default;
ILinksManager::~ILinksManager() = default;

} // namespace Orvane::App
