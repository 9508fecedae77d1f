#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsSimple.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "ParamCore/Settings.h"

#include <typeinfo>
#include <utility>

namespace Orvane::PhotoCore {

EffectSettingsSimple::EffectSettingsSimple(InputType inputType, const std::shared_ptr<Proc::Settings>& parameters)
    : m_inputType(inputType), m_parameters(parameters)
{
}

EffectSettingsSimple::EffectSettingsSimple(const EffectSettingsSimple& other) = default;

EffectSettingsSimple::EffectSettingsSimple(EffectSettingsSimple&& other) noexcept
    : EffectSettings(other), m_inputType(other.m_inputType), m_parameters(std::move(other.m_parameters))
{
}

EffectSettingsSimple& EffectSettingsSimple::operator=(const EffectSettingsSimple& other) = default;

EffectSettingsSimple& EffectSettingsSimple::operator=(EffectSettingsSimple&& other) noexcept
{
    EffectSettings::operator=(other);
    m_inputType = other.m_inputType;
    m_parameters = std::move(other.m_parameters);
    return *this;
}

EffectSettingsSimple::~EffectSettingsSimple() = default;

boost::intrusive_ptr<EffectSettingsSimple>
EffectSettingsSimple::Create(const std::shared_ptr<Proc::Settings>& parameters)
{
    return Create(ONE_INPUT, parameters);
}

boost::intrusive_ptr<EffectSettingsSimple>
EffectSettingsSimple::Create(InputType inputType, const std::shared_ptr<Proc::Settings>& parameters)
{
    return boost::intrusive_ptr<EffectSettingsSimple>(new EffectSettingsSimple(inputType, parameters));
}

boost::intrusive_ptr<IEffectSettings> EffectSettingsSimple::CreateBase()
{
    return boost::intrusive_ptr<IEffectSettings>(new EffectSettingsSimple());
}

void EffectSettingsSimple::SetInputType(InputType inputType)
{
    m_inputType = inputType;
}

boost::intrusive_ptr<IEffectSettings> EffectSettingsSimple::Clone() const
{
    return boost::intrusive_ptr<IEffectSettings>(new EffectSettingsSimple(*this));
}

const Proc::Settings& EffectSettingsSimple::Parameters() const
{
    if (!m_parameters)
        boost::throw_exception(
            PhotoCoreException() << TagDescription("The effect settings \"" + CLASS_ID + "\" carry no parameter object")
                                 << TagCallStack(GetCallStack()),
            BOOST_CURRENT_LOCATION);
    return *m_parameters;
}

const Proc::Settings& EffectSettingsSimple::GetEffectSettings() const
{
    return Parameters();
}

Proc::Settings& EffectSettingsSimple::GetEffectSettingsRef()
{
    Parameters();
    return *m_parameters;
}

IEffectSettings::InputType EffectSettingsSimple::GetInputType() const
{
    return m_inputType;
}

void EffectSettingsSimple::SetEffectSettings(const Proc::Settings& settings)
{
    if (m_parameters && m_parameters->GetClassId() != settings.GetClassId())
        throw std::bad_cast();
    m_parameters.reset(settings.Clone());
}

void EffectSettingsSimple::Add(const IEffectSettings&)
{
}

bool EffectSettingsSimple::operator==(const IEffectSettings&) const
{
    return false;
}

bool EffectSettingsSimple::operator==(const EffectSettingsSimple&) const
{
    return false;
}

const std::string& EffectSettingsSimple::GetClassId() const
{
    return CLASS_ID;
}

} // namespace Orvane::PhotoCore
