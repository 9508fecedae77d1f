#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::PhotoCore {

/// The parameters of a cut: none. It gives the cut its class id in effect
/// lists; any two compare equal.
class GLIMMORAPHOTOCORE_EXPORT CutSettingsStub : public Proc::SettingsImpl<CutSettingsStub>
{
public:
    /// "effectSettingsCutStub".
    static const std::string CLASS_ID;

    CutSettingsStub();
    CutSettingsStub(const CutSettingsStub& other);
    CutSettingsStub& operator=(const CutSettingsStub& other);
    ~CutSettingsStub() override;

    bool operator==(const CutSettingsStub& other) const;
};

} // namespace Orvane::PhotoCore
