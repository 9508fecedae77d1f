#include "Proc/Settings/Neural/SettingsEffectDeepAutoRetoucher.h"

namespace Orvane::Proc {

SettingsEffectDeepAutoRetoucher::SettingsEffectDeepAutoRetoucher() = default;

SettingsEffectDeepAutoRetoucher::SettingsEffectDeepAutoRetoucher(const SettingsEffectDeepNeuralProcessor& processor)
    : SettingsImpl(processor)
{
}

SettingsEffectDeepAutoRetoucher::SettingsEffectDeepAutoRetoucher(const SettingsEffectDeepAutoRetoucher& other) =
    default;
SettingsEffectDeepAutoRetoucher::~SettingsEffectDeepAutoRetoucher() = default;
SettingsEffectDeepAutoRetoucher&
SettingsEffectDeepAutoRetoucher::operator=(const SettingsEffectDeepAutoRetoucher& other) = default;

void SettingsEffectDeepAutoRetoucher::SetFaces(const std::vector<Face>& faces)
{
    m_faces = faces;
}

void SettingsEffectDeepAutoRetoucher::Clear()
{
    m_faces.clear();
}

} // namespace Orvane::Proc
