#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
#include "ParamCore/Settings.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoCore {

/// The family of effect settings: one wrapper class X per parameter class P,
/// holding a P by value. The wrapper derives from the top of a stack of these
/// templates (an input layer, EffectSettingsOneInput and its like, over this
/// one, and optionally a reflection layer over that), states only what differs
/// from the family and is made through Create, CreateBase or Clone:
/// @code
/// class AcidSettings final
///     : public EffectSettingsOneInputReflection<Proc::SettingsEffectAcid, AcidSettings> { ... };
///
/// Proc::SettingsEffectAcid acid;
/// acid.SetRadius(3);
/// boost::intrusive_ptr<PhotoCore::AcidSettings> effect = PhotoCore::AcidSettings::Create(acid);
/// effect->GetTypedSettings().SetSigma(0.7);
/// @endcode
/// Equality compares the parameter objects only; copies copy the
/// implementation name, the helper settings and the parameters.
template <class P, class X>
class EffectSettingsImpl : public EffectSettings
{
public:
    /// A new wrapper around a copy of the parameters.
    static boost::intrusive_ptr<X> Create(const P& settings) { return boost::intrusive_ptr<X>(new X(settings)); }
    /// A new wrapper around the wrapper's default parameters: the factory the
    /// class-id registry holds for P's class id.
    static boost::intrusive_ptr<IEffectSettings> CreateBase() { return boost::intrusive_ptr<IEffectSettings>(new X()); }

    EffectSettingsImpl(const EffectSettingsImpl& other) = default;
    /// Copies: the source keeps its parameters.
    EffectSettingsImpl(EffectSettingsImpl&& other) : EffectSettingsImpl(other) {}
    EffectSettingsImpl& operator=(const EffectSettingsImpl& other) = default;
    EffectSettingsImpl& operator=(EffectSettingsImpl&& other) { return *this = other; }

    /// The wrapper's own parameter object, not a copy.
    P& GetTypedSettings() { return m_settings; }
    const P& GetTypedSettings() const { return m_settings; }

    boost::intrusive_ptr<IEffectSettings> Clone() const override
    {
        return boost::intrusive_ptr<IEffectSettings>(new X(static_cast<const X&>(*this)));
    }

    const Proc::Settings& GetEffectSettings() const override { return m_settings; }
    Proc::Settings& GetEffectSettingsRef() override { return m_settings; }

    void SetEffectSettings(const Proc::Settings& settings) override { m_settings = dynamic_cast<const P&>(settings); }

    const std::string& GetClassId() const override { return P::CLASS_ID; }

    void Add(const IEffectSettings& other) override { Add(dynamic_cast<const X&>(other)); }

    /// False for another parameter class (without throwing), else the
    /// comparison with the other as an X: std::bad_cast when it is none.
    bool operator==(const IEffectSettings& other) const override
    {
        const Proc::Settings* parameters = FindParameters(other);
        if (!parameters || parameters->GetClassId() != P::CLASS_ID)
            return false;
        return *this == dynamic_cast<const X&>(other);
    }

    /// The parameter objects compared by P's operator==.
    virtual bool operator==(const X& other) const { return m_settings == other.GetTypedSettings(); }
    /// Nothing: a wrapper whose effect folds into an earlier one of its class
    /// overrides it, with IsAdditive.
    virtual void Add(const X& other) {}

protected:
    explicit EffectSettingsImpl(const P& settings) : m_settings(settings) {}
    ~EffectSettingsImpl() override = default;

private:
    P m_settings;
};

} // namespace Orvane::PhotoCore
