// The paint entry of the editor core: brush, painter settings and the painter
// of one stroke, created by the painter factory at PaintStart and ended at
// PaintEnd or PaintCancel.
#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/Details/ActivePainter.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/RunEffectWithSettings.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/StatisticSettings.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/CoreUtil/PhotoCoreBrush.h"
#include "Applications/PhotoCore/CoreUtil/StatisticParameters.h"
#include "Applications/PhotoCore/Helpers/AlphaHelper.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IStatisticsEventHandler.h"
#include "Applications/PhotoCore/Painters/PainterFactory.h"
#include "Proc/Settings/Blur/SettingsEffectMorphology.h"
#include "Proc/Settings/Neural/SettingsEffectRemoveBackground.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "XylException/Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace Orvane::PhotoCore {

namespace {

// Where the paint entry's drawer events say they come from.
const std::string kPaintSource = "Applications/PhotoCore/Core/PhotoCorePaint";
constexpr int kTemporaryFrameLine = 165;
constexpr int kForegroundLine = 170;
constexpr int kFailureLine = 180;

bool IsNoPoint(int x, int y)
{
    return x == IPhotoCoreDrawerPainter::MAX_POS && y == IPhotoCoreDrawerPainter::MAX_POS;
}

bool PaintValueListed(const std::vector<uint8_t>& values, uint8_t value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Whether some pixel of the two one-byte planes of one size passes the test.
template <class Test>
bool AnyPixelOfPlanes(const boost::intrusive_ptr<Proc::IDataVideo>& first,
                      const boost::intrusive_ptr<Proc::IDataVideo>& second, Test test)
{
    Conf::FrameInfo size = first->GetFrameInfo();
    if (second) {
        // Only where both have pixels: a mask of another size must not be
        // read beyond its end.
        size.width = std::min(size.width, second->GetFrameInfo().width);
        size.height = std::min(size.height, second->GetFrameInfo().height);
    }
    const auto a = first->GetPlane(0);
    for (uint32_t y = 0; y < size.height; ++y) {
        const uint8_t* rowA = a.GetOffsetPtr(0, y);
        const uint8_t* rowB = second ? second->GetPlane(0).GetOffsetPtr(0, y) : nullptr;
        for (uint32_t x = 0; x < size.width; ++x)
            if (test(rowA[x], rowB ? rowB[x] : uint8_t(0)))
                return true;
    }
    return false;
}

// How a pixel of one of the image formats becomes a colour.
struct PixelReading
{
    PixFmt format;
    uint32_t bytes;
    Proc::Color (*convert)(uint32_t);
    bool opaque;
};

const PixelReading kPixelReadings[] = {
    {PIX_FMT_RGB24, 3, &Proc::Color::FromRGBA, true}, {PIX_FMT_BGR24, 3, &Proc::Color::FromBGRA, true},
    {PIX_FMT_RGBA, 4, &Proc::Color::FromRGBA, false}, {PIX_FMT_BGRA, 4, &Proc::Color::FromBGRA, false},
    {PIX_FMT_ARGB, 4, &Proc::Color::FromARGB, false}, {PIX_FMT_ABGR, 4, &Proc::Color::FromABGR, false},
    {PIX_FMT_RGB0, 4, &Proc::Color::FromRGBA, true},  {PIX_FMT_BGR0, 4, &Proc::Color::FromBGRA, true},
    {PIX_FMT_0RGB, 4, &Proc::Color::FromARGB, true},  {PIX_FMT_0BGR, 4, &Proc::Color::FromABGR, true},
};

} // namespace

// Brush and painter settings

boost::intrusive_ptr<const SettingsBrush> PhotoCoreImpl::GetBrushSettings() const
{
    return m_brushSettings;
}

void PhotoCoreImpl::SetBrushSettings(const SettingsBrush& brush)
{
    // A copy: the session stores this brush, and a caller that goes on
    // editing its own must not change what the session saves.
    m_brushSettings = new SettingsBrush(brush);
    m_brush = CoreUtil::PhotoCoreBrush::Create(m_factories, *m_brushSettings);
}

void PhotoCoreImpl::SetDefaultBrush(const boost::intrusive_ptr<Proc::IDataVideo>& stamp)
{
    m_brush = CoreUtil::PhotoCoreBrush::CreateDefault(m_factories, stamp);
}

const boost::intrusive_ptr<IPhotoCoreBrush>& PhotoCoreImpl::GetBrush() const
{
    return m_brush;
}

const boost::intrusive_ptr<ISettingsPainter>& PhotoCoreImpl::GetSettingsPainter() const
{
    return m_painterSettings;
}

void PhotoCoreImpl::SetSettingsPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                                       const boost::intrusive_ptr<Proc::IDataVideo>& mask)
{
    m_painterSettings = painter;
    m_painterMask = mask;
}

// The stroke

IPhotoCorePainter::Initializer PhotoCoreImpl::PainterInitializer(boost::intrusive_ptr<IPhotoCoreDrawer>& self,
                                                                 bool noStartPoint)
{
    IPhotoCorePainter::Initializer initializer;
    initializer.factories = m_factories;
    initializer.settings = &m_strokeSettings;
    initializer.brush = &m_brush;
    initializer.undo = &m_undo;
    initializer.drawer = &self;
    initializer.blendersFactory = &m_blendersFactory;
    initializer.externalMask = &m_painterMask;
    initializer.progress = &m_progress;
    initializer.painterHold = &m_painterHold;
    initializer.refineWorker = &GetRefineWorker();
    initializer.noStartPoint = noStartPoint;
    return initializer;
}

void PhotoCoreImpl::EndPainter()
{
    // Taken out under the slot lock but released after it: the last owner
    // deletes the painter, and that may be a frame request that still uses it.
    std::shared_ptr<Details::ActivePainter> ended;
    {
        std::lock_guard<std::mutex> slot(m_painterSlotMutex);
        ended.swap(m_painter);
    }
    if (ended)
        ended->End();
    m_painterHold.reset();
}

void PhotoCoreImpl::ShowPainter(std::shared_ptr<Details::ActivePainter> painter)
{
    std::lock_guard<std::mutex> slot(m_painterSlotMutex);
    m_painter.swap(painter);
}

std::shared_ptr<Details::ActivePainter> PhotoCoreImpl::ShownPainter()
{
    std::lock_guard<std::mutex> slot(m_painterSlotMutex);
    return m_painter;
}

IPhotoCoreDrawerPainter::PaintPatch PhotoCoreImpl::InWorkingFormat(PaintPatch patch) const
{
    patch.frame = m_workingFormat.Convert(patch.frame);
    return patch;
}

IPhotoCoreDrawerPainter::PaintPatch PhotoCoreImpl::PaintStart(int x, int y)
{
    try {
        if (!m_painterSettings)
            boost::throw_exception(PhotoCoreException() << TagDescription("Painter was not initialized yet")
                                                        << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        std::lock_guard<std::mutex> lock(m_paintMutex);
        if (const std::shared_ptr<Details::ActivePainter> previous = m_painter) {
            // Ended whatever the commit does, so that a failing one cannot
            // leave the old painter to the new stroke.
            EndPainter();
            const auto call = previous->LockCalls();
            previous->Painter().Commit(false);
        }
        m_stop.exchange(false);

        m_strokeSettings = m_painterSettings;
        boost::intrusive_ptr<IPhotoCoreDrawer> self(this);
        const bool noPoint = IsNoPoint(x, y);
        const auto painter =
            std::make_shared<Details::ActivePainter>(Painters::CreatePainter(PainterInitializer(self, noPoint)));
        const auto call = painter->LockCalls();
        ShowPainter(painter);
        try {
            painter->Painter().Start(x, y);
            m_painterMask = nullptr;
            if (noPoint)
                return PaintPatch{nullptr, Proc::CropInfo(0, 0, 0, 0)};
            return InWorkingFormat(painter->Painter().PaintXY(x, y));
        } catch (...) {
            // A painter that could not start must not take the next points.
            EndPainter();
            throw;
        }
    } catch (...) {
        ReportPaintFailure("PaintStart error", std::current_exception());
        throw;
    }
}

IPhotoCoreDrawerPainter::PaintPatch PhotoCoreImpl::Paint(int x, int y)
{
    std::lock_guard<std::mutex> lock(m_paintMutex);
    if (!m_painter)
        return PaintPatch{nullptr, Proc::CropInfo(0, 0, 0, 0)};
    const std::shared_ptr<Details::ActivePainter> painter = m_painter;
    const auto call = painter->LockCalls();
    return InWorkingFormat(painter->Painter().PaintXY(x, y));
}

bool PhotoCoreImpl::PaintEnd(int x, int y, bool force)
{
    std::lock_guard<std::mutex> lock(m_paintMutex);
    if (!m_painter)
        return false;
    const std::shared_ptr<Details::ActivePainter> painter = m_painter;
    bool done = false;
    {
        const auto call = painter->LockCalls();
        try {
            if (!IsNoPoint(x, y))
                painter->Painter().PaintXY(x, y);
            painter->Painter().Commit(force);
            ProgressController()->Notify(Core::IProgressController::NOTIFY_CANCELLED);
            TrackPainterUsage(painter->Painter());
            done = true;
        } catch (...) {
            ReportPaintFailure("PaintStart error", std::current_exception());
        }
    }
    EndPainter();
    return done;
}

void PhotoCoreImpl::PaintCancel(bool keepView)
{
    std::lock_guard<std::mutex> lock(m_paintMutex);
    EndPainter();
    if (!keepView)
        PublishPainterFrame(m_workingFormat.Convert(UndoEngine().GetStepFrame(Const::NO_VALUE)), false);
}

void PhotoCoreImpl::TrackPainterUsage(const IPhotoCorePainter& painter)
{
    const StatisticSettings& statistic = painter.GetStatisticSettings();
    if (statistic.GetName().empty())
        return;
    std::map<std::string, std::string> parameters = statistic.GetSettings();
    parameters.emplace(IStatisticsEventHandler::KEY_TAB_NAME, IToolsId::GetToolName(GetCurrentToolID()));
    if (m_strokeSettings)
        parameters.emplace(IStatisticsEventHandler::KEY_TOOL_NAME, m_strokeSettings->GetClassId());
    const std::string tool = parameters[IStatisticsEventHandler::KEY_TOOL_NAME];
    // The effects package reports its own usage through the apply road.
    if (IsStatisticSingleClass(tool))
        return;
    const std::string key = statistic.GetName() + "." + tool;
    if (std::find(m_sentStatistics.begin(), m_sentStatistics.end(), key) != m_sentStatistics.end())
        return;
    std::string name = statistic.GetName();
    std::map<std::string, std::string> shaped;
    if (!MakeStatisticParameters(name, parameters, shaped))
        return;
    PublishStatisticEvent(*this, name, shaped, false);
    m_sentStatistics.push_back(key);
}

void PhotoCoreImpl::ReportPaintFailure(const char* what, const std::exception_ptr& error)
{
    try {
        try {
            std::rethrow_exception(error);
        } catch (...) {
            LOG(ERROR) << what << ": " << boost::current_exception_diagnostic_information();
        }
        PublishDrawerEventFrame(UndoEngine(), {{kPaintSource, std::string(), kFailureLine}, 2});
        std::string name;
        std::map<std::string, std::string> parameters = GetErrorParameters();
        if (m_painterSettings) {
            const StatisticSettings& statistic = m_painterSettings->GetStatisticSettings();
            name = statistic.GetName();
            std::string renamed = name;
            MakeStatisticParameters(renamed, statistic.GetSettings(), parameters);
        }
        PublishCoreEventThrow(*this, {error, name, parameters});
    } catch (...) {
        LOG(ERROR) << "Cannot report a failed stroke: " << boost::current_exception_diagnostic_information();
    }
}

void PhotoCoreImpl::PublishPainterFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame, bool foreground)
{
    if (foreground)
        PublishDrawerEventForeground(UndoEngine(), {{kPaintSource, std::string(), kForegroundLine}, frame});
    else
        PublishDrawerEventFrameTemporary(UndoEngine(), {{kPaintSource, std::string(), kTemporaryFrameLine}, frame});
}

void PhotoCoreImpl::PaintApplyEffects(const EffectsSettings& effects, bool deferred)
{
    try {
        {
            std::lock_guard<std::mutex> lock(m_paintMutex);
            if (!m_painter)
                return;
            // The cut-out of a background removal goes to the foreground at
            // once; its painter runs the removal itself.
            if (!effects.Effects().empty() && effects.Effects().front()
                && effects.Effects().front()->GetClassId() == Proc::SettingsEffectRemoveBackground::CLASS_ID) {
                const std::shared_ptr<Details::ActivePainter> painter = m_painter;
                const auto call = painter->LockCalls();
                painter->Painter().ApplyEffects(
                    effects,
                    [this](const boost::intrusive_ptr<Proc::IDataVideo>& frame) {
                        PublishPainterFrame(m_workingFormat.Convert(frame), true);
                    },
                    deferred);
                return;
            }
        }
        const std::string& package = effects.PackageSettings().GetPackageName();
        const auto direct = [this, deferred](const EffectsSettings& request) {
            try {
                if (!request.GetWaitApply())
                    ProgressController()->Notify(Core::IProgressController::NOTIFY_START);
                std::lock_guard<std::mutex> lock(m_paintMutex);
                if (const std::shared_ptr<Details::ActivePainter> painter = m_painter) {
                    const auto call = painter->LockCalls();
                    painter->Painter().ApplyEffects(
                        request,
                        [this](const boost::intrusive_ptr<Proc::IDataVideo>& frame) {
                            PublishPainterFrame(m_workingFormat.Convert(frame), false);
                        },
                        deferred);
                }
            } catch (...) {
                LOG(ERROR) << "Paint error: " << boost::current_exception_diagnostic_information();
                SetNotifyEvent(Core::IProgressController::NOTIFY_FAILED);
            }
        };
        if (!effects.GetWaitApply()
            && (package == VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_ENHANCE
                || package == VAL_EFFECT_SETTINGS_PACKAGE_NAME_DEEP_DENOISE
                || package == VAL_EFFECT_SETTINGS_PACKAGE_NAME_AUTO_RESTORER)) {
            // The neural packages run long: on the operation threads, which
            // wait for the paint mutex like a stroke does.
            RunOperation([direct, copy = EffectsSettings(effects)] { direct(copy); }, effects);
            return;
        }
        direct(effects);
    } catch (...) {
        ReportPaintFailure("Paint error", std::current_exception());
        throw;
    }
}

void PhotoCoreImpl::InvertSelection()
{
    std::lock_guard<std::mutex> lock(m_paintMutex);
    if (const std::shared_ptr<Details::ActivePainter> painter = m_painter) {
        const auto call = painter->LockCalls();
        painter->Painter().InvertSelection();
    }
}

void PhotoCoreImpl::ClearSelection()
{
    std::lock_guard<std::mutex> lock(m_paintMutex);
    if (const std::shared_ptr<Details::ActivePainter> painter = m_painter) {
        const auto call = painter->LockCalls();
        painter->Painter().ClearSelection();
    }
}

bool PhotoCoreImpl::UsesBlendSource(int x, int y, int flags) const
{
    std::lock_guard<std::mutex> lock(m_paintMutex);
    const std::shared_ptr<Details::ActivePainter> painter = m_painter;
    if (!painter)
        return false;
    const auto call = painter->LockCalls();
    return painter->Painter().UsesBlendSource(x, y, flags);
}

// The selection

void PhotoCoreImpl::PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& info)
{
    UndoEngine().PushMask(mask, info);
}

void PhotoCoreImpl::ResetMask(int index)
{
    UndoEngine().ResetMask(static_cast<uint32_t>(index));
}

bool PhotoCoreImpl::HasMaskPixels(const std::vector<uint8_t>& values) const
{
    return UndoEngine().GetMaskPixelCount(values) != 0;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::CurrentAlphaPlane()
{
    const auto alpha =
        boost::dynamic_pointer_cast<Helpers::AlphaHelper>(m_helperFactory.Create("applyEffectAlphaHelper"));
    return alpha->ExtractAlpha(UndoEngine().GetStepFrame(Const::NO_VALUE));
}

bool PhotoCoreImpl::HasUnselectedVisiblePixels(const std::vector<uint8_t>& values)
{
    if (m_sessionSavingOff)
        return false;
    IPhotoCoreUndo& undo = UndoEngine();
    const boost::intrusive_ptr<Proc::IDataVideo> alpha = CurrentAlphaPlane();
    if (!alpha) {
        const Conf::FrameInfo size = undo.GetVideoInfo(-1);
        return undo.GetMaskPixelCount(values) < uint64_t(size.width) * size.height;
    }
    const boost::intrusive_ptr<Proc::IDataVideo> mask = undo.GetStepMask(Const::NO_VALUE);
    if (!mask)
        return AnyPixelOfPlanes(alpha, nullptr, [](uint8_t a, uint8_t) { return a != 0; });
    if (values.empty())
        return AnyPixelOfPlanes(alpha, mask, [](uint8_t a, uint8_t m) { return a != 0 && m == 0; });
    return AnyPixelOfPlanes(alpha, mask,
                            [&values](uint8_t a, uint8_t m) { return a != 0 && PaintValueListed(values, m); });
}

bool PhotoCoreImpl::LassoCoversPixels(bool opaqueOnly)
{
    const std::vector<ShapeInfo> lassos = GetShapes(ShapeType::Lasso);
    if (lassos.empty())
        return false;
    boost::intrusive_ptr<Proc::IDataVideo> inside = CreateBlackFrame();
    Proc::CropInfo box;
    CoreUtil::PaintLasso(m_factories, lassos.front(), inside, box, false);
    const boost::intrusive_ptr<Proc::IDataVideo> alpha = opaqueOnly ? CurrentAlphaPlane() : nullptr;
    if (!alpha)
        return AnyPixelOfPlanes(inside, nullptr, [](uint8_t m, uint8_t) { return m != 0; });
    return AnyPixelOfPlanes(inside, alpha, [](uint8_t m, uint8_t a) { return m != 0 && a != 0; });
}

IPhotoCoreDrawerPainter::AlphaRange PhotoCoreImpl::GetAlphaRange(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    const auto alpha =
        boost::dynamic_pointer_cast<Helpers::AlphaHelper>(m_helperFactory.Create("applyEffectAlphaHelper"));
    return alpha->GetAlphaRange(frame);
}

void PhotoCoreImpl::ResizePaintedArea(int n)
{
    try {
        IPhotoCoreUndo& undo = UndoEngine();
        const boost::intrusive_ptr<Proc::IDataVideo> stored = undo.GetStepMask(Const::NO_VALUE);
        if (!stored)
            boost::throw_exception(PhotoCoreException(GENERAL_ERROR)
                                       << TagDescription("There is no selection to resize")
                                       << TagCallStack(GetCallStack()),
                                   BOOST_CURRENT_LOCATION);
        // The stored mask belongs to the history; the effect works in place.
        boost::intrusive_ptr<Proc::IDataVideo> mask = stored->Copy(Proc::IDataVideo::COPY_MODE_DEEP);
        const int32_t size = n == INT_MIN ? INT_MAX : std::abs(n);
        const Proc::SettingsEffectMorphology morphology(n > 0 ? Proc::SettingsEffectMorphology::Dilate
                                                              : Proc::SettingsEffectMorphology::Erode,
                                                        size, Proc::SettingsEffectMorphology::Rectangle, 2);
        RunEffectWithSettings(m_factories, morphology, mask, nullptr);
        undo.PushMaskFromFrame(mask);
    } catch (...) {
        PublishThrow(std::current_exception(), "RESIZE_MASK");
    }
}

Proc::Color PhotoCoreImpl::GetPixelColor(int x, int y)
{
    // Outside the image, and for formats without a reading, the colour a
    // covering fill uses.
    const Proc::Color fallback = Proc::Color::Black(1);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = UndoEngine().GetStepFrame(Const::NO_VALUE);
    if (!frame)
        return fallback;
    const Conf::FrameInfo info = frame->GetFrameInfo();
    if (static_cast<uint32_t>(x) >= info.width || static_cast<uint32_t>(y) >= info.height)
        return fallback;
    for (const PixelReading& reading : kPixelReadings) {
        if (reading.format != frame->GetPixFmt())
            continue;
        const uint8_t* pixel = frame->GetPlane(0).GetOffsetPtr(0, static_cast<uint32_t>(y)) + reading.bytes * x;
        uint32_t value = 0;
        std::memcpy(&value, pixel, reading.bytes);
        Proc::Color color = reading.convert(value);
        if (reading.opaque)
            color.a = 255;
        return color;
    }
    return fallback;
}

} // namespace Orvane::PhotoCore
