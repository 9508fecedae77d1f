#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/PropertyType.h"
#include "GlimmoraPhotoCoreExport.h"

#include <cstdint>
#include <string>

namespace Orvane::Proc {
class Settings;
}

namespace Orvane::Reflection {

/// One reflected parameter: its name, its type code and access to its value
/// in a parameter object through the three channels of IMetaClass.
class GLIMMORAPHOTOCORE_EXPORT MetaPropertyAbstract
{
public:
    MetaPropertyAbstract(const std::string& name, PropertyType type);
    MetaPropertyAbstract(const MetaPropertyAbstract&) = delete;
    MetaPropertyAbstract& operator=(const MetaPropertyAbstract&) = delete;
    virtual ~MetaPropertyAbstract();

    const std::string& GetName() const { return m_name; }
    PropertyType GetType() const { return m_type; }

    virtual double GetDouble(const Proc::Settings& settings) const = 0;
    virtual int64_t GetInt(const Proc::Settings& settings) const = 0;
    virtual std::string GetString(const Proc::Settings& settings) const = 0;
    virtual void SetDouble(Proc::Settings& settings, double value) const = 0;
    virtual void SetInt(Proc::Settings& settings, int64_t value) const = 0;
    virtual void SetString(Proc::Settings& settings, const std::string& value) const = 0;

private:
    const std::string m_name;
    const PropertyType m_type;
};

} // namespace Orvane::Reflection
