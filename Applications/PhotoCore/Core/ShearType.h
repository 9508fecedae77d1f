#pragma once

#include "Applications/PhotoCore/Core/XYTypeT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The shear of a shape's rendering, (0, 0) by default, stored as "ShearX" and
/// "ShearY" each only when it lies outside -0.00001 to 0.00001.
/// Values compare equal within 0.00001 per component.
class GLIMMORAPHOTOCORE_EXPORT ShearType : public XYTypeT<Proc::Z<double, 0, 1, void>>
{
public:
    ShearType() = default;
    explicit ShearType(double value);
    ShearType(double x, double y);
    ShearType(const ShearType& other);
    ShearType(ShearType&& other) noexcept;
    ShearType& operator=(const ShearType& other);
    ShearType& operator=(ShearType&& other) noexcept;
    ~ShearType() override;

    bool operator==(const ShearType& other) const;
    bool operator!=(const ShearType& other) const;

    /// Both components scaled.
    ShearType operator*(double factor) const;
    ShearType operator/(double divisor) const;
    ShearType& operator*=(double factor);
    ShearType& operator/=(double divisor);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
