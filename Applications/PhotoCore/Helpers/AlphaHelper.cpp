#include "Applications/PhotoCore/Helpers/AlphaHelper.h"

#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/PixFmtDescription.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectAlphaExtractor.h"
#include "ParamCore/SettingsEffectAlphaInserter.h"

#include <glog/logging.h>

namespace Orvane::PhotoCore::Helpers {

AlphaHelper::AlphaHelper(const Proc::ICoreFactories* factories, Core::PerformanceTimer& timer, const UndoPtr& undo)
    : ApplyEffectHelperBase(factories, timer, undo)
{
}

AlphaHelper::~AlphaHelper() = default;

boost::intrusive_ptr<Proc::IDataVideo>
AlphaHelper::ExtractAlpha(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    boost::intrusive_ptr<Proc::IDataVideo> alpha;
    // The framework's extractor answers an opaque plane for a format without
    // alpha; kept and restored, it would turn every such image into one with
    // alpha. Palette entries carry alpha of their own.
    const Proc::PixFmtDescription* description = frame ? Proc::PixFmtDescription::Find(frame->GetPixFmt()) : nullptr;
    if (description && (description->HasAlpha() || frame->GetPixFmt() == PIX_FMT_PAL8)) {
        alpha = frame;
        RunEffectWithSettings(GetFactories(), Proc::SettingsEffectAlphaExtractor(), alpha, &GetTimer());
    }
    if (!alpha)
        VLOG(30) << "Alphachannel not found";
    return alpha;
}

AlphaHelper::AlphaRange AlphaHelper::GetAlphaRange(const boost::intrusive_ptr<Proc::IDataVideo>& frame) const
{
    AlphaRange range;
    // A copy, so that the extractor never works on the caller's frame object.
    const boost::intrusive_ptr<Proc::IDataVideo> source =
        frame ? frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED) : GetUndo()->GetStepFrame(CURRENT_STEP);
    if (!source)
        return range;
    const boost::intrusive_ptr<Proc::IDataVideo> alpha = ExtractAlpha(source);
    if (!alpha)
        return range;
    range.hasAlpha = true;
    const Proc::Details::PlaneTemplate<1> plane = static_cast<const Proc::IDataVideo&>(*alpha).GetPlane(0);
    for (uint32_t y = 0; y < plane.GetHeight(); ++y) {
        if (range.min == 0 && range.max == 255)
            break;
        const uint8_t* row = plane.GetOffsetPtr(0, y);
        for (uint32_t x = 0; x < plane.GetWidth(); ++x) {
            range.min = std::min(range.min, row[x]);
            range.max = std::max(range.max, row[x]);
        }
    }
    return range;
}

void AlphaHelper::KeepAlpha(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    if (frame)
        m_alpha = ExtractAlpha(frame);
}

void AlphaHelper::RestoreAlpha(boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    if (!m_alpha || frame->GetFrameInfo() != m_alpha->GetFrameInfo())
        return;
    RunEffectWithSettings(GetFactories(), Proc::SettingsColorspaceConverter(PIX_FMT_BGRA, true), frame, &GetTimer());
    if (frame->GetFrameInfo() == m_alpha->GetFrameInfo())
        RunEffectWithSettings(GetFactories(), Proc::SettingsEffectAlphaInserter(), frame, m_alpha, &GetTimer());
}

boost::intrusive_ptr<IApplyEffectHelper> CreateAlphaHelper(const Proc::ICoreFactories* factories,
                                                           Core::PerformanceTimer& timer,
                                                           const ApplyEffectHelperBase::UndoPtr& undo)
{
    return new AlphaHelper(factories, timer, undo);
}

} // namespace Orvane::PhotoCore::Helpers
