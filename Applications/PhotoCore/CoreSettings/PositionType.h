#pragma once

#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/Point.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializable.h"

#include <map>
#include <string>

namespace Orvane::PhotoCore {

/// Where a shape sits: its centre as fractions of the image width and height
/// (0 left or top, 1 right or bottom) and its rotation in degrees. It follows
/// crops and quarter turns of the image; being relative, it needs nothing on a
/// resize. Stored as "PositionX", "PositionY" (each only off 0.5 by more than
/// 0.00001), "RotationAngle" (only off 0 by more than 0.00001) and
/// "PositionDefault" (only when false).
/// @code
/// PhotoCore::PositionType position(0.2, 0.3);
/// position.rotationAngle = 100;
/// position.Transpose(Proc::SettingsEffectTranspose(90)); // (0.7, 0.2), -170 degrees
/// @endcode
struct GLIMMORAPHOTOCORE_EXPORT PositionType : public virtual PhotoUtil::ISerializable
{
    double x = 0.5;
    double y = 0.5;
    double rotationAngle = 0.0;
    /// True while the user has not placed the shape; statistics report the
    /// location as changed once it is false. Moving the position keeps it.
    bool positionDefault = true;

    PositionType();
    PositionType(double px, double py);
    PositionType(const PositionType& other);
    PositionType(PositionType&& other) noexcept;
    PositionType& operator=(const PositionType& other);
    PositionType& operator=(PositionType&& other) noexcept;
    ~PositionType() override;

    /// Places and angles within 0.00001, equal flags.
    bool operator==(const PositionType& other) const;
    bool operator!=(const PositionType& other) const;

    Proc::Geometry::Point<double> GetPoint() const;
    /// The centre to (0.5, 0.5), no rotation; the flag stays.
    void Reset();

    PositionType operator+(const Proc::Geometry::Point<double>& offset) const;
    PositionType operator-(const Proc::Geometry::Point<double>& offset) const;
    PositionType& operator+=(const Proc::Geometry::Point<double>& offset);
    PositionType& operator-=(const Proc::Geometry::Point<double>& offset);

    /// Re-expresses the centre in the kept rectangle of a frame of the given
    /// size. A rectangle without width or height keeps the position.
    void Crop(const Conf::FrameInfo& frame, const ROI& roi);
    /// Turns the centre with the image by the transpose's quarter turns and adds
    /// the turn to the angle, which stays within -180 (exclusive) to 180.
    void Transpose(const Proc::SettingsEffectTranspose& transpose);
    /// IStatisticsEventHandler::KEY_SHAPE_LOCATION_CHANGE: "NO" while the
    /// position is the default one, else "YES".
    void FillStatisticsParams(std::map<std::string, std::string>& params) const;

    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// A missing key keeps its field.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;
};

/// Both coordinates differ by less than 0.00001.
GLIMMORAPHOTOCORE_EXPORT bool IsEqual(const Proc::Geometry::Point<double>& a, const Proc::Geometry::Point<double>& b);

} // namespace Orvane::PhotoCore
