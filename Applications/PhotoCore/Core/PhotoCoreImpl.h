#pragma once

#include "App/AppContext/EventHandlerList.h"
#include "Applications/PhotoCore/Core/AppliedStatistic.h"
#include "Applications/PhotoCore/Core/EventPublications.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsBrush.h"
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/CoreUtil/CustomFrameSetter.h"
#include "Applications/PhotoCore/CoreUtil/DrawableItemHandler.h"
#include "Applications/PhotoCore/CoreUtil/MaskContoursCache.h"
#include "Applications/PhotoCore/CoreUtil/PreviewCache.h"
#include "Applications/PhotoCore/CoreUtil/WorkingFormatConverter.h"
#include "Applications/PhotoCore/Helpers/ApplyEffectHelperFactory.h"
#include "Applications/PhotoCore/Interfaces/IBlender.h"
#include "Applications/PhotoCore/Interfaces/IBlendersFactory.h"
#include "Applications/PhotoCore/Interfaces/IDebug.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBackground.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreBrush.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreIO.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCorePainter.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreTracker.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "Applications/PhotoCore/Painters/RefineWorker.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/ImageLoader/ImageLoader.h"
#include "ProcBridge/IProgressController.h"
#include "ProcBridge/IProgressObserver.h"
#include "XylFilesystem/ioPath.h"
#include "XylPointer/IRefCountable.h"
#include "XylProperty/PerformanceTimer.h"
#include "XylProperty/Property.h"

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Proc {
class IOneInputEffectVideo;
class ITwoInputEffectVideo;
} // namespace Orvane::Proc

namespace Orvane::PhotoUtil {
class ISerializer;
}

namespace Orvane::PhotoCore {

namespace CoreUtil {
class SaveThreadManager;
}

namespace Details {
class ActivePainter;
}

namespace Helpers {
class IApplyEffectHelper;
}

class CustomFrameSettings;

/// The editor core of one open image. Its interfaces all share one reference
/// count; the last Release tears the whole object down. Long operations (the
/// apply road) run on a supervisor thread and a worker thread of their own
/// and hold a reference to the core while they run.
///
/// The object is split over several sources by concern: the apply road and
/// the core's own operations (PhotoCoreImpl.cpp, PhotoCoreImplApply.cpp,
/// PhotoCoreImplThreads.cpp), the session and image input
/// (PhotoCoreImplSession.cpp), the debug interface (PhotoCoreImplDebug.cpp),
/// the tile handler (PhotoCoreImplTile.cpp), the tracker
/// (PhotoCoreImplTracker.cpp), the frames it hands out
/// (PhotoCoreImplVideo.cpp), the cut-out foreground over its background
/// (PhotoCoreImplBackground.cpp) and the previews (PhotoCoreImplPreview.cpp).
class GLIMMORAPHOTOCORE_EXPORT PhotoCoreImpl : public IDebug,
                                               public IPhotoCoreIO,
                                               public IPhotoCoreTracker,
                                               public DrawableItemHandler,
                                               public virtual IToolsId,
                                               public virtual IRefCountable,
                                               public virtual IPhotoCoreVideoInfoProvider,
                                               public virtual IPhotoCoreVideoProvider,
                                               public virtual IDrawableItemHandler,
                                               public virtual IPhotoCoreShape,
                                               public virtual IPhotoCoreDrawerContour,
                                               public virtual IPhotoCoreDrawerCopyPaste,
                                               public virtual IPhotoCoreDrawerPainter,
                                               public virtual IPhotoCoreDrawer,
                                               public virtual IPhotoCoreUndoBase,
                                               public virtual IPhotoCore,
                                               public virtual Core::IProgressController,
                                               public virtual CoreEventHandlerList,
                                               public virtual StatisticsEventHandlerList,
                                               public virtual Core::IProgressObserver,
                                               public virtual IPhotoCoreBackground,
                                               public virtual ISavable
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    using Frames = IPhotoCoreDrawer::Frames;
    using ShapeFrames = IPhotoCoreDrawer::ShapeFrames;
    using EffectOrder = IPhotoCoreDrawer::EffectOrder;
    using NotifyEvent = Core::IProgressController::NotifyEvent;

    /// What the effect handlers of one apply share: the mask frame, whether
    /// the default handler still runs its helper's shape step, and the shapes
    /// the apply made with their frames.
    struct ProcessEffectSettings
    {
        boost::intrusive_ptr<Proc::IDataVideo> mask;
        bool runShapeStep = true;
        ShapeFrames shapes;
    };

    /// A handler of one effect of an apply: true to go on with the next.
    using EffectHandler = bool (PhotoCoreImpl::*)(const boost::intrusive_ptr<IEffectSettings>& effect,
                                                  SettingsCore& state, Frames& frames, ProcessEffectSettings& process);

    /// Builds the core and opens the image (or restores its session).
    /// Failures leave as exceptions.
    explicit PhotoCoreImpl(const IPhotoCore::Initializer& initializer);
    PhotoCoreImpl(const PhotoCoreImpl&) = delete;
    PhotoCoreImpl& operator=(const PhotoCoreImpl&) = delete;

    // IToolsId: the tool of the current step.
    const IToolsId& GetCurrentTool() const override;
    Value GetCurrentToolID() const override;
    void SetCurrentTool(Value tool) override;
    void SetCurrentTool(const IToolsId& other) override;
    bool GetPreserveToolIdOnUndo() const override;
    void SetPreserveToolIdOnUndo(bool preserve) override;

    // IPhotoCoreDrawerPainter.
    boost::intrusive_ptr<const SettingsBrush> GetBrushSettings() const override;
    void SetBrushSettings(const SettingsBrush& brush) override;
    const boost::intrusive_ptr<ISettingsPainter>& GetSettingsPainter() const override;
    void SetSettingsPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask) override;
    void SetDefaultBrush(const boost::intrusive_ptr<Proc::IDataVideo>& stamp) override;
    const boost::intrusive_ptr<IPhotoCoreBrush>& GetBrush() const override;
    PaintPatch PaintStart(int x, int y) override;
    PaintPatch Paint(int x, int y) override;
    bool PaintEnd(int x, int y, bool force) override;
    void PaintCancel(bool keepView) override;
    void PaintApplyEffects(const EffectsSettings& effects, bool deferred) override;
    void InvertSelection() override;
    void ClearSelection() override;
    bool UsesBlendSource(int x, int y, int flags) const override;
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& info) override;
    void ResetMask(int index) override;
    bool HasMaskPixels(const std::vector<uint8_t>& values) const override;
    bool HasUnselectedVisiblePixels(const std::vector<uint8_t>& values) override;
    bool LassoCoversPixels(bool opaqueOnly) override;
    AlphaRange GetAlphaRange(const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ResizePaintedArea(int n) override;
    Proc::Color GetPixelColor(int x, int y) override;

    // IPhotoCoreVideoInfoProvider, IPhotoCoreVideoProvider.
    Conf::FrameInfo GetVideoInfo(int index) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalVideo() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideoUncomposed() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetNamedStepVideo(const std::string& name) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetRenderedVideo(const Proc::CropInfo& margins) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetSelectionVideo(const SelectionRequest& request) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideoWithBackground() override;
    boost::intrusive_ptr<Proc::IDataVideo> MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                            const Conf::FrameInfo& size) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetEffectsPreview(const EffectsSettings& effects,
                                                             const Conf::FrameInfo& size, const PreviewOptions& options,
                                                             int step) override;
    bool IsPlainFrame() override;

    // IDrawableItemHandler: the answers of DrawableItemHandler.
    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;

    // IPhotoCoreShape: forwarded to the undo engine; stored shapes carry the
    // core's current tool.
    void ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ApplyShapes(const std::vector<ShapeInfo>& values) override;
    void UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void RemoveShapes(ShapeType mask, bool clearTool) override;
    uint64_t GetShapesCount(ShapeType mask) const override;
    uint64_t GetVisibleShapesCount(ShapeType mask) const override;
    std::vector<ShapeInfo> GetShapes(ShapeType mask) const override;
    std::vector<ShapeInfo> GetVisibleShapes(ShapeType mask) const override;
    uint32_t GetShapeUndoIndex(uint32_t shape) const override;
    const ShapeInfo& GetShapeInfo(uint32_t shape, int step) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t shape, int step) override;
    uint32_t GetShapeFrameIndex(uint32_t shape, int step) const override;
    void PushShape(const ShapeInfo& value) override;

    // IPhotoCoreDrawerContour.
    boost::intrusive_ptr<IMaskContours> GetMaskContours(const Proc::CropInfo& crop) override;
    boost::intrusive_ptr<IMaskContours> GetRectContours(const Proc::CropInfo& box) override;
    boost::intrusive_ptr<IMaskContours> GetPolygonContours(const std::vector<std::pair<int, int>>& points) override;

    // IPhotoCoreDrawerCopyPaste.
    void Cut(const boost::intrusive_ptr<IEffectSettings>& cut) override;
    void Paste(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame, int mode) override;
    void ApplyShapes(const ShapeRenderer& renderer) override;

    // IPhotoCoreDrawer.
    using IPhotoCoreDrawer::ApplyEffect;
    void ApplyEffect(const EffectsSettings& effects, const EffectOrder& order) override;
    void ApplySettings(const SettingsCore& settings, const EffectOrder& order) override;
    ShapeFrames ApplyEffectToFrames(Frames& frames, const SettingsCore& settings, ApplyEffectMode mode) override;
    const AppliedStatistic& GetLastStatisticsEvent() const override;
    bool HasChanges() const override;
    void SetPreviewFrameSource(IPreviewFrameSource* source) override;
    void ApplyCustomFrame(const boost::intrusive_ptr<CustomFrameSettings>& settings,
                          const std::vector<ShapeInfo>& shapes) override;
    void RevertCustomFrame(const ResetSettings& settings) override;
    const SettingsCore& GetSettings(int index) const override;
    int FindNonResetStep(int index) const override;
    int MatchCurrentCustomFrame(const std::string& settingsName) const override;
    boost::intrusive_ptr<IEffectSettings> FindEffect(const std::string& classId) const override;
    int MatchCurrentPackage(const std::string& packageName) const override;
    int GetCurrentStepIndex() const override;
    void ForwardToCurrentStep(uint32_t flags) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetMaskFrame(int index) override;
    boost::intrusive_ptr<Proc::IDataVideo> CreateBlackFrame() override;
    const MaskInfo& GetMaskInfo(int index) const override;
    IPhotoCoreBackground& GetBackground() override;
    IDebug& GetDebugEngine() override;
    const Proc::ICoreFactories* GetCoreFactories() const override;

    // IPhotoCoreUndoBase: undo, redo and reset report their failures as
    // events instead of throwing.
    bool CanUndo() const override;
    bool CanRedo() const override;
    void Undo() override;
    void Redo() override;
    void Reset(const ResetSettings& settings) override;
    IUndoTransactionManager* GetTransactionManager() override;
    uint64_t GetMemoryUsage() const override;
    void AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;
    void AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                      const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo) override;

    // IPhotoCoreEventHandlerRegistrator: drawer-event handlers register with
    // the undo engine, which publishes the drawer events.
    void RegisterCoreEventHandler(ICoreEventHandler* handler) override;
    void UnregisterCoreEventHandler(ICoreEventHandler* handler) override;
    void RegisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) override;

    // IPhotoCore.
    void SetWorkingFormatSettings(const Proc::Settings& settings) override;
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override;
    boost::intrusive_ptr<PhotoUtil::ISerializer> GetSerializeEngine() override;
    IPhotoCoreEventHandlerRegistrator& GetEventHandlerRegistrator() override;
    const IPhotoCoreIO& GetIOEngine() const override;
    IPhotoCoreIO& GetIOEngine() override;
    IPhotoCoreTracker& GetTrackerEngine() override;
    void ForwardToShapeHistory() override;

    // Core::IProgressController: what the effects of an operation report to;
    // the stop query answers the core's stop flag.
    void Notify(NotifyEvent event) override;
    void SetMaximum(int64_t maximum) override;
    void SetProgress(int64_t progress) override;
    void IncProgress(int64_t step) override;
    bool CheckForStop() override;

    // Core::IProgressObserver: the user interface asks to cancel.
    void StopRequested(bool stop) override;

    // IPhotoCoreBackground.
    void MergeForeground() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetBackground(const ioPath& file) override;

    // ISavable.
    bool IsSaved() const override;
    void SetSaved(bool saved) override;

    // IPhotoCoreIO.
    const ioPath& GetFilePath() const override;
    const PhotoCore::MetadataSettings& GetMetadataSettings() const override;
    PhotoCore::MetadataSettings& MetadataSettings() override;
    const SettingsSave& GetSaveSettings() const override;
    SettingsSave& SaveSettings() override;
    ICoreEventHandler::SavedEvent SaveFrame(boost::intrusive_ptr<Proc::IDataVideo> frame,
                                            const SettingsSave& settings) override;
    SaveResult SaveCopy() override;
    SaveResult Save(const SettingsSave& settings) override;
    void SaveSession() override;
    void SaveMask(const ioPath& file, boost::intrusive_ptr<Proc::IDataVideo> mask) override;
    void LoadMask(const ioPath& file) override;
    boost::intrusive_ptr<Proc::IDataVideo> ReadMaskFrame(const ioPath& file) override;
    ioPath GetSessionFolder() const override;
    const std::string& GetSessionId() const override;
    boost::intrusive_ptr<const Conf::IFormatCodecVideo>& GetFormatCodec() override;
    bool IsReadOnlyFormat() const override;
    void ClearSessionRestored() override;
    bool WasImageResized() const override;

    // IPhotoCoreTracker.
    void GetSaveParameters(std::map<std::string, std::string>& parameters) override;
    std::map<std::string, std::string> GetErrorParameters() const override;
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;

    // IDebug.
    void ApplyDebugReset(const std::string& text) override;
    void DebugNoOpA(const std::string& text) override;
    void DebugNoOpB(const std::string& text) override;
    void SetDebugValue(int value, const std::string& text) override;
    void DebugNoOpC(const std::string& text) override;
    void DebugNoOpD(const std::string& text) override;
    const int& GetDebugValue() const override;

    /// The core's statistics: applies and saves, then frame requests.
    Core::Property GetStatistic() const;
    /// Hands a value to the operation that waits for one; nothing when none
    /// waits, and a second value for the same operation is dropped.
    void SetNotifyEvent(int value);
    /// Reports "FATAL_ERROR" when the session could not be written or a frame
    /// could not be had; true when it did, and the caller must not touch the
    /// history.
    bool PublishFatalError();
    /// The still-image codec of a save.
    boost::intrusive_ptr<Conf::IFormatCodecVideo> PrepareSaveCodec(const SettingsSave& saveSettings);

    /// The current frame with the last visible foreground shape drawn over it
    /// where it lands; the frame itself when nothing of the foreground reaches
    /// it. Only while the current step holds a visible foreground shape.
    boost::intrusive_ptr<Proc::IDataVideo> ComposeForeground();
    /// The handler of the background removal: installs a new background,
    /// runs the cut-out unless the last one used the same parameters, and
    /// hands the foreground back as a shape with its frame.
    bool ProcessEffectRemoveBackground(const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state,
                                       Frames& frames, ProcessEffectSettings& process);
    /// The handler of a tile grid: runs its effect cell by cell.
    bool ProcessEffectTile(const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state, Frames& frames,
                           ProcessEffectSettings& process);
    /// The session text of the core with that undo history (none: no
    /// "Undo") and metadata, with the brush and painter settings when asked;
    /// empty, after an error in the log, when it cannot be made.
    std::string SerializeSession(const boost::intrusive_ptr<IPhotoCoreUndo>& undo,
                                 const PhotoCore::MetadataSettings& metadata, bool painterSettings) const;
    /// Whether the core continues a restored session.
    bool IsSessionRestored() const;
    /// The project branch of SaveFrame: the archive of a compacted copy of
    /// the history with the session text, from the save thread.
    ICoreEventHandler::SavedEvent SaveProject(const SettingsSave& settings);
    /// The threads on which refined edges are matted after their stroke
    /// (PhotoCoreImplRefine.cpp); their failures become throw events, and
    /// they call the undo engine under the paint mutex.
    Painters::RefineWorker& GetRefineWorker();

protected:
    /// A core over an undo engine that already holds the image: nothing is
    /// opened and no session is read.
    PhotoCoreImpl(const IPhotoCore::Initializer& initializer, boost::intrusive_ptr<IPhotoCoreUndo> undo);
    ~PhotoCoreImpl() override;

private:
    // The apply road (PhotoCoreImplApply.cpp).
    void ApplySettingsTask(const SettingsCore& next, const EffectOrder& order);
    bool ApplySettingsImpl(const SettingsCore& next, const EffectOrder& order);
    bool ApplyOneEffect(std::vector<boost::intrusive_ptr<IEffectSettings>>::const_iterator effect, SettingsCore& state,
                        Frames& frames, ProcessEffectSettings& process);
    bool ApplyEffectDefault(const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state, Frames& frames,
                            ProcessEffectSettings& process);
    bool ApplyFromHistory(const SettingsCore& state);
    /// ApplyEffectToFrames without telling a waiting operation that it
    /// ended: for work of the caller's own, such as a preview made while an
    /// operation runs. False when an effect stopped the list.
    bool RunEffectsOnFrames(Frames& frames, const SettingsCore& settings, ApplyEffectMode mode, ShapeFrames& shapes);
    static EffectHandler FindEffectHandler(const std::string& classId);
    /// Runs the effect on the frames; the helper turns the effect's failures
    /// into its own.
    void RunEffect(Frames& frames, const boost::intrusive_ptr<IEffectSettings>& effect, SettingsCore& state,
                   const boost::intrusive_ptr<Helpers::IApplyEffectHelper>& helper);
    /// The frame in the core pixel formats.
    boost::intrusive_ptr<Proc::IDataVideo> ConvertToCoreFormat(boost::intrusive_ptr<Proc::IDataVideo> frame);
    /// The current step keeps its state and selection and takes the frame.
    void ReplaceCurrentFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame);

    // The operation threads (PhotoCoreImplThreads.cpp).
    void RunOperation(std::function<void()> operation, const EffectsSettings& request);
    void OperationThreadMain(std::function<void()> operation);
    NotifyEvent WaitNotifyEvent(std::future<NotifyEvent>& notified);
    boost::intrusive_ptr<Core::IProgressController> ProgressController() const;

    // Session and image input (PhotoCoreImplSession.cpp).
    void LoadSession(const IPhotoCore::Initializer& initializer);
    void LoadSessionImpl(const Core::Property& root);
    void CreateNewSession(const IPhotoCore::Initializer& initializer);
    SettingsCore PrepareImage(boost::intrusive_ptr<Proc::IDataVideo>& frame,
                              const IPhotoCore::Initializer& initializer);

    // The paint entry (PhotoCoreImplPaint.cpp).
    IPhotoCorePainter::Initializer PainterInitializer(boost::intrusive_ptr<IPhotoCoreDrawer>& self, bool noStartPoint);
    /// Deletes the painter and empties the slot it may have filled.
    void EndPainter();
    /// Puts the painter of a new stroke in the slot frame requests read.
    void ShowPainter(std::shared_ptr<Details::ActivePainter> painter);
    /// The painter of the running stroke, if any, for a frame request.
    std::shared_ptr<Details::ActivePainter> ShownPainter();
    PaintPatch InWorkingFormat(PaintPatch patch) const;
    /// Logs, publishes a failed frame and the failure of the stroke.
    void ReportPaintFailure(const char* what, const std::exception_ptr& error);
    /// The usage event of the stroke's painter, once per core.
    void TrackPainterUsage(const IPhotoCorePainter& painter);
    /// A frame to show during the stroke or its cut-out foreground.
    void PublishPainterFrame(const boost::intrusive_ptr<Proc::IDataVideo>& frame, bool foreground);
    /// The alpha plane of the current image; null without alpha.
    boost::intrusive_ptr<Proc::IDataVideo> CurrentAlphaPlane();

    // Saving (PhotoCoreImplIO.cpp).
    bool SaveImpl(const SettingsSave& request);
    /// Writes the bytes through an atomic output; false after a short write,
    /// with the target left as it was.
    static bool WriteSavedBytes(const ioPath& file, const ICoreEventHandler::SavedEvent& saved);

    // Frame access (PhotoCoreImplVideo.cpp).
    /// The current frame, with the selection blended in when `composed`; not
    /// converted. A failure latches the core's fatal state and answers empty.
    boost::intrusive_ptr<Proc::IDataVideo> GetCurrentVideo(bool composed);
    /// The full-size rendering cut by the margins; empty, after a
    /// "SCENE_RENDERING" report, when it fails.
    boost::intrusive_ptr<Proc::IDataVideo> GetVideoFull(const Proc::CropInfo& margins);
    boost::intrusive_ptr<Proc::IDataVideo> GetVideoFullTry(const Proc::CropInfo& margins);

    // The debug interface (PhotoCoreImplDebug.cpp).
    void InvokeGuarded(const std::function<void(const std::string&)>& call, const std::string& text);
    void DebugResetImpl(const std::string& text);
    void SetDebugValueImpl(int value, const std::string& text);
    void DebugNothing(const std::string& text);

    /// Builds the members; the image comes after.
    struct Members
    {};
    PhotoCoreImpl(Members, const IPhotoCore::Initializer& initializer);
    /// What construction does once the undo engine exists.
    void Register(const IPhotoCore::Initializer& initializer);

    void PublishThrow(std::exception_ptr error, const std::string& operation);
    /// Undo or redo, reported as the operation when it fails.
    void StepThroughHistory(void (IPhotoCoreUndoBase::*step)(), const std::string& operation);
    /// A copy of the shape made by the current tool.
    ShapeInfo StampTool(const ShapeInfo& shape) const;
    /// A one-byte frame of the image's size in one colour.
    boost::intrusive_ptr<Proc::IDataVideo> CreateMaskFrame(const Proc::Color& color) const;
    /// The outline of the grey area of a frame made for a selection.
    boost::intrusive_ptr<IMaskContours> OutlineOf(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                  const Proc::CropInfo& box);
    IPhotoCoreUndo& UndoEngine() const;

    RefCountImpl m_refCount;
    // The statistics: applies that changed the image and saves (value and
    // count), then the requests for the current frame, which the canvas and
    // the operation threads make while the statistics may be read.
    int64_t m_applyValue = 0;
    uint64_t m_applyCount = 0;
    int64_t m_previewValue = 0;
    std::atomic<uint64_t> m_previewCount{0};
    // Shared by the loader, the caches, the helpers and the save thread.
    mutable Core::PerformanceTimer m_timer;
    // Not owned; outlives the core.
    const Proc::ICoreFactories* m_factories;
    CoreUtil::WorkingFormatConverter m_workingFormat;
    PhotoUtil::ImageLoader m_imageLoader;
    // Null until the session is loaded; the caches and helpers read it
    // through its address.
    boost::intrusive_ptr<IPhotoCoreUndo> m_undo;
    std::string m_productId;
    std::string m_version;
    std::string m_sessionId;
    ioPath m_sessionFolder;
    ioPath m_filePath;
    std::function<std::string()> m_nameGenerator;
    boost::intrusive_ptr<Blender::IBlendersFactory> m_blendersFactory;
    // Shows the current selection; replaced, under m_videoMutex, when a
    // selection asks for another record.
    boost::intrusive_ptr<Blender::IBlender> m_blender;
    Blender::IBlender::Initializer m_blenderRecord;
    // The format codec of the opened image, and the custom frame settings of
    // a restored session.
    boost::intrusive_ptr<const Conf::IFormatCodecVideo> m_formatCodec;
    boost::intrusive_ptr<CustomFrameSettings> m_customFrameSettings;
    // Brings results to the core pixel formats; used by the operation
    // threads while the user interface may change its settings, so under
    // m_converterMutex.
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_converter;
    std::mutex m_converterMutex;
    // Made on the first re-use from history that needs it.
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_historyConverter;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_frameUploader;
    boost::intrusive_ptr<Proc::IOneInputEffectVideo> m_frameDownloader;
    boost::intrusive_ptr<Proc::ITwoInputEffectVideo> m_imageBlender;
    // A stub until the user interface gives a controller; replaced on the
    // user interface's thread while operations report to it.
    boost::intrusive_ptr<Core::IProgressController> m_progress;
    mutable std::mutex m_progressMutex;
    // Not owned.
    IPreviewFrameSource* m_previewFrameSource = nullptr;
    PhotoCore::MetadataSettings m_metadataSettings;
    SettingsSave m_saveSettings;
    CoreUtil::PreviewCache m_previewCache;
    CoreUtil::MaskContoursCache m_maskContoursCache;
    Helpers::ApplyEffectHelperFactory m_helperFactory;
    // Written by the operation runner and supervisor, read by the effects.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    // The promise the supervisor waits on while an operation runs, and
    // whether it holds a value yet.
    std::promise<NotifyEvent>* m_pendingNotify = nullptr;
    bool m_pendingNotifySet = false;
    std::mutex m_notifyMutex;
    std::atomic<int64_t> m_progressMaximum{0};
    std::atomic<int64_t> m_progressValue{0};
    int m_debugValue = 0;
    // The user interface's property tree.
    Core::Property m_uiProperty;
    boost::intrusive_ptr<PhotoUtil::ISerializer> m_uiSerializer;
    std::unique_ptr<CoreUtil::SaveThreadManager> m_saveThreadManager;
    AppliedStatistic m_appliedStatistic;
    CoreUtil::CustomFrameSetter m_customFrameSetter;
    // Session state; brush and painter settings stay null until a tool or a
    // restored session gives them.
    boost::intrusive_ptr<SettingsBrush> m_brushSettings;
    boost::intrusive_ptr<ISettingsPainter> m_painterSettings;
    /// Where the next paint operation applies; empty for everywhere.
    boost::intrusive_ptr<Proc::IDataVideo> m_painterMask;
    // The paint entry: the brush strokes stamp with, the settings the
    // painter of the stroke was made from (the initializer points at them),
    // the painter between PaintStart and PaintEnd (frames come from it
    // meanwhile) with the object it may leave to the core, and the usage
    // events already sent. The paint entry works under m_paintMutex: a
    // neural package paints from an operation thread. Frame requests must
    // not wait for that mutex (a long run would freeze the canvas, a commit
    // waiting for the operation thread would never end), so they copy the
    // painter out of its slot under m_painterSlotMutex, which the paint entry
    // also takes to fill or empty the slot, and is held for nothing longer.
    boost::intrusive_ptr<IPhotoCoreBrush> m_brush;
    boost::intrusive_ptr<const ISettingsPainter> m_strokeSettings;
    std::shared_ptr<Details::ActivePainter> m_painter;
    std::shared_ptr<void> m_painterHold;
    std::vector<std::string> m_sentStatistics;
    mutable std::mutex m_paintMutex;
    std::mutex m_painterSlotMutex;
    // The canvas thread and the operation thread both ask for frames; one
    // composes at a time. Recursive: a painter may ask the core again.
    std::recursive_mutex m_videoMutex;
    /// Set for good once a frame could not be had: from then on the core
    /// hands out no frame and reports the failure again instead of working.
    std::atomic<bool> m_videoFatal{false};
    std::exception_ptr m_videoFailure;
    bool m_sessionRestored = false;
    /// Set when the session could not be written; from then on undo, redo and
    /// reset only report "FATAL_ERROR", since the history on disk no longer
    /// follows the one in memory.
    bool m_sessionSavingOff = false;
    bool m_wasResized = false;
    // Last, so that it is torn down first: a refine still matting ends, and
    // records, while the undo engine and the handlers are still there.
    Painters::RefineWorker m_refineWorker;
};

} // namespace Orvane::PhotoCore
