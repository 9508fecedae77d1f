#include "Applications/PhotoCore/tests/Interfaces/FakePhotoCore.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::PhotoCore::Fakes {

namespace {

[[noreturn]] void NotUsed(const char* operation)
{
    boost::throw_exception(std::logic_error(std::string("Not used by the tests: ") + operation));
}

} // namespace

const IToolsId& FakePhotoCore::GetCurrentTool() const
{
    NotUsed("GetCurrentTool");
}

FakePhotoCore::Value FakePhotoCore::GetCurrentToolID() const
{
    NotUsed("GetCurrentToolID");
}

void FakePhotoCore::SetCurrentTool(Value tool)
{
    NotUsed("SetCurrentTool");
}

void FakePhotoCore::SetCurrentTool(const IToolsId& other)
{
    NotUsed("SetCurrentTool");
}

bool FakePhotoCore::GetPreserveToolIdOnUndo() const
{
    NotUsed("GetPreserveToolIdOnUndo");
}

void FakePhotoCore::SetPreserveToolIdOnUndo(bool preserve)
{
    NotUsed("SetPreserveToolIdOnUndo");
}

Conf::FrameInfo FakePhotoCore::GetVideoInfo(int index) const
{
    NotUsed("GetVideoInfo");
}

void FakePhotoCore::SetDrawableFrameInfo(const Conf::FrameInfo& info)
{
    NotUsed("SetDrawableFrameInfo");
}

const Conf::FrameInfo& FakePhotoCore::GetDrawableFrameInfo() const
{
    NotUsed("GetDrawableFrameInfo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetOriginalVideo()
{
    NotUsed("GetOriginalVideo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetVideo()
{
    NotUsed("GetVideo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetVideoUncomposed()
{
    NotUsed("GetVideoUncomposed");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetNamedStepVideo(const std::string& name)
{
    NotUsed("GetNamedStepVideo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetRenderedVideo(const Proc::CropInfo& margins)
{
    NotUsed("GetRenderedVideo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetSelectionVideo(const SelectionRequest& request)
{
    NotUsed("GetSelectionVideo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetVideoWithBackground()
{
    NotUsed("GetVideoWithBackground");
}

boost::intrusive_ptr<Proc::IDataVideo>
FakePhotoCore::MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const Conf::FrameInfo& size)
{
    NotUsed("MakeFramePreview");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetEffectsPreview(const EffectsSettings& effects,
                                                                        const Conf::FrameInfo& size,
                                                                        const PreviewOptions& options, int step)
{
    NotUsed("GetEffectsPreview");
}

bool FakePhotoCore::IsPlainFrame()
{
    NotUsed("IsPlainFrame");
}

void FakePhotoCore::ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    NotUsed("ApplyShape");
}

void FakePhotoCore::ApplyShapes(const std::vector<ShapeInfo>& values)
{
    NotUsed("ApplyShapes");
}

void FakePhotoCore::UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    NotUsed("UpdateShape");
}

void FakePhotoCore::RemoveShapes(ShapeType mask, bool clearTool)
{
    NotUsed("RemoveShapes");
}

uint64_t FakePhotoCore::GetShapesCount(ShapeType mask) const
{
    NotUsed("GetShapesCount");
}

uint64_t FakePhotoCore::GetVisibleShapesCount(ShapeType mask) const
{
    NotUsed("GetVisibleShapesCount");
}

std::vector<ShapeInfo> FakePhotoCore::GetShapes(ShapeType mask) const
{
    NotUsed("GetShapes");
}

std::vector<ShapeInfo> FakePhotoCore::GetVisibleShapes(ShapeType mask) const
{
    NotUsed("GetVisibleShapes");
}

uint32_t FakePhotoCore::GetShapeUndoIndex(uint32_t shape) const
{
    NotUsed("GetShapeUndoIndex");
}

const ShapeInfo& FakePhotoCore::GetShapeInfo(uint32_t shape, int step) const
{
    NotUsed("GetShapeInfo");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetShapeFrame(uint32_t shape, int step)
{
    NotUsed("GetShapeFrame");
}

uint32_t FakePhotoCore::GetShapeFrameIndex(uint32_t shape, int step) const
{
    NotUsed("GetShapeFrameIndex");
}

void FakePhotoCore::PushShape(const ShapeInfo& value)
{
    NotUsed("PushShape");
}

boost::intrusive_ptr<IMaskContours> FakePhotoCore::GetMaskContours(const Proc::CropInfo& crop)
{
    NotUsed("GetMaskContours");
}

boost::intrusive_ptr<IMaskContours> FakePhotoCore::GetRectContours(const Proc::CropInfo& box)
{
    NotUsed("GetRectContours");
}

boost::intrusive_ptr<IMaskContours> FakePhotoCore::GetPolygonContours(const std::vector<std::pair<int, int>>& points)
{
    NotUsed("GetPolygonContours");
}

void FakePhotoCore::Cut(const boost::intrusive_ptr<IEffectSettings>& cut)
{
    NotUsed("Cut");
}

void FakePhotoCore::Paste(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame, int mode)
{
    NotUsed("Paste");
}

void FakePhotoCore::ApplyEffect(const EffectsSettings& effects, const EffectOrder& order)
{
    applyCalls.push_back(ApplyCall{effects, order});
}

void FakePhotoCore::ApplySettings(const SettingsCore& settings, const EffectOrder& order)
{
    NotUsed("ApplySettings");
}

FakePhotoCore::ShapeFrames FakePhotoCore::ApplyEffectToFrames(Frames& frames, const SettingsCore& settings,
                                                              ApplyEffectMode mode)
{
    framesCalls.push_back(FramesCall{&frames, settings, mode});
    return framesResult;
}

const AppliedStatistic& FakePhotoCore::GetLastStatisticsEvent() const
{
    NotUsed("GetLastStatisticsEvent");
}

bool FakePhotoCore::HasChanges() const
{
    NotUsed("HasChanges");
}

void FakePhotoCore::SetPreviewFrameSource(IPreviewFrameSource* source)
{
    NotUsed("SetPreviewFrameSource");
}

void FakePhotoCore::ApplyCustomFrame(const boost::intrusive_ptr<CustomFrameSettings>& settings,
                                     const std::vector<ShapeInfo>& shapes)
{
    NotUsed("ApplyCustomFrame");
}

void FakePhotoCore::RevertCustomFrame(const ResetSettings& settings)
{
    NotUsed("RevertCustomFrame");
}

const SettingsCore& FakePhotoCore::GetSettings(int index) const
{
    NotUsed("GetSettings");
}

int FakePhotoCore::FindNonResetStep(int index) const
{
    NotUsed("FindNonResetStep");
}

int FakePhotoCore::MatchCurrentCustomFrame(const std::string& settingsName) const
{
    NotUsed("MatchCurrentCustomFrame");
}

boost::intrusive_ptr<IEffectSettings> FakePhotoCore::FindEffect(const std::string& classId) const
{
    NotUsed("FindEffect");
}

int FakePhotoCore::MatchCurrentPackage(const std::string& packageName) const
{
    NotUsed("MatchCurrentPackage");
}

int FakePhotoCore::GetCurrentStepIndex() const
{
    NotUsed("GetCurrentStepIndex");
}

void FakePhotoCore::ForwardToCurrentStep(uint32_t flags)
{
    NotUsed("ForwardToCurrentStep");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::GetMaskFrame(int index)
{
    NotUsed("GetMaskFrame");
}

boost::intrusive_ptr<Proc::IDataVideo> FakePhotoCore::CreateBlackFrame()
{
    NotUsed("CreateBlackFrame");
}

const MaskInfo& FakePhotoCore::GetMaskInfo(int index) const
{
    NotUsed("GetMaskInfo");
}

IPhotoCoreBackground& FakePhotoCore::GetBackground()
{
    NotUsed("GetBackground");
}

IDebug& FakePhotoCore::GetDebugEngine()
{
    NotUsed("GetDebugEngine");
}

const Proc::ICoreFactories* FakePhotoCore::GetCoreFactories() const
{
    NotUsed("GetCoreFactories");
}

void FakePhotoCore::RegisterCoreEventHandler(ICoreEventHandler* handler)
{
    NotUsed("RegisterCoreEventHandler");
}

void FakePhotoCore::UnregisterCoreEventHandler(ICoreEventHandler* handler)
{
    NotUsed("UnregisterCoreEventHandler");
}

void FakePhotoCore::RegisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    NotUsed("RegisterDrawerEventHandler");
}

void FakePhotoCore::UnregisterDrawerEventHandler(IDrawerEventHandler* handler)
{
    NotUsed("UnregisterDrawerEventHandler");
}

bool FakePhotoCore::CanUndo() const
{
    NotUsed("CanUndo");
}

bool FakePhotoCore::CanRedo() const
{
    NotUsed("CanRedo");
}

void FakePhotoCore::Undo()
{
    NotUsed("Undo");
}

void FakePhotoCore::Redo()
{
    NotUsed("Redo");
}

void FakePhotoCore::Reset(const ResetSettings& settings)
{
    NotUsed("Reset");
}

IUndoTransactionManager* FakePhotoCore::GetTransactionManager()
{
    NotUsed("GetTransactionManager");
}

uint64_t FakePhotoCore::GetMemoryUsage() const
{
    NotUsed("GetMemoryUsage");
}

void FakePhotoCore::AddStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    NotUsed("AddStep");
}

void FakePhotoCore::AddFrameStep(const SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const MaskInfo& maskInfo)
{
    NotUsed("AddFrameStep");
}

void FakePhotoCore::SetWorkingFormatSettings(const Proc::Settings& settings)
{
    NotUsed("SetWorkingFormatSettings");
}

void FakePhotoCore::SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller)
{
    NotUsed("SetProgressController");
}

boost::intrusive_ptr<PhotoUtil::ISerializer> FakePhotoCore::GetSerializeEngine()
{
    NotUsed("GetSerializeEngine");
}

IPhotoCoreEventHandlerRegistrator& FakePhotoCore::GetEventHandlerRegistrator()
{
    NotUsed("GetEventHandlerRegistrator");
}

const IPhotoCoreIO& FakePhotoCore::GetIOEngine() const
{
    NotUsed("GetIOEngine");
}

IPhotoCoreIO& FakePhotoCore::GetIOEngine()
{
    NotUsed("GetIOEngine");
}

IPhotoCoreTracker& FakePhotoCore::GetTrackerEngine()
{
    NotUsed("GetTrackerEngine");
}

void FakePhotoCore::ForwardToShapeHistory()
{
    NotUsed("ForwardToShapeHistory");
}

} // namespace Orvane::PhotoCore::Fakes
