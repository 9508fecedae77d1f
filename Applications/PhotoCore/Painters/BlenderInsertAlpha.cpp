#include "Applications/PhotoCore/Painters/BlenderInsertAlpha.h"

#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"

namespace Orvane::PhotoCore::Blender {

BlenderInsertAlpha::BlenderInsertAlpha(const boost::intrusive_ptr<const Proc::IEffectFactory>& effects,
                                       const Initializer& initializer)
    : BlenderBase(initializer),
      m_alphaInserter(
          effects->CreateTwoInputEffect(Proc::SettingsEffectAlphaInserter::CLASS_ID, Proc::ImplNames::DEFAULT)),
      m_converter(effects->CreateOneInputEffect(Proc::SettingsColorspaceConverter::CLASS_ID, Proc::ImplNames::DEFAULT))
{
    SetMainEffect(m_alphaInserter);
    m_converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_RGBA, true));
}

BlenderInsertAlpha::~BlenderInsertAlpha() = default;

void BlenderInsertAlpha::Blend(boost::intrusive_ptr<Proc::IDataVideo>& out,
                               const boost::intrusive_ptr<Proc::IDataVideo>& base,
                               const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo&,
                               const boost::intrusive_ptr<Proc::IDataVideo>&, bool, int, int)
{
    boost::intrusive_ptr<Proc::IDataVideo> result = base->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    m_converter->Process(result);
    m_alphaInserter->Process(result, mask);
    out = result;
}

} // namespace Orvane::PhotoCore::Blender
