#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IIntensitySetting.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IntToIntMapping.h"
#include "GlimmoraPresetsUtilExport.h"

#include <utility>

namespace Orvane::Glimmora::GlimmoraPresets {

/// An intensity control mapped onto the blend source of the effects' package:
/// the control's low end joins the core range's end and its high end the
/// core range's beginning, so that full intensity (100) blends with source 1
/// and the lowest (1) with 255 under the default ranges.
/// @code
/// BlendingSetting blending;          // core 1..255, control 1..100
/// blending.SetValue(50);
/// blending.ValueToCore();            // 127
/// @endcode
class GLIMMORAPRESETSUTIL_EXPORT BlendingSetting : public virtual IIntensitySetting
{
public:
    static const std::string& ClassId();

    explicit BlendingSetting(const std::pair<int, int>& coreRange = {1, 255},
                             const std::pair<int, int>& valueRange = {1, 100});
    BlendingSetting(const BlendingSetting& other);
    BlendingSetting(BlendingSetting&& other) noexcept;
    BlendingSetting& operator=(const BlendingSetting& other);
    BlendingSetting& operator=(BlendingSetting&& other) noexcept;
    ~BlendingSetting() override;

    /// The value mapped into the core range, clamped to the control range first.
    int ValueToCore() const;
    void SetValueFromCore(int core);

    std::unique_ptr<IIntensitySetting> Clone() const override;
    IntensitySettingType GetType() const override;
    int Min() const override;
    int Max() const override;
    int Value() const override;
    void SetValue(int value) override;
    void LoadValue(const PhotoCore::EffectsSettings& settings) override;
    void SaveValue(PhotoCore::EffectsSettings& settings) const override;

    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Reads the value and the core range; the control range is never stored.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    std::pair<int, int> coreRange;
    std::pair<int, int> valueRange;
    IntToIntMapping mapping;
    int value;
};

} // namespace Orvane::Glimmora::GlimmoraPresets
