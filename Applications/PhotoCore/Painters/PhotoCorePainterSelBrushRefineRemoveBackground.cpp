#include "Applications/PhotoCore/Painters/PhotoCorePainterSelBrushRefineRemoveBackground.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/Core/UndoTransactionGuard.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Painters/Details/SegmentationOutline.h"
#include "Applications/PhotoCore/Painters/RefineWorker.h"
#include "ConfBridge/ImplNames.h"
#include "Proc/Settings/Neural/SettingsEffectMatting.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/IVarInputEffectVideo.h"
#include "ProcBridge/PlaneTemplate.h"

#include <algorithm>
#include <vector>

namespace Orvane::PhotoCore::Painters {

namespace {

const std::string REFINE_SOURCE = "Applications/PhotoCore/Painters/SelBrushRefineRemoveBackground";

/// A view of the frame's part in the rectangle, sharing its pixels.
boost::intrusive_ptr<Proc::IDataVideo> RefineView(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                  const Proc::CropInfo& rect)
{
    boost::intrusive_ptr<Proc::IDataVideo> view = frame->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
    view->Crop(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    return view;
}

/// What one refine needs after its painter is gone.
struct RefineRecord
{
    boost::intrusive_ptr<Proc::IDataVideo> strokes;
    boost::intrusive_ptr<Proc::IDataVideo> base;
    boost::intrusive_ptr<IPhotoCoreUndo> undo;
    boost::intrusive_ptr<Core::IProgressController> notifier;
    const Proc::ICoreFactories* factories = nullptr;
    MaskInfo info;
};

/// Mats and records; `lockUndo` serialises the undo engine's calls with the
/// core's.
template <class LockUndo>
void RunRefineRecord(const RefineRecord& record, LockUndo lockUndo)
{
    const boost::intrusive_ptr<Proc::IVarInputEffectVideo> effect =
        record.factories->GetEffectFactory()->CreateVarInputEffect(Proc::SettingsEffectMatting::CLASS_ID,
                                                                   Proc::ImplNames::DEFAULT);
    effect->SetSettings(Proc::SettingsEffectMatting());
    effect->SetProgressController(record.notifier);
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    {
        const auto lock = lockUndo();
        frame = record.undo->GetStepFrame(Const::NO_VALUE);
    }
    const boost::intrusive_ptr<Proc::IDataVideo> result =
        PhotoCorePainterSelBrushRefineRemoveBackground::RunRefine(effect, record.strokes, record.base, frame);
    const auto lock = lockUndo();
    if (result) {
        record.undo->PushMask(result, record.info);
        return;
    }
    // No step was added, but the views still wait for the end of the refine.
    IDrawerEventHandler::DrawerEventFrame event;
    event.file = REFINE_SOURCE;
    event.line = __LINE__;
    event.status = 5;
    PublishDrawerEventFrame(*record.undo, event);
}

} // namespace

PhotoCorePainterSelBrushRefineRemoveBackground::PhotoCorePainterSelBrushRefineRemoveBackground(
    const Initializer& initializer)
    : PhotoCorePainterImpl(initializer),
      PhotoCorePainterSelBrush(initializer, true),
      m_cutOutBlender((*initializer.blendersFactory)
                          ->Create(Blender::IBlender::Initializer(Blender::IBlender::Initializer::InsertAlpha,
                                                                  Proc::Color::White(0), false)
                                       .SetOpacity(166)
                                       .SetRangeMin(255)
                                       .SetRangeMax(0)
                                       .SetHonestAlpha(true))),
      m_notifier(initializer.progress ? *initializer.progress : nullptr),
      m_worker(initializer.refineWorker)
{
}

PhotoCorePainterSelBrushRefineRemoveBackground::~PhotoCorePainterSelBrushRefineRemoveBackground() = default;

void PhotoCorePainterSelBrushRefineRemoveBackground::Start(int x, int y)
{
    PhotoCorePainterSelBrush::Start(x, y);
    const std::vector<ShapeInfo> lassos = m_drawer->GetVisibleShapes(ShapeType::Lasso);
    if (const boost::intrusive_ptr<Proc::IDataVideo> current = m_undo->GetStepMask(Const::NO_VALUE))
        m_baseMask = current->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    if (lassos.empty()) {
        const MaskInfo& info = m_undo->GetMaskInfo(static_cast<int>(Const::NO_VALUE));
        if (m_baseMask && Details::IsIndexedSegmentationMask(info))
            Details::RebuildSoftFromSegmentation(m_factories, *m_drawer, Details::SegmentationSmoothingOf(info),
                                                 m_baseMask, m_dirty);
    } else {
        m_baseMask = m_drawer->CreateBlackFrame();
        CoreUtil::PaintLasso(m_factories, lassos.front(), m_baseMask, m_dirty, true);
    }
    m_statistic.SetName(std::string());
}

IPhotoCorePainter::PaintPatch PhotoCorePainterSelBrushRefineRemoveBackground::ComposePatch(const Proc::CropInfo& rect,
                                                                                           bool fill)
{
    if (rect.IsEmpty())
        return {nullptr, Proc::CropInfo(0, 0, 0, 0)};
    CountPatched();
    const uint32_t width = rect.right - rect.left;
    const uint32_t height = rect.bottom - rect.top;
    const auto cropped = [&](const boost::intrusive_ptr<Proc::IDataVideo>& frame) { return RefineView(frame, rect); };
    boost::intrusive_ptr<Proc::IDataVideo> overlay;
    if (m_source) {
        overlay = m_source->Copy(Proc::IDataVideo::COPY_MODE_SHARED);
        overlay->Crop(static_cast<uint32_t>(int64_t(rect.left) - m_sourceOffsetX),
                      static_cast<uint32_t>(int64_t(rect.top) - m_sourceOffsetY), width, height);
    }
    const Proc::CropInfo area(0, width, 0, height);
    boost::intrusive_ptr<Proc::IDataVideo> step = cropped(m_currentFrame);
    // Without any selection there is no cut-out to show, only the strokes.
    if (m_baseMask) {
        boost::intrusive_ptr<Proc::IDataVideo> cutOut;
        m_cutOutBlender->Blend(cutOut, step, cropped(m_baseMask), area, overlay, true, 0, 0);
        step = cutOut;
    }
    boost::intrusive_ptr<Proc::IDataVideo> result;
    m_blender->Blend(result, step, cropped(m_mask), area, overlay, true, 0, 0);
    return {result, rect};
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterSelBrushRefineRemoveBackground::GetVideo(bool fill) const
{
    const Conf::FrameInfo info = m_mask->GetFrameInfo();
    return const_cast<PhotoCorePainterSelBrushRefineRemoveBackground*>(this)
        ->ComposePatch(Proc::CropInfo(0, info.width, 0, info.height), fill)
        .frame;
}

void PhotoCorePainterSelBrushRefineRemoveBackground::Commit(bool force)
{
    if (!m_changed && !force)
        return;
    if (RestrictSelectionToOpaque(true))
        return;
    RefineRecord record;
    {
        RAII::UndoTransactionGuard transaction(*m_undo->GetTransactionManager(), true);
        for (const ShapeInfo& lasso : m_drawer->GetVisibleShapes(ShapeType::Lasso)) {
            ShapeInfo hidden(lasso->Clone());
            hidden->visible = false;
            hidden->SetCurrentTool(IToolsId::NONE);
            m_undo->ApplyShape(hidden, nullptr);
        }
        const MaskInfo info(m_dirty, MaskInfo::MaskInfoEx(m_settings, m_drawer->GetMaskInfo(-1).ex.blenderInitializer));
        if (!m_changed) {
            if (m_baseMask)
                m_undo->PushMask(m_baseMask, info);
            return;
        }
        record.strokes = m_mask;
        record.base = m_baseMask ? m_baseMask : m_drawer->CreateBlackFrame();
        record.undo = m_undo;
        record.notifier = m_notifier;
        record.factories = m_factories;
        record.info = info;
        CountPainted();
        if (!m_worker) {
            // Without the core's worker nothing may outlive the stroke: the
            // refine runs now, on the stroke thread, which already holds the
            // core's side of the undo engine, and records in the stroke's
            // transaction.
            RunRefineRecord(record, [] { return 0; });
            return;
        }
    }
    // Started once the stroke's transaction is closed: the refine records as
    // a step of its own and must not find the transaction still open.
    m_worker->Start(
        [record](RefineWorker& worker) { RunRefineRecord(record, [&worker] { return worker.LockUndo(); }); });
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCorePainterSelBrushRefineRemoveBackground::RunRefine(
    const boost::intrusive_ptr<Proc::IVarInputEffectVideo>& effect,
    const boost::intrusive_ptr<Proc::IDataVideo>& strokes, const boost::intrusive_ptr<Proc::IDataVideo>& base,
    const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    boost::intrusive_ptr<Proc::IDataVideo> combined = base->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    const Conf::FrameInfo info = combined->GetFrameInfo();
    const Conf::FrameInfo strokeInfo = strokes->GetFrameInfo();
    const uint32_t width = std::min(info.width, strokeInfo.width);
    const uint32_t height = std::min(info.height, strokeInfo.height);
    Proc::CropInfo box(UINT32_MAX, 0, UINT32_MAX, 0);
    {
        const Proc::Details::PlaneTemplate<1> painted =
            static_cast<const Proc::IDataVideo&>(*strokes).GetReadOnlyPlane(0);
        const Proc::Details::PlaneTemplate<0> target = combined->GetWritablePlane(0);
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t* stroke = painted.GetOffsetPtr(0, y);
            uint8_t* row = target.GetOffsetPtr(0, y);
            uint32_t first = UINT32_MAX;
            uint32_t last = 0;
            for (uint32_t x = 0; x < width; ++x)
                if (stroke[x] != 0) {
                    row[x] = stroke[x];
                    first = std::min(first, x);
                    last = x;
                }
            if (first != UINT32_MAX) {
                box.Apart(first, y);
                box.Apart(last, y);
            }
        }
    }
    if (box.IsEmpty())
        return nullptr;

    const uint32_t boxWidth = box.right - box.left;
    const uint32_t boxHeight = box.bottom - box.top;
    const auto cropped = [&](const boost::intrusive_ptr<Proc::IDataVideo>& whole) { return RefineView(whole, box); };
    boost::intrusive_ptr<Proc::IDataVideo> trimap = cropped(combined);
    {
        const Proc::Details::PlaneTemplate<0> plane = trimap->GetWritablePlane(0);
        for (uint32_t y = 0; y < boxHeight; ++y) {
            uint8_t* row = plane.GetOffsetPtr(0, y);
            for (uint32_t x = 0; x < boxWidth; ++x)
                if (row[x] == IPhotoCoreBrush::INDEX_SELECT_REFINE_EDGE)
                    row[x] = TRIMAP_UNKNOWN;
        }
    }
    std::vector<boost::intrusive_ptr<Proc::IDataVideo>> inputs{cropped(base), trimap, cropped(frame)};
    const boost::intrusive_ptr<Proc::IDataVideo> matte = effect->Process(inputs);
    if (!matte)
        return nullptr;
    boost::intrusive_ptr<Proc::IDataVideo> result = base->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
    Proc::CopyDataVideo(matte, result, static_cast<int32_t>(box.left), static_cast<int32_t>(box.top));
    return result;
}

} // namespace Orvane::PhotoCore::Painters
