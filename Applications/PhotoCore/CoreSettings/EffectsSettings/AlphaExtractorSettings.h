#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInputReflection.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"

namespace Orvane::PhotoCore {

/// The alpha extractor, whose parameters have no values: its meta class has no
/// property, so it stores only the EffectSettings part, and any two compare
/// equal.
class GLIMMORAPHOTOCORE_EXPORT AlphaExtractorSettings final
    : public EffectSettingsOneInputReflection<Proc::SettingsEffectAlphaExtractor, AlphaExtractorSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectAlphaExtractor, AlphaExtractorSettings>;

public:
    AlphaExtractorSettings(const AlphaExtractorSettings& other);
    AlphaExtractorSettings& operator=(const AlphaExtractorSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit AlphaExtractorSettings(
        const Proc::SettingsEffectAlphaExtractor& settings = Proc::SettingsEffectAlphaExtractor());
    ~AlphaExtractorSettings() override;
};

} // namespace Orvane::PhotoCore
