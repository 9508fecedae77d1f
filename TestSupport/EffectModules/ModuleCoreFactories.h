#pragma once

#include "TestSupport/Framework/TestCoreFactories.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::Proc {
class IOneInputEffectVideo;
class Settings;
} // namespace Orvane::Proc

namespace Orvane::Testing {

/// The core factories as the program assembles them, for tests of code that
/// reaches effect modules: the framework's factories with the system's effect
/// factory (Proc::PhotoEffectFactory) over the framework's one, which loads
/// the effect modules by name from the module folder (by default the test
/// program's own, where the build puts them). The effect factory takes
/// registrations through its registrator side, so that a test may add
/// scripted effects; a test may still set a neural factory, or an effect
/// factory that wraps this one.
/// @code
/// static const Testing::ModuleCoreFactories factories;
/// auto reader = factories.GetEffectFactory()->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
/// @endcode
class ModuleCoreFactories : public TestCoreFactories
{
public:
    explicit ModuleCoreFactories(const ioPath& moduleFolder = GetModuleFolder());
    ~ModuleCoreFactories() override;

    /// The test program's own folder, where the build puts the modules.
    static ioPath GetModuleFolder();
};

/// One instance for the whole test program, made on first use, so that the
/// modules load once.
ModuleCoreFactories& ModuleFactories();

/// A one-input effect of the settings' class from the modules, with the
/// settings set.
boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateModuleEffect(const Proc::Settings& settings);

} // namespace Orvane::Testing
