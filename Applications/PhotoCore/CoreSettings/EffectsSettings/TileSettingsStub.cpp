#include "Applications/PhotoCore/CoreSettings/EffectsSettings/TileSettingsStub.h"

namespace Orvane::PhotoCore {

TileSettingsStub::TileSettingsStub() = default;
TileSettingsStub::TileSettingsStub(const TileSettingsStub& other) = default;
TileSettingsStub& TileSettingsStub::operator=(const TileSettingsStub& other) = default;
TileSettingsStub::~TileSettingsStub() = default;

bool TileSettingsStub::operator==(const TileSettingsStub&) const
{
    return true;
}

} // namespace Orvane::PhotoCore
