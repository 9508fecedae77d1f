#pragma once

#include "EffectsGlimmoraIntExport.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>

namespace Orvane::Proc {

class ICoreFactories;
class IOneInputEffectVideo;
class ITwoInputEffectVideo;
class IVarInputEffectVideo;

/// What an effect module's "Registrator" export receives from the effect
/// factory that loads it:
/// @code
/// extern "C" MYMODULE_EXPORT void Registrator(Orvane::Proc::IPhotoEffectFactoryRegistrator* registrator)
/// {
///     registrator->RegisterOneInputEffect(Proc::SettingsEffectMine::CLASS_ID, myImplName,
///         [](const Proc::ICoreFactories* factories) {
///             return boost::intrusive_ptr<Proc::IOneInputEffectVideo>(new EffectMine(factories));
///         });
/// }
/// @endcode
/// Each registration adds a creator for a class id under an implementation
/// name; the factory keeps the creators for the life of the process and calls
/// them with its core factories, on any thread.
class EFFECTSGLIMMORAINT_EXPORT IPhotoEffectFactoryRegistrator
{
public:
    typedef std::function<boost::intrusive_ptr<IOneInputEffectVideo>(const ICoreFactories*)> OneInputCreator;
    typedef std::function<boost::intrusive_ptr<ITwoInputEffectVideo>(const ICoreFactories*)> TwoInputCreator;
    typedef std::function<boost::intrusive_ptr<IVarInputEffectVideo>(const ICoreFactories*)> VarInputCreator;

    virtual ~IPhotoEffectFactoryRegistrator();
    virtual void RegisterOneInputEffect(const std::string& classId, const std::string& implName,
                                        OneInputCreator creator) = 0;
    virtual void RegisterTwoInputEffect(const std::string& classId, const std::string& implName,
                                        TwoInputCreator creator) = 0;
    virtual void RegisterVarInputEffect(const std::string& classId, const std::string& implName,
                                        VarInputCreator creator) = 0;
};

} // namespace Orvane::Proc
