#pragma once

#include "Applications/PhotoCore/Core/XYTypeT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The scale of a shape's rendering, (1, 1) by default, stored as "ScaleX" and
/// "ScaleY" each only when it lies outside 0.99999 to 1.00001.
/// Values compare equal within 0.00001 per component.
class GLIMMORAPHOTOCORE_EXPORT ScaleType : public XYTypeT<Proc::Z<double, 1, 1, void>>
{
public:
    ScaleType() = default;
    explicit ScaleType(double value);
    ScaleType(double x, double y);
    ScaleType(const ScaleType& other);
    ScaleType(ScaleType&& other) noexcept;
    ScaleType& operator=(const ScaleType& other);
    ScaleType& operator=(ScaleType&& other) noexcept;
    ~ScaleType() override;

    bool operator==(const ScaleType& other) const;
    bool operator!=(const ScaleType& other) const;

    /// Both components scaled.
    ScaleType operator*(double factor) const;
    ScaleType operator/(double divisor) const;
    ScaleType& operator*=(double factor);
    ScaleType& operator/=(double divisor);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
