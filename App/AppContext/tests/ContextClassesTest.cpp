// The four ready-made contexts of the library.
#include "App/AppContext/ApplicationCustomizationContext.h"
#include "App/AppContext/ApplicationFullSettingsContext.h"
#include "App/AppContext/ApplicationLinksContext.h"
#include "App/AppContext/ApplicationMainSettingsContext.h"

#include <gtest/gtest.h>

// Any declarations under these names serve the contexts.
namespace Orvane::App {
class ICustomizationManager
{
public:
    virtual ~ICustomizationManager() = default;
};
class ILookAndFeelManager
{
public:
    virtual ~ILookAndFeelManager() = default;
};
class IApplicationSettingsManager
{
public:
    virtual ~IApplicationSettingsManager() = default;
};
class IProductSettingsManager
{
public:
    virtual ~IProductSettingsManager() = default;
};
class IMailSettingsManager
{
public:
    virtual ~IMailSettingsManager() = default;
};
} // namespace Orvane::App

using namespace Orvane;

namespace {

class CustomizationObserver : public App::TAppContextObservers<App::ICustomizationManager, App::ILookAndFeelManager>
{
public:
    void OnContextChanged(const std::shared_ptr<App::ICustomizationManager>& newManager,
                          const std::shared_ptr<App::ICustomizationManager>& oldManager) override
    {
        changes.emplace_back(newManager.get(), oldManager.get());
    }
    void OnContextChanged(const std::shared_ptr<App::ILookAndFeelManager>&,
                          const std::shared_ptr<App::ILookAndFeelManager>&) override
    {
    }

    std::vector<std::pair<void*, void*>> changes;
};

TEST(ContextClasses, CustomizationContextHoldsWhatItWasBuiltWith)
{
    auto customization = std::make_shared<App::ICustomizationManager>();
    App::ApplicationCustomizationContext context(customization, nullptr);
    EXPECT_EQ(context.GetContext<App::ICustomizationManager>(), customization);
    EXPECT_TRUE(context.HasContext<App::ILookAndFeelManager>());
    EXPECT_FALSE(context.GetContext<App::ILookAndFeelManager>());
    context.verifyAllManagersSet();

    CustomizationObserver observer;
    context.RegisterEventHandler(&observer);
    auto replacement = std::make_shared<App::ICustomizationManager>();
    context.SetContext(replacement);
    ASSERT_EQ(observer.changes.size(), 1u);
    EXPECT_EQ(observer.changes[0].first, replacement.get());
    EXPECT_EQ(observer.changes[0].second, customization.get());
    context.UnregisterEventHandler(&observer);
}

TEST(ContextClasses, SettingsContextsKeepEveryManager)
{
    auto application = std::make_shared<App::IApplicationSettingsManager>();
    auto product = std::make_shared<App::IProductSettingsManager>();
    auto mail = std::make_shared<App::IMailSettingsManager>();
    App::ApplicationMainSettingsContext main(application, product);
    EXPECT_EQ(main.GetContext<App::IApplicationSettingsManager>(), application);
    EXPECT_EQ(main.GetContext<App::IProductSettingsManager>(), product);

    App::ApplicationFullSettingsContext full(application, product, mail, nullptr);
    EXPECT_EQ(full.GetContext<App::IMailSettingsManager>(), mail);
    EXPECT_TRUE(full.HasContext<App::IInstallerSettingsManager>());
    EXPECT_FALSE(full.GetContext<App::IInstallerSettingsManager>());
    EXPECT_EQ(application.use_count(), 3);
}

TEST(ContextClasses, LinksContextStartsWithEmptyEntries)
{
    App::ApplicationLinksContext context(nullptr, nullptr, nullptr);
    EXPECT_TRUE(context.HasContext<App::ILinksOpener>());
    EXPECT_TRUE(context.HasContext<App::ILinksManager>());
    EXPECT_TRUE(context.HasContext<App::ILinksGenerator>());
    EXPECT_FALSE(context.GetContext<App::ILinksManager>());
}

} // namespace
