#include "Applications/PhotoCore/Painters/PhotoCorePainterEffectBrush.h"

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/Details/BrushWindow.h"
#include "Applications/PhotoCore/Painters/RunOneInputEffect.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectPad.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IOneInputEffectVideo.h"

#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

/// How one update runs its effects on a frame and the matching mask window.
class PaintEffectApplierImpl
{
public:
    explicit PaintEffectApplierImpl(const Proc::ICoreFactories* factories) : m_factories(factories) {}
    virtual ~PaintEffectApplierImpl() = default;

    virtual void Apply(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                       const boost::intrusive_ptr<Proc::IDataVideo>& mask, const SettingsCore& state,
                       IPhotoCoreDrawer& drawer,
                       const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& single) const = 0;

protected:
    const Proc::ICoreFactories* m_factories;
};

/// The whole list through the core, with the mask as the second frame.
class PaintEffectApplierImplCommon : public PaintEffectApplierImpl
{
public:
    using PaintEffectApplierImpl::PaintEffectApplierImpl;

    void Apply(boost::intrusive_ptr<Proc::IDataVideo>& frame, const boost::intrusive_ptr<Proc::IDataVideo>& mask,
               const SettingsCore& state, IPhotoCoreDrawer& drawer,
               const boost::intrusive_ptr<Proc::IOneInputEffectVideo>&) const override
    {
        // The effects may work on the mask in place; the painter's stays.
        IPhotoCoreDrawer::Frames frames{frame, mask->Copy(Proc::IDataVideo::COPY_MODE_DEEP)};
        drawer.ApplyEffectToFrames(frames, state, IPhotoCoreDrawer::KEEP_FORMAT);
        frame = frames.at(0);
    }
};

/// The one cached effect, which keeps its state between updates.
class PaintEffectApplierImplSingle : public PaintEffectApplierImpl
{
public:
    using PaintEffectApplierImpl::PaintEffectApplierImpl;

    void Apply(boost::intrusive_ptr<Proc::IDataVideo>& frame, const boost::intrusive_ptr<Proc::IDataVideo>&,
               const SettingsCore&, IPhotoCoreDrawer&,
               const boost::intrusive_ptr<Proc::IOneInputEffectVideo>& single) const override
    {
        single->Process(frame);
    }
};

boost::intrusive_ptr<const SettingsPainterEffectBrush>
EffectBrushSettings(const IPhotoCorePainter::Initializer& initializer)
{
    boost::intrusive_ptr<const SettingsPainterEffectBrush> settings;
    if (initializer.settings)
        settings = boost::dynamic_pointer_cast<const SettingsPainterEffectBrush>(*initializer.settings);
    if (!settings)
        throw std::invalid_argument("The effect brush needs effect-brush painter settings");
    return settings;
}

} // namespace

PhotoCorePainterEffectBrush::PhotoCorePainterEffectBrush(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelBrush(initializer),
      m_effectSettings(EffectBrushSettings(initializer))
{
}

PhotoCorePainterEffectBrush::~PhotoCorePainterEffectBrush() = default;

void PhotoCorePainterEffectBrush::ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool)
{
    if (RestrictSelectionToOpaque(false))
        return;
    SettingsCore state = IPhotoCore::PrepareFrameInfo(m_undo->GetSettings(-1), SettingsCore());
    state.SettingsEffects() = effects;
    EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
    package.SetPackageName(m_effectSettings->GetPackageName());
    package.SetPresetName(m_effectSettings->GetPresetName());
    package.SetDrawingToolName(m_effectSettings->GetDrawingToolName());
    package.SetPackageIndex(m_effectSettings->GetPackageIndex());
    package.SetCurrentTool(*m_effectSettings);
    m_state = state;

    std::unique_ptr<PaintEffectApplierImpl> applier;
    if (m_effectSettings->GetSingleEffect()) {
        if (effects.Effects().empty() || !effects.Effects().front())
            throw std::invalid_argument("The single-effect brush needs an effect");
        const Proc::Settings& parameters = effects.Effects().front()->GetEffectSettings();
        if (!m_singleEffect || m_singleEffect->GetSettingsBase().GetClassId() != parameters.GetClassId())
            m_singleEffect = m_factories->GetEffectFactory()->CreateOneInputEffect(parameters.GetClassId(),
                                                                                   Proc::ImplNames::DEFAULT);
        m_singleEffect->SetSettings(parameters);
        applier = std::make_unique<PaintEffectApplierImplSingle>(m_factories);
    } else {
        applier = std::make_unique<PaintEffectApplierImplCommon>(m_factories);
    }
    const RunEffects run = [this, &applier](boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                            const boost::intrusive_ptr<Proc::IDataVideo>& mask) {
        applier->Apply(frame, mask, m_state, *m_drawer, m_singleEffect);
    };

    if (!m_resultFrame)
        m_resultFrame = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    m_resultFrame = m_effectSettings->GetApplyLocal() ? ApplyLocal(run, m_lastX, m_lastY) : ApplyWhole(run);
    if (callback)
        callback(m_resultFrame);
}

void PhotoCorePainterEffectBrush::RestoreFormat(boost::intrusive_ptr<Proc::IDataVideo>& frame, PixFmt format) const
{
    if (frame->GetPixFmt() != format)
        RunOneInputEffect(m_factories, Proc::SettingsColorspaceConverter(format, true), frame);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEffectBrush::ApplyWhole(const RunEffects& run) const
{
    // A frame of its own: an effect that fails half-way leaves the result
    // as it was.
    boost::intrusive_ptr<Proc::IDataVideo> frame = m_resultFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const PixFmt format = frame->GetPixFmt();
    run(frame, m_mask);
    RestoreFormat(frame, format);
    return frame;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEffectBrush::ApplyLocal(const RunEffects& run, int x,
                                                                               int y) const
{
    const Conf::FrameInfo size = m_resultFrame->GetFrameInfo();
    const Conf::FrameInfo brush = (*m_brush)->GetStamp()->GetFrameInfo();
    const Details::BrushWindow place =
        Details::BrushWindow::Place(x, y, brush.width, brush.height, size.width, size.height);
    // Only the window is worked on a copy of its own; the result takes it in
    // place once it is done, so that an update costs the window, not the image.
    const boost::intrusive_ptr<Proc::IDataVideo> result = m_resultFrame->Copy(Proc::IDataVideo::COPY_MODE_VIEW);
    if (place.IsEmpty())
        return result;
    boost::intrusive_ptr<Proc::IDataVideo> window =
        place.Cut(m_factories, m_resultFrame, Proc::SettingsEffectPad::MODE_REPLICATE);
    const PixFmt format = window->GetPixFmt();
    // The mask grows with the window, its margins unselected, so that the
    // effects find mask and frame pixel for pixel.
    const boost::intrusive_ptr<Proc::IDataVideo> mask =
        place.Cut(m_factories, m_mask, Proc::SettingsEffectPad::MODE_COLOR, Proc::Color::Black());
    run(window, mask);
    RestoreFormat(window, format);
    Proc::CopyDataVideo(place.Uncut(window), result, int32_t(place.left), int32_t(place.top));
    return result;
}

void PhotoCorePainterEffectBrush::Commit(bool)
{
    if (m_resultFrame)
        m_undo->AddStep(m_state, m_resultFrame, nullptr, MaskInfo());
}

} // namespace Orvane::PhotoCore::Painters
