#pragma once

#include "CoreRegistry/RegistryCoreFactories.h"

namespace Orvane::Proc::Testing {

/// The core factories as the program assembles them: the framework's
/// factories, with the system's effect factory (PhotoEffectFactory::Create)
/// over the framework's one. The effect modules are loaded by name from the
/// folder of the test program, where the build puts them.
class ModuleTestFactories : public Core::RegistryCoreFactories
{
public:
    ModuleTestFactories();
    ~ModuleTestFactories() override;

    const boost::intrusive_ptr<IEffectFactory>& GetEffectFactory() const override;

    /// The folder the modules are loaded from: the test program's own.
    static ioPath GetModuleFolder();

private:
    boost::intrusive_ptr<IEffectFactory> m_effectFactory;
};

} // namespace Orvane::Proc::Testing
