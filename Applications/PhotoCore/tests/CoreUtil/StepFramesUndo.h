#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreUndo.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::PhotoCore::Fakes {

/// An undo engine that only holds a frame and a mask per step, counts how
/// often each is asked for, and serialises itself by writing one entry per
/// frame through its data-output creator and closing it, as the real
/// engine's storage does for a project. Every other operation throws std::logic_error.
class StepFramesUndo final : public IPhotoCoreUndo
{
    XYL_IMPLEMENT_REFCOUNTING(m_refCount)
public:
    StepFramesUndo();

    /// Steps 0 .. count - 1, each without frame or mask until set.
    uint32_t count = 1;
    uint32_t current = 0;
    std::map<uint32_t, boost::intrusive_ptr<Proc::IDataVideo>> frames;
    std::map<uint32_t, boost::intrusive_ptr<Proc::IDataVideo>> masks;
    std::map<uint32_t, int> frameRequests;
    bool directOutput = false;

    uint64_t GetStepCount() const override { return count; }
    uint32_t GetCurrentStep() const override { return current; }
    boost::intrusive_ptr<Proc::IDataVideo> GetStepFrame(uint32_t index) override;
    boost::intrusive_ptr<Proc::IDataVideo> GetStepMask(uint32_t index) override;
    void SetOutputFactory(OutputFactory factory) override { m_creator = std::move(factory); }
    void SetSynchronousSave(bool synchronous) override { directOutput = synchronous; }
    const std::string& GetClassId() const override;
    /// Writes "frame<i>.raw" with the frame's first plane row by row through
    /// the creator, and the list of names under "Frames".
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;

    [[noreturn]] static void NotUsed();
    boost::intrusive_ptr<Proc::IDataVideo> GetOriginalFrame() override { NotUsed(); }
    const SettingsCore& GetSettings(int) const override { NotUsed(); }
    int GetMaskIndex() const override { NotUsed(); }
    int MatchCurrentPackage(const std::string&) const override { NotUsed(); }
    int MatchCurrentCustomFrame(const std::string&) const override { NotUsed(); }
    uint32_t GetLastNonCustomIndex() const override { NotUsed(); }
    uint32_t FindSettings(const EffectsSettings&) const override { NotUsed(); }
    void AddStepWithShapes(const SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                           const std::vector<ShapeInfo>&) override
    {
        NotUsed();
    }
    void PushMask(const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&) override { NotUsed(); }
    void PushMaskFromFrame(const boost::intrusive_ptr<Proc::IDataVideo>&) override { NotUsed(); }
    const MaskInfo& GetMaskInfo(int) const override { NotUsed(); }
    uint64_t GetMaskPixelCount(const std::vector<uint8_t>&) const override { NotUsed(); }
    void ResetMask(uint32_t) override { NotUsed(); }
    void CheckMemory() override { NotUsed(); }
    bool HasChanges() const override { NotUsed(); }
    IToolsId& GetCurrentState() override { NotUsed(); }
    void ResetTextOffsets() override { NotUsed(); }
    void SetFileName(const std::string&) override { NotUsed(); }
    bool CanUndo() const override { NotUsed(); }
    bool CanRedo() const override { NotUsed(); }
    void Undo() override { NotUsed(); }
    void Redo() override { NotUsed(); }
    void Reset(const ResetSettings&) override { NotUsed(); }
    IUndoTransactionManager* GetTransactionManager() override { NotUsed(); }
    uint64_t GetMemoryUsage() const override { NotUsed(); }
    void AddStep(const SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                 const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&) override
    {
        NotUsed();
    }
    void AddFrameStep(const SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                      const boost::intrusive_ptr<Proc::IDataVideo>&, const MaskInfo&) override
    {
        NotUsed();
    }
    void MergeForeground() override { NotUsed(); }
    boost::intrusive_ptr<Proc::IDataVideo> GetBackground(const ioPath&) override { NotUsed(); }
    void ApplyShape(const ShapeInfo&, const boost::intrusive_ptr<Proc::IDataVideo>&) override { NotUsed(); }
    void ApplyShapes(const std::vector<ShapeInfo>&) override { NotUsed(); }
    void UpdateShape(const ShapeInfo&, const boost::intrusive_ptr<Proc::IDataVideo>&) override { NotUsed(); }
    void RemoveShapes(ShapeType, bool) override { NotUsed(); }
    uint64_t GetShapesCount(ShapeType) const override { NotUsed(); }
    uint64_t GetVisibleShapesCount(ShapeType) const override { NotUsed(); }
    std::vector<ShapeInfo> GetShapes(ShapeType) const override { NotUsed(); }
    std::vector<ShapeInfo> GetVisibleShapes(ShapeType) const override { NotUsed(); }
    uint32_t GetShapeUndoIndex(uint32_t) const override { NotUsed(); }
    const ShapeInfo& GetShapeInfo(uint32_t, int) const override { NotUsed(); }
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t, int) override { NotUsed(); }
    uint32_t GetShapeFrameIndex(uint32_t, int) const override { NotUsed(); }
    void PushShape(const ShapeInfo&) override { NotUsed(); }
    bool IsSaved() const override { NotUsed(); }
    void SetSaved(bool) override { NotUsed(); }
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&) override { NotUsed(); }
    void SetDrawableFrameInfo(const Conf::FrameInfo&) override { NotUsed(); }
    const Conf::FrameInfo& GetDrawableFrameInfo() const override { NotUsed(); }
    Conf::FrameInfo GetVideoInfo(int) const override { NotUsed(); }

private:
    ~StepFramesUndo() override;
    RefCountImpl m_refCount;
    OutputFactory m_creator;
};

} // namespace Orvane::PhotoCore::Fakes
