#pragma once

#include "Applications/PhotoCore/Core/XYTypeT.h"
#include "GlimmoraPhotoCoreExport.h"

namespace Orvane::PhotoCore {

/// The perspective projection of a shape's rendering, (0, 0) by default, stored
/// as "ProjectionX" and "ProjectionY" each only when it lies outside -0.00001 to
/// 0.00001.
/// Values compare equal within 0.00001 per component.
class GLIMMORAPHOTOCORE_EXPORT ProjectionType : public XYTypeT<Proc::Z<double, 0, 1, void>>
{
public:
    ProjectionType() = default;
    explicit ProjectionType(double value);
    ProjectionType(double x, double y);
    ProjectionType(const ProjectionType& other);
    ProjectionType(ProjectionType&& other) noexcept;
    ProjectionType& operator=(const ProjectionType& other);
    ProjectionType& operator=(ProjectionType&& other) noexcept;
    ~ProjectionType() override;

    bool operator==(const ProjectionType& other) const;
    bool operator!=(const ProjectionType& other) const;

    /// Both components scaled.
    ProjectionType operator*(double factor) const;
    ProjectionType operator/(double divisor) const;
    ProjectionType& operator*=(double factor);
    ProjectionType& operator/=(double divisor);

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

} // namespace Orvane::PhotoCore
