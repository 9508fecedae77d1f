#include "TestSupport/Editor/FakeCoreDrawer.h"

#include <stdexcept>

namespace Orvane::Testing {

FakeCoreDrawer::FakeCoreDrawer(uint32_t width, uint32_t height) : m_width(width), m_height(height)
{
}

FakeCoreDrawer::~FakeCoreDrawer() = default;

void FakeCoreDrawer::SetSize(uint32_t width, uint32_t height)
{
    m_width = width;
    m_height = height;
}

void FakeCoreDrawer::ClearBrush()
{
    m_brush.reset();
}

boost::intrusive_ptr<const PhotoCore::SettingsBrush> FakeCoreDrawer::GetBrushSettings() const
{
    return m_brush;
}

void FakeCoreDrawer::SetBrushSettings(const PhotoCore::SettingsBrush& brush)
{
    m_brush = new PhotoCore::SettingsBrush(brush);
}

const boost::intrusive_ptr<PhotoCore::ISettingsPainter>& FakeCoreDrawer::GetSettingsPainter() const
{
    return m_painter;
}

void FakeCoreDrawer::SetSettingsPainter(const boost::intrusive_ptr<PhotoCore::ISettingsPainter>& painter,
                                        const boost::intrusive_ptr<Proc::IDataVideo>&)
{
    m_painter = painter;
    installedPainters.push_back(painter);
}

Conf::FrameInfo FakeCoreDrawer::GetVideoInfo(int) const
{
    Conf::FrameInfo info;
    info.width = m_width;
    info.height = m_height;
    return info;
}

std::vector<PhotoCore::ShapeInfo> FakeCoreDrawer::GetShapes(PhotoCore::ShapeType mask) const
{
    shapeRequests.push_back(int(static_cast<uint32_t>(mask)));
    return shapes;
}

void FakeCoreDrawer::SetDrawableFrameInfo(const Conf::FrameInfo& info)
{
    m_drawableFrame = info;
}

const Conf::FrameInfo& FakeCoreDrawer::GetDrawableFrameInfo() const
{
    return m_drawableFrame;
}

const Proc::ICoreFactories* FakeCoreDrawer::GetCoreFactories() const
{
    return nullptr;
}

const PhotoCore::IToolsId& FakeCoreDrawer::GetCurrentTool() const
{
    return *this;
}

PhotoCore::IToolsId::Value FakeCoreDrawer::GetCurrentToolID() const
{
    return {};
}

void FakeCoreDrawer::SetCurrentTool(PhotoCore::IToolsId::Value tool)
{
}

void FakeCoreDrawer::SetCurrentTool(const PhotoCore::IToolsId& other)
{
}

bool FakeCoreDrawer::GetPreserveToolIdOnUndo() const
{
    return {};
}

void FakeCoreDrawer::SetPreserveToolIdOnUndo(bool preserve)
{
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetOriginalVideo()
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetVideo()
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetVideoUncomposed()
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetNamedStepVideo(const std::string& name)
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetRenderedVideo(const Proc::CropInfo& margins)
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetSelectionVideo(const PhotoCore::SelectionRequest& request)
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetVideoWithBackground()
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo>
FakeCoreDrawer::MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame, const Conf::FrameInfo& size)
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetEffectsPreview(const PhotoCore::EffectsSettings& effects,
                                                                         const Conf::FrameInfo& size,
                                                                         const PhotoCore::PreviewOptions& options,
                                                                         int step)
{
    return {};
}

bool FakeCoreDrawer::IsPlainFrame()
{
    return {};
}

void FakeCoreDrawer::ApplyShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
}

void FakeCoreDrawer::ApplyShapes(const std::vector<PhotoCore::ShapeInfo>& values)
{
}

void FakeCoreDrawer::UpdateShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
}

void FakeCoreDrawer::RemoveShapes(PhotoCore::ShapeType mask, bool clearTool)
{
}

uint64_t FakeCoreDrawer::GetShapesCount(PhotoCore::ShapeType mask) const
{
    return {};
}

uint64_t FakeCoreDrawer::GetVisibleShapesCount(PhotoCore::ShapeType mask) const
{
    return {};
}

std::vector<PhotoCore::ShapeInfo> FakeCoreDrawer::GetVisibleShapes(PhotoCore::ShapeType mask) const
{
    return {};
}

uint32_t FakeCoreDrawer::GetShapeUndoIndex(uint32_t shape) const
{
    return {};
}

const PhotoCore::ShapeInfo& FakeCoreDrawer::GetShapeInfo(uint32_t shape, int step) const
{
    throw std::logic_error("FakeCoreDrawer: GetShapeInfo is not faked");
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetShapeFrame(uint32_t shape, int step)
{
    return {};
}

uint32_t FakeCoreDrawer::GetShapeFrameIndex(uint32_t shape, int step) const
{
    return {};
}

void FakeCoreDrawer::PushShape(const PhotoCore::ShapeInfo& value)
{
}

boost::intrusive_ptr<PhotoCore::IMaskContours> FakeCoreDrawer::GetMaskContours(const Proc::CropInfo& crop)
{
    return {};
}

boost::intrusive_ptr<PhotoCore::IMaskContours> FakeCoreDrawer::GetRectContours(const Proc::CropInfo& box)
{
    return {};
}

boost::intrusive_ptr<PhotoCore::IMaskContours>
FakeCoreDrawer::GetPolygonContours(const std::vector<std::pair<int, int>>& points)
{
    return {};
}

void FakeCoreDrawer::Cut(const boost::intrusive_ptr<PhotoCore::IEffectSettings>& cut)
{
}

void FakeCoreDrawer::Paste(const PhotoCore::ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                           int mode)
{
}

void FakeCoreDrawer::ApplyEffect(const PhotoCore::EffectsSettings& effects,
                                 const PhotoCore::IPhotoCoreDrawer::EffectOrder& order)
{
}

void FakeCoreDrawer::ApplySettings(const PhotoCore::SettingsCore& settings,
                                   const PhotoCore::IPhotoCoreDrawer::EffectOrder& order)
{
}

PhotoCore::IPhotoCoreDrawer::ShapeFrames
FakeCoreDrawer::ApplyEffectToFrames(PhotoCore::IPhotoCoreDrawer::Frames& frames,
                                    const PhotoCore::SettingsCore& settings,
                                    PhotoCore::IPhotoCoreDrawer::ApplyEffectMode mode)
{
    return {};
}

const PhotoCore::AppliedStatistic& FakeCoreDrawer::GetLastStatisticsEvent() const
{
    throw std::logic_error("FakeCoreDrawer: GetLastStatisticsEvent is not faked");
}

bool FakeCoreDrawer::HasChanges() const
{
    return {};
}

void FakeCoreDrawer::SetPreviewFrameSource(PhotoCore::IPhotoCoreDrawer::IPreviewFrameSource* source)
{
}

void FakeCoreDrawer::ApplyCustomFrame(const boost::intrusive_ptr<PhotoCore::CustomFrameSettings>& settings,
                                      const std::vector<PhotoCore::ShapeInfo>& shapes)
{
}

void FakeCoreDrawer::RevertCustomFrame(const PhotoCore::ResetSettings& settings)
{
}

const PhotoCore::SettingsCore& FakeCoreDrawer::GetSettings(int index) const
{
    throw std::logic_error("FakeCoreDrawer: GetSettings is not faked");
}

int FakeCoreDrawer::FindNonResetStep(int index) const
{
    return {};
}

int FakeCoreDrawer::MatchCurrentCustomFrame(const std::string& settingsName) const
{
    return {};
}

boost::intrusive_ptr<PhotoCore::IEffectSettings> FakeCoreDrawer::FindEffect(const std::string& classId) const
{
    return {};
}

int FakeCoreDrawer::MatchCurrentPackage(const std::string& packageName) const
{
    return {};
}

int FakeCoreDrawer::GetCurrentStepIndex() const
{
    return {};
}

void FakeCoreDrawer::ForwardToCurrentStep(uint32_t flags)
{
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::GetMaskFrame(int index)
{
    return {};
}

boost::intrusive_ptr<Proc::IDataVideo> FakeCoreDrawer::CreateBlackFrame()
{
    return {};
}

const PhotoCore::MaskInfo& FakeCoreDrawer::GetMaskInfo(int index) const
{
    throw std::logic_error("FakeCoreDrawer: GetMaskInfo is not faked");
}

PhotoCore::IPhotoCoreBackground& FakeCoreDrawer::GetBackground()
{
    throw std::logic_error("FakeCoreDrawer: GetBackground is not faked");
}

PhotoCore::IDebug& FakeCoreDrawer::GetDebugEngine()
{
    throw std::logic_error("FakeCoreDrawer: GetDebugEngine is not faked");
}

} // namespace Orvane::Testing
