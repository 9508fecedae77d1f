#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/Interfaces/IBlenderSettingsSetter.h"
#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Neural/SettingsEffectPointSegmentation.h"

namespace Orvane::PhotoCore {

/// The settings of the point selection: the clicks and the previous mask that
/// the point segmentation refines, the tool's radius in view pixels and the
/// threshold that cuts the selection from the effect's 0..255 result. The
/// previous mask is stored as raw little-endian floats; the blender record is
/// not stored.
/// @code
/// auto eraser = PhotoCore::SettingsPainterSelPointSelection::CreateEraser(); // threshold 94
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelPointSelection : public SettingsPainter,
                                                                  public virtual Blender::IBlenderSettingsSetter
{
public:
    /// "typePaintSelPointSelection"
    static const std::string CLASS_ID;
    static const int DEFAULT_RADIUS = 75;
    static const int DEFAULT_THRESHOLD = 168;
    static const int DEFAULT_ERASER_THRESHOLD = 94;

    static boost::intrusive_ptr<SettingsPainterSelPointSelection> Create();
    static boost::intrusive_ptr<ISettingsPainter> CreateBase();
    /// Erases from the selection, with the eraser's threshold.
    static boost::intrusive_ptr<SettingsPainterSelPointSelection> CreateEraser();

    SettingsPainterSelPointSelection(const SettingsPainterSelPointSelection& other);
    SettingsPainterSelPointSelection& operator=(const SettingsPainterSelPointSelection& other);

    const Proc::SettingsEffectPointSegmentation& GetSettings() const;
    void SetSettings(Proc::SettingsEffectPointSegmentation settings);
    int GetRadius() const;
    void SetRadius(int radius);
    int GetThreshold() const;
    void SetThreshold(int threshold);
    bool GetIsEraser() const;
    /// Leaves the threshold; Reset picks the one that suits the flag.
    void SetIsEraser(bool eraser);

    boost::intrusive_ptr<ISettingsPainter> Clone() const override;
    const std::string& GetClassId() const override;
    /// Starts a new selection: no points, no previous mask, the default radius
    /// and the threshold of the eraser or of the selection.
    void Reset() override;
    const Blender::IBlender::Initializer& GetBlenderInitializer() const override;
    void SetBlenderInitializer(const Blender::IBlender::Initializer& initializer) override;
    Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() override;
    const Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() const override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// One to three bytes after the last whole float of a stored mask are
    /// dropped; an empty or missing mask keeps the current one.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    SettingsPainterSelPointSelection();
    ~SettingsPainterSelPointSelection() override;

    Proc::SettingsEffectPointSegmentation m_settings;
    int m_radius = DEFAULT_RADIUS;
    int m_threshold = DEFAULT_THRESHOLD;
    bool m_isEraser = false;
    Blender::IBlender::Initializer m_blenderInitializer;
};

} // namespace Orvane::PhotoCore
