#include "Platform/Processing/src/ProcBridge/FrameMat.h"

#include "ConfBridge/PixFmtDescription.h"
#include "XylException/Exception.h"

#include <boost/throw_exception.hpp>

#include <stdexcept>

namespace Orvane::Proc::FrameMat {

int PlaneType(PixFmt format, uint32_t index)
{
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    const uint32_t bytes = description ? description->GetPlanWidthSize(1, index) : 1;
    return CV_8UC(static_cast<int>(bytes ? bytes : 1));
}

namespace {

template <int ReadOnly>
cv::Mat WrapPlane(const Details::PlaneTemplate<ReadOnly>& plane)
{
    if (plane.IsEmpty())
        return cv::Mat();
    if (plane.GetPitch() < 0)
        boost::throw_exception(
            std::invalid_argument("Planes stored bottom-up are not supported here\n" + GetCallStack()));
    const uint32_t pixel = plane.GetPixelSize() ? plane.GetPixelSize() : 1;
    return cv::Mat(static_cast<int>(plane.GetHeight()), static_cast<int>(plane.GetWidth() / pixel),
                   CV_8UC(static_cast<int>(pixel)), const_cast<uint8_t*>(plane.GetData()),
                   static_cast<size_t>(plane.GetPitch()));
}

} // namespace

cv::Mat Wrap(const Details::PlaneTemplate<0>& plane)
{
    return WrapPlane(plane);
}

cv::Mat Wrap(const Details::PlaneTemplate<1>& plane)
{
    return WrapPlane(plane);
}

uint32_t PixelPlanes(PixFmt format)
{
    const PixFmtDescription* description = PixFmtDescription::Find(format);
    if (!description)
        return 0;
    return (description->GetFlags() & PixFmtDescription::FLAG_PALETTE) ? 1 : description->GetPlanesCount();
}

void CopyPalette(const boost::intrusive_ptr<const IDataVideo>& from, const boost::intrusive_ptr<IDataVideo>& to)
{
    if (from->GetPixFmt() == PIX_FMT_PAL8 && to->GetPixFmt() == PIX_FMT_PAL8)
        CopyPlane(from->GetPlane(1), to->GetPlane(1));
}

} // namespace Orvane::Proc::FrameMat
