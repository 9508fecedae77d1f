#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettings.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>

namespace Orvane::PhotoCore {

/// Effect settings around a parameter object of any class, which the creator
/// shares with the wrapper and its copies, with the input type the creator
/// chooses: for effects that have no wrapper of their own.
/// @code
/// const auto parameters = std::make_shared<Proc::SettingsEffectAlphaInserter>();
/// boost::intrusive_ptr<PhotoCore::EffectSettingsSimple> effect =
///     PhotoCore::EffectSettingsSimple::Create(PhotoCore::IEffectSettings::TWO_INPUTS, parameters);
/// @endcode
/// Its class id is "effectSettingsSimple" whatever the parameter class; it
/// stores only the implementation name and the helper settings, so one read
/// back from storage carries no parameter object until another is assigned to
/// it. It never compares equal, not even to itself (IEffectSettings::Equals
/// tests identity first).
class GLIMMORAPHOTOCORE_EXPORT EffectSettingsSimple final : public EffectSettings
{
public:
    /// "effectSettingsSimple"
    inline static const std::string CLASS_ID{"effectSettingsSimple"};

    /// One input.
    static boost::intrusive_ptr<EffectSettingsSimple> Create(const std::shared_ptr<Proc::Settings>& parameters);
    static boost::intrusive_ptr<EffectSettingsSimple> Create(InputType inputType,
                                                             const std::shared_ptr<Proc::Settings>& parameters);
    /// One input, no parameter object: what reading a stored one starts from.
    static boost::intrusive_ptr<IEffectSettings> CreateBase();

    /// Copies name, helper settings and input type, and shares the parameter
    /// object; the copy counts its own references.
    EffectSettingsSimple(const EffectSettingsSimple& other);
    /// As the copy, but takes the parameter object over: the source is left
    /// without one.
    EffectSettingsSimple(EffectSettingsSimple&& other) noexcept;
    EffectSettingsSimple& operator=(const EffectSettingsSimple& other);
    EffectSettingsSimple& operator=(EffectSettingsSimple&& other) noexcept;

    using EffectSettings::SetImplName;
    void SetInputType(InputType inputType);

    /// A copy that shares the parameter object.
    boost::intrusive_ptr<IEffectSettings> Clone() const override;
    /// Both throw PhotoCore::PhotoCoreException when there is no parameter
    /// object.
    const Proc::Settings& GetEffectSettings() const override;
    Proc::Settings& GetEffectSettingsRef() override;
    InputType GetInputType() const override;
    /// Takes a copy of the given parameters when no parameter object is held
    /// or the held one is of the same class (copies made before keep sharing
    /// the old object); parameters of another class throw std::bad_cast and
    /// change nothing.
    void SetEffectSettings(const Proc::Settings& settings) override;
    /// Nothing to fold.
    void Add(const IEffectSettings& other) override;
    /// Always false.
    bool operator==(const IEffectSettings& other) const override;
    /// Always false.
    bool operator==(const EffectSettingsSimple& other) const;

    const std::string& GetClassId() const override;

private:
    friend class EffectSettings;

    explicit EffectSettingsSimple(InputType inputType = ONE_INPUT,
                                  const std::shared_ptr<Proc::Settings>& parameters = nullptr);
    ~EffectSettingsSimple() override;

    const Proc::Settings& Parameters() const;

    InputType m_inputType;
    std::shared_ptr<Proc::Settings> m_parameters;
};

} // namespace Orvane::PhotoCore
