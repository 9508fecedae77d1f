#include "Applications/PhotoCore/Undo/ShapeUndo.h"

#include "Applications/PhotoCore/Core/PhotoCoreException.h"
#include "Applications/PhotoCore/Core/UniqueUndoTransactionGuard.h"
#include "Applications/PhotoCore/Interfaces/IUndoManager.h"
#include "Applications/PhotoCore/Interfaces/IUndoTransactionManager.h"
#include "Applications/PhotoCore/Undo/FrameStorage.h"
#include "Applications/PhotoCore/Undo/ShapeUndoItem.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "ProcBridge/IDataVideo.h"

#include <boost/throw_exception.hpp>

#include <glog/logging.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace Orvane::PhotoCore {

namespace {

const char* const SHAPE_UNDO_SOURCE = "Applications/PhotoCore/Undo/ShapeUndo";
constexpr uint32_t NO_SHAPE_FRAME = 0xFFFFFFFFu;
// The stacking order the canvas gives shapes; a z of 0 means none chosen yet.
constexpr double Z_VALUE_MIN = 100.0;
constexpr double Z_VALUE_MAX = 2147483547.0;

ShapeInfo DetachedShape(const ShapeInfo& value)
{
    return ShapeInfo(value.GetImpl());
}

/// The shape's current value; null for a history read back without steps,
/// which then counts as no shape.
const ShapeInfo* Current(const ShapeUndoItem& item)
{
    return item.GetCurrentIndex() < 0 ? nullptr : &item.GetItem(-1).GetInfo();
}

const ShapeUndoItem::UndoItem& Step(const ShapeUndoItem& item, int step)
{
    if (step < -1 || (step >= 0 && static_cast<uint64_t>(step) >= item.GetCount())
        || (step == -1 && item.GetCurrentIndex() < 0))
        throw std::out_of_range("Shape step " + std::to_string(step) + " is outside its history");
    return item.GetItem(step);
}

} // namespace

ShapeUndo::ShapeUndo(FrameStorage* storage, const boost::intrusive_ptr<IUndoManager>& manager)
    : m_storage(storage), m_manager(manager)
{
}

ShapeUndo::~ShapeUndo() = default;

ShapeUndoItem& ShapeUndo::Item(uint32_t shape) const
{
    if (shape >= m_items.size())
        throw std::out_of_range("No shape at position " + std::to_string(shape));
    return *m_items[shape];
}

void ShapeUndo::ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    ShapeUndoItem* item;
    uint32_t frameIndex = NO_SHAPE_FRAME;
    if (value.GetImpl().index < 0) {
        ShapeInfo shape = DetachedShape(value);
        shape.GetImpl().index = static_cast<int32_t>(m_items.size());
        shape.GetImpl().zValue = GetNextZValue(shape.GetImpl().zValue);
        m_manager->DiscardRedo();
        if (frame)
            frameIndex = m_storage->AddFrame(frame);
        const auto created = std::make_shared<ShapeUndoItem>(m_storage, shape);
        created->GetItem(0).SetFrameIndex(frameIndex);
        m_items.push_back(created);
        created->RegisterEventHandler(static_cast<IDrawerEventHandler*>(this));
        item = created.get();
    } else {
        item = &Item(static_cast<uint32_t>(value.GetImpl().index));
        const uint32_t previous = Step(*item, -1).GetFrameIndex();
        if (!frame && value == item->GetItem(-1).GetInfo())
            return;
        m_manager->DiscardRedo();
        if (frame)
            frameIndex = m_storage->AddFrame(frame);
        ShapeInfo shape = DetachedShape(value);
        shape.GetImpl().SetSaved(false);
        item->Push(shape);
        item->GetItem(-1).SetFrameIndex(previous);
    }
    if (frameIndex != NO_SHAPE_FRAME)
        item->GetItem(-1).SetFrameIndex(frameIndex);
    m_manager->PushItem(item);
    Publish(item->GetItem(-1).GetInfo(), __LINE__);
}

void ShapeUndo::ApplyShapes(const std::vector<ShapeInfo>& values)
{
    RAII::UniqueUndoTransactionGuard transaction(*m_manager->GetTransactionManager(), true);
    for (const ShapeInfo& value : values)
        ApplyShape(value, nullptr);
}

void ShapeUndo::UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    ShapeUndoItem& item = Item(static_cast<uint32_t>(value.GetImpl().index));
    if (!frame && value == Step(item, -1).GetInfo())
        return;
    uint32_t frameIndex = item.GetItem(-1).GetFrameIndex();
    m_manager->DiscardRedo();
    if (frame)
        frameIndex = m_storage->AddFrame(frame);
    ShapeInfo shape = DetachedShape(value);
    shape.GetImpl().SetSaved(false);
    item.GetItem(-1).GetInfo() = shape;
    item.GetItem(-1).SetFrameIndex(frameIndex);
    Publish(shape, __LINE__);
}

void ShapeUndo::RemoveShapes(ShapeType mask, bool clearTool)
{
    if (GetVisibleShapesCount(mask) == 0)
        return;
    RAII::UniqueUndoTransactionGuard transaction(*m_manager->GetTransactionManager(), true);
    RemoveVisible(mask, clearTool);
}

void ShapeUndo::RemoveVisible(ShapeType mask, bool clearTool)
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        const ShapeInfo* current = Current(*m_items[i]);
        if (!current || !current->GetImpl().visible || !current->GetImpl().In(mask))
            continue;
        ShapeInfo shape = DetachedShape(*current);
        shape.GetImpl().Remove(clearTool);
        ApplyShape(shape, nullptr);
    }
}

uint64_t ShapeUndo::GetShapesCount(ShapeType mask) const
{
    uint64_t count = 0;
    for (const auto& item : m_items) {
        const ShapeInfo* shape = Current(*item);
        count += shape && shape->GetImpl().In(mask) ? 1 : 0;
    }
    return count;
}

uint64_t ShapeUndo::GetVisibleShapesCount(ShapeType mask) const
{
    uint64_t count = 0;
    for (const auto& item : m_items) {
        const ShapeInfo* shape = Current(*item);
        count += shape && shape->GetImpl().visible && shape->GetImpl().In(mask) ? 1 : 0;
    }
    return count;
}

std::vector<ShapeInfo> ShapeUndo::GetShapes(ShapeType mask) const
{
    std::vector<ShapeInfo> shapes;
    for (const auto& item : m_items) {
        const ShapeInfo* shape = Current(*item);
        if (shape && shape->GetImpl().In(mask))
            shapes.push_back(DetachedShape(*shape));
    }
    return shapes;
}

std::vector<ShapeInfo> ShapeUndo::GetVisibleShapes(ShapeType mask) const
{
    std::vector<ShapeInfo> shapes;
    for (const auto& item : m_items) {
        const ShapeInfo* shape = Current(*item);
        if (shape && shape->GetImpl().visible && shape->GetImpl().In(mask))
            shapes.push_back(DetachedShape(*shape));
    }
    return shapes;
}

uint32_t ShapeUndo::GetShapeUndoIndex(uint32_t shape) const
{
    return static_cast<uint32_t>(Item(shape).GetCurrentIndex());
}

const ShapeInfo& ShapeUndo::GetShapeInfo(uint32_t shape, int step) const
{
    return Step(Item(shape), step).GetInfo();
}

boost::intrusive_ptr<Proc::IDataVideo> ShapeUndo::GetShapeFrame(uint32_t shape, int step)
{
    const uint32_t frameIndex = Step(Item(shape), step).GetFrameIndex();
    return frameIndex == NO_SHAPE_FRAME ? nullptr : m_storage->GetFrame(frameIndex);
}

uint32_t ShapeUndo::GetShapeFrameIndex(uint32_t shape, int step) const
{
    return Step(Item(shape), step).GetFrameIndex();
}

void ShapeUndo::PushShape(const ShapeInfo& value)
{
    ShapeUndoItem& item = Item(static_cast<uint32_t>(value.GetImpl().index));
    ShapeInfo shape = DetachedShape(value);
    shape.GetImpl().SetSaved(false);
    item.Push(shape);
    item.GetItem(-1).SetFrameIndex(NO_SHAPE_FRAME);
    m_manager->PushItem(&item);
    Publish(shape, __LINE__);
}

Conf::FrameInfo ShapeUndo::GetVideoInfo(int shape) const
{
    const uint32_t frameIndex = Step(Item(static_cast<uint32_t>(shape)), -1).GetFrameIndex();
    if (frameIndex == NO_SHAPE_FRAME)
        throw std::out_of_range("Shape " + std::to_string(shape) + " has no frame");
    return m_storage->GetFrameInfo(frameIndex);
}

void ShapeUndo::SetDrawableFrameInfo(const Conf::FrameInfo& /*info*/)
{
    throw std::logic_error("Undefined operation");
}

const Conf::FrameInfo& ShapeUndo::GetDrawableFrameInfo() const
{
    throw std::logic_error("Undefined operation");
}

void ShapeUndo::ResetTextOffsets()
{
    for (const auto& item : m_items)
        item->ResetTextOffsets();
}

bool ShapeUndo::IsSaved() const
{
    for (const auto& item : m_items)
        if (!item->IsSaved())
            return false;
    return true;
}

void ShapeUndo::SetSaved(bool saved)
{
    for (const auto& item : m_items)
        if (item->IsSaved() != saved)
            item->SetSaved(saved);
}

void ShapeUndo::Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    const auto items = serializer->CreateCollection("Items");
    for (const auto& item : m_items) {
        const auto element = items->Add();
        element->Set("Name", item->GetName());
        element->Set("Data", *item);
    }
}

void ShapeUndo::Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    if (!serializer)
        return;
    const auto items = serializer->GetCollection("Items");
    if (!items)
        return;
    for (uint64_t i = 0; i < items->Count(); ++i) {
        const auto element = items->GetItem(i);
        const auto item = std::make_shared<ShapeUndoItem>(m_storage, element->Get("Name", std::string()));
        element->Get("Data", *item);
        // A step without a shape would leave every later question about it
        // without an answer: such a session cannot be continued.
        for (uint64_t step = 0; step < item->GetCount(); ++step)
            if (!item->GetItem(static_cast<int>(step)).GetInfo())
                boost::throw_exception(PhotoCoreException(TEMP_STORAGE_ERROR), BOOST_CURRENT_LOCATION);
        m_items.push_back(item);
        item->RegisterEventHandler(static_cast<IDrawerEventHandler*>(this));
        m_manager->RegisterItem(item.get());
    }
}

double ShapeUndo::GetNextZValue(double z) const
{
    if (std::fabs(z) > 1e-5)
        return z;
    double top = Z_VALUE_MIN - 1.0;
    for (const auto& item : m_items) {
        const ShapeInfo* shape = Current(*item);
        if (shape && shape->GetImpl().visible && shape->GetImpl().zValue > top)
            top = shape->GetImpl().zValue;
    }
    if (top < Z_VALUE_MIN)
        return (Z_VALUE_MAX - Z_VALUE_MIN) * 0.5;
    top += 1.0;
    if (top > Z_VALUE_MAX) {
        LOG(ERROR) << SHAPE_UNDO_SOURCE
                   << ": ZValue for new ShapeInfo item is greater than maximum allowed! Shape items count is "
                   << m_items.size() << ".";
        return Z_VALUE_MAX;
    }
    return top;
}

void ShapeUndo::Publish(const ShapeInfo& shape, int line)
{
    const DrawerEventShapeItem event{{SHAPE_UNDO_SOURCE, "", line}, DetachedShape(shape), 0};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeShapeItem(event); });
    const DrawerEventChangeToSave save{{SHAPE_UNDO_SOURCE, "", line}};
    NotifyAll([&](IDrawerEventHandler* handler) { handler->HandleChangeToSave(save); });
}

} // namespace Orvane::PhotoCore
