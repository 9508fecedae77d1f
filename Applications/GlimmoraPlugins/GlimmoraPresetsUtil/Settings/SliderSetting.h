#pragma once

#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IIntensitySetting.h"
#include "GlimmoraPresetsUtilExport.h"

#include <boost/intrusive_ptr.hpp>

#include <set>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {
class IEffectSettings;
}

namespace Orvane::Glimmora::GlimmoraPresets {

/// An intensity control that moves named numeric parameters of one or more
/// effects linearly between the values given for the control's two ends.
/// Saving writes every variable; loading reads the control back from the
/// first variable alone. Parameters are reached by name through the effects'
/// reflection, so presets can name any effect without this class knowing it.
///
/// A strict slider treats an effect missing from the list as an error
/// (std::invalid_argument); a lenient one passes it over and reports false.
/// @code
/// SliderSetting slider(true);
/// slider.Deserialize(node);
/// slider.LoadValue(effects);   // value from the first variable's parameter
/// slider.SetValue(75);
/// slider.SaveValue(effects);   // every variable's parameter from the value
/// @endcode
class GLIMMORAPRESETSUTIL_EXPORT SliderSetting : public virtual IIntensitySetting
{
public:
    struct Variable
    {
        std::string effectID;
        std::string setting;
        double begin = 0.0;
        double end = 0.0;
    };

    using ConstEffects = std::vector<boost::intrusive_ptr<const PhotoCore::IEffectSettings>>;
    using Effects = std::vector<boost::intrusive_ptr<PhotoCore::IEffectSettings>>;

    static const std::string& ClassId();

    explicit SliderSetting(bool strict = false);
    SliderSetting(const SliderSetting& other);
    SliderSetting(SliderSetting&& other) noexcept;
    SliderSetting& operator=(const SliderSetting& other);
    SliderSetting& operator=(SliderSetting&& other) noexcept;
    ~SliderSetting() override;

    std::string EffectID() const;
    std::string Title() const;
    std::set<std::string> GetEffectIDs() const;

    /// False, with the value unchanged, when the slider has no variable, the
    /// first variable's effect is missing (lenient only) or its parameter
    /// cannot be mapped back onto the control.
    bool LoadValue(const ConstEffects& effects);
    bool LoadValue(const Effects& effects);
    /// Whether the last variable's effect was found.
    bool SaveValue(Effects& effects) const;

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
    /// Takes the slider's effect id from the node's name and appends the
    /// stored variables to those already held. A variable whose parameter its
    /// effect does not have fails the read.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// Title and strictness are not compared; NaN never compares equal.
    bool operator==(const SliderSetting& other) const;

protected:
    std::vector<Variable> variables;
    double begin = 0.0;
    double end = 0.0;
    std::string effectID;
    std::string title;
    int value = 0;
    bool strict = false;
};

} // namespace Orvane::Glimmora::GlimmoraPresets
