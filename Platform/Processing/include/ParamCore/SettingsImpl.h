#pragma once

#include "ParamCore/Settings.h"

#include <string>

namespace Orvane::Proc {

/// The operations every parameter class shares, written once. A class derives
/// from SettingsImpl<itself, its base> and states only its class id, its fields
/// and its operator==:
///
/// @code
/// class SETTINGSGLIMMORA_EXPORT SettingsEffectSepia : public SettingsImpl<SettingsEffectSepia>
/// {
/// public:
///     inline static const std::string CLASS_ID{"EFFECT_SEPIA"};
///     bool operator==(const SettingsEffectSepia& other) const;  // the fields, with their tolerances
///     ...
/// };
/// // A class over another parameter class reaches the base's constructors as SettingsImpl(...).
/// class SETTINGSGLIMMORA_EXPORT SettingsEffectDeepDenoiser
///     : public SettingsImpl<SettingsEffectDeepDenoiser, SettingsEffectDeepNeuralProcessor> { ... };
/// @endcode
///
/// - GetClassId answers Derived::CLASS_ID.
/// - Clone copy-constructs a Derived: a clone holds what a copy holds (a member
///   that starts afresh in a copy, such as a RefCountImpl, does so in a clone).
/// - IsEqualTo converts the argument with dynamic_cast<const Derived&> and asks
///   operator== (the class's own, else its base's): an argument of another class
///   raises std::bad_cast, one of a class derived from Derived compares as a
///   Derived. A class whose effect always runs keeps the framework's answer:
///   `bool IsEqualTo(const Settings& other) const override { return Settings::IsEqualTo(other); }`
/// - a != b is !(a == b) for two objects of Derived.
///
/// A part that several bases of one object share is inherited as
/// VirtualBase<Part>, and a class over two bases lists both,
/// SettingsImpl<Derived, First, Second>; SettingsImpl(first, second) copies the
/// two base parts, and the most derived class names Part(...) itself, in its
/// copy constructor too.
///
/// The members are inline and instantiated, hidden, by each library that uses
/// them; the class's own vtable, type info and copy constructor are the exported
/// ones, so objects and their clones cross library boundaries as before.
template <class Derived, class Base = Settings, class... MoreBases>
class SettingsImpl : public Base, public MoreBases...
{
public:
    const std::string& GetClassId() const override { return Derived::CLASS_ID; }

    Settings* Clone() const override { return new Derived(Self()); }

    bool IsEqualTo(const Settings& other) const override { return Self() == dynamic_cast<const Derived&>(other); }

    friend bool operator!=(const Derived& a, const Derived& b) { return !(a == b); }

protected:
    using Base::Base;
    SettingsImpl() = default;
    explicit SettingsImpl(const Base& base, const MoreBases&... more) : Base(base), MoreBases(more)... {}

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

/// A base part that several bases of one object share (one subobject, built by
/// the most derived class).
template <class Part>
class VirtualBase : public virtual Part
{
};

} // namespace Orvane::Proc
