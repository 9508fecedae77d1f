#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectsPackageBaseSource.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ProcBridge/IDataVideo.h"

#include <utility>

namespace Orvane::PhotoCore::Painters {

PhotoCorePainterEffectsPackageBaseSource::PhotoCorePainterEffectsPackageBaseSource(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterEffectsPackage(initializer),
      m_secondIndex(m_undo ? m_undo->GetCurrentStep() : 0),
      m_invertFrames(m_settings && m_settings->GetInvertFrames())
{
}

PhotoCorePainterEffectsPackageBaseSource::~PhotoCorePainterEffectsPackageBaseSource()
{
    JoinWorker();
}

void PhotoCorePainterEffectsPackageBaseSource::Start(int, int)
{
    if (const SettingsCore* resumed = FindResumedState()) {
        // The step records the frame before the package as its package
        // index and the package's own result as its effect index; a resumed
        // stroke continues from that result.
        const EffectsSettingsPackage& package = resumed->SettingsEffects().PackageSettings();
        if (package.GetEffectIndex() != Const::NO_VALUE)
            m_basicFrameIndex = package.GetEffectIndex();
        if (package.GetPackageIndex() != Const::NO_VALUE)
            m_secondIndex = package.GetPackageIndex();
    }
    m_secondFrame = m_undo->GetStepFrame(m_secondIndex);
    const Frame basic = m_undo->GetStepFrame(m_basicFrameIndex);
    m_sourceFrame = basic ? basic->Copy(Proc::IDataVideo::COPY_MODE_DEEP) : nullptr;
    if (m_invertFrames)
        std::swap(m_sourceFrame, m_secondFrame);
    if (m_sourceFrame && m_secondFrame && m_secondFrame->GetPixFmt() != m_sourceFrame->GetPixFmt()) {
        // The second frame may be the stored step itself: convert a copy.
        m_secondFrame = m_secondFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        RunOneInputEffect(m_factories, Proc::SettingsColorspaceConverter(m_sourceFrame->GetPixFmt(), true),
                          m_secondFrame);
    }
    if (m_settings && m_settings->GetIsNeedRestoreAlpha())
        m_alphaHelper->KeepAlpha(m_sourceFrame);
}

void PhotoCorePainterEffectsPackageBaseSource::ApplyImpl(Frame& frame, Effect effect) const
{
    Frames frames{frame, m_secondFrame};
    ApplyToFrames(frames, effect);
    frame = frames.front();
}

void PhotoCorePainterEffectsPackageBaseSource::ApplyToFrames(Frames& frames, Effect effect) const
{
    m_drawer->ApplyEffectToFrames(frames, SettingsCore(effect), IPhotoCoreDrawer::KEEP_FORMAT);
}

} // namespace Orvane::PhotoCore::Painters
