#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/CropInfo.h"
#include "ParamCore/Point.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace Orvane::Proc {
class IDataVideo;
}

namespace Orvane::PhotoCore {

/// The outline of a selection and the operations on the selected area: the
/// selection border to draw, moving the area, testing points, the selected
/// fragment (copy) and the picture with the area cut out (cut). The mask is a
/// one-byte frame, non-zero inside the selection; its rectangle is its bounding
/// box in picture coordinates. The queries may keep what they computed (the
/// smoothed border, the visibility) for the next call, so holders of a const
/// outline, such as a cut, can use them all.
class GLIMMORAPHOTOCORE_EXPORT IMaskContours : public virtual IRefCountable
{
public:
    using Point = Proc::Geometry::Point<int>;
    using Contour = std::vector<Point>;
    using Contours = std::vector<Contour>;

    IMaskContours();
    IMaskContours(const IMaskContours& other);
    IMaskContours& operator=(const IMaskContours& other);

    virtual void SetMask(const boost::intrusive_ptr<Proc::IDataVideo>& mask, const Proc::CropInfo& rectangle) = 0;
    /// Moves the area by the offset.
    virtual void Move(const Point& offset) = 0;
    /// The border, smoothed at the level (0: as found) and corrected by the
    /// strokes of the two brush indices.
    virtual const Contours& GetContours(unsigned int level, int firstIndex, int secondIndex) const = 0;
    virtual boost::intrusive_ptr<Proc::IDataVideo> GetSelectedFrame() const = 0;
    virtual bool HasVisiblePixels() const = 0;
    /// Whether the point, in mask coordinates, lies in the selection.
    virtual bool IsInside(const Point& point) const = 0;
    /// The offset changed so that the moved area stays inside the picture.
    virtual Point ClampOffset(const Point& offset) const = 0;
    /// The source with the selected area cut out.
    virtual boost::intrusive_ptr<Proc::IDataVideo>
    CutFrame(const boost::intrusive_ptr<Proc::IDataVideo>& source) const = 0;

protected:
    ~IMaskContours() override;
};

} // namespace Orvane::PhotoCore
