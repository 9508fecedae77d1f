#pragma once

#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfo.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/Interfaces/IDrawableItemHandler.h"
#include "Applications/PhotoCore/Interfaces/IPhotoCoreVideoInfoProvider.h"
#include "GlimmoraPhotoCoreExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>
#include <vector>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

/// The overlay shapes of an image (texts, arrows, frames, pasted pictures,
/// the cut-out foreground ...), each with its own undo history. A shape is
/// known by its index, the position of its history; a deleted shape keeps its
/// history and is no longer visible. A step argument of -1 is the shape's
/// current step. Kinds are selected by a ShapeType mask, ShapeType::All for
/// every kind.
class GLIMMORAPHOTOCORE_EXPORT IPhotoCoreShape : public virtual IDrawableItemHandler,
                                                 public virtual IPhotoCoreVideoInfoProvider
{
public:
    IPhotoCoreShape();
    IPhotoCoreShape(const IPhotoCoreShape& other);
    IPhotoCoreShape(IPhotoCoreShape&& other) noexcept;
    IPhotoCoreShape& operator=(const IPhotoCoreShape& other);
    IPhotoCoreShape& operator=(IPhotoCoreShape&& other) noexcept;
    ~IPhotoCoreShape() override;

    /// Adds a new shape, or a new step of the shape of the same index; the
    /// frame (may be null) is what the shape shows.
    virtual void ApplyShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) = 0;
    /// ApplyShape for each, without frames, as one undo step.
    virtual void ApplyShapes(const std::vector<ShapeInfo>& values) = 0;
    /// Replaces the current step of the shape; no new undo step.
    virtual void UpdateShape(const ShapeInfo& value, const boost::intrusive_ptr<Proc::IDataVideo>& frame) = 0;
    /// Deletes every visible shape of the kinds, as one undo step.
    virtual void RemoveShapes(ShapeType mask, bool clearTool) = 0;
    /// Deleted shapes included.
    virtual uint64_t GetShapesCount(ShapeType mask) const = 0;
    virtual uint64_t GetVisibleShapesCount(ShapeType mask) const = 0;
    /// Copies of the current values, deleted shapes included, by index.
    virtual std::vector<ShapeInfo> GetShapes(ShapeType mask) const = 0;
    virtual std::vector<ShapeInfo> GetVisibleShapes(ShapeType mask) const = 0;
    virtual uint32_t GetShapeUndoIndex(uint32_t shape) const = 0;
    virtual const ShapeInfo& GetShapeInfo(uint32_t shape, int step) const = 0;
    /// May read the frame back from the undo storage.
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetShapeFrame(uint32_t shape, int step) = 0;
    /// 0xFFFFFFFF when the step has no frame.
    virtual uint32_t GetShapeFrameIndex(uint32_t shape, int step) const = 0;
    /// A new step of an existing shape, without frame.
    virtual void PushShape(const ShapeInfo& value) = 0;
};

} // namespace Orvane::PhotoCore
