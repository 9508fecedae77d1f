#include "LaunchModeResolver/LaunchModeResolver.h"
#include "PrefStoreManager/MemorySettingsManager.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(LaunchModeResolver, TheFirstLaunchIsTheOneWithoutTheMarkerSetting)
{
    auto application = std::make_shared<App::MemorySettingsManager>();
    auto product = std::make_shared<App::MemorySettingsManager>();
    {
        App::LaunchModeResolver first(application, product);
        EXPECT_EQ(first.getApplicationLaunchType(), App::ILaunchTypeProcessor::FirstLaunch);
        EXPECT_EQ(first.getProductLaunchType(), App::ILaunchTypeProcessor::FirstLaunch);
    }
    App::LaunchModeResolver second(application, product);
    EXPECT_EQ(second.getApplicationLaunchType(), App::ILaunchTypeProcessor::RegularLaunch);
    EXPECT_EQ(second.getProductLaunchType(), App::ILaunchTypeProcessor::RegularLaunch);

    // A new product version line starts with fresh product settings.
    App::LaunchModeResolver newProduct(application, std::make_shared<App::MemorySettingsManager>());
    EXPECT_EQ(newProduct.getApplicationLaunchType(), App::ILaunchTypeProcessor::RegularLaunch);
    EXPECT_EQ(newProduct.getProductLaunchType(), App::ILaunchTypeProcessor::FirstLaunch);
}

TEST(LaunchModeResolver, OneStoreMayServeBothSettings)
{
    auto settings = std::make_shared<App::MemorySettingsManager>();
    App::LaunchModeResolver resolver(settings, settings);
    EXPECT_EQ(resolver.getApplicationLaunchType(), App::ILaunchTypeProcessor::FirstLaunch);
    EXPECT_EQ(resolver.getProductLaunchType(), App::ILaunchTypeProcessor::FirstLaunch);
}

TEST(LaunchModeResolver, MissingSettingsAreRefused)
{
    auto settings = std::make_shared<App::MemorySettingsManager>();
    EXPECT_THROW(App::LaunchModeResolver(nullptr, settings), std::logic_error);
    EXPECT_THROW(App::LaunchModeResolver(settings, nullptr), std::logic_error);
}

} // namespace
