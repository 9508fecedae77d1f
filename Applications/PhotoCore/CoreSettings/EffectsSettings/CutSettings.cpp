#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettings.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"

#include <utility>

namespace Orvane::PhotoCore {

CutSettings::CutSettings(const CutSettingsStub& settings) : EffectSettingsInput(settings)
{
}

CutSettings::CutSettings(const CutSettings& other) = default;
CutSettings& CutSettings::operator=(const CutSettings& other) = default;

CutSettings::CutSettings(CutSettings&& other) : EffectSettingsInput(other), m_contours(std::move(other.m_contours))
{
}

CutSettings& CutSettings::operator=(CutSettings&& other)
{
    EffectSettingsInput::operator=(other);
    m_contours = std::move(other.m_contours);
    return *this;
}

CutSettings::~CutSettings() = default;

boost::intrusive_ptr<CutSettings> CutSettings::Create(const boost::intrusive_ptr<const IMaskContours>& contours)
{
    boost::intrusive_ptr<CutSettings> cut = EffectSettingsImpl::Create(CutSettingsStub());
    cut->m_contours = contours;
    return cut;
}

const IMaskContours& CutSettings::GetMaskContours() const
{
    if (!m_contours)
        boost::throw_exception(PhotoCoreException()
                                   << TagDescription("The cut holds no mask contours") << TagCallStack(GetCallStack()),
                               BOOST_CURRENT_LOCATION);
    return *m_contours;
}

bool CutSettings::operator==(const CutSettings&) const
{
    return true;
}

} // namespace Orvane::PhotoCore
