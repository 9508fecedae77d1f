#include "Applications/PhotoCore/tests/FakeUndo.h"

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::Testing {

namespace {

[[noreturn]] void NotFaked(const char* operation)
{
    throw std::logic_error(std::string("FakeUndo does not fake ") + operation);
}

void CheckCurrent(uint32_t index)
{
    if (index != 0xFFFFFFFF)
        throw std::logic_error("FakeUndo holds the current step only");
}

} // namespace

FakeUndo::FakeUndo(boost::intrusive_ptr<Proc::IDataVideo> image) : frame(std::move(image))
{
}

FakeUndo::~FakeUndo() = default;

boost::intrusive_ptr<Proc::IDataVideo> FakeUndo::GetStepFrame(uint32_t index)
{
    CheckCurrent(index);
    return frame;
}

boost::intrusive_ptr<Proc::IDataVideo> FakeUndo::GetStepMask(uint32_t index)
{
    CheckCurrent(index);
    return mask;
}

uint64_t FakeUndo::GetMaskPixelCount(const std::vector<uint8_t>& values) const
{
    const auto it = maskPixelCounts.find(values);
    if (it != maskPixelCounts.end())
        return it->second;
    if (!mask)
        return 0;
    uint64_t count = 0;
    const boost::intrusive_ptr<const Proc::IDataVideo> plane = mask;
    const Proc::Details::PlaneTemplate<1> bytes = plane->GetPlane(0);
    for (uint32_t y = 0; y < bytes.GetHeight(); ++y)
        for (uint32_t x = 0; x < bytes.GetWidth(); ++x) {
            const uint8_t value = *bytes.GetOffsetPtr(x, y);
            count += values.empty() ? value != 0 : std::count(values.begin(), values.end(), value) != 0;
        }
    return count;
}

void FakeUndo::PushMask(const boost::intrusive_ptr<Proc::IDataVideo>& pushed, const PhotoCore::MaskInfo& maskInfo)
{
    pushedMasks.push_back({pushed, maskInfo});
    if (!maskInfo.crop.IsEmpty() && pushed)
        mask = pushed;
}

void FakeUndo::ApplyShape(const PhotoCore::ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>&)
{
    appliedShapes.push_back(value);
    for (PhotoCore::ShapeInfo& shape : shapes)
        if (shape->index == value->index)
            shape = value;
}

std::vector<PhotoCore::ShapeInfo> FakeUndo::GetShapes(PhotoCore::ShapeType mask) const
{
    std::vector<PhotoCore::ShapeInfo> result;
    for (const PhotoCore::ShapeInfo& shape : shapes)
        if (shape->In(mask))
            result.push_back(PhotoCore::ShapeInfo(shape.GetImpl()));
    return result;
}

std::vector<PhotoCore::ShapeInfo> FakeUndo::GetVisibleShapes(PhotoCore::ShapeType mask) const
{
    std::vector<PhotoCore::ShapeInfo> result = GetShapes(mask);
    result.erase(
        std::remove_if(result.begin(), result.end(), [](const PhotoCore::ShapeInfo& shape) { return !shape->visible; }),
        result.end());
    return result;
}

void FakeUndo::SetDrawableFrameInfo(const Conf::FrameInfo& info)
{
    drawableFrameInfo = info;
}

const Conf::FrameInfo& FakeUndo::GetDrawableFrameInfo() const
{
    return drawableFrameInfo;
}

bool FakeUndo::CanUndo() const
{
    NotFaked("CanUndo");
}
bool FakeUndo::CanRedo() const
{
    NotFaked("CanRedo");
}
void FakeUndo::Undo()
{
    NotFaked("Undo");
}
void FakeUndo::Redo()
{
    NotFaked("Redo");
}
void FakeUndo::Reset(const PhotoCore::ResetSettings&)
{
    NotFaked("Reset");
}
PhotoCore::IUndoTransactionManager* FakeUndo::GetTransactionManager()
{
    NotFaked("GetTransactionManager");
}
uint64_t FakeUndo::GetMemoryUsage() const
{
    NotFaked("GetMemoryUsage");
}
void FakeUndo::AddStep(const PhotoCore::SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                       const boost::intrusive_ptr<Proc::IDataVideo>&, const PhotoCore::MaskInfo&)
{
    NotFaked("AddStep");
}
void FakeUndo::AddFrameStep(const PhotoCore::SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                            const boost::intrusive_ptr<Proc::IDataVideo>&, const PhotoCore::MaskInfo&)
{
    NotFaked("AddFrameStep");
}
void FakeUndo::MergeForeground()
{
    NotFaked("MergeForeground");
}
boost::intrusive_ptr<Proc::IDataVideo> FakeUndo::GetBackground(const ioPath&)
{
    NotFaked("GetBackground");
}
const std::string& FakeUndo::GetClassId() const
{
    NotFaked("GetClassId");
}
void FakeUndo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>&) const
{
    NotFaked("Serialize");
}
void FakeUndo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>&)
{
    NotFaked("Deserialize");
}
void FakeUndo::ApplyShapes(const std::vector<PhotoCore::ShapeInfo>&)
{
    NotFaked("ApplyShapes");
}
void FakeUndo::UpdateShape(const PhotoCore::ShapeInfo&, const boost::intrusive_ptr<Proc::IDataVideo>&)
{
    NotFaked("UpdateShape");
}
void FakeUndo::RemoveShapes(PhotoCore::ShapeType, bool)
{
    NotFaked("RemoveShapes");
}
uint64_t FakeUndo::GetShapesCount(PhotoCore::ShapeType) const
{
    NotFaked("GetShapesCount");
}
uint64_t FakeUndo::GetVisibleShapesCount(PhotoCore::ShapeType) const
{
    NotFaked("GetVisibleShapesCount");
}
uint32_t FakeUndo::GetShapeUndoIndex(uint32_t) const
{
    NotFaked("GetShapeUndoIndex");
}
const PhotoCore::ShapeInfo& FakeUndo::GetShapeInfo(uint32_t, int) const
{
    NotFaked("GetShapeInfo");
}
boost::intrusive_ptr<Proc::IDataVideo> FakeUndo::GetShapeFrame(uint32_t, int)
{
    NotFaked("GetShapeFrame");
}
uint32_t FakeUndo::GetShapeFrameIndex(uint32_t, int) const
{
    NotFaked("GetShapeFrameIndex");
}
void FakeUndo::PushShape(const PhotoCore::ShapeInfo&)
{
    NotFaked("PushShape");
}
Conf::FrameInfo FakeUndo::GetVideoInfo(int) const
{
    NotFaked("GetVideoInfo");
}
bool FakeUndo::IsSaved() const
{
    NotFaked("IsSaved");
}
void FakeUndo::SetSaved(bool)
{
    NotFaked("SetSaved");
}
void FakeUndo::SetOutputFactory(OutputFactory)
{
    NotFaked("SetOutputFactory");
}
void FakeUndo::SetSynchronousSave(bool)
{
    NotFaked("SetSynchronousSave");
}
uint64_t FakeUndo::GetStepCount() const
{
    NotFaked("GetStepCount");
}
boost::intrusive_ptr<Proc::IDataVideo> FakeUndo::GetOriginalFrame()
{
    NotFaked("GetOriginalFrame");
}
const PhotoCore::SettingsCore& FakeUndo::GetSettings(int) const
{
    NotFaked("GetSettings");
}
uint32_t FakeUndo::GetCurrentStep() const
{
    NotFaked("GetCurrentStep");
}
int FakeUndo::GetMaskIndex() const
{
    NotFaked("GetMaskIndex");
}
int FakeUndo::MatchCurrentPackage(const std::string&) const
{
    NotFaked("MatchCurrentPackage");
}
int FakeUndo::MatchCurrentCustomFrame(const std::string&) const
{
    NotFaked("MatchCurrentCustomFrame");
}
uint32_t FakeUndo::GetLastNonCustomIndex() const
{
    NotFaked("GetLastNonCustomIndex");
}
uint32_t FakeUndo::FindSettings(const PhotoCore::EffectsSettings&) const
{
    NotFaked("FindSettings");
}
void FakeUndo::AddStepWithShapes(const PhotoCore::SettingsCore&, const boost::intrusive_ptr<Proc::IDataVideo>&,
                                 const std::vector<PhotoCore::ShapeInfo>&)
{
    NotFaked("AddStepWithShapes");
}
void FakeUndo::PushMaskFromFrame(const boost::intrusive_ptr<Proc::IDataVideo>&)
{
    NotFaked("PushMaskFromFrame");
}
const PhotoCore::MaskInfo& FakeUndo::GetMaskInfo(int) const
{
    NotFaked("GetMaskInfo");
}
void FakeUndo::ResetMask(uint32_t)
{
    NotFaked("ResetMask");
}
void FakeUndo::CheckMemory()
{
    NotFaked("CheckMemory");
}
bool FakeUndo::HasChanges() const
{
    NotFaked("HasChanges");
}
PhotoCore::IToolsId& FakeUndo::GetCurrentState()
{
    NotFaked("GetCurrentState");
}
void FakeUndo::ResetTextOffsets()
{
    NotFaked("ResetTextOffsets");
}
void FakeUndo::SetFileName(const std::string&)
{
    NotFaked("SetFileName");
}

} // namespace Orvane::Testing
