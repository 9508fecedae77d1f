#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/ResetSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/CoreSettings/SettingsPainter.h"
#include "Applications/PhotoCore/CoreUtil/FillContourArea.h"
#include "Applications/PhotoCore/CoreUtil/FrameUtils.h"
#include "Applications/PhotoCore/CoreUtil/MaskContours.h"
#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Painters/BlendersFactory.h"
#include "ConfBridge/ImplNames.h"
#include "DataAids/IDataHelper.h"
#include "DataAids/IPreset.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsFrameDownloader.h"
#include "ParamCore/SettingsFrameUploader.h"
#include "PhotoUtil/Interfaces/Format/IFormatSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "ProcBridge/IOneInputEffectVideo.h"
#include "ProcBridge/ITwoInputEffectVideo.h"
#include "ProcBridge/ProgressControllerStub.h"
#include "XylException/StackTrace.h"

#include "XylIO/DataOutputString.h"
#include "XylProperty/PropertySerializer.h"
#include "XylProperty/Statistics.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Orvane::PhotoCore {

namespace {

boost::intrusive_ptr<Proc::IEffectFactory> EffectFactoryOf(const Proc::ICoreFactories* factories)
{
    if (factories == nullptr)
        throw std::invalid_argument("The editor core needs the processing framework's factories");
    return factories->GetEffectFactory();
}

boost::intrusive_ptr<Proc::IOneInputEffectVideo> CreateOneInput(const Proc::ICoreFactories* factories,
                                                                const std::string& classId)
{
    return EffectFactoryOf(factories)->CreateOneInputEffect(classId, Proc::ImplNames::DEFAULT);
}

/// The palette blender over black, for masks without blender settings.
Blender::IBlender::Initializer DefaultBlenderRecord()
{
    return Blender::IBlender::Initializer(Blender::IBlender::Initializer::Palette, Proc::Color::Black(0), false);
}

} // namespace

boost::intrusive_ptr<IPhotoCore> IPhotoCore::Create(const Initializer& initializer)
{
    return boost::intrusive_ptr<IPhotoCore>(new PhotoCoreImpl(initializer));
}

PhotoCoreImpl::PhotoCoreImpl(Members, const IPhotoCore::Initializer& initializer)
    : m_factories(initializer.coreFactories),
      m_workingFormat(CoreUtil::WorkingFormatConverter::Create(EffectFactoryOf(initializer.coreFactories))),
      m_imageLoader(initializer.coreFactories, m_timer,
                    Proc::SettingsColorspaceConverter(std::vector<PixFmt>{PixFmt(3), PixFmt(28)}, true)),
      m_productId(initializer.productId),
      m_version(initializer.version),
      m_sessionId(initializer.sessionName),
      m_sessionFolder(initializer.sessionFolder),
      m_nameGenerator(initializer.nameGenerator),
      m_blendersFactory(Blender::BlendersFactory::Create(EffectFactoryOf(initializer.coreFactories))),
      m_blender(m_blendersFactory->Create(DefaultBlenderRecord())),
      m_blenderRecord(DefaultBlenderRecord()),
      m_converter(CreateOneInput(initializer.coreFactories, Proc::SettingsColorspaceConverter::CLASS_ID)),
      m_frameUploader(CreateOneInput(initializer.coreFactories, Proc::SettingsFrameUploader::CLASS_ID)),
      m_frameDownloader(CreateOneInput(initializer.coreFactories, Proc::SettingsFrameDownloader::CLASS_ID)),
      m_imageBlender(EffectFactoryOf(initializer.coreFactories)
                         ->CreateTwoInputEffect(Proc::SettingsEffectImageBlender::CLASS_ID, Proc::ImplNames::DEFAULT)),
      m_progress(Core::ProgressControllerStub::Create()),
      m_previewCache(initializer.coreFactories, &m_timer, &m_undo),
      m_maskContoursCache(initializer.coreFactories, this),
      m_helperFactory(initializer.coreFactories, m_timer, m_undo),
      m_uiProperty(std::string()),
      m_uiSerializer(PhotoUtil::SerializerProperty::Create(m_uiProperty)),
      m_saveThreadManager(std::make_unique<CoreUtil::SaveThreadManager>(
          initializer.coreFactories, m_timer,
          [this](ICoreEventHandler::SavedEvent event) { PublishCoreEventSaved(*this, event); })),
      m_customFrameSetter(&m_undo)
{
    m_converter->SetSettings(Proc::SettingsColorspaceConverter(Const::CorePixelFormats, true));
    m_frameDownloader->SetSettings(Proc::SettingsFrameDownloader(0));

    m_saveSettings.SetFileName(initializer.inputFile.utf8string());
    m_saveSettings.SetFileExt(initializer.inputFile.extension());
}

PhotoCoreImpl::PhotoCoreImpl(const IPhotoCore::Initializer& initializer) : PhotoCoreImpl(Members(), initializer)
{
    LoadSession(initializer);
    Register(initializer);
}

PhotoCoreImpl::PhotoCoreImpl(const IPhotoCore::Initializer& initializer, boost::intrusive_ptr<IPhotoCoreUndo> undo)
    : PhotoCoreImpl(Members(), initializer)
{
    if (!undo)
        throw std::invalid_argument("The editor core needs an undo engine");
    m_undo = std::move(undo);
    Register(initializer);
}

void PhotoCoreImpl::Register(const IPhotoCore::Initializer& initializer)
{
    m_undo->RegisterEventHandler(&m_previewCache);
    m_undo->RegisterEventHandler(&m_maskContoursCache);
    if (initializer.statisticsHandler != nullptr)
        StatisticsEventHandlerList::RegisterEventHandler(initializer.statisticsHandler);
}

// Also runs when construction fails after the members were built, so it
// copes with a core that never got an undo engine. No operation can be
// running: each holds a reference to the core until it has ended.
PhotoCoreImpl::~PhotoCoreImpl()
{
    // A refine still matting records into the undo engine, which publishes
    // to the caches below; it ends before anything is torn down.
    m_refineWorker.Wait();
    try {
        if (auto* observers = dynamic_cast<Core::EventPublisher<Core::IProgressObserver>*>(m_progress.get()))
            observers->UnregisterEventHandler(this);
        if (VLOG_IS_ON(30)) {
            std::string text;
            Core::PropertySerializer::Serialize(GetStatistic(), Core::DataOutputString::Create(&text), true);
            VLOG(30) << text;
        }
    } catch (...) {
        LOG(WARNING) << "Cannot report the editor core's statistics: "
                     << boost::current_exception_diagnostic_information();
    }
    // The caches die before the undo engine: it must not publish to them
    // once they are gone.
    if (m_undo) {
        m_undo->UnregisterEventHandler(&m_maskContoursCache);
        m_undo->UnregisterEventHandler(&m_previewCache);
    }
}

IPhotoCoreUndo& PhotoCoreImpl::UndoEngine() const
{
    return *m_undo;
}

// IToolsId

const IToolsId& PhotoCoreImpl::GetCurrentTool() const
{
    return UndoEngine().GetCurrentState();
}

IToolsId::Value PhotoCoreImpl::GetCurrentToolID() const
{
    return UndoEngine().GetCurrentState().GetCurrentToolID();
}

void PhotoCoreImpl::SetCurrentTool(Value tool)
{
    UndoEngine().GetCurrentState().SetCurrentTool(tool);
}

void PhotoCoreImpl::SetCurrentTool(const IToolsId& other)
{
    UndoEngine().GetCurrentState().SetCurrentTool(other);
}

bool PhotoCoreImpl::GetPreserveToolIdOnUndo() const
{
    return UndoEngine().GetCurrentState().GetPreserveToolIdOnUndo();
}

void PhotoCoreImpl::SetPreserveToolIdOnUndo(bool preserve)
{
    UndoEngine().GetCurrentState().SetPreserveToolIdOnUndo(preserve);
}

// IPhotoCoreVideoInfoProvider, IPhotoCoreVideoProvider

Conf::FrameInfo PhotoCoreImpl::GetVideoInfo(int index) const
{
    return UndoEngine().GetVideoInfo(index);
}

// IDrawableItemHandler

void PhotoCoreImpl::SetDrawableFrameInfo(const Conf::FrameInfo& info)
{
    UndoEngine().SetDrawableFrameInfo(info);
}

const Conf::FrameInfo& PhotoCoreImpl::GetDrawableFrameInfo() const
{
    return UndoEngine().GetDrawableFrameInfo();
}

// IPhotoCoreShape

ShapeInfo PhotoCoreImpl::StampTool(const ShapeInfo& shape) const
{
    if (!shape)
        return shape;
    ShapeInfo copy(shape.GetImpl());
    copy->SetCurrentTool(GetCurrentToolID());
    return copy;
}

void PhotoCoreImpl::ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    UndoEngine().ApplyShape(StampTool(value), frame);
}

void PhotoCoreImpl::ApplyShapes(const std::vector<ShapeInfo>& values)
{
    std::vector<ShapeInfo> stamped;
    stamped.reserve(values.size());
    for (const ShapeInfo& value : values)
        stamped.push_back(StampTool(value));
    UndoEngine().ApplyShapes(stamped);
}

void PhotoCoreImpl::UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    UndoEngine().UpdateShape(StampTool(value), frame);
}

void PhotoCoreImpl::RemoveShapes(ShapeType mask, bool clearTool)
{
    UndoEngine().RemoveShapes(mask, clearTool);
}

uint64_t PhotoCoreImpl::GetShapesCount(ShapeType mask) const
{
    return UndoEngine().GetShapesCount(mask);
}

uint64_t PhotoCoreImpl::GetVisibleShapesCount(ShapeType mask) const
{
    return UndoEngine().GetVisibleShapesCount(mask);
}

std::vector<ShapeInfo> PhotoCoreImpl::GetShapes(ShapeType mask) const
{
    return UndoEngine().GetShapes(mask);
}

std::vector<ShapeInfo> PhotoCoreImpl::GetVisibleShapes(ShapeType mask) const
{
    return UndoEngine().GetVisibleShapes(mask);
}

uint32_t PhotoCoreImpl::GetShapeUndoIndex(uint32_t shape) const
{
    return UndoEngine().GetShapeUndoIndex(shape);
}

const ShapeInfo& PhotoCoreImpl::GetShapeInfo(uint32_t shape, int step) const
{
    return UndoEngine().GetShapeInfo(shape, step);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetShapeFrame(uint32_t shape, int step)
{
    return UndoEngine().GetShapeFrame(shape, step);
}

uint32_t PhotoCoreImpl::GetShapeFrameIndex(uint32_t shape, int step) const
{
    return UndoEngine().GetShapeFrameIndex(shape, step);
}

void PhotoCoreImpl::PushShape(const ShapeInfo& value)
{
    UndoEngine().PushShape(value);
}

// IPhotoCoreDrawerContour

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::GetMaskContours(const Proc::CropInfo& crop)
{
    const boost::intrusive_ptr<Proc::IDataVideo> mask = UndoEngine().GetStepMask(Const::NO_VALUE);
    if (!mask)
        return nullptr;
    boost::intrusive_ptr<IMaskContours> contours = m_maskContoursCache.Get(mask, {});
    contours->SetMask(mask, crop);
    return contours;
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::CreateMaskFrame(const Proc::Color& color) const
{
    const boost::intrusive_ptr<Proc::IDataVideo> frame =
        m_factories->GetDataVideoFFFactory()->Create(PIX_FMT_GRAY8, GetVideoInfo(-1));
    frame->Fill(color);
    return frame;
}

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::OutlineOf(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                             const Proc::CropInfo& box)
{
    boost::intrusive_ptr<IMaskContours> contours = CoreUtil::MaskContours::Create(m_factories, this, frame, {128});
    contours->SetMask(frame, box);
    return contours;
}

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::GetRectContours(const Proc::CropInfo& requested)
{
    if (requested.left == requested.right && requested.top == requested.bottom)
        return nullptr;
    // A line of no width still outlines one pixel: it grows towards the
    // inside of the image.
    Proc::CropInfo box = requested;
    if (box.left == box.right) {
        if (box.left != 0)
            --box.left;
        else
            ++box.right;
    }
    if (box.top == box.bottom) {
        if (box.top != 0)
            --box.top;
        else
            ++box.bottom;
    }
    const boost::intrusive_ptr<Proc::IDataVideo> frame = CreateMaskFrame(Proc::Color::Black());
    const Conf::FrameInfo info = frame->GetFrameInfo();
    box.right = std::min(box.right, info.width);
    box.bottom = std::min(box.bottom, info.height);
    if (box.IsEmpty())
        return nullptr;
    Proc::Details::PlaneTemplate<0> plane = frame->GetPlane(0);
    for (uint32_t y = box.top; y < box.bottom; ++y)
        std::fill_n(plane.GetOffsetPtr(box.left, y), box.right - box.left, uint8_t(128));
    return OutlineOf(frame, box);
}

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::GetPolygonContours(const std::vector<std::pair<int, int>>& points)
{
    if (points.empty())
        return nullptr;
    int minX = points.front().first, maxX = minX;
    int minY = points.front().second, maxY = minY;
    for (const auto& [x, y] : points) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const int64_t width = int64_t(maxX) - minX;
    const int64_t height = int64_t(maxY) - minY;
    if (width < 1 || height < 1 || (width < 2 && height < 2))
        return nullptr;

    const boost::intrusive_ptr<Proc::IDataVideo> frame = CreateMaskFrame(Proc::Color::Black());
    std::vector<Proc::Geometry::Point<int>> shifted;
    shifted.reserve(points.size());
    for (const auto& [x, y] : points)
        shifted.push_back({x + 1, y + 1});
    const Proc::CropInfo box = CoreUtil::FillContourArea(m_factories, frame, shifted, 128, nullptr);
    if (box.IsEmpty())
        return nullptr;
    return OutlineOf(frame, box);
}

// IPhotoCoreDrawer

const AppliedStatistic& PhotoCoreImpl::GetLastStatisticsEvent() const
{
    return m_appliedStatistic;
}

bool PhotoCoreImpl::HasChanges() const
{
    return UndoEngine().HasChanges();
}

void PhotoCoreImpl::SetPreviewFrameSource(IPreviewFrameSource* source)
{
    m_previewFrameSource = source;
}

void PhotoCoreImpl::ApplyCustomFrame(const boost::intrusive_ptr<CustomFrameSettings>& settings,
                                     const std::vector<ShapeInfo>& shapes)
{
    m_customFrameSetter.Apply(settings, shapes);
    m_saveSettings.SetForceSuffix(true);
}

void PhotoCoreImpl::RevertCustomFrame(const ResetSettings& settings)
{
    m_customFrameSetter.Revert(settings);
    m_saveSettings.SetForceSuffix(false);
}

const SettingsCore& PhotoCoreImpl::GetSettings(int index) const
{
    return UndoEngine().GetSettings(index);
}

int PhotoCoreImpl::FindNonResetStep(int index) const
{
    const IPhotoCoreUndo& undo = UndoEngine();
    if (index == -1)
        index = int(undo.GetCurrentStep());
    const EffectsSettings* effects = &undo.GetSettings(index).SettingsEffects();
    // Each reset names the step it went back to; a chain of them is followed
    // until a step that is not a reset, or the image as opened. The steps of
    // a chain only name earlier ones, so it ends.
    for (uint64_t steps = undo.GetStepCount(); effects->IsReset() && steps != 0; --steps) {
        const int package = int(effects->PackageSettings().GetPackageIndex());
        if (package == 0 || package == -1)
            return package;
        index = package;
        effects = &undo.GetSettings(index).SettingsEffects();
    }
    return index;
}

int PhotoCoreImpl::MatchCurrentCustomFrame(const std::string& settingsName) const
{
    return UndoEngine().MatchCurrentCustomFrame(settingsName);
}

boost::intrusive_ptr<IEffectSettings> PhotoCoreImpl::FindEffect(const std::string& classId) const
{
    return IEffectSettings::Find(UndoEngine().GetSettings(-1).SettingsEffects().Effects(), classId);
}

int PhotoCoreImpl::MatchCurrentPackage(const std::string& packageName) const
{
    return UndoEngine().MatchCurrentPackage(packageName);
}

int PhotoCoreImpl::GetCurrentStepIndex() const
{
    return int(UndoEngine().GetCurrentStep());
}

void PhotoCoreImpl::ForwardToCurrentStep(uint32_t flags)
{
    UndoEngine().ResetMask(flags);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetMaskFrame(int index)
{
    return UndoEngine().GetStepMask(uint32_t(index));
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::CreateBlackFrame()
{
    return CreateMaskFrame(Proc::Color::Black(0));
}

const MaskInfo& PhotoCoreImpl::GetMaskInfo(int index) const
{
    return UndoEngine().GetMaskInfo(index);
}

IPhotoCoreBackground& PhotoCoreImpl::GetBackground()
{
    return *this;
}

IDebug& PhotoCoreImpl::GetDebugEngine()
{
    return *this;
}

const Proc::ICoreFactories* PhotoCoreImpl::GetCoreFactories() const
{
    return m_factories;
}

// IPhotoCoreUndoBase

bool PhotoCoreImpl::CanUndo() const
{
    return UndoEngine().CanUndo();
}

bool PhotoCoreImpl::CanRedo() const
{
    return UndoEngine().CanRedo();
}

void PhotoCoreImpl::Undo()
{
    StepThroughHistory(&IPhotoCoreUndoBase::Undo, "UNDO");
}

void PhotoCoreImpl::Redo()
{
    StepThroughHistory(&IPhotoCoreUndoBase::Redo, "REDO");
}

void PhotoCoreImpl::StepThroughHistory(void (IPhotoCoreUndoBase::*step)(), const std::string& operation)
{
    if (PublishFatalError())
        return;
    try {
        (UndoEngine().*step)();
    } catch (...) {
        PublishThrow(std::current_exception(), operation);
    }
}

void PhotoCoreImpl::Reset(const ResetSettings& settings)
{
    if (PublishFatalError())
        return;
    IUndoTransactionManager* transactions = nullptr;
    bool opened = false;
    try {
        IPhotoCoreUndo& undo = UndoEngine();
        transactions = undo.GetTransactionManager();
        opened = !transactions->IsTransactionStarted();
        if (opened)
            transactions->StartTransaction();

        const Conf::FrameInfo before = undo.GetVideoInfo(-1);
        undo.Reset(settings);
        const Conf::FrameInfo after = undo.GetVideoInfo(-1);
        if (!(before == after)) {
            // The shapes keep their place on the picture: the new frame is
            // centred on the old one.
            const ROI covered((int32_t(before.width) - int32_t(after.width)) / 2,
                              (int32_t(before.height) - int32_t(after.height)) / 2, int32_t(after.width),
                              int32_t(after.height));
            for (const ShapeInfo& shape : GetShapes(ShapeType::All))
                ApplyShape(shape.Crop(before, covered), nullptr);
        }
        if (opened) {
            opened = false;
            transactions->CommitTransaction();
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // A half-done reset must not become a step of its own.
        if (opened) {
            try {
                transactions->RollbackTransaction();
            } catch (...) {
                LOG(ERROR) << "Cannot roll a failed reset back: " << boost::current_exception_diagnostic_information();
            }
        }
        PublishThrow(error, "RESET");
    }
}

IUndoTransactionManager* PhotoCoreImpl::GetTransactionManager()
{
    return UndoEngine().GetTransactionManager();
}

uint64_t PhotoCoreImpl::GetMemoryUsage() const
{
    return UndoEngine().GetMemoryUsage();
}

void PhotoCoreImpl::AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    UndoEngine().AddStep(settings, frame, mask, maskInfo);
}

void PhotoCoreImpl::AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    UndoEngine().AddFrameStep(settings, frame, mask, maskInfo);
}

// IPhotoCoreEventHandlerRegistrator

void PhotoCoreImpl::RegisterCoreEventHandler(ICoreEventHandler* handler)
{
    CoreEventHandlerList::RegisterEventHandler(handler);
}

void PhotoCoreImpl::UnregisterCoreEventHandler(ICoreEventHandler* handler)
{
    CoreEventHandlerList::UnregisterEventHandler(handler);
}

void PhotoCoreImpl::RegisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    UndoEngine().RegisterEventHandler(handler);
}

void PhotoCoreImpl::UnregisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    UndoEngine().UnregisterEventHandler(handler);
}

// IPhotoCore

void PhotoCoreImpl::SetWorkingFormatSettings(const Proc::Settings& settings)
{
    std::lock_guard<std::mutex> lock(m_converterMutex);
    m_converter->SetSettings(settings);
}

boost::intrusive_ptr<PhotoUtil::ISerializer> PhotoCoreImpl::GetSerializeEngine()
{
    return m_uiSerializer;
}

IPhotoCoreEventHandlerRegistrator& PhotoCoreImpl::GetEventHandlerRegistrator()
{
    return *this;
}

const IPhotoCoreIO& PhotoCoreImpl::GetIOEngine() const
{
    return *this;
}

IPhotoCoreIO& PhotoCoreImpl::GetIOEngine()
{
    return *this;
}

IPhotoCoreTracker& PhotoCoreImpl::GetTrackerEngine()
{
    return *this;
}

void PhotoCoreImpl::ForwardToShapeHistory()
{
    UndoEngine().ResetTextOffsets();
}

// Core::IProgressController, Core::IProgressObserver

void PhotoCoreImpl::Notify(NotifyEvent event)
{
    // Start and end are the operation supervisor's to announce.
    if (event == NOTIFY_CANCELLED || event == NOTIFY_FAILED)
        ProgressController()->Notify(event);
}

void PhotoCoreImpl::SetMaximum(int64_t maximum)
{
    m_progressMaximum = maximum;
    m_progressValue = 0;
    ProgressController()->SetMaximum(maximum);
}

void PhotoCoreImpl::SetProgress(int64_t progress)
{
    m_progressValue = progress;
    ProgressController()->SetProgress(progress);
}

void PhotoCoreImpl::IncProgress(int64_t step)
{
    m_progressValue += step;
    ProgressController()->IncProgress(step);
}

bool PhotoCoreImpl::CheckForStop()
{
    return m_stop;
}

// ISavable

bool PhotoCoreImpl::IsSaved() const
{
    return UndoEngine().IsSaved();
}

void PhotoCoreImpl::SetSaved(bool saved)
{
    UndoEngine().SetSaved(saved);
}

// IPhotoCoreIO, outside the session

const PhotoCore::MetadataSettings& PhotoCoreImpl::GetMetadataSettings() const
{
    return m_metadataSettings;
}

PhotoCore::MetadataSettings& PhotoCoreImpl::MetadataSettings()
{
    return m_metadataSettings;
}

const SettingsSave& PhotoCoreImpl::GetSaveSettings() const
{
    return m_saveSettings;
}

SettingsSave& PhotoCoreImpl::SaveSettings()
{
    return m_saveSettings;
}

void PhotoCoreImpl::LoadMask(const ioPath& file)
{
    const boost::intrusive_ptr<Proc::IDataVideo> mask = ReadMaskFrame(file);
    if (!mask)
        return;
    IPhotoCoreUndo& undo = UndoEngine();
    const Conf::FrameInfo image = undo.GetVideoInfo(-1);
    const Conf::FrameInfo size = mask->GetFrameInfo();
    if (size.width != image.width || size.height != image.height)
        boost::throw_exception(PhotoCoreException(MASK_LOAD_ERROR) << TagDescription(
                                   "The mask is " + std::to_string(size.width) + "x" + std::to_string(size.height)
                                   + ", the image " + std::to_string(image.width) + "x" + std::to_string(image.height))
                                                                   << TagCallStack(GetCallStack()));

    MaskInfo info = undo.GetMaskInfo(-1);
    // Inverted, so that the first set pixel makes it that pixel's box; a
    // mask without set pixels keeps it, and the box stays empty.
    info.crop = Proc::CropInfo(size.width, 0, size.height, 0);
    CoreUtil::WidenBoxByNonZero(mask, info.crop);
    const boost::intrusive_ptr<ISettingsPainter> painter = SettingsPainter::Create();
    painter->SetCurrentTool(GetCurrentToolID());
    info.ex.painterSettings = painter;
    undo.PushMask(mask, info);
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::ReadMaskFrame(const ioPath& file)
{
    try {
        boost::intrusive_ptr<const Conf::IFormatCodecVideo> codec;
        boost::intrusive_ptr<Proc::IDataVideo> frame = m_imageLoader.LoadFrame(nullptr, file, codec, nullptr);
        const boost::intrusive_ptr<Proc::IOneInputEffectVideo> converter =
            CreateOneInput(m_factories, Proc::SettingsColorspaceConverter::CLASS_ID);
        converter->SetSettings(Proc::SettingsColorspaceConverter(PIX_FMT_GRAY8, true));
        converter->Process(frame);
        return frame;
    } catch (...) {
        PublishThrow(std::current_exception(), "READ_MASK");
        return nullptr;
    }
}

// The core's own

Core::Property PhotoCoreImpl::GetStatistic() const
{
    static const std::string name = "Orvane::PhotoCore::PhotoCoreImpl::GetStatistic";
    Core::Property statistic = Core::MakeStatistics(name, m_applyValue, m_applyCount);
    statistic.Add(Core::MakeStatistics(name, m_previewValue, m_previewCount));
    return statistic;
}

bool PhotoCoreImpl::PublishFatalError()
{
    if (m_videoFatal) {
        PublishThrow(m_videoFailure, "FATAL_ERROR");
        return true;
    }
    if (!m_sessionSavingOff)
        return false;
    PublishThrow(std::exception_ptr(), "FATAL_ERROR");
    return true;
}

boost::intrusive_ptr<Conf::IFormatCodecVideo> PhotoCoreImpl::PrepareSaveCodec(const SettingsSave& saveSettings)
{
    const boost::intrusive_ptr<Conf::IDataHelper> preset =
        Conf::CreateDataHelper(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, saveSettings.GetCodecID());
    boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    codec->SetParameters(preset->GetProperty());
    codec->SetCodecID(saveSettings.GetCodecID());
    codec->SetGlobalHeader(false);

    const double resolution = UndoEngine().GetSettings(-1).SettingsPassThrough().GetResolution();
    if (resolution > 0) {
        Core::Property parameters = codec->GetParameters();
        const int64_t dpi = std::llround(resolution);
        parameters.SetChild(Conf::IFormatCodecVideo::TAG_DPI_X, dpi);
        parameters.SetChild(Conf::IFormatCodecVideo::TAG_DPI_Y, dpi);
        codec->SetParameters(parameters);
    }
    for (const auto& format : saveSettings.GetFormatSettings())
        if (format)
            format->UpdateFormatCodec(codec);
    return codec;
}

void PhotoCoreImpl::PublishThrow(std::exception_ptr error, const std::string& operation)
{
    PublishCoreEventThrow(*this, {error, operation, GetErrorParameters()});
}

} // namespace Orvane::PhotoCore
