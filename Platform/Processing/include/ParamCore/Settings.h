#pragma once

#include "ProcFrameworkExport.h"

#include <string>

namespace Orvane::Proc {

/// Base of every parameter class of the processing effects.
///
/// A parameter class is a plain value: it owns its fields, is copied, cloned and
/// compared, and is identified by a static class-id string `CLASS_ID` under which
/// effect implementations and effect-settings wrappers are registered. Classes
/// derive through SettingsImpl, which implements GetClassId, Clone and IsEqualTo
/// from the class id, the copy constructor and operator==.
///
/// The virtual operations keep this slot order: GetClassId, destructor, Clone,
/// IsEqualTo, IsEmpty, Deserialize.
///
/// Class ids are read by static initialisers of other translation units and
/// libraries (registries keyed by class id), so a class id must be usable before
/// the defining library's own initialisers have run. Every class therefore
/// defines its id as an inline static member in its header:
/// @code
/// class SETTINGSGLIMMORA_EXPORT SettingsEffectSepia : public SettingsImpl<SettingsEffectSepia> {
/// public:
///     inline static const std::string CLASS_ID{"EFFECT_SEPIA"};
///     ...
/// };
/// @endcode
/// An inline variable has partially ordered initialisation: any namespace-scope
/// variable of a translation unit that includes the header is initialised after
/// it, whatever the order of translation units or libraries (and the one object
/// is shared across libraries, initialised by whichever user runs first).
/// Reading a class id from a function body is always safe.
class PROCFRAMEWORK_EXPORT Settings
{
public:
    /// The class's CLASS_ID.
    virtual const std::string& GetClassId() const = 0;
    virtual ~Settings();
    /// A new object of the same class copy-constructed from this one; the caller
    /// owns it and deletes it through the virtual destructor.
    virtual Settings* Clone() const = 0;
    /// The base answer is false: parameters of a class that does not compare its
    /// fields are never taken as "unchanged". Classes that compare convert the
    /// argument with a dynamic cast to their own class, so an argument of another
    /// class raises std::bad_cast.
    virtual bool IsEqualTo(const Settings& other) const;
    /// The base answer is false: the effect always runs.
    virtual bool IsEmpty() const;
    /// Reads parameters from a text. The framework's parameter classes carry no
    /// text form, so the base reads nothing and leaves the object unchanged;
    /// parameters are stored and restored by the callers' own serialisers.
    virtual void Deserialize(const std::string& text);

    Settings(const Settings&);
    Settings& operator=(const Settings&);

protected:
    Settings();
};

} // namespace Orvane::Proc
