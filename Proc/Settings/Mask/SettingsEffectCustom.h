#pragma once

#include "SettingsGlimmoraExport.h"

#include "ParamCore/SettingsImpl.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <string>

namespace Orvane::Proc {

/// Parameters of the custom effect: a caller-supplied function run on the
/// frame. Functions cannot be compared, so two custom settings are never
/// equal, not even an object with itself: the effect always runs again.
class SETTINGSGLIMMORA_EXPORT SettingsEffectCustom : public SettingsImpl<SettingsEffectCustom>
{
public:
    /// May change the frame or replace the pointer.
    using Functor = std::function<void(boost::intrusive_ptr<IDataVideo>&)>;

    inline static const std::string CLASS_ID{"EFFECT_CUSTOM"};

    explicit SettingsEffectCustom(Functor functor = Functor());
    SettingsEffectCustom(const SettingsEffectCustom& other);
    ~SettingsEffectCustom() override;
    SettingsEffectCustom& operator=(const SettingsEffectCustom& other);

    /// Empty without a function.
    bool IsEmpty() const override;

    /// False for any two custom settings, even an object and itself.
    bool operator==(const SettingsEffectCustom& other) const;

    Functor GetFunctor() const;
    void SetFunctor(Functor functor);

private:
    Functor m_functor;
};

} // namespace Orvane::Proc
