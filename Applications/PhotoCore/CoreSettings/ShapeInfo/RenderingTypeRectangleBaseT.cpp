#include "Applications/PhotoCore/CoreSettings/ShapeInfo/RenderingTypeRectangleBaseT.h"

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "Applications/PhotoCore/CoreSettings/Details/SerializeKeys.h"

namespace Orvane::PhotoCore::RectangleInfoDetailsBase {

using SerializeNames::Keys;

template <class W, class H>
bool RenderingTypeRectangleBaseT<W, H>::operator==(const RenderingTypeRectangleBaseT& other) const
{
    return IsNearlyEqual(Width, other.Width) && IsNearlyEqual(Height, other.Height);
}

template <class W, class H>
void RenderingTypeRectangleBaseT<W, H>::Transpose(const Conf::FrameInfo& frame,
                                                  const Proc::SettingsEffectTranspose& transpose)
{
    const double aspect = GetTransposeAspect(frame, transpose);
    if (aspect < 0.0)
        return;
    Width /= aspect;
    Height *= aspect;
}

template <class W, class H>
void RenderingTypeRectangleBaseT<W, H>::Crop(const Conf::FrameInfo& frame, const ROI& roi)
{
    CropImpl(frame, roi, Width, Height);
}

template <class W, class H>
void RenderingTypeRectangleBaseT<W, H>::SerializeImpl(
    const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const
{
    serializer->Set(Keys::WIDTH, Width);
    serializer->Set(Keys::HEIGHT, Height);
}

template <class W, class H>
void RenderingTypeRectangleBaseT<W, H>::DeserializeImpl(
    const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer)
{
    Width = serializer->Get(Keys::WIDTH, Width);
    Height = serializer->Get(Keys::HEIGHT, Height);
}

template class RenderingTypeRectangleBaseT<Proc::Z<double, -1, 1, void>, Proc::Z<double, -1, 1, void>>;
template class RenderingTypeRectangleBaseT<Proc::Z<double, 1, 4, void>, Proc::Z<double, 1, 4, void>>;

} // namespace Orvane::PhotoCore::RectangleInfoDetailsBase
