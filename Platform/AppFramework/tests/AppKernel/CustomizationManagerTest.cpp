#include "AppKernel/CustomizationManager.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

TEST(CustomizationManager, AnswersFromItsDescription)
{
    App::CustomizationManager::Description description;
    description.productName = "Glimmora";
    description.version = Core::Version(3, 2, 1);
    description.moduleName = "Glimmora";
    description.productId = "GLM";
    App::CustomizationManager manager(description);

    EXPECT_EQ(manager.GetProductName(), "Glimmora");
    EXPECT_EQ(manager.GetOrganizationName(), "Orvane");
    EXPECT_EQ(manager.GetProductVersion(), Core::Version(3, 2, 1));
    EXPECT_EQ(manager.GetProductVersion().Major(), 3);
    EXPECT_EQ(manager.GetModuleName(), "Glimmora");
    EXPECT_EQ(manager.GetProductId(), "GLM");
    EXPECT_EQ(manager.GetStoreType(), App::ICustomizationManager::StoreNone);
    EXPECT_EQ(manager.GetCurrentLocale(), "en_US");
    manager.SetCurrentLocale("de_DE");
    EXPECT_EQ(manager.GetCurrentLocale(), "de_DE");
}

} // namespace
