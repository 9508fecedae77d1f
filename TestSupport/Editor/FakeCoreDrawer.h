#pragma once

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/Interfaces/IEffectSettings.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreDrawer.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/PhotoCore/PaintlessDrawer.h"

#include <vector>

namespace Orvane::Testing {

/// A drawer of an image of a given size that holds a brush and a list of
/// shapes and nothing else: what the canvas tools ask of the editor core.
/// Everything else answers empty, and the operations that return references
/// the fake cannot hold throw std::logic_error.
class FakeCoreDrawer : public PhotoCore::IPhotoCoreDrawer, public PaintlessDrawer
{
public:
    FakeCoreDrawer(uint32_t width, uint32_t height);
    ~FakeCoreDrawer() override;

    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    /// The frame size the drawer reports from GetVideoInfo.
    void SetSize(uint32_t width, uint32_t height);
    /// GetBrushSettings answers null again.
    void ClearBrush();
    /// What GetShapes answers, for any mask.
    std::vector<PhotoCore::ShapeInfo> shapes;
    /// Every mask GetShapes was asked with, in order.
    mutable std::vector<int> shapeRequests;

    boost::intrusive_ptr<const PhotoCore::SettingsBrush> GetBrushSettings() const override;
    void SetBrushSettings(const PhotoCore::SettingsBrush& brush) override;
    const boost::intrusive_ptr<PhotoCore::ISettingsPainter>& GetSettingsPainter() const override;
    void SetSettingsPainter(const boost::intrusive_ptr<PhotoCore::ISettingsPainter>& painter,
                            const boost::intrusive_ptr<Proc::IDataVideo>& mask) override;
    /// Every painter SetSettingsPainter installed, in order.
    std::vector<boost::intrusive_ptr<PhotoCore::ISettingsPainter>> installedPainters;
    void ApplyShapes(const ShapeRenderer&) override {}
    Conf::FrameInfo GetVideoInfo(int index) const override;
    std::vector<PhotoCore::ShapeInfo> GetShapes(PhotoCore::ShapeType mask) const override;
    const Proc::ICoreFactories* GetCoreFactories() const override;
    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;

    const PhotoCore::IToolsId& GetCurrentTool() const override;
    PhotoCore::IToolsId::Value GetCurrentToolID() const override;
    void SetCurrentTool(PhotoCore::IToolsId::Value tool) override;
    void SetCurrentTool(const PhotoCore::IToolsId& other) override;
    bool GetPreserveToolIdOnUndo() const override;
    void SetPreserveToolIdOnUndo(bool preserve) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalVideo() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideo() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideoUncomposed() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetNamedStepVideo(const std::string& name) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetRenderedVideo(const Proc::CropInfo& margins) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetSelectionVideo(const PhotoCore::SelectionRequest& request) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetVideoWithBackground() override;
    boost::intrusive_ptr<Proc::IDataVideo> MakeFramePreview(const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                                                            const Conf::FrameInfo& size) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetEffectsPreview(const PhotoCore::EffectsSettings& effects,
                                                             const Conf::FrameInfo& size,
                                                             const PhotoCore::PreviewOptions& options,
                                                             int step) override;
    bool IsPlainFrame() override;
    void ApplyShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void ApplyShapes(const std::vector<PhotoCore::ShapeInfo>& values) override;
    void UpdateShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void RemoveShapes(PhotoCore::ShapeType mask, bool clearTool) override;
    uint64_t GetShapesCount(PhotoCore::ShapeType mask) const override;
    uint64_t GetVisibleShapesCount(PhotoCore::ShapeType mask) const override;
    std::vector<PhotoCore::ShapeInfo> GetVisibleShapes(PhotoCore::ShapeType mask) const override;
    uint32_t GetShapeUndoIndex(uint32_t shape) const override;
    const PhotoCore::ShapeInfo& GetShapeInfo(uint32_t shape, int step) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t shape, int step) override;
    uint32_t GetShapeFrameIndex(uint32_t shape, int step) const override;
    void PushShape(const PhotoCore::ShapeInfo& value) override;
    boost::intrusive_ptr<PhotoCore::IMaskContours> GetMaskContours(const Proc::CropInfo& crop) override;
    boost::intrusive_ptr<PhotoCore::IMaskContours> GetRectContours(const Proc::CropInfo& box) override;
    boost::intrusive_ptr<PhotoCore::IMaskContours>
    GetPolygonContours(const std::vector<std::pair<int, int>>& points) override;
    void Cut(const boost::intrusive_ptr<PhotoCore::IEffectSettings>& cut) override;
    void Paste(const PhotoCore::ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
               int mode) override;
    void ApplyEffect(const PhotoCore::EffectsSettings& effects,
                     const PhotoCore::IPhotoCoreDrawer::EffectOrder& order) override;
    void ApplySettings(const PhotoCore::SettingsCore& settings,
                       const PhotoCore::IPhotoCoreDrawer::EffectOrder& order) override;
    PhotoCore::IPhotoCoreDrawer::ShapeFrames
    ApplyEffectToFrames(PhotoCore::IPhotoCoreDrawer::Frames& frames, const PhotoCore::SettingsCore& settings,
                        PhotoCore::IPhotoCoreDrawer::ApplyEffectMode mode) override;
    const PhotoCore::AppliedStatistic& GetLastStatisticsEvent() const override;
    bool HasChanges() const override;
    void SetPreviewFrameSource(PhotoCore::IPhotoCoreDrawer::IPreviewFrameSource* source) override;
    void ApplyCustomFrame(const boost::intrusive_ptr<PhotoCore::CustomFrameSettings>& settings,
                          const std::vector<PhotoCore::ShapeInfo>& shapes) override;
    void RevertCustomFrame(const PhotoCore::ResetSettings& settings) override;
    const PhotoCore::SettingsCore& GetSettings(int index) const override;
    int FindNonResetStep(int index) const override;
    int MatchCurrentCustomFrame(const std::string& settingsName) const override;
    boost::intrusive_ptr<PhotoCore::IEffectSettings> FindEffect(const std::string& classId) const override;
    int MatchCurrentPackage(const std::string& packageName) const override;
    int GetCurrentStepIndex() const override;
    void ForwardToCurrentStep(uint32_t flags) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetMaskFrame(int index) override;
    boost::intrusive_ptr<Proc::IDataVideo> CreateBlackFrame() override;
    const PhotoCore::MaskInfo& GetMaskInfo(int index) const override;
    PhotoCore::IPhotoCoreBackground& GetBackground() override;
    PhotoCore::IDebug& GetDebugEngine() override;

private:
    RefCountImpl m_refCount;
    uint32_t m_width;
    uint32_t m_height;
    boost::intrusive_ptr<PhotoCore::SettingsBrush> m_brush;
    Conf::FrameInfo m_drawableFrame;
    boost::intrusive_ptr<PhotoCore::ISettingsPainter> m_painter;
};

} // namespace Orvane::Testing
