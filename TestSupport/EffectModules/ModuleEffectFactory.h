#pragma once

#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "ProcBridge/IEffectFactory.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc {
class ICoreFactories;
}

namespace Orvane::Testing {

/// An effect factory for tests that, like the editor's, serves the effects
/// of modules loaded by name and forwards every class id the framework's own
/// factory knows to it.
class ModuleEffectFactory final : public Proc::IEffectFactory, public Proc::IPhotoEffectFactoryRegistrator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    explicit ModuleEffectFactory(const boost::intrusive_ptr<Proc::IEffectFactory>& wrapped);

    /// Loads the modules by name and lets them register; `factories` is what
    /// the creators receive.
    void LoadModules(const std::vector<std::string>& names, const Proc::ICoreFactories* factories);

    boost::intrusive_ptr<Proc::IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override;
    boost::intrusive_ptr<Proc::IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<Proc::ICoreTracker>& tracker) const override;
    std::vector<std::string> GetOneInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetTwoInputImplementations(const std::string& classId) const override;
    std::vector<std::string> GetVarInputImplementations(const std::string& classId) const override;

    void RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                OneInputCreator creator) override;
    void RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                TwoInputCreator creator) override;
    void RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                VarInputCreator creator) override;

private:
    ~ModuleEffectFactory() override;

    RefCountImpl m_refCount;
    boost::intrusive_ptr<Proc::IEffectFactory> m_wrapped;
    const Proc::ICoreFactories* m_factories = nullptr;
    std::map<std::string, std::vector<std::pair<OneInputCreator, std::string>>> m_oneInput;
    std::map<std::string, std::vector<std::pair<TwoInputCreator, std::string>>> m_twoInput;
    std::map<std::string, std::vector<std::pair<VarInputCreator, std::string>>> m_varInput;
};

} // namespace Orvane::Testing
