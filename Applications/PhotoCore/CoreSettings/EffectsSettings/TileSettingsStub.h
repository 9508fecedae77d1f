#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::PhotoCore {

/// The parameters of a tile grid: none. It gives the grid its class id in effect
/// lists; any two compare equal.
class GLIMMORAPHOTOCORE_EXPORT TileSettingsStub : public Proc::SettingsImpl<TileSettingsStub>
{
public:
    /// "effectSettingsTileStub".
    static const std::string CLASS_ID;

    TileSettingsStub();
    TileSettingsStub(const TileSettingsStub& other);
    TileSettingsStub& operator=(const TileSettingsStub& other);
    ~TileSettingsStub() override;

    bool operator==(const TileSettingsStub& other) const;
};

} // namespace Orvane::PhotoCore
