#include "Applications/PhotoCore/Helpers/BlendHelper.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"
#include "ParamCore/SettingsEffectExtraAlphaExtractor.h"

namespace Orvane::PhotoCore::Helpers {

BlendHelper::BlendHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ApplyEffectHelper(factories, timer, undo, 0)
{
}

BlendHelper::~BlendHelper() = default;

void BlendHelper::PrepareFrames(Frames& frames, boost::intrusive_ptr<const IEffectSettings>, const SettingsCore&)
{
    RunEffectWithSettings(GetFactories(), Proc::SettingsColorspaceConverter(frames[0]->GetPixFmt(), true), frames[1],
                          &GetTimer());
}

void BlendHelper::PrepareBlendSourceAlpha(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                          const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    const Proc::PixFmtDescription* description = Proc::PixFmtDescription::Find(frame->GetPixFmt());
    if (description && description->HasAlpha()) {
        boost::intrusive_ptr<Proc::IDataVideo> alpha = mask;
        RunEffectWithSettings(GetFactories(), Proc::SettingsEffectAlphaInserter(), frame, alpha, &GetTimer());
        return;
    }
    m_blendFrame = mask;
    RunEffectWithSettings(GetFactories(), Proc::SettingsEffectExtraAlphaExtractor(frame->GetPixFmt()), m_blendFrame,
                          &GetTimer());
    const uint32_t planes = Proc::GetPlanesCount(frame);
    const boost::intrusive_ptr<const Proc::IDataVideo> weights = mask;
    const boost::intrusive_ptr<const Proc::IDataVideo> chromaWeights = m_blendFrame;
    frame->SetPlane(planes, weights->GetReadOnlyPlane(0));
    frame->SetPlane(planes + 1, chromaWeights->GetReadOnlyPlane(0));
}

boost::intrusive_ptr<IApplyEffectHelper> CreateBlendHelper(const Proc::ICoreFactories* factories,
                                                           Core::PerformanceTimer& timer,
                                                           const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new BlendHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
