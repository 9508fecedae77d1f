#pragma once

#include "Applications/PhotoCore/CoreSettings/IRenderingType.h"
#include "Applications/PhotoCore/CoreSettings/InfoTypeBase.h"
#include "Applications/PhotoCore/CoreSettings/PositionType.h"
#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeType.h"
#include "Applications/PhotoCore/CoreUtil/ToolsId.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Point.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "XylPointer/IRefCountable.h"

#include <boost/assert/source_location.hpp>
#include <boost/intrusive_ptr.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvane::PhotoCore {

class ArrowInfo;
class BalloonInfo;
class BorderInfo;
class CollageInfo;
class EllipseInfo;
class ForegroundInfo;
class GroupInfo;
class LassoInfo;
class LineInfo;
class MarkerInfo;
class PixmapInfo;
class RectangleInfo;
class ShapedArrowInfo;
class TextInfo;
class TranscalableImageInfo;

/// The base of every overlay shape: the common fields of InfoTypeBase, the
/// current tool (ToolsId) and the position, and the operations every kind
/// answers. The kinds are the typed classes ArrowInfo ... TranscalableImageInfo
/// (ShapeInfoT over the kind's rendering type); everything else holds shapes
/// through the handle ShapeInfo.
///
/// A shape is stored as one flat set of keys: the InfoTypeBase keys, "ToolName"
/// and "PreserveToolId", the position keys, then its rendering type's keys. Its
/// class id is not stored in it but comes from the shape registry by its type.
///
/// The typed record of a shape is reached by its ToXxxInfo pair; asking a shape
/// for another kind's record throws PhotoCoreShapeInfoBadCast:
/// @code
/// if (shape->GetShapeType() == PhotoCore::ShapeType::Text)
///     shape->ToTextInfo().renderingSettings.FontSize = 48;
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT ShapeInfoBase : public virtual IRefCountable, public ToolsId, public InfoTypeBase
{
public:
    /// A new shape of the kind, in its default state, created by the tool.
    typedef std::function<boost::intrusive_ptr<ShapeInfoBase>(IToolsId::Value)> Creator;

    /// One row of the shape registry.
    struct CreatorItem
    {
        ShapeType shapeType;
        std::string classId;
        Creator creator;
    };

    /// The centre and rotation.
    PositionType position;

    /// A shape created by `tool`, with no current tool yet.
    explicit ShapeInfoBase(IToolsId::Value tool);
    /// Copies the common fields, the current tool and the position.
    ShapeInfoBase(const ShapeInfoBase& other);
    ~ShapeInfoBase() override;

    /// The position, then the common fields.
    void Reset() override;

    /// Same kind, equal common fields, equal positions; the typed shapes add
    /// their rendering types.
    virtual bool operator==(const ShapeInfoBase& other) const;
    bool operator!=(const ShapeInfoBase& other) const;
    /// Takes the common fields (the creating tool included) and the position;
    /// the current tool stays. The typed shapes add their rendering types and
    /// throw std::bad_cast for another kind, after this part is assigned.
    virtual ShapeInfoBase& operator=(const ShapeInfoBase& other);

    virtual ShapeType GetShapeType() const = 0;
    /// An independent copy.
    virtual boost::intrusive_ptr<ShapeInfoBase> Clone() const = 0;
    virtual IRenderingType& RenderingSettings() = 0;
    virtual const IRenderingType& RenderingSettings() const = 0;
    /// Whether the shape counts as saved; the rendering type decides.
    virtual bool IsSaved() const = 0;
    /// Hides the shape and marks it unsaved; some kinds also forget their
    /// current tool when `clearTool` is set.
    virtual void Remove(bool clearTool) = 0;
    /// Adds the kind's usage-statistics parameters; the base adds none.
    virtual void FillStatisticsParams(std::map<std::string, std::string>& params) const;

    /// Follows a quarter turn of an image of the size `frame` had before it:
    /// the position, then the rendering type.
    virtual void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose);
    /// Follows a resize of the image: only the rendering type, which may turn
    /// the position's angle.
    virtual void Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame);
    /// Follows a crop of an image of the size `frame` to `roi`: the position,
    /// then the rendering type.
    virtual void Crop(const Conf::FrameInfo& frame, const ROI& roi);
    /// Moves the position by the offset.
    virtual void Shift(const Proc::Geometry::Point<double>& offset);
    /// Shifts (through the virtual Shift) so that the centre lands on `centre`.
    virtual void MoveTo(const Proc::Geometry::Point<double>& centre);

    // The typed records; each kind answers its own pair, every other pair
    // throws PhotoCoreShapeInfoBadCast.
    virtual ArrowInfo& ToArrowInfo();
    virtual const ArrowInfo& ToArrowInfo() const;
    virtual BalloonInfo& ToBalloonInfo();
    virtual const BalloonInfo& ToBalloonInfo() const;
    virtual BorderInfo& ToBorderInfo();
    virtual const BorderInfo& ToBorderInfo() const;
    virtual CollageInfo& ToCollageInfo();
    virtual const CollageInfo& ToCollageInfo() const;
    virtual EllipseInfo& ToEllipseInfo();
    virtual const EllipseInfo& ToEllipseInfo() const;
    virtual ForegroundInfo& ToForegroundInfo();
    virtual const ForegroundInfo& ToForegroundInfo() const;
    virtual GroupInfo& ToGroupInfo();
    virtual const GroupInfo& ToGroupInfo() const;
    virtual LassoInfo& ToLassoInfo();
    virtual const LassoInfo& ToLassoInfo() const;
    virtual LineInfo& ToLineInfo();
    virtual const LineInfo& ToLineInfo() const;
    virtual MarkerInfo& ToMarkerInfo();
    virtual const MarkerInfo& ToMarkerInfo() const;
    virtual PixmapInfo& ToPixmapInfo();
    virtual const PixmapInfo& ToPixmapInfo() const;
    virtual RectangleInfo& ToRectangleInfo();
    virtual const RectangleInfo& ToRectangleInfo() const;
    virtual ShapedArrowInfo& ToShapedArrowInfo();
    virtual const ShapedArrowInfo& ToShapedArrowInfo() const;
    virtual TextInfo& ToTextInfo();
    virtual const TextInfo& ToTextInfo() const;
    virtual TranscalableImageInfo& ToTranscalableImageInfo();
    virtual const TranscalableImageInfo& ToTranscalableImageInfo() const;

    /// Whether the shape is of a kind in `mask`. ShapeType::All matches every
    /// shape and ShapeType::Group exactly the groups; for any other mask a
    /// group matches when one of its direct children does.
    bool In(ShapeType mask) const;

    /// The registry row of a class id, matched whole and by case; an id no
    /// kind has throws PhotoCoreException "Unknown Shape Info type (<id>)!".
    static const CreatorItem& GetCreatorItem(const std::string& classId);
    /// The registry row of a single kind; a mask of several kinds, or of none,
    /// throws PhotoCoreException.
    static const CreatorItem& GetCreatorItem(ShapeType type);
    /// The common fields, the current tool and the position.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

private:
    friend class ShapeInfo;

    /// Throws PhotoCoreShapeInfoBadCast from `location`.
    [[noreturn]] static void ThrowBadCast(const boost::source_location& location);

    /// Built when the library loads, never changed.
    static const std::vector<CreatorItem> s_creatorItems;
};

} // namespace Orvane::PhotoCore
