#include "Applications/PhotoCore/Painters/BlenderPalette.h"

#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Mask/SettingsEffectBlendPalette.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"

namespace Orvane::PhotoCore::Blender {

BlenderPalette::BlenderPalette(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects,
                               const Initializer& initializer)
    : BlenderBase(initializer),
      m_palette(effects->CreateTwoInputEffect(Proc::SettingsEffectBlendPalette::CLASS_ID, Proc::ImplNames::DEFAULT))
{
    SetMainEffect(m_palette);
    Proc::SettingsEffectBlendPalette settings(IPhotoCoreBrush::GetPalette());
    settings.SetAlpha(255);
    m_palette->SetSettings(settings);
}

BlenderPalette::~BlenderPalette() = default;

void BlenderPalette::Blend(boost::intrusive_ptr<Proc::IDataVideo>& out,
                           const boost::intrusive_ptr<Proc::IDataVideo>& base,
                           const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& area,
                           const boost::intrusive_ptr<Proc::IDataVideo>&, bool, int, int)
{
    boost::intrusive_ptr<Proc::IDataVideo> result = base->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    boost::intrusive_ptr<Proc::IDataVideo> painted = mask->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    painted->Crop(area.left, area.top, area.right - area.left, area.bottom - area.top);
    // Settings without a palette only move the marks; the palette given at
    // construction stays with the effect, so its colour tables are built once.
    Proc::SettingsEffectBlendPalette position;
    position.SetPositionX(static_cast<int>(area.left));
    position.SetPositionY(static_cast<int>(area.top));
    m_palette->SetSettings(position);
    m_palette->Process(result, painted);
    out = result;
}

} // namespace Orvane::PhotoCore::Blender
