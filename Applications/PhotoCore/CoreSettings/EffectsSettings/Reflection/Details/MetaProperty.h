#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/MetaPropertyAbstract.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/Reflection/Details/PropertyValue.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace Orvane::Reflection {

/// A parameter of class P bound to its setter (taking S) and getter
/// (returning G). Owner is the class that declares the two: P itself or one of
/// its bases, also a virtual one, which is why the accessors are called on the
/// object after it has been taken as a P.
///
/// Each operation takes the parameters as a P (std::bad_cast for another
/// class), fails with std::runtime_error "Trying to call null function" when
/// the accessor it needs is missing, then converts as PropertyValue says and
/// calls the accessor once. A conversion that throws leaves the object as it
/// was.
template <class P, class S, class G, class Owner = P>
class MetaProperty final : public MetaPropertyAbstract
{
    using Value = std::decay_t<S>;
    using Conversion = PropertyValue<Value>;
    static_assert(std::is_same_v<Value, std::decay_t<G>>, "the setter and the getter of a property take one type");
    static_assert(std::is_base_of_v<Owner, P>, "the accessors belong to the parameter class or a base of it");

public:
    using Setter = void (Owner::*)(S);
    using Getter = G (Owner::*)() const;

    MetaProperty(const std::string& name, Setter setter, Getter getter)
        : MetaPropertyAbstract(name, Conversion::TYPE), m_setter(setter), m_getter(getter)
    {
    }

    double GetDouble(const Proc::Settings& settings) const override { return Conversion::ToDouble(Get(settings)); }
    int64_t GetInt(const Proc::Settings& settings) const override { return Conversion::ToInt(Get(settings)); }
    std::string GetString(const Proc::Settings& settings) const override { return Conversion::ToString(Get(settings)); }

    void SetDouble(Proc::Settings& settings, double value) const override
    {
        Owner& object = Target(settings);
        (object.*m_setter)(Conversion::FromDouble(value));
    }

    void SetInt(Proc::Settings& settings, int64_t value) const override
    {
        Owner& object = Target(settings);
        (object.*m_setter)(Conversion::FromInt(value));
    }

    void SetString(Proc::Settings& settings, const std::string& value) const override
    {
        Owner& object = Target(settings);
        (object.*m_setter)(Conversion::FromString(value));
    }

private:
    G Get(const Proc::Settings& settings) const
    {
        const Owner& object = dynamic_cast<const P&>(settings);
        if (!m_getter)
            throw std::runtime_error("Trying to call null function");
        return (object.*m_getter)();
    }

    Owner& Target(Proc::Settings& settings) const
    {
        Owner& object = dynamic_cast<P&>(settings);
        if (!m_setter)
            throw std::runtime_error("Trying to call null function");
        return object;
    }

    const Setter m_setter;
    const Getter m_getter;
};

} // namespace Orvane::Reflection
