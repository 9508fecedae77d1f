#pragma once

#include "ParamCore/PixFmt.h"
#include "ParamCore/SettingsImpl.h"

#include <string>

namespace Orvane::Proc {

/// Parameters of the extra-alpha extractor: the pixel format of the frames
/// that a one-plane blend mask will weigh. The extractor derives from the mask
/// the weight plane of that format's chroma planes; PIX_FMT_NONE (the default)
/// stands for a format without subsampling.
class PROCFRAMEWORK_EXPORT SettingsEffectExtraAlphaExtractor : public SettingsImpl<SettingsEffectExtraAlphaExtractor>
{
public:
    inline static const std::string CLASS_ID{"EFFECT_EXTRA_ALPHA_EXTRACTOR"};

    explicit SettingsEffectExtraAlphaExtractor(PixFmt format = PIX_FMT_NONE);
    SettingsEffectExtraAlphaExtractor(const SettingsEffectExtraAlphaExtractor&);
    SettingsEffectExtraAlphaExtractor& operator=(const SettingsEffectExtraAlphaExtractor&);
    ~SettingsEffectExtraAlphaExtractor() override;

    bool operator==(const SettingsEffectExtraAlphaExtractor& other) const;

    PixFmt GetPixFmt() const { return m_format; }
    void SetPixFmt(PixFmt format) { m_format = format; }

private:
    PixFmt m_format;
};

} // namespace Orvane::Proc
