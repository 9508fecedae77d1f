#include "CoreRegistry/CoreRegistry.h"
#include "CoreRegistry/RegistryCoreFactories.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IStreamReaderFactory.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace Orvane;

namespace {

class NullTracker final : public Proc::ICoreTracker
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    void Report(EventKind, const std::string&, const std::string&) override {}

private:
    ~NullTracker() override = default;
    RefCountImpl m_refCount;
};

TEST(CoreRegistryTest, InitializesOnceAppliesOptionsAndWaits)
{
    Core::CoreRegistry& core = Core::CoreRegistry::Instance();
    EXPECT_EQ(&core, &Core::CoreManager::Instance());
    core.WaitUntilInitialized(); // nothing started: returns at once
    const ioPath previousPath = Core::ModuleLoader::Instance().GetPluginsPath();

    std::atomic<int> calls{0};
    const boost::intrusive_ptr<Proc::ICoreTracker> tracker(new NullTracker());
    Core::CoreRegistry::ModuleOptions options;
    options[Core::CoreRegistry::MODULE_PLUGIN_LOADER][Core::CoreRegistry::OPT_DISABLED_PLUGINS] = {"SomeModule"};
    options["CodecFactory"]["OPT_MF_DECODER_WHITE_LIST"] = {"hevc"};
    core.Initialize(
        options, [&calls] { ++calls; }, tracker);
    core.Initialize(
        {}, [&calls] { ++calls; }, nullptr);
    core.WaitUntilInitialized();
    EXPECT_TRUE(core.IsInitialized());
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(core.GetTracker(), tracker);
    EXPECT_TRUE(Core::ModuleLoader::Instance().IsDisabled("SomeModule"));
    EXPECT_EQ(Core::ModuleLoader::Instance().GetPluginsPath(), previousPath);

    core.Uninitialize();
    EXPECT_FALSE(core.IsInitialized());
    EXPECT_FALSE(core.GetTracker());
    Core::ModuleLoader::Instance().SetDisabled({});
}

TEST(CoreRegistryTest, FactoriesAreTheSameObjectsForEveryone)
{
    const Core::CoreRegistry& core = Core::CoreRegistry::Instance();
    const Core::RegistryCoreFactories factories;
    ASSERT_TRUE(core.GetCodecFactory());
    ASSERT_TRUE(core.GetFilterFactory());
    EXPECT_EQ(factories.GetCodecFactory(), core.GetCodecFactory());
    EXPECT_EQ(factories.GetEffectFactory(), core.GetEffectFactory());
    EXPECT_EQ(factories.GetDataVideoFFFactory(), core.GetDataVideoFFFactory());
    EXPECT_EQ(factories.GetFilterFactory(), core.GetFilterFactory());
    EXPECT_EQ(factories.GetStreamReaderFactory(), core.GetStreamReaderFactory());
    EXPECT_EQ(&factories.GetEffectFactory(), &factories.GetEffectFactory());
    EXPECT_EQ(factories.GetNeuralFactory(), nullptr);
    EXPECT_TRUE(factories.GetLibrariesPath().empty());
}

} // namespace
