#pragma once

#include "Applications/PhotoCore/CoreSettings/SettingsPainterSelBrushNonIndexed.h"
#include "Applications/PhotoCore/Interfaces/IBlenderSettingsSetter.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Color.h"

namespace Orvane::PhotoCore {

/// The base of the smooth selections (colour brush, wand, the background
/// removal's smooth and polygon selections, the effect brushes): a colour, an
/// eraser flag and the record the mask's blender is built from. The record
/// is not stored, so a restored selection shows the class's own blender.
class GLIMMORAPHOTOCORE_EXPORT SettingsPainterSelSmooth : public SettingsPainterSelBrushNonIndexed,
                                                          public virtual Blender::IBlenderSettingsSetter
{
public:
    SettingsPainterSelSmooth(const SettingsPainterSelSmooth& other);
    SettingsPainterSelSmooth& operator=(const SettingsPainterSelSmooth& other);

    const Proc::Color& GetColor() const;
    void SetColor(const Proc::Color& color);
    bool GetIsEraser() const;
    void SetIsEraser(bool eraser);

    const Blender::IBlender::Initializer& GetBlenderInitializer() const override;
    void SetBlenderInitializer(const Blender::IBlender::Initializer& initializer) override;
    Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() override;
    const Blender::IBlenderSettingsSetter* GetBlenderSettingsSetter() const override;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

protected:
    SettingsPainterSelSmooth();
    ~SettingsPainterSelSmooth() override;

private:
    Proc::Color m_color = Proc::Color(0, 0, 0, 255);
    bool m_isEraser = false;
    Blender::IBlender::Initializer m_blenderInitializer;
};

} // namespace Orvane::PhotoCore
