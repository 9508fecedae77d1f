#pragma once

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCore.h"
#include "Applications/PhotoCore/Interfaces/ISettingsPainter.h"
#include "ProcBridge/IDataVideo.h"
#include "TestSupport/PhotoCore/PaintlessDrawer.h"

#include <vector>

namespace Orvane::PhotoCore::Fakes {

/// An editor core that does nothing but count and record what the interfaces'
/// own bodies hand it: every operation the tests do not reach throws
/// std::logic_error, so that a body calling an unexpected operation fails.
/// Building one also proves that every interface of the core can be
/// implemented by one class.
class FakePhotoCore : public IPhotoCore, public Testing::PaintlessDrawer
{
public:
    /// One ApplyEffectToFrames call.
    struct FramesCall
    {
        Frames* frames;
        SettingsCore settings;
        ApplyEffectMode mode;
    };
    /// One ApplyEffect (effect list, order) call.
    struct ApplyCall
    {
        EffectsSettings effects;
        EffectOrder order;
    };

    std::vector<FramesCall> framesCalls;
    std::vector<ApplyCall> applyCalls;
    /// What ApplyEffectToFrames answers.
    ShapeFrames framesResult;

    // IRefCountable
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    // IToolsId
    const IToolsId& GetCurrentTool() const override;
    Value GetCurrentToolID() const override;
    void SetCurrentTool(Value tool) override;
    void SetCurrentTool(const IToolsId& other) override;
    bool GetPreserveToolIdOnUndo() const override;
    void SetPreserveToolIdOnUndo(bool preserve) override;
    boost::intrusive_ptr<const SettingsBrush> GetBrushSettings() const override { return m_brush; }
    void SetBrushSettings(const SettingsBrush& brush) override { m_brush = new SettingsBrush(brush); }
    const boost::intrusive_ptr<ISettingsPainter>& GetSettingsPainter() const override { return m_painter; }
    void SetSettingsPainter(const boost::intrusive_ptr<ISettingsPainter>& painter,
                            const boost::intrusive_ptr<Proc::IDataVideo>&) override
    {
        m_painter = painter;
    }
    void ApplyShapes(const ShapeRenderer&) override {}
    // IPhotoCoreVideoInfoProvider, IDrawableItemHandler
    Conf::FrameInfo GetVideoInfo(int index) const override;
    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;
    // IPhotoCoreVideoProvider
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
    // IPhotoCoreShape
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
    // IPhotoCoreDrawerContour, IPhotoCoreDrawerCopyPaste
    boost::intrusive_ptr<IMaskContours> GetMaskContours(const Proc::CropInfo& crop) override;
    boost::intrusive_ptr<IMaskContours> GetRectContours(const Proc::CropInfo& box) override;
    boost::intrusive_ptr<IMaskContours> GetPolygonContours(const std::vector<std::pair<int, int>>& points) override;
    void Cut(const boost::intrusive_ptr<IEffectSettings>& cut) override;
    void Paste(const ShapeInfo& shape, const boost::intrusive_ptr<Proc::IDataVideo>& frame, int mode) override;
    // IPhotoCoreDrawer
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
    // IPhotoCoreEventHandlerRegistrator
    void RegisterCoreEventHandler(ICoreEventHandler* handler) override;
    void UnregisterCoreEventHandler(ICoreEventHandler* handler) override;
    void RegisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    void UnregisterDrawerEventHandler(IDrawerEventHandler* handler) override;
    // IPhotoCoreUndoBase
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
    // IPhotoCore
    void SetWorkingFormatSettings(const Proc::Settings& settings) override;
    void SetProgressController(const boost::intrusive_ptr<Core::IProgressController>& controller) override;
    boost::intrusive_ptr<PhotoUtil::ISerializer> GetSerializeEngine() override;
    IPhotoCoreEventHandlerRegistrator& GetEventHandlerRegistrator() override;
    const IPhotoCoreIO& GetIOEngine() const override;
    IPhotoCoreIO& GetIOEngine() override;
    IPhotoCoreTracker& GetTrackerEngine() override;
    void ForwardToShapeHistory() override;

private:
    boost::intrusive_ptr<SettingsBrush> m_brush;
    boost::intrusive_ptr<ISettingsPainter> m_painter;
    RefCountImpl m_refCount;
};

} // namespace Orvane::PhotoCore::Fakes
