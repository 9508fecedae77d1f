#include "Applications/PhotoCore/CoreSettings/EffectsSettings/CutSettingsStub.h"

namespace Orvane::PhotoCore {

CutSettingsStub::CutSettingsStub() = default;
CutSettingsStub::CutSettingsStub(const CutSettingsStub& other) = default;
CutSettingsStub& CutSettingsStub::operator=(const CutSettingsStub& other) = default;
CutSettingsStub::~CutSettingsStub() = default;

bool CutSettingsStub::operator==(const CutSettingsStub&) const
{
    return true;
}

} // namespace Orvane::PhotoCore
