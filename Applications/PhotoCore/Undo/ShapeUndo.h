#pragma once

#include "Applications/PhotoCore/Interfaces/IPhotoCoreShape.h"
#include "Applications/PhotoCore/Interfaces/ISavable.h"
#include "Applications/PhotoCore/Undo/DrawerEventForwarder.h"
#include "GlimmoraPhotoCoreExport.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::PhotoCore {

class FrameStorage;
class IUndoManager;
class ShapeUndoItem;

/// The overlay shapes of one image with their histories, one ShapeUndoItem
/// per shape at the position that is the shape's Index. A new shape gets the
/// next position and goes one unit above the topmost visible shape; every
/// edit becomes a step of the undo manager, and the events of the shapes'
/// histories leave through this collection's handlers.
/// @code
/// ShapeUndo shapes(&storage, manager);
/// shapes.ApplyShape(text, nullptr);   // Index 0, "Item_00000000"
/// shapes.RemoveShapes(ShapeType::Text, false);
/// manager->Undo();                    // the text is back
/// @endcode
/// A position or step outside the collection throws std::out_of_range. No lock
/// of its own: calls must not overlap.
class GLIMMORAPHOTOCORE_EXPORT ShapeUndo : public virtual IPhotoCoreShape,
                                           public DrawerEventForwarder,
                                           public virtual PhotoUtil::ISerializable,
                                           public virtual ISavable
{
public:
    /// Neither is owned by the collection alone: the storage outlives it, the
    /// manager is shared.
    ShapeUndo(FrameStorage* storage, const boost::intrusive_ptr<IUndoManager>& manager);
    ShapeUndo(const ShapeUndo&) = delete;
    ShapeUndo& operator=(const ShapeUndo&) = delete;
    ~ShapeUndo() override;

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
    /// Null for a step without frame.
    boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t shape, int step) override;
    uint32_t GetShapeFrameIndex(uint32_t shape, int step) const override;
    void PushShape(const ShapeInfo& value) override;

    /// The geometry of the shape's current frame; a shape without frame
    /// throws std::out_of_range.
    Conf::FrameInfo GetVideoInfo(int shape) const override;
    /// The collection keeps no geometry of its own: std::logic_error.
    void SetDrawableFrameInfo(const Conf::FrameInfo& info) override;
    const Conf::FrameInfo& GetDrawableFrameInfo() const override;

    /// Removes, without a transaction of its own, every visible shape of the
    /// kinds; the caller brackets the steps.
    void RemoveVisible(ShapeType mask, bool clearTool);
    void ResetTextOffsets();

    /// True when every shape is in its saved state.
    bool IsSaved() const override;
    void SetSaved(bool saved) override;

    /// "Items" with "Name" and "Data" (the shape's history) per shape.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Appends the stored shapes and files them with the undo manager, which
    /// finds them by name when it reads its steps. A stored step without a
    /// shape throws PhotoCoreException TEMP_STORAGE_ERROR; the shapes before
    /// it stay.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    ShapeUndoItem& Item(uint32_t shape) const;
    double GetNextZValue(double z) const;
    void Publish(const ShapeInfo& shape, int line);

    FrameStorage* const m_storage;
    const boost::intrusive_ptr<IUndoManager> m_manager;
    std::vector<std::shared_ptr<ShapeUndoItem>> m_items;
};

} // namespace Orvane::PhotoCore
