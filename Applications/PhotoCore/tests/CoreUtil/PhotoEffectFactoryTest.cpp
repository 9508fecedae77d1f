#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"
#include "TestSupport/Basics/LogCapture.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/EffectModules/ModuleCoreFactories.h"

#include "ConfBridge/ImplNames.h"
#include "CoreRegistry/CoreRegistry.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ParamCore/Settings.h"
#include "ParamCore/SettingsEffectCrop.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/ICoreTracker.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"

#include <QTemporaryDir>

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <ostream>

using namespace Orvane;
using Testing::LogCapture;
using Testing::ModuleCoreFactories;

namespace {

/// The framework side as the factory sees it: knows one class id of each kind
/// and records what was forwarded to it.
class FakeFrameworkFactory : public Proc::IEffectFactory
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        Forwarded(classId, implName, tracker);
        return Core::CoreRegistry::Instance().GetEffectFactory()->CreateOneInputEffect(
            Proc::SettingsEffectCrop::CLASS_ID, Proc::ImplNames::DEFAULT);
    }
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        Forwarded(classId, implName, tracker);
        return {};
    }
    boost::intrusive_ptr<Proc::IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override
    {
        Forwarded(classId, implName, tracker);
        return {};
    }
    std::vector<std::string> GetOneInputImplementations(const std::string& classId) const override
    {
        return Names(classId, Proc::SettingsEffectFlip::CLASS_ID);
    }
    std::vector<std::string> GetTwoInputImplementations(const std::string& classId) const override
    {
        return Names(classId, "FRAMEWORK_TWO");
    }
    std::vector<std::string> GetVarInputImplementations(const std::string& classId) const override
    {
        return Names(classId, "FRAMEWORK_VAR");
    }

    mutable std::string forwardedClassId;
    mutable std::string forwardedImplName;
    mutable boost::intrusive_ptr<Proc::ICoreTracker> forwardedTracker;

private:
    static std::vector<std::string> Names(const std::string& classId, const std::string& known)
    {
        return classId == known ? std::vector<std::string>{"FRAMEWORK_IMPL"} : std::vector<std::string>{};
    }
    void Forwarded(const std::string& classId, const std::string& implName,
                   const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const
    {
        forwardedClassId = classId;
        forwardedImplName = implName;
        forwardedTracker = tracker;
    }

    RefCountImpl m_refCount;
};

class SilentTracker : public Proc::ICoreTracker
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    void Report(EventKind, const std::string&, const std::string&) override {}

private:
    RefCountImpl m_refCount;
};

std::string DescriptionOf(const boost::exception& error)
{
    const std::string* description = boost::get_error_info<TagDescription>(error);
    return description ? *description : std::string();
}

std::string ClassIdOf(const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& effect)
{
    return effect ? effect->GetSettingsBase().GetClassId() : std::string("(none)");
}

/// A factory over the fake framework factory, made while the module folder
/// is empty (so no module registers), then filled from the test modules.
class PhotoEffectFactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_emptyFolder.isValid());
        m_savedPath = Core::ModuleLoader::Instance().GetPluginsPath();
        Core::ModuleLoader::Instance().SetPluginsPath(ioPath(m_emptyFolder.path().toStdString()));
        m_framework.reset(new FakeFrameworkFactory);
        m_factory = Proc::PhotoEffectFactory::Create(m_framework, nullptr);
    }
    void TearDown() override
    {
        Core::ModuleLoader::Instance().SetPluginsPath(m_savedPath);
        Core::ModuleLoader::Instance().SetDisabled({});
    }

    /// Loads test modules into the factory by name.
    void LoadTestModules(const std::vector<std::string>& names)
    {
        Core::ModuleLoader& loader = Core::ModuleLoader::Instance();
        loader.SetPluginsPath(ModuleCoreFactories::GetModuleFolder() / ioPath("photocore-test-modules"));
        Proc::PhotoEffectFactory::LoadEffectModules(loader, names, "Registrator", Registrator());
    }

    Proc::IPhotoEffectFactoryRegistrator* Registrator()
    {
        return static_cast<Proc::PhotoEffectFactory*>(m_factory.get());
    }

    QTemporaryDir m_emptyFolder;
    ioPath m_savedPath;
    boost::intrusive_ptr<FakeFrameworkFactory> m_framework;
    boost::intrusive_ptr<Proc::IEffectFactory> m_factory;
};

TEST_F(PhotoEffectFactoryTest, CreateHandsOutTheOnlyReference)
{
    EXPECT_EQ(m_factory->GetRefCount(), 1u);
    // The factory keeps one reference to the framework's factory.
    EXPECT_EQ(m_framework->GetRefCount(), 2u);
    m_factory.reset();
    EXPECT_EQ(m_framework->GetRefCount(), 1u);
}

TEST_F(PhotoEffectFactoryTest, CreateRefusesAMissingFrameworkFactory)
{
    EXPECT_THROW(Proc::PhotoEffectFactory::Create(nullptr, nullptr), std::invalid_argument);
}

TEST_F(PhotoEffectFactoryTest, AllModulesMissingLogsEightFailures)
{
    LogCapture log;
    const boost::intrusive_ptr<Proc::IEffectFactory> factory = Proc::PhotoEffectFactory::Create(m_framework, nullptr);

    const std::vector<std::string> names{"EffectsGlimmoraPhoto", "EffectsGlimmoraDlib",        "EffectsGlimmoraOpenCV",
                                         "EffectsGlimmoraGMIC",  "EffectsGlimmoraImageMagick", "EffectsGlimmoraRAW",
                                         "EffectsGlimmoraNN",    "EffectsGlimmoraStock"};
    const std::vector<std::string> lines = log.Texts(google::GLOG_INFO);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Plugins list to load: EffectsGlimmoraPhoto, EffectsGlimmoraDlib, EffectsGlimmoraOpenCV, "
                        "EffectsGlimmoraGMIC, EffectsGlimmoraImageMagick, EffectsGlimmoraRAW, EffectsGlimmoraNN, "
                        "EffectsGlimmoraStock");
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(lines[i + 1], names[i] + "' loading failed ");
        const std::optional<Core::ModuleLoader::ModuleRecord> record =
            Core::ModuleLoader::Instance().FindModuleRecord(names[i]);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->status, 1);
        EXPECT_EQ(record->path.parent_path().utf8string(), m_emptyFolder.path().toStdString());
    }
    EXPECT_THROW(factory->CreateOneInputEffect("EFFECT_TEXTURE", Proc::ImplNames::DEFAULT), Proc::EffectException);
}

TEST_F(PhotoEffectFactoryTest, AnEmptyListTriesNothing)
{
    LogCapture log;
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), {}, "Registrator", Registrator());
    EXPECT_EQ(log.Texts(google::GLOG_INFO), std::vector<std::string>{"Plugins list to load: "});
}

TEST_F(PhotoEffectFactoryTest, RegistrationsAreCreatedByClassIdAndName)
{
    LoadTestModules({"TestEffectsFirst", "TestEffectsSecond"});

    // The default is the first registration, in the order of the module list.
    EXPECT_EQ(ClassIdOf(m_factory->CreateOneInputEffect("TEST_EFFECT_SHARED", Proc::ImplNames::DEFAULT)),
              Proc::SettingsEffectFlip::CLASS_ID);
    EXPECT_EQ(ClassIdOf(m_factory->CreateOneInputEffect("TEST_EFFECT_SHARED", "SECOND_IMPL")),
              Proc::SettingsEffectTranspose::CLASS_ID);
    // A duplicate name stays registered; the lookup finds the first one.
    EXPECT_EQ(ClassIdOf(m_factory->CreateOneInputEffect("TEST_EFFECT_SHARED", "FIRST_IMPL")),
              Proc::SettingsEffectFlip::CLASS_ID);
    EXPECT_EQ(m_factory->GetOneInputImplementations("TEST_EFFECT_SHARED"),
              (std::vector<std::string>{"FIRST_IMPL", "SECOND_IMPL", "FIRST_IMPL"}));
    EXPECT_TRUE(m_factory->CreateTwoInputEffect("TEST_EFFECT_TWO", Proc::ImplNames::DEFAULT));
    EXPECT_EQ(m_factory->GetVarInputImplementations("TEST_EFFECT_VAR"), std::vector<std::string>{"FIRST_IMPL"});
    // Nothing was asked of the framework's factory.
    EXPECT_EQ(m_framework->forwardedClassId, "");
}

struct MissingEffectCase
{
    const char* name;
    std::string classId;
    std::string implName;
};

void PrintTo(const MissingEffectCase& value, std::ostream* out)
{
    *out << value.name;
}

class PhotoEffectFactoryMissingTest : public PhotoEffectFactoryTest,
                                      public ::testing::WithParamInterface<MissingEffectCase>
{};

TEST_P(PhotoEffectFactoryMissingTest, ThrowsCannotFind)
{
    LoadTestModules({"TestEffectsFirst"});
    try {
        m_factory->CreateOneInputEffect(GetParam().classId, GetParam().implName);
        FAIL() << "no exception";
    } catch (const Proc::EffectException& error) {
        EXPECT_EQ(DescriptionOf(error), "Cannot find effect with class id: " + GetParam().classId);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhotoEffectFactoryMissingTest,
    ::testing::Values(MissingEffectCase{"UnknownClassId", "TEST_EFFECT_UNKNOWN", Proc::ImplNames::DEFAULT},
                      MissingEffectCase{"UnknownImplementation", "TEST_EFFECT_SHARED", "NO_SUCH_IMPL"},
                      MissingEffectCase{"NamesAreCaseSensitive", "test_effect_shared", Proc::ImplNames::DEFAULT},
                      // Registered, but as a two-input effect only.
                      MissingEffectCase{"OtherKind", "TEST_EFFECT_TWO", Proc::ImplNames::DEFAULT}),
    Testing::RowName());

TEST_F(PhotoEffectFactoryTest, AClassIdTheFrameworkKnowsIsAlwaysForwarded)
{
    LoadTestModules({"TestEffectsFirst"});
    const boost::intrusive_ptr<Proc::ICoreTracker> tracker(new SilentTracker);

    const boost::intrusive_ptr<Proc::IOneInputEffectVideo> effect =
        m_factory->CreateOneInputEffect(Proc::SettingsEffectFlip::CLASS_ID, "FIRST_IMPL", tracker);

    EXPECT_EQ(ClassIdOf(effect), Proc::SettingsEffectCrop::CLASS_ID);
    EXPECT_EQ(m_framework->forwardedClassId, Proc::SettingsEffectFlip::CLASS_ID);
    EXPECT_EQ(m_framework->forwardedImplName, "FIRST_IMPL");
    EXPECT_EQ(m_framework->forwardedTracker, tracker);
    EXPECT_EQ(m_factory->GetOneInputImplementations(Proc::SettingsEffectFlip::CLASS_ID),
              (std::vector<std::string>{"FRAMEWORK_IMPL", "FIRST_IMPL"}));
}

TEST_F(PhotoEffectFactoryTest, ForwardsEveryKindToTheFramework)
{
    m_factory->CreateTwoInputEffect("FRAMEWORK_TWO", "ANY");
    EXPECT_EQ(m_framework->forwardedClassId, "FRAMEWORK_TWO");
    m_factory->CreateVarInputEffect("FRAMEWORK_VAR", "ANY");
    EXPECT_EQ(m_framework->forwardedClassId, "FRAMEWORK_VAR");
    EXPECT_EQ(m_factory->GetTwoInputImplementations("FRAMEWORK_TWO"), std::vector<std::string>{"FRAMEWORK_IMPL"});
    EXPECT_TRUE(m_factory->GetVarInputImplementations("UNKNOWN").empty());
}

TEST_F(PhotoEffectFactoryTest, AThrowingRegistrationKeepsWhatItRegistered)
{
    LogCapture errors(google::GLOG_ERROR);
    LogCapture info;
    LoadTestModules({"TestEffectsThrowing", "TestEffectsFirst"});

    EXPECT_TRUE(m_factory->CreateOneInputEffect("TEST_EFFECT_THROWN_A", Proc::ImplNames::DEFAULT));
    EXPECT_TRUE(m_factory->CreateOneInputEffect("TEST_EFFECT_THROWN_B", Proc::ImplNames::DEFAULT));
    EXPECT_TRUE(errors.Contains("registration of the third effect failed"));
    EXPECT_TRUE(info.Contains("TestEffectsThrowing' loading succeed, resources registration started."));
    EXPECT_FALSE(info.Contains("TestEffectsThrowing: resources registration done."));
    // The next module still registers.
    EXPECT_TRUE(info.Contains("TestEffectsFirst: resources registration done."));
    EXPECT_TRUE(m_factory->CreateOneInputEffect("TEST_EFFECT_SHARED", Proc::ImplNames::DEFAULT));
}

TEST_F(PhotoEffectFactoryTest, AModuleWithoutTheExportFails)
{
    LogCapture info;
    LoadTestModules({"TestEffectsNoExport"});

    EXPECT_TRUE(info.Contains("TestEffectsNoExport' loading failed "));
    const std::optional<Core::ModuleLoader::ModuleRecord> record =
        Core::ModuleLoader::Instance().FindModuleRecord("TestEffectsNoExport");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->status, 1);
    EXPECT_EQ(record->path.filename().utf8string(), "libTestEffectsNoExport.so");
}

TEST_F(PhotoEffectFactoryTest, ADisabledModuleIsNeitherOpenedNorRecorded)
{
    Core::ModuleLoader::Instance().SetDisabled({"TestEffectsDisabledOnly", "TestEffectsSecond"});
    LogCapture info;
    LoadTestModules({"TestEffectsDisabledOnly", "TestEffectsSecond"});

    EXPECT_TRUE(info.Contains("TestEffectsDisabledOnly' loading disabled "));
    EXPECT_FALSE(Core::ModuleLoader::Instance().FindModuleRecord("TestEffectsDisabledOnly"));
    EXPECT_TRUE(m_factory->GetOneInputImplementations("TEST_EFFECT_SHARED").empty());
}

// Module names are bare names: nothing outside the module folder is reached,
// and no search path is consulted.
TEST_F(PhotoEffectFactoryTest, NamesThatAreNotBareModuleNamesAreRefused)
{
    const std::vector<std::string> names{"../photocore-test-modules/TestEffectsFirst",
                                         "photocore-test-modules/TestEffectsFirst", "..", "", "/TestEffectsFirst"};
    LogCapture info;
    Core::ModuleLoader::Instance().SetPluginsPath(ModuleCoreFactories::GetModuleFolder());
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), names, "Registrator", Registrator());

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(info.Contains(name + "' loading failed "));
    }
    EXPECT_TRUE(m_factory->GetOneInputImplementations("TEST_EFFECT_SHARED").empty());
}

TEST_F(PhotoEffectFactoryTest, AModuleOutsideTheModuleFolderIsNotFound)
{
    // TestEffectsFirst lies in a sub-folder of the program's folder only.
    Core::ModuleLoader::Instance().SetPluginsPath(ModuleCoreFactories::GetModuleFolder());
    Proc::PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader::Instance(), {"TestEffectsFirst"}, "Registrator",
                                                Registrator());
    EXPECT_TRUE(m_factory->GetOneInputImplementations("TEST_EFFECT_SHARED").empty());
}

} // namespace
