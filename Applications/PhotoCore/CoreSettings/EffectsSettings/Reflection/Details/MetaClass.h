#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaProperty.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaPropertyTable.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/IMetaClass.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane::Reflection {

/// The meta class of the parameter class P, filled once by the registration
/// of the wrapper that reflects P and not changed afterwards:
/// @code
/// using P = Proc::SettingsEffectAcid;
/// const auto meta = std::make_shared<Reflection::MetaClass<P>>();
/// meta->AddProperty("Radius", &P::SetRadius, &P::GetRadius).AddProperty("Sigma", &P::SetSigma, &P::GetSigma);
/// Reflection::MetaClassContainer::Instance()->Register(meta);
/// @endcode
template <class P>
class MetaClass final : public IMetaClass
{
public:
    std::string GetClassId() const override { return P::CLASS_ID; }

    double GetDouble(const Proc::Settings& settings, const std::string& name) const override
    {
        return m_properties.Find(name).GetDouble(settings);
    }

    int64_t GetInt(const Proc::Settings& settings, const std::string& name) const override
    {
        return m_properties.Find(name).GetInt(settings);
    }

    std::string GetString(const Proc::Settings& settings, const std::string& name) const override
    {
        return m_properties.Find(name).GetString(settings);
    }

    void SetDouble(Proc::Settings& settings, const std::string& name, double value) const override
    {
        m_properties.Find(name).SetDouble(settings, value);
    }

    void SetInt(Proc::Settings& settings, const std::string& name, int64_t value) const override
    {
        m_properties.Find(name).SetInt(settings, value);
    }

    void SetString(Proc::Settings& settings, const std::string& name, const std::string& value) const override
    {
        m_properties.Find(name).SetString(settings, value);
    }

    std::vector<std::string> GetPropertyNames() const override { return m_properties.Names(); }
    int GetPropertyType(const std::string& name) const override { return m_properties.Type(name); }
    /// Every property is stored under its own name.
    std::string GetPropertyKey(const std::string& name) const override { return name; }

    /// Adds the property of that name with its accessors, which P or a base
    /// of P declares; the first property of a name stays. Returns this meta
    /// class, so that additions chain.
    template <class Owner, class S, class G>
    MetaClass& AddProperty(const std::string& name, void (Owner::*setter)(S), G (Owner::*getter)() const)
    {
        m_properties.Add(std::make_shared<const MetaProperty<P, S, G, Owner>>(name, setter, getter));
        return *this;
    }

private:
    MetaPropertyTable m_properties;
};

} // namespace Orvane::Reflection
