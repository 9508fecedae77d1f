#include "Applications/PhotoCore/CoreUtil/PhotoEffectFactory.h"

#include "ConfBridge/ImplNames.h"
#include "ModuleLoader/ModuleLoader.h"
#include "ProcBridge/EffectException.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "XylDyLib/DyLib.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Orvane::PhotoCore {

namespace {

/// The effect modules, in the order in which they register: the system's
/// photo effects first, so that their implementations are the default ones,
/// then the processing framework's outside modules, the neural effects and the
/// stock content.
std::vector<std::string> InitEffectModuleNames()
{
    return {"EffectsGlimmoraPhoto",       "EffectsGlimmoraDlib", "EffectsGlimmoraOpenCV", "EffectsGlimmoraGMIC",
            "EffectsGlimmoraImageMagick", "EffectsGlimmoraRAW",  "EffectsGlimmoraNN",     "EffectsGlimmoraStock"};
}

const std::vector<std::string> s_effectModuleNames = InitEffectModuleNames();

} // namespace

} // namespace Orvane::PhotoCore

namespace Orvane::Proc {

namespace {

typedef void (*RegistratorProc)(IPhotoEffectFactoryRegistrator*);

/// The file a module name stands for in the module folder, or an empty path
/// when the name is not a bare module name or no folder is known. A path
/// without a folder would make the dynamic loader search its library path,
/// where a planted library of an absent module's name would be found.
ioPath ModuleFile(const Core::ModuleLoader& loader, const std::string& name)
{
    const ioPath path = loader.GetModulePath(name);
    if (path.empty() || path.parent_path().empty())
        return ioPath();
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path.native(), error);
    return error ? ioPath() : ioPath(absolute);
}

} // namespace

PhotoEffectFactory::PhotoEffectFactory(const boost::intrusive_ptr<const IEffectFactory>& wrapped,
                                       const ICoreFactories* coreFactories)
    : m_coreFactories(coreFactories), m_wrapped(wrapped)
{
}

PhotoEffectFactory::~PhotoEffectFactory() = default;

boost::intrusive_ptr<IEffectFactory>
PhotoEffectFactory::Create(const boost::intrusive_ptr<const IEffectFactory>& wrapped,
                           const ICoreFactories* coreFactories)
{
    if (!wrapped)
        boost::throw_exception(
            std::invalid_argument("PhotoEffectFactory needs the framework's effect factory\n" + GetCallStack()));
    boost::intrusive_ptr<PhotoEffectFactory> factory(new PhotoEffectFactory(wrapped, coreFactories));
    LoadEffectModules(Core::ModuleLoader::Instance(), PhotoCore::s_effectModuleNames, "Registrator", factory.get());
    return factory;
}

void PhotoEffectFactory::LoadEffectModules(Core::ModuleLoader& loader, const std::vector<std::string>& names,
                                           const std::string& procName, IPhotoEffectFactoryRegistrator* registrator)
{
    LOG(INFO) << "Plugins list to load: " << boost::algorithm::join(names, ", ");
    for (const std::string& name : names) {
        std::string message = name + "' loading";
        RegistratorProc proc = nullptr;
        std::string failure;
        try {
            if (loader.IsDisabled(name)) {
                message += " disabled ";
            } else {
                const ioPath path = ModuleFile(loader, name);
                if (!path.empty()) {
                    Core::DyLib library;
                    if (library.Open(path)) {
                        proc = reinterpret_cast<RegistratorProc>(library.GetProc(procName));
                        // An opened module stays loaded for the life of the
                        // process, with or without the export.
                        library.Detach();
                    } else {
                        VLOG(30) << "Cannot load " << path.utf8string() << ": " << library.GetLastError();
                    }
                }
                loader.SetModuleRecord(name, Core::ModuleLoader::ModuleRecord{path, proc ? 0 : 1});
                message += proc ? " succeed, resources registration started." : " failed ";
            }
        } catch (...) {
            failure = boost::current_exception_diagnostic_information();
        }
        LOG(INFO) << message;
        if (!failure.empty())
            LOG(ERROR) << failure;
        if (!proc)
            continue;
        try {
            proc(registrator);
            LOG(INFO) << name << ": resources registration done.";
        } catch (...) {
            LOG(ERROR) << boost::current_exception_diagnostic_information();
        }
    }
}

template <class TEntry>
auto PhotoEffectFactory::CreateEffect(const std::string& classId, const std::string& implName,
                                      const Registry<TEntry>& registry, const ICoreFactories* coreFactories)
    -> decltype(std::declval<TEntry>().creator(nullptr))
{
    const auto found = registry.find(classId);
    if (found != registry.end()) {
        if (implName == ImplNames::DEFAULT)
            return found->second.front().creator(coreFactories);
        for (const TEntry& entry : found->second) {
            if (entry.implName == implName)
                return entry.creator(coreFactories);
        }
    }
    boost::throw_exception(EffectException() << TagDescription("Cannot find effect with class id: " + classId)
                                             << TagCallStack(GetCallStack()));
}

template <class TEntry>
std::vector<std::string> PhotoEffectFactory::AppendImplementations(std::vector<std::string> names,
                                                                   const Registry<TEntry>& registry,
                                                                   const std::string& classId)
{
    const auto found = registry.find(classId);
    if (found != registry.end()) {
        for (const TEntry& entry : found->second)
            names.push_back(entry.implName);
    }
    return names;
}

boost::intrusive_ptr<IOneInputEffectVideo>
PhotoEffectFactory::CreateOneInputEffect(const std::string& classId, const std::string& implName,
                                         const boost::intrusive_ptr<ICoreTracker>& tracker) const
{
    if (m_wrapped->GetOneInputImplementations(classId).empty())
        return CreateEffect(classId, implName, m_oneInputCreators, m_coreFactories);
    return m_wrapped->CreateOneInputEffect(classId, implName, tracker);
}

boost::intrusive_ptr<ITwoInputEffectVideo>
PhotoEffectFactory::CreateTwoInputEffect(const std::string& classId, const std::string& implName,
                                         const boost::intrusive_ptr<ICoreTracker>& tracker) const
{
    if (m_wrapped->GetTwoInputImplementations(classId).empty())
        return CreateEffect(classId, implName, m_twoInputCreators, m_coreFactories);
    return m_wrapped->CreateTwoInputEffect(classId, implName, tracker);
}

boost::intrusive_ptr<IVarInputEffectVideo>
PhotoEffectFactory::CreateVarInputEffect(const std::string& classId, const std::string& implName,
                                         const boost::intrusive_ptr<ICoreTracker>& tracker) const
{
    if (m_wrapped->GetVarInputImplementations(classId).empty())
        return CreateEffect(classId, implName, m_varInputCreators, m_coreFactories);
    return m_wrapped->CreateVarInputEffect(classId, implName, tracker);
}

std::vector<std::string> PhotoEffectFactory::GetOneInputImplementations(const std::string& classId) const
{
    return AppendImplementations(m_wrapped->GetOneInputImplementations(classId), m_oneInputCreators, classId);
}

std::vector<std::string> PhotoEffectFactory::GetTwoInputImplementations(const std::string& classId) const
{
    return AppendImplementations(m_wrapped->GetTwoInputImplementations(classId), m_twoInputCreators, classId);
}

std::vector<std::string> PhotoEffectFactory::GetVarInputImplementations(const std::string& classId) const
{
    return AppendImplementations(m_wrapped->GetVarInputImplementations(classId), m_varInputCreators, classId);
}

void PhotoEffectFactory::RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                                OneInputCreator creator)
{
    m_oneInputCreators[classId].push_back(OneInputVideoCreatorImpl{std::move(creator), implName});
}

void PhotoEffectFactory::RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                                TwoInputCreator creator)
{
    m_twoInputCreators[classId].push_back(TwoInputVideoCreatorImpl{std::move(creator), implName});
}

void PhotoEffectFactory::RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                                VarInputCreator creator)
{
    m_varInputCreators[classId].push_back(VarInputVideoCreatorImpl{std::move(creator), implName});
}

} // namespace Orvane::Proc
