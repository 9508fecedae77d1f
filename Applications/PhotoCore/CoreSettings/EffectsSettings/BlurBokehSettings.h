#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Blur/SettingsEffectBlurBokeh.h"

namespace Orvane::PhotoCore {

/// The bokeh blur. It reflects its seven numbers ("Size", "BokehThreshold",
/// "BokehGain", "ImageThreshold", "ImageGain", "Strength", "Threshold"); of its
/// bokeh picture only the name is stored, as "Bokeh", between the
/// EffectSettings part and the numbers. Reading always makes the picture a
/// bokeh template of that name (empty when "Bokeh" is missing) without a
/// folder.
class GLIMMORAPHOTOCORE_EXPORT BlurBokehSettings final
    : public EffectSettingsOneInput<Proc::SettingsEffectBlurBokeh, BlurBokehSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsEffectBlurBokeh, BlurBokehSettings>;

public:
    BlurBokehSettings(const BlurBokehSettings& other);
    BlurBokehSettings& operator=(const BlurBokehSettings& other);

    /// Registers the meta class of the parameters (once, while the library
    /// loads).
    static void RegisterMetaClass();

private:
    explicit BlurBokehSettings(const Proc::SettingsEffectBlurBokeh& settings = Proc::SettingsEffectBlurBokeh());
    ~BlurBokehSettings() override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
