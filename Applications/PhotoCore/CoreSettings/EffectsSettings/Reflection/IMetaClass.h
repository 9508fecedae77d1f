#pragma once

#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::Reflection {

/// The parameters of one parameter class, read and written by name, so that
/// code that does not know the class (stored effect lists, preset sliders) can
/// reach them. A property is named after its accessors without "Get" and
/// "Set": "Radius" for GetRadius and SetRadius.
///
/// Every value crosses as a double, a 64-bit integer or text, converted by the
/// property's type (PropertyType); text is read and written as in the C
/// locale, whatever the process's locale.
/// @code
/// std::shared_ptr<Reflection::IMetaClass> meta =
///     PhotoCore::GetReflectionContainer()->FindMetaClass(effect->GetClassId());
/// if (meta && meta->GetPropertyType("Radius") != int(Reflection::PropertyType::None))
///     meta->SetDouble(effect->GetEffectSettingsRef(), "Radius", 4.0);
/// @endcode
///
/// A meta class holds no state of any parameter object and is not changed
/// after the library has loaded, so it is read from any thread. The get and
/// set operations throw std::invalid_argument "Invalid property" for a name the
/// class lacks, and std::bad_cast for parameters of another class; text that
/// holds no number throws std::invalid_argument ("invalid stoi argument",
/// "invalid stoll argument", "invalid stod argument"), a number out of range
/// std::out_of_range ("stoi argument out of range", ...). A failed set changes
/// nothing.
class GLIMMORAPHOTOCORE_EXPORT IMetaClass
{
public:
    virtual ~IMetaClass();

    /// The CLASS_ID of the parameter class described.
    virtual std::string GetClassId() const = 0;
    virtual double GetDouble(const Proc::Settings& settings, const std::string& name) const = 0;
    virtual int64_t GetInt(const Proc::Settings& settings, const std::string& name) const = 0;
    virtual std::string GetString(const Proc::Settings& settings, const std::string& name) const = 0;
    virtual void SetDouble(Proc::Settings& settings, const std::string& name, double value) const = 0;
    virtual void SetInt(Proc::Settings& settings, const std::string& name, int64_t value) const = 0;
    virtual void SetString(Proc::Settings& settings, const std::string& name, const std::string& value) const = 0;
    /// Every property name in ascending byte order, not in the order the
    /// properties were added.
    virtual std::vector<std::string> GetPropertyNames() const = 0;
    /// The PropertyType code of the property; PropertyType::None (1) for a
    /// name the class lacks. Never throws.
    virtual int GetPropertyType(const std::string& name) const = 0;
    /// The key under which the property is stored: its name, also for a name
    /// the class lacks. Never throws.
    virtual std::string GetPropertyKey(const std::string& name) const = 0;
};

} // namespace Orvane::Reflection
