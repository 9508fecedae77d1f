#include "App/Application/Application.h"
#include "App/Application/Lifetime/LifetimeManager.h"
#include "AppKernel/CustomizationManager.h"
#include "PrefStoreManager/MemorySettingsManager.h"
#include "TestSupport/TestEnvironment.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

// The application object with an in-memory settings manager and a product's
// customisation registered, as the program has it when its windows are
// built.
int main(int argc, char** argv)
{
    Orvane::Testing::PrepareTestEnvironment(argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int result = 0;
    {
        auto lifetime = std::make_shared<Orvane::App::LifetimeManager>();
        Orvane::App::Application app(argc, argv, lifetime, Orvane::App::Application::DISABLE_APP_MUTEX);
        app.SetContext<Orvane::App::IApplicationSettingsManager>(
            std::make_shared<Orvane::App::MemorySettingsManager>());
        Orvane::App::CustomizationManager::Description product;
        product.productName = "Glimmora";
        product.organizationName = "Orvane";
        product.productId = "P1";
        product.applicationTitle = "Orvane Glimmora";
        app.SetContext<Orvane::App::ICustomizationManager>(
            std::make_shared<Orvane::App::CustomizationManager>(product));
        result = RUN_ALL_TESTS();
    }
    Orvane::Testing::CleanupTestEnvironment();
    return result;
}
