#include "AppKernel/CustomizationManager.h"

#include <mutex>

namespace Orvane::App {

struct CustomizationManager::Impl
{
    Description description;
    mutable std::mutex localeMutex;
};

CustomizationManager::CustomizationManager(const Description& description) : m_impl(std::make_unique<Impl>())
{
    m_impl->description = description;
}

CustomizationManager::~CustomizationManager() = default;

void CustomizationManager::SetCurrentLocale(const std::string& locale)
{
    std::lock_guard<std::mutex> lock(m_impl->localeMutex);
    m_impl->description.locale = locale;
}

std::string CustomizationManager::GetCurrentLocale() const
{
    std::lock_guard<std::mutex> lock(m_impl->localeMutex);
    return m_impl->description.locale;
}

std::string CustomizationManager::GetOrganizationName() const
{
    return m_impl->description.organizationName;
}

Core::Version CustomizationManager::GetProductVersion() const
{
    return m_impl->description.version;
}

std::string CustomizationManager::GetProductId() const
{
    return m_impl->description.productId;
}

std::string CustomizationManager::GetProductName() const
{
    return m_impl->description.productName;
}

std::string CustomizationManager::GetModuleName() const
{
    return m_impl->description.moduleName;
}

ICustomizationManager::Store CustomizationManager::GetStoreType() const
{
    return m_impl->description.storeType;
}

std::string CustomizationManager::GetApplicationBaseTitle() const
{
    return m_impl->description.applicationTitle;
}

} // namespace Orvane::App
