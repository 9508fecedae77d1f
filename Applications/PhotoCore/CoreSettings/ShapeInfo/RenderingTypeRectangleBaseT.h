#pragma once

#include "Applications/PhotoCore/CoreSettings/IRenderingType.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Z.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"

#include <boost/intrusive_ptr.hpp>

namespace Orvane::PhotoCore::RectangleInfoDetailsBase {

/// The size of a box-shaped shape: Width and Height as fractions of the image
/// width and height, by default W::value and H::value (Proc::Z constants). The
/// box keeps its size in pixels across quarter turns and crops; each kind
/// supplies its own resize.
template <class W, class H>
class RenderingTypeRectangleBaseT : public virtual IRenderingType
{
public:
    double Width = W::value;
    double Height = H::value;

    RenderingTypeRectangleBaseT() = default;
    RenderingTypeRectangleBaseT(const RenderingTypeRectangleBaseT& other)
        : IRenderingType(), Width(other.Width), Height(other.Height)
    {
    }
    RenderingTypeRectangleBaseT& operator=(const RenderingTypeRectangleBaseT& other)
    {
        Width = other.Width;
        Height = other.Height;
        return *this;
    }
    ~RenderingTypeRectangleBaseT() override = default;

    /// Both sizes within 0.00001.
    bool operator==(const RenderingTypeRectangleBaseT& other) const;

    /// A quarter turn swaps the sides' share of the image: the width is divided
    /// and the height multiplied by the frame's height / width.
    void Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) override;
    void Crop(const Conf::FrameInfo& frame, const ROI& roi) override;

protected:
    /// "Width" and "Height", always.
    void SerializeImpl(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const;
    /// A missing key keeps its size.
    void DeserializeImpl(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer);
};

extern template class GLIMMORAPHOTOCORE_EXPORT
    RenderingTypeRectangleBaseT<Proc::Z<double, -1, 1, void>, Proc::Z<double, -1, 1, void>>;
extern template class GLIMMORAPHOTOCORE_EXPORT
    RenderingTypeRectangleBaseT<Proc::Z<double, 1, 4, void>, Proc::Z<double, 1, 4, void>>;

} // namespace Orvane::PhotoCore::RectangleInfoDetailsBase
