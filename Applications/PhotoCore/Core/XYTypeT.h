#pragma once

#include "Applications/PhotoCore/Core/IsNearlyEqual.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Z.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <string>

namespace Orvane::PhotoCore {

/// Two doubles, X and Y, whose default is the constant Default::value (a
/// Proc::Z). The scale, shear and projection of a shape's rendering are
/// instances; each names its own keys, prefix + "X" and prefix + "Y", written
/// inside the child object that the rendering base makes for it.
template <class Default>
class XYTypeT : public virtual PhotoUtil::ISerializable
{
public:
    static constexpr double DEFAULT_VALUE = Default::value;

    double X = DEFAULT_VALUE;
    double Y = DEFAULT_VALUE;

    XYTypeT() = default;
    /// Both components.
    explicit XYTypeT(double value) : X(value), Y(value) {}
    XYTypeT(double x, double y) : X(x), Y(y) {}
    XYTypeT(const XYTypeT& other) : X(other.X), Y(other.Y) {}
    XYTypeT(XYTypeT&& other) noexcept : X(other.X), Y(other.Y) {}
    ~XYTypeT() override = default;

    void Reset()
    {
        X = DEFAULT_VALUE;
        Y = DEFAULT_VALUE;
    }

    /// Both components within the default's tolerance.
    bool isDefault() const { return IsNearlyEqual(X, DEFAULT_VALUE) && IsNearlyEqual(Y, DEFAULT_VALUE); }

protected:
    XYTypeT& operator=(const XYTypeT& other)
    {
        X = other.X;
        Y = other.Y;
        return *this;
    }
    XYTypeT& operator=(XYTypeT&& other) noexcept { return *this = other; }

    /// Both components within 0.00001 of the other's.
    bool IsEqual(const XYTypeT& other) const { return IsNearlyEqual(X, other.X) && IsNearlyEqual(Y, other.Y); }

    /// Each component only when it is off its default; nothing at all for a
    /// default value.
    void SerializeImpl(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const std::string& prefix) const;
    /// A missing key keeps its component.
    void DeserializeImpl(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                         const std::string& prefix);
};

extern template class GLIMMORAPHOTOCORE_EXPORT XYTypeT<Proc::Z<double, 0, 1, void>>;
extern template class GLIMMORAPHOTOCORE_EXPORT XYTypeT<Proc::Z<double, 1, 1, void>>;

} // namespace Orvane::PhotoCore
