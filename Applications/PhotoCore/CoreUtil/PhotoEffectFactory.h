#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include "Proc/Effects/Interfaces/IPhotoEffectFactoryRegistrator.h"
#include "ProcBridge/IEffectFactory.h"

#include <boost/intrusive_ptr.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Core {
class ModuleLoader;
}

namespace Orvane::Proc {

class ICoreFactories;

/// The effect factory of the whole system: the processing framework's effect
/// factory (the wrapped factory), extended by the effects of the effect
/// modules. Create loads every module of the effect-module list by name from
/// the program's module folder and calls its exported C function
/// "Registrator" with the factory's registrator side; the module registers one
/// creator per effect there.
///
/// Creation asks the wrapped factory first: a class id it knows is always
/// created by it. Only a class id it does not know is created from the
/// modules' registrations (ImplNames::DEFAULT: the first registration, in the
/// order of the module list and then of the module's calls; another name: the
/// first registration under that name). Listings show the wrapped factory's
/// names followed by the registered ones.
///
/// The registries are written only inside Create; afterwards every operation
/// only reads, so any thread may create effects.
/// @code
/// boost::intrusive_ptr<Proc::IEffectFactory> effects =
///     Proc::PhotoEffectFactory::Create(Core::CoreRegistry::Instance().GetEffectFactory(), coreFactories);
/// boost::intrusive_ptr<Proc::IVarInputEffectVideo> cutter =
///     effects->CreateVarInputEffect(Proc::SettingsEffectCutter::CLASS_ID, Proc::ImplNames::DEFAULT);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT PhotoEffectFactory : public IEffectFactory, public IPhotoEffectFactoryRegistrator
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// One registration: the creator and the name the module offers it under.
    struct OneInputVideoCreatorImpl
    {
        OneInputCreator creator;
        std::string implName;
    };
    struct TwoInputVideoCreatorImpl
    {
        TwoInputCreator creator;
        std::string implName;
    };
    struct VarInputVideoCreatorImpl
    {
        VarInputCreator creator;
        std::string implName;
    };

    /// A factory over `wrapped` (not null) with the registrations of every
    /// module of the effect-module list that could be loaded; modules that are
    /// missing or fail are logged and skipped. `coreFactories` (not owned; it
    /// owns the factory) is handed to the creators.
    static boost::intrusive_ptr<IEffectFactory> Create(const boost::intrusive_ptr<const IEffectFactory>& wrapped,
                                                       const ICoreFactories* coreFactories);

    /// Loads each named module from the loader's module folder (its plug-ins
    /// path, or else the folder of the program's libraries), looks up the C
    /// function `procName` and calls it with `registrator`. Names are bare
    /// module names: one that holds a path separator or is "." or ".." is
    /// never loaded. Every outcome is logged and recorded in the loader;
    /// nothing is thrown.
    static void LoadEffectModules(Core::ModuleLoader& loader, const std::vector<std::string>& names,
                                  const std::string& procName, IPhotoEffectFactoryRegistrator* registrator);

    ~PhotoEffectFactory() override;

    boost::intrusive_ptr<IOneInputEffectVideo>
    CreateOneInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<ITwoInputEffectVideo>
    CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const override;
    boost::intrusive_ptr<IVarInputEffectVideo>
    CreateVarInputEffect(const std::string& classId, const std::string& implName,
                         const boost::intrusive_ptr<ICoreTracker>& tracker = {}) const override;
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
    PhotoEffectFactory(const boost::intrusive_ptr<const IEffectFactory>& wrapped, const ICoreFactories* coreFactories);

    template <class TEntry>
    using Registry = std::map<std::string, std::vector<TEntry>>;

    /// The effect of the registry's first entry (ImplNames::DEFAULT) or of its
    /// first entry of that name; Proc::EffectException "Cannot find effect
    /// with class id: " when there is none.
    template <class TEntry>
    static auto CreateEffect(const std::string& classId, const std::string& implName, const Registry<TEntry>& registry,
                             const ICoreFactories* coreFactories) -> decltype(std::declval<TEntry>().creator(nullptr));

    template <class TEntry>
    static std::vector<std::string> AppendImplementations(std::vector<std::string> names,
                                                          const Registry<TEntry>& registry, const std::string& classId);

    RefCountImpl m_refCount;
    Registry<OneInputVideoCreatorImpl> m_oneInputCreators;
    Registry<TwoInputVideoCreatorImpl> m_twoInputCreators;
    Registry<VarInputVideoCreatorImpl> m_varInputCreators;
    const ICoreFactories* m_coreFactories;
    boost::intrusive_ptr<const IEffectFactory> m_wrapped;
};

} // namespace Orvane::Proc
