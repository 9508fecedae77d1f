#pragma once

#include "Applications/PhotoCore/CoreSettings/MaskInfo.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"
#include "ProcBridge/IDataVideo.h"

#include <map>
#include <vector>

namespace Orvane::Testing {

/// An undo engine for the core's tests that holds one current step: its
/// image, its mask and its shapes, as a test sets them. What the helpers and
/// the applier ask of the engine answers from them and records what they
/// hand back (masks pushed, shapes applied); every other operation throws
/// std::logic_error, so that code reaching an unexpected one fails.
/// @code
/// const boost::intrusive_ptr<Testing::FakeUndo> undo(new Testing::FakeUndo(image));
/// undo->mask = TestFrames::Make(PIX_FMT_GRAY8, 4, 4);
/// @endcode
class FakeUndo : public PhotoCore::IPhotoCoreUndo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)

public:
    struct PushedMask
    {
        boost::intrusive_ptr<Proc::IDataVideo> frame;
        PhotoCore::MaskInfo info;
    };

    explicit FakeUndo(boost::intrusive_ptr<Proc::IDataVideo> image = {});

    /// The current step.
    boost::intrusive_ptr<Proc::IDataVideo> frame;
    boost::intrusive_ptr<Proc::IDataVideo> mask;
    /// Shapes by their index; ApplyShape replaces the shape of the index.
    std::vector<PhotoCore::ShapeInfo> shapes;
    /// What GetMaskPixelCount answers for a list of values (the empty list:
    /// every set pixel); a list not in the map is counted on the mask.
    std::map<std::vector<uint8_t>, uint64_t> maskPixelCounts;
    Conf::FrameInfo drawableFrameInfo;

    std::vector<PushedMask> pushedMasks;
    std::vector<PhotoCore::ShapeInfo> appliedShapes;

    // What the helpers use.
    boost::intrusive_ptr<Proc::IDataVideo> GetStepFrame(uint32_t index) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetStepMask(uint32_t index) override;
    uint64_t GetMaskPixelCount(const std::vector<uint8_t>& values) const override;
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const PhotoCore::MaskInfo& maskInfo) override;
    void ApplyShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    std::vector<PhotoCore::ShapeInfo> GetShapes(PhotoCore::ShapeType mask) const override;
    std::vector<PhotoCore::ShapeInfo> GetVisibleShapes(PhotoCore::ShapeType mask) const override;
    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;

    // Not used by the tests that hold one.
    bool CanUndo() const override;
    bool CanRedo() const override;
    void Undo() override;
    void Redo() override;
    void Reset(const PhotoCore::ResetSettings& settings) override;
    PhotoCore::IUndoTransactionManager* GetTransactionManager() override;
    uint64_t GetMemoryUsage() const override;
    void AddStep(const PhotoCore::SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                 const boost::intrusive_ptr<Proc::IDataVideo>& mask, const PhotoCore::MaskInfo& maskInfo) override;
    void AddFrameStep(const PhotoCore::SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                      const boost::intrusive_ptr<Proc::IDataVideo>& mask, const PhotoCore::MaskInfo& maskInfo) override;
    void MergeForeground() override;
    boost::intrusive_ptr<Proc::IDataVideo> GetBackground(const ioPath& file) override;
    const std::string& GetClassId() const override;
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
    void ApplyShapes(const std::vector<PhotoCore::ShapeInfo>& values) override;
    void UpdateShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) override;
    void RemoveShapes(PhotoCore::ShapeType mask, bool clearTool) override;
    uint64_t GetShapesCount(PhotoCore::ShapeType mask) const override;
    uint64_t GetVisibleShapesCount(PhotoCore::ShapeType mask) const override;
    uint32_t GetShapeUndoIndex(uint32_t shape) const override;
    const PhotoCore::ShapeInfo& GetShapeInfo(uint32_t shape, int step) const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t shape, int step) override;
    uint32_t GetShapeFrameIndex(uint32_t shape, int step) const override;
    void PushShape(const PhotoCore::ShapeInfo& value) override;
    Conf::FrameInfo GetVideoInfo(int index) const override;
    bool IsSaved() const override;
    void SetSaved(bool saved) override;
    void SetOutputFactory(OutputFactory factory) override;
    void SetSynchronousSave(bool synchronous) override;
    uint64_t GetStepCount() const override;
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalFrame() override;
    const PhotoCore::SettingsCore& GetSettings(int index) const override;
    uint32_t GetCurrentStep() const override;
    int GetMaskIndex() const override;
    int MatchCurrentPackage(const std::string& packageName) const override;
    int MatchCurrentCustomFrame(const std::string& settingsName) const override;
    uint32_t GetLastNonCustomIndex() const override;
    uint32_t FindSettings(const PhotoCore::EffectsSettings& effects) const override;
    void AddStepWithShapes(const PhotoCore::SettingsCore& settings, const boost::intrusive_ptr<Proc::IDataVideo>& frame,
                           const std::vector<PhotoCore::ShapeInfo>& shapes) override;
    void PushMaskFromFrame(const boost::intrusive_ptr<Proc::IDataVideo>& mask) override;
    const PhotoCore::MaskInfo& GetMaskInfo(int index) const override;
    void ResetMask(uint32_t flags) override;
    void CheckMemory() override;
    bool HasChanges() const override;
    PhotoCore::IToolsId& GetCurrentState() override;
    void ResetTextOffsets() override;
    void SetFileName(const std::string& name) override;

protected:
    ~FakeUndo() override;

private:
    RefCountImpl m_refCount;
};

} // namespace Orvane::Testing
