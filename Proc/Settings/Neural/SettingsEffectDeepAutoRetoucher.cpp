#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"

namespace Orvane::Proc {

SettingsEffectDeepAutoRetoucher::SettingsEffectDeepAutoRetoucher() = default;

SettingsEffectDeepAutoRetoucher::SettingsEffectDeepAutoRetoucher(const SettingsEffectDeepNeuralProcessor& processor)
    : BaseSettingsNeural(processor)
{
}

SettingsEffectDeepAutoRetoucher::SettingsEffectDeepAutoRetoucher(const SettingsEffectDeepAutoRetoucher& other) =
    default;
SettingsEffectDeepAutoRetoucher::~SettingsEffectDeepAutoRetoucher() = default;
SettingsEffectDeepAutoRetoucher&
SettingsEffectDeepAutoRetoucher::operator=(const SettingsEffectDeepAutoRetoucher& other) = default;

const std::string& SettingsEffectDeepAutoRetoucher::GetClassId() const
{
    return CLASS_ID;
}

Settings* SettingsEffectDeepAutoRetoucher::Clone() const
{
    return new SettingsEffectDeepAutoRetoucher(*this);
}

bool SettingsEffectDeepAutoRetoucher::IsEqualTo(const Settings& other) const
{
    return IsEqualBase(dynamic_cast<const SettingsEffectDeepAutoRetoucher&>(other));
}

void SettingsEffectDeepAutoRetoucher::SetFaces(const std::vector<Face>& faces)
{
    m_faces = faces;
}

void SettingsEffectDeepAutoRetoucher::Clear()
{
    m_faces.clear();
}

} // namespace Orvane::Proc
