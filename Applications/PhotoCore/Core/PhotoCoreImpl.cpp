#include "Applications/PhotoCore/Core/PhotoCoreImpl.h"

#include "Applications/PhotoCore/Core/Const.h"
#include "Applications/PhotoCore/CoreUtil/SaveThreadManager.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "ConfBridge/ImplNames.h"
#include "ParamCore/SettingsColorspaceConverter.h"
#include "ParamCore/SettingsEffectImageBlender.h"
#include "ParamCore/SettingsFrameDownloader.h"
#include "ParamCore/SettingsFrameUploader.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/ICoreFactories.h"
#include "ProcBridge/IEffectFactory.h"
#include "ProcBridge/ProgressControllerStub.h"

#include <glog/logging.h>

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

} // namespace

boost::intrusive_ptr<IPhotoCore> IPhotoCore::Create(const Initializer& initializer)
{
    return boost::intrusive_ptr<IPhotoCore>(new PhotoCoreImpl(initializer));
}

PhotoCoreImpl::PhotoCoreImpl(const IPhotoCore::Initializer& initializer)
    : m_factories(initializer.coreFactories),
      m_workingFormat(CoreUtil::WorkingFormatConverter::Create(EffectFactoryOf(initializer.coreFactories))),
      m_imageLoader(initializer.coreFactories, m_timer,
                    Proc::SettingsColorspaceConverter(std::vector<PixFmt>{PixFmt(3), PixFmt(28)},
                                                      true)),
      m_productId(initializer.productId),
      m_version(initializer.version),
      m_sessionId(initializer.sessionName),
      m_sessionFolder(initializer.sessionFolder),
      m_nameGenerator(initializer.nameGenerator),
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

    LoadSession(initializer);

    m_undo->RegisterEventHandler(&m_previewCache);
    m_undo->RegisterEventHandler(&m_maskContoursCache);
    if (initializer.statisticsHandler != nullptr)
        StatisticsEventHandlerList::RegisterEventHandler(initializer.statisticsHandler);
}

PhotoCoreImpl::~PhotoCoreImpl()
{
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
    const uint32_t step = index == -1 ? UndoEngine().GetCurrentStep() : uint32_t(index);
    const boost::intrusive_ptr<Proc::IDataVideo> frame = UndoEngine().GetStepFrame(step);
    return frame ? frame->GetFrameInfo() : Conf::FrameInfo();
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetOriginalVideo()
{
    return UndoEngine().GetOriginalFrame();
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideo()
{
    return UndoEngine().GetStepFrame(UndoEngine().GetCurrentStep());
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideoUncomposed()
{
    throw std::logic_error("GetVideoUncomposed is not available");
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetNamedStepVideo(const std::string&)
{
    throw std::logic_error("GetNamedStepVideo is not available");
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetRenderedVideo(const Proc::CropInfo&)
{
    throw std::logic_error("GetRenderedVideo is not available");
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetSelectionVideo(const SelectionRequest&)
{
    throw std::logic_error("GetSelectionVideo is not available");
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetVideoWithBackground()
{
    throw std::logic_error("GetVideoWithBackground is not available");
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>&,
                                                                       const Conf::FrameInfo&)
{
    throw std::logic_error("MakeFramePreview is not available");
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetEffectsPreview(const EffectsSettings&, const Conf::FrameInfo&,
                                                                        const PreviewOptions&, int)
{
    throw std::logic_error("GetEffectsPreview is not available");
}

bool PhotoCoreImpl::IsPlainFrame()
{
    throw std::logic_error("IsPlainFrame is not available");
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

void PhotoCoreImpl::ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    UndoEngine().ApplyShape(value, frame);
}

void PhotoCoreImpl::ApplyShapes(const std::vector<ShapeInfo>& values)
{
    UndoEngine().ApplyShapes(values);
}

void PhotoCoreImpl::UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    UndoEngine().UpdateShape(value, frame);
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

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::GetMaskContours(const Proc::CropInfo&)
{
    return nullptr;
}

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::GetRectContours(const Proc::CropInfo&)
{
    return nullptr;
}

boost::intrusive_ptr<IMaskContours> PhotoCoreImpl::GetPolygonContours(const std::vector<std::pair<int, int>>&)
{
    return nullptr;
}

// IPhotoCoreDrawerCopyPaste

void PhotoCoreImpl::Cut(const boost::intrusive_ptr<IEffectSettings>&)
{
    throw std::logic_error("Cut is not available");
}

void PhotoCoreImpl::Paste(const ShapeInfo&, const boost::intrusive_ptr<Proc::IDataVideo>&, int)
{
    throw std::logic_error("Paste is not available");
}

// IPhotoCoreDrawer

void PhotoCoreImpl::ApplyEffect(const EffectsSettings&, const EffectOrder&)
{
}

void PhotoCoreImpl::ApplySettings(const SettingsCore&, const EffectOrder&)
{
}

PhotoCoreImpl::ShapeFrames PhotoCoreImpl::ApplyEffectToFrames(Frames&, const SettingsCore&, ApplyEffectMode)
{
    return {};
}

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
    return index;
}

int PhotoCoreImpl::MatchCurrentCustomFrame(const std::string& settingsName) const
{
    return UndoEngine().MatchCurrentCustomFrame(settingsName);
}

boost::intrusive_ptr<IEffectSettings> PhotoCoreImpl::FindEffect(const std::string&) const
{
    return nullptr;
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
    return nullptr;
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
    UndoEngine().Undo();
}

void PhotoCoreImpl::Redo()
{
    UndoEngine().Redo();
}

void PhotoCoreImpl::Reset(const ResetSettings& settings)
{
    UndoEngine().Reset(settings);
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
    m_converter->SetSettings(settings);
}

void PhotoCoreImpl::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    m_progress = controller;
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
    if (event == NOTIFY_CANCELLED || event == NOTIFY_FAILED)
        m_progress->Notify(event);
}

void PhotoCoreImpl::SetMaximum(int64_t maximum)
{
    m_progressMaximum = maximum;
    m_progressValue = 0;
    m_progress->SetMaximum(maximum);
}

void PhotoCoreImpl::SetProgress(int64_t progress)
{
    m_progressValue = progress;
    m_progress->SetProgress(progress);
}

void PhotoCoreImpl::IncProgress(int64_t step)
{
    m_progressValue += step;
    m_progress->IncProgress(step);
}

bool PhotoCoreImpl::CheckForStop()
{
    return m_stop;
}

void PhotoCoreImpl::StopRequested(bool)
{
}

// IPhotoCoreBackground

void PhotoCoreImpl::MergeForeground()
{
    UndoEngine().MergeForeground();
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::GetBackground(const ioPath& file)
{
    return UndoEngine().GetBackground(file);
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

ICoreEventHandler::SavedEvent PhotoCoreImpl::SaveFrame(boost::intrusive_ptr<Proc::IDataVideo>, const SettingsSave&)
{
    throw std::logic_error("SaveFrame is not available");
}

IPhotoCoreIO::SaveResult PhotoCoreImpl::SaveCopy()
{
    throw std::logic_error("SaveCopy is not available");
}

IPhotoCoreIO::SaveResult PhotoCoreImpl::Save(const SettingsSave&)
{
    throw std::logic_error("Save is not available");
}

void PhotoCoreImpl::SaveMask(const ioPath&, boost::intrusive_ptr<Proc::IDataVideo>)
{
    throw std::logic_error("SaveMask is not available");
}

void PhotoCoreImpl::LoadMask(const ioPath&)
{
}

boost::intrusive_ptr<Proc::IDataVideo> PhotoCoreImpl::ReadMaskFrame(const ioPath&)
{
    return nullptr;
}

// The core's own

Core::Property PhotoCoreImpl::GetStatistic() const
{
    return Core::Property(std::string());
}

void PhotoCoreImpl::SetNotifyEvent(int)
{
}

bool PhotoCoreImpl::PublishFatalError()
{
    return false;
}

boost::intrusive_ptr<Conf::IFormatCodecVideo> PhotoCoreImpl::PrepareSaveCodec(const SettingsSave&)
{
    return nullptr;
}

void PhotoCoreImpl::PublishThrow(std::exception_ptr error, const std::string& operation)
{
    PublishCoreEventThrow(*this, {error, operation, GetErrorParameters()});
}

} // namespace Orvane::PhotoCore
