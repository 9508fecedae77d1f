#include "Applications/PhotoCore/Painters/PhotoCorePainterEdgeRemove.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings/BlendSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainterEdgeRemove.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "Proc/Settings/Mask/SettingsEffectEdgeRemove.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IVarInputEffectVideo.h"

#include <cstdlib>
#include <stdexcept>

namespace Orvane::PhotoCore::Painters {

namespace {

const SettingsPainterEdgeRemove& EdgeRemoveSettingsOf(const IPhotoCorePainter::Initializer& initializer)
{
    const auto* settings =
        initializer.settings ? dynamic_cast<const SettingsPainterEdgeRemove*>(initializer.settings->get()) : nullptr;
    if (!settings)
        throw std::invalid_argument("The edge-remove painter needs edge-remove painter settings");
    return *settings;
}

boost::intrusive_ptr<Blender::IBlender> EdgeRemoveBlender(const IPhotoCorePainter::Initializer& initializer)
{
    return (*initializer.blendersFactory)
        ->Create(Blender::IBlender::Initializer(Blender::IBlender::Initializer::Frame, Proc::Color::Black(0), false));
}

} // namespace

PhotoCorePainterEdgeRemove::PhotoCorePainterEdgeRemove(const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterEffectsPackageBlendSource(initializer),
      PhotoCorePainterBrush(initializer, EdgeRemoveBlender(initializer), true),
      m_blendAmount(EdgeRemoveSettingsOf(initializer).GetBlendSource()),
      m_edgeEffect(m_factories->GetEffectFactory()->CreateVarInputEffect(Proc::SettingsEffectEdgeRemove::CLASS_ID,
                                                                         Proc::ImplNames::DEFAULT))
{
}

PhotoCorePainterEdgeRemove::~PhotoCorePainterEdgeRemove()
{
    JoinWorker();
    if (m_indexedBrush)
        m_indexedBrush->SetIndex(static_cast<int>(m_previousIndex));
}

void PhotoCorePainterEdgeRemove::Start(int x, int y)
{
    const bool noPoint = x == IPhotoCoreDrawerPainter::MAX_POS || y == IPhotoCoreDrawerPainter::MAX_POS;
    if (noPoint && m_undo->GetSettings(-1).SettingsEffects().PackageSettings().GetPackageName() != m_packageName)
        return;
    PhotoCorePainterEffectsPackageBlendSource::Start(x, y);
    // The stroke edits the working frame in place; with the frames swapped
    // it would be the stored step's own.
    if (m_invertFrames && m_sourceFrame)
        m_sourceFrame = m_sourceFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    if (noPoint)
        return;
    m_noStartPoint = false;
    m_previousX = x;
    m_previousY = y;
    m_source = m_currentFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    m_source->Fill(Proc::Color(18, 255, 46, 255));
    if (m_brush && *m_brush) {
        m_indexedBrush = *m_brush;
        m_previousIndex = m_indexedBrush->GetIndex();
        m_indexedBrush->SetIndex(IPhotoCoreBrush::INDEX_SELECT_FOREGROUND);
    }
}

IPhotoCorePainter::PaintPatch PhotoCorePainterEdgeRemove::PaintXY(int x, int y)
{
    m_currentX = x;
    m_currentY = y;
    bool changed = false;
    const Proc::CropInfo rect = StampSegment((*m_brush)->GetStamp(), x, y, changed);
    if (!changed)
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    m_changed = true;
    m_dirty.Align(rect);
    const PaintPatch patch = ComposePatch(rect, false);
    if (std::llabs(int64_t(m_currentX) - m_previousX) + std::llabs(int64_t(m_currentY) - m_previousY) < 5
        || !m_sourceFrame)
        return patch;
    Proc::SettingsEffectEdgeRemove edge;
    edge.SetCropInfo(m_area);
    edge.SetPoints({{m_previousX, m_previousY}, {m_currentX, m_currentY}});
    const boost::intrusive_ptr<const SettingsBrush> brush = m_drawer->GetBrushSettings();
    edge.SetRadius(brush ? static_cast<int>(brush->GetSize()) : 0);
    edge.SetMaxValue(static_cast<int>((*m_brush)->GetIndex()));
    m_edgeEffect->SetSettings(edge);
    {
        // The preview worker copies the working frame under the pass mutex;
        // the stroke changes it only while holding it.
        std::lock_guard<std::mutex> pass(m_passMutex);
        std::vector<Frame> inputs{m_currentFrame, m_mask, m_sourceFrame};
        const Frame result = m_edgeEffect->Process(inputs);
        if (result)
            m_sourceFrame = result;
    }
    m_previousX = m_currentX;
    m_previousY = m_currentY;
    return patch;
}

void PhotoCorePainterEdgeRemove::ApplyEffects(const EffectsSettings& effects, FrameCallback callback, bool deferred)
{
    const int amount = effects.PackageSettings().GetBlendSource();
    const boost::intrusive_ptr<SettingsPainterEdgeRemove> next =
        boost::dynamic_pointer_cast<SettingsPainterEdgeRemove>(m_settings->Clone());
    next->SetBlendSource(amount);
    m_blendAmount = amount;
    m_drawer->SetSettingsPainter(next, nullptr);
    if (m_sourceFrame && m_secondFrame && m_blendAmount != 0) {
        ApplyBlend(effects, std::move(callback), deferred);
        m_changed = true;
    }
}

void PhotoCorePainterEdgeRemove::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    // A running preview ends first.
    std::lock_guard<std::mutex> run(m_runMutex);
    std::lock_guard<std::mutex> pass(m_passMutex);
    SettingsCore state = MakeSettingsCore();
    state.SettingsEffects().Effects().clear();
    EffectsSettingsPackage& package = state.SettingsEffects().PackageSettings();
    if (m_settings->GetCurrentToolID() != IToolsId::NONE)
        package.SetCurrentTool(*m_settings);
    RAII::UndoTransactionGuard transaction(*m_undo->GetTransactionManager(), true);
    if (!m_noStartPoint) {
        if (package.GetPackageIndex() == Const::NO_VALUE)
            package.SetPackageIndex(m_undo->GetCurrentStep());
        package.SetEffectIndex(m_undo->GetCurrentStep() + 1);
        package.SetBlendSource(0);
        m_undo->AddStep(state, m_sourceFrame, nullptr, MaskInfo());
    }
    if (m_blendAmount != 0 && m_sourceFrame && m_secondFrame) {
        // The working frame is stored already; the blend works on a copy.
        IPhotoCoreDrawer::Frames frames{m_sourceFrame->Copy(Proc::IDataVideo::COPY_MODE_DEEP), m_secondFrame};
        const SettingsCore blend(
            boost::intrusive_ptr<IEffectSettings>(BlendSettings::Create(Proc::SettingsEffectImageBlender(
                m_blendAmount, 0, 0, Proc::SettingsEffectImageBlender::BLEND_ALPHA_CHANNEL))));
        m_drawer->ApplyEffectToFrames(frames, blend, IPhotoCoreDrawer::KEEP_FORMAT);
        package.SetBlendSource(m_blendAmount);
        m_undo->AddStep(state, frames.at(0), nullptr, MaskInfo());
    }
}

void PhotoCorePainterEdgeRemove::InvertSelection()
{
    PhotoCorePainterBrush::InvertSelection();
}

void PhotoCorePainterEdgeRemove::ClearSelection()
{
    PhotoCorePainterBrush::ClearSelection();
}

bool PhotoCorePainterEdgeRemove::UsesBlendSource(int, int, int) const
{
    return true;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterEdgeRemove::GetVideo(bool fill) const
{
    return PhotoCorePainterBrush::GetVideo(fill);
}

} // namespace Orvane::PhotoCore::Painters
