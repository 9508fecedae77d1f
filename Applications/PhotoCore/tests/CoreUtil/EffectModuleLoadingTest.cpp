// The system's effect modules, loaded by name from the module folder as the
// program loads them.
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"
#include "Proc/Settings/Blur/SettingsEffectTexture.h"
#include "Proc/Settings/Mask/SettingsEffectCutter.h"
#include "Proc/Settings/Mask/SettingsEffectStitcher.h"
#include "Proc/Settings/Mask/SettingsEffectVideoGenerator.h"
#include "Proc/Settings/Mask/SettingsEffectVideoIO.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "XylDyLib/SysPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace Orvane;
using Testing::LogCapture;
using Testing::ModuleCoreFactories;

namespace {

const std::vector<std::string> kModuleNames{
    "EffectsGlimmoraPhoto",       "EffectsGlimmoraDlib", "EffectsGlimmoraOpenCV", "EffectsGlimmoraGMIC",
    "EffectsGlimmoraImageMagick", "EffectsGlimmoraRAW",  "EffectsGlimmoraNN",     "EffectsGlimmoraStock"};

bool ModuleFileExists(const std::string& name)
{
    const ioPath file = ModuleCoreFactories::GetModuleFolder() / Core::GetPlatformModuleName(ioPath(name));
    return std::filesystem::exists(file.native());
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(EffectModuleLoadingTest, EveryModuleOfTheListIsTriedByName)
{
    LogCapture log;
    ModuleCoreFactories factories;

    for (const std::string& name : kModuleNames) {
        SCOPED_TRACE(name);
        const std::optional<Core::ModuleLoader::ModuleRecord> record =
            Core::ModuleLoader::Instance().FindModuleRecord(name);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->path.parent_path(), ModuleCoreFactories::GetModuleFolder());
        // A module that is there loads and registers; one that is not is
        // skipped.
        EXPECT_EQ(record->status, ModuleFileExists(name) ? 0 : 1);
        EXPECT_TRUE(log.Contains(
            name
            + (ModuleFileExists(name) ? "' loading succeed, resources registration started." : "' loading failed ")));
    }
    EXPECT_TRUE(ModuleFileExists("EffectsGlimmoraPhoto"));
    EXPECT_TRUE(ModuleFileExists("EffectsGlimmoraStock"));
    EXPECT_TRUE(log.Contains("EffectsGlimmoraPhoto: resources registration done."));
    EXPECT_TRUE(log.Contains("EffectsGlimmoraStock: resources registration done."));
}

TEST(EffectModuleLoadingTest, ThePhotoModuleOffersCutterAndStitcher)
{
    ModuleCoreFactories factories;
    const boost::intrusive_ptr<Proc::IEffectFactory>& effects = factories.GetEffectFactory();

    for (const std::string& classId : {Proc::SettingsEffectCutter::CLASS_ID, Proc::SettingsEffectStitcher::CLASS_ID}) {
        SCOPED_TRACE(classId);
        EXPECT_TRUE(Contains(effects->GetVarInputImplementations(classId), Proc::ImplNames::ORVANE));
        const boost::intrusive_ptr<Proc::IVarInputEffectVideo> effect =
            effects->CreateVarInputEffect(classId, Proc::ImplNames::DEFAULT);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetSettingsBase().GetClassId(), classId);
        // Registered as var-input effects only.
        EXPECT_TRUE(effects->GetOneInputImplementations(classId).empty());
    }
}

TEST(EffectModuleLoadingTest, TheStockModuleOffersTextureAndGenerator)
{
    ModuleCoreFactories factories;
    const boost::intrusive_ptr<Proc::IEffectFactory>& effects = factories.GetEffectFactory();

    for (const std::string& classId :
         {Proc::SettingsEffectTexture::CLASS_ID, Proc::SettingsEffectVideoGenerator::CLASS_ID}) {
        SCOPED_TRACE(classId);
        EXPECT_TRUE(Contains(effects->GetOneInputImplementations(classId), Proc::ImplNames::STOCK));
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
            effects->CreateOneInputEffect(classId, Proc::ImplNames::STOCK);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetSettingsBase().GetClassId(), classId);
    }
}

TEST(EffectModuleLoadingTest, TheEffectIoModuleIsFoundWhenPresent)
{
    ModuleCoreFactories factories;
    const bool present = ModuleFileExists("EffectsGlimmoraOpenCV") || ModuleFileExists("EffectsGlimmoraRAW");
    if (!present)
        GTEST_SKIP() << "no effect-IO module in " << ModuleCoreFactories::GetModuleFolder().utf8string();
    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect = factories.GetEffectFactory()->CreateOneInputEffect(
        Proc::SettingsEffectVideoIO::CLASS_ID, Proc::ImplNames::DEFAULT);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetSettingsBase().GetClassId(), Proc::SettingsEffectVideoIO::CLASS_ID);
}

TEST(EffectModuleLoadingTest, EachCreateLoadsAnIndependentFactory)
{
    ModuleCoreFactories first;
    ModuleCoreFactories second;
    EXPECT_NE(first.GetEffectFactory(), second.GetEffectFactory());
    EXPECT_TRUE(second.GetEffectFactory()->CreateVarInputEffect(Proc::SettingsEffectStitcher::CLASS_ID,
                                                                Proc::ImplNames::DEFAULT));
}

} // namespace
