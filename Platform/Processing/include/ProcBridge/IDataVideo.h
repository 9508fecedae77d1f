#pragma once

#include "ConfBridge/FrameInfo.h"
#include "ParamCore/Color.h"
#include "ParamCore/PixFmt.h"
#include "ProcBridge/IData.h"
#include "ProcBridge/PlaneTemplate.h"
#include "ProcFrameworkExport.h"

#include <boost/intrusive_ptr.hpp>

#include <cstdint>

namespace Orvane::Proc {

/// One video frame in system memory: a pixel format, a picture size with its
/// pixel aspect, and one plane per component group (rows apart by a pitch),
/// with a time stamp and a duration. Frames are reference counted and handed
/// around as boost::intrusive_ptr; a frame object is used by one thread at a
/// time, while frames that share pixels may live on different threads.
///
/// The frame object shows a window of its pixel memory: Crop narrows the
/// window without moving pixels, and copies of modes 0 and 1 share the memory
/// while each keeps its own window, time and duration.
class PROCFRAMEWORK_EXPORT IDataVideo : public virtual IData
{
public:
    /// Copy modes.
    enum CopyMode : int32_t
    {
        COPY_MODE_SHARED = 0, ///< a new frame object over the same pixels
        COPY_MODE_VIEW = 1, ///< the same, meant to be narrowed with Crop
        COPY_MODE_DEEP = 2, ///< an independent copy of the visible window
    };

    virtual PixFmt GetPixFmt() const = 0;
    /// The visible picture's width and height, and the pixel aspect.
    virtual Conf::FrameInfo GetFrameInfo() const = 0;
    /// The planes of the pixel format, followed by planes attached with
    /// SetPlane.
    virtual uint32_t GetPlanesCount() const = 0;
    /// A view of plane `index` over the visible window; an empty view past the
    /// last plane. Attached planes give an empty writable view.
    virtual Details::PlaneTemplate<0> GetWritablePlane(uint32_t index) = 0;
    virtual Details::PlaneTemplate<1> GetReadOnlyPlane(uint32_t index) const = 0;
    /// The first bytes and pitches of planes 0 to 2 at once; null and 0 for
    /// planes the format does not have.
    virtual void GetPlanes(uint8_t* data[3], int32_t pitches[3]) = 0;
    virtual void GetPlanes(const uint8_t* data[3], int32_t pitches[3]) const = 0;
    /// A new frame with the same picture, time and duration (see CopyMode; any
    /// other mode value copies like mode 0).
    virtual boost::intrusive_ptr<IDataVideo> Copy(int32_t mode) const = 0;
    /// Narrows the visible window to a rectangle of it (x, y, width, height in
    /// pixels, width and height clipped to the window); the pixels stay where
    /// they are. For a subsampled format x and y are rounded down to the
    /// subsampling grid. A corner outside the window, or an empty rectangle,
    /// throws std::out_of_range and changes nothing.
    virtual void Crop(uint32_t x, uint32_t y, uint32_t width, uint32_t height) = 0;
    /// Attaches a read-only view as plane `index` after the format's planes
    /// (index equal to or above the format's plane count). The caller keeps
    /// the memory alive as long as the frame uses it. Throws
    /// std::invalid_argument for an index of the format's own planes.
    virtual void SetPlane(uint32_t index, const Details::PlaneTemplate<1>& plane) = 0;
    /// Paints the whole visible window in one colour, converted to the pixel
    /// format (PAL8: the palette's nearest entry).
    virtual void Fill(const Color& color) = 0;

    Details::PlaneTemplate<0> GetPlane(uint32_t index) { return GetWritablePlane(index); }
    Details::PlaneTemplate<1> GetPlane(uint32_t index) const { return GetReadOnlyPlane(index); }

protected:
    ~IDataVideo() override;
};

/// Copies the whole source frame into the target with its top-left corner at
/// (x, y) of the target (which may be negative); the part outside the target
/// is left out. Both frames must have the same pixel format (else
/// std::invalid_argument); for a subsampled format x and y are rounded down to
/// the subsampling grid. The palette of PAL8 is not copied.
PROCFRAMEWORK_EXPORT void CopyDataVideo(const boost::intrusive_ptr<const IDataVideo>& source,
                                        const boost::intrusive_ptr<IDataVideo>& target, int32_t x, int32_t y);

/// Copies a plane row by row: the smaller of the two widths and heights.
PROCFRAMEWORK_EXPORT void CopyPlane(const Details::PlaneTemplate<1>& source, const Details::PlaneTemplate<0>& target);

/// The frame's number of planes.
PROCFRAMEWORK_EXPORT uint32_t GetPlanesCount(const boost::intrusive_ptr<const IDataVideo>& frame);

} // namespace Orvane::Proc
