#pragma once

#include "Applications/PhotoCore/CoreSettings/EffectsSettings/EffectSettingsInput.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsResizer.h"

#include <cstdint>
#include <string>

namespace Orvane::PhotoCore {

/// The resize, with the unit in which the user gave the size and the
/// resolution the picture is to have afterwards. Both are records only: the
/// size in pixels is what the resizer holds. It has no reflection; its stored
/// form is the EffectSettings part, then "implName" again (the resizer's own),
/// "frameSize", the custom frame (size mode 4: "resizeMode" and the frame's
/// width, height and aspect) or "scaleFactor" (size mode 3), "resizeMethod",
/// the four crops, the largest frame, the two odd-size flags, "resolution" and
/// "UOM". The resize always runs in the FFMPEG implementation.
class GLIMMORAPHOTOCORE_EXPORT ResizeSettings final
    : public EffectSettingsOneInput<Proc::SettingsResizer, ResizeSettings>
{
    friend class EffectSettingsImpl<Proc::SettingsResizer, ResizeSettings>;

public:
    /// The unit of the size the user entered.
    enum SizeUOM : int32_t
    {
        Pixels = 0,
        Percents = 1,
        Cm = 2,
        Inches = 3,
        Mm = 4,
        Points = 5,
    };

    static const std::string FRAME_SIZE_MODE;
    static const std::string SCALE_FACTOR;
    static const std::string MODE;
    static const std::string METHOD;
    static const std::string UOM;

    ResizeSettings(const ResizeSettings& other);
    ResizeSettings& operator=(const ResizeSettings& other);

    /// Dots per inch; -1 (anything up to 1e-5) keeps the picture's resolution.
    double GetResolution() const { return m_resolution; }
    void SetResolution(double resolution) { m_resolution = resolution; }
    SizeUOM GetUOM() const { return m_uom; }
    void SetUOM(SizeUOM uom) { m_uom = uom; }

    /// Proc::ImplNames::FFMPEG, whatever name the object holds.
    const std::string& GetImplName() const override;
    using EffectSettingsImpl::operator==;
    /// The resizers equal and the resolutions within 1e-5; the unit is no part
    /// of it.
    bool operator==(const ResizeSettings& other) const override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Missing crops and largest-frame sizes read as 0; other missing values
    /// keep theirs. The left and top crops are made even. Size mode 4 with an
    /// aspect of 0 throws PhotoCore::PhotoCoreException ("Aspect is not
    /// specified") after the crops, size mode and method are read.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    explicit ResizeSettings(const Proc::SettingsResizer& settings = Proc::SettingsResizer());
    ~ResizeSettings() override;

    double m_resolution = -1.0;
    SizeUOM m_uom = Pixels;
};

} // namespace Orvane::PhotoCore
