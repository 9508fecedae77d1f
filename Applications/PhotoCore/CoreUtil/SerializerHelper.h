#pragma once

#include "GlimmoraPhotoCoreExport.h"
#include "Proc/Settings/Face/Face.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace Orvane::PhotoUtil {
class ISerializableBase;
class ISerializer;
} // namespace Orvane::PhotoUtil

namespace Orvane::Proc {
class Settings;
struct CropInfo;
} // namespace Orvane::Proc

namespace Orvane::PhotoCore::CoreUtil {

/// The stored forms of values of the processing framework that have none of
/// their own: crop boxes, faces with their features, and parameter objects
/// stored property by property through their reflection. Each writes into the
/// node it is given; reading never fails on a missing key or child and keeps
/// the value that key would have changed.
///
/// - Point: "X", "Y".
/// - Contour (a face item): "CONTOUR", a collection with one point per element.
/// - Eye: its contour, then "PUPIL", a point.
/// - Face: "OUTLINE" (a contour), "EYEBROWS" ("LEFT", "RIGHT"), "NOSE"
///   ("VERTICAL", "HORIZONTAL"), "EYES" ("LEFT", "RIGHT", eyes), "MOUTH"
///   ("OUTER", "INNER"), "FRAME" ("TOP_LEFT", "BOTTOM_RIGHT", points).
/// - Crop box: "LEFT", "RIGHT", "TOP", "BOTTOM".
/// - Parameters: one value per reflected property, under its name, in byte
///   order of the names: doubles, text, bools, and every other type as a
///   64-bit integer.
/// @code
/// PhotoCore::CoreUtil::SerializerHelper::Serialize(node->CreateChild("FACE"), face);
/// @endcode
class GLIMMORAPHOTOCORE_EXPORT SerializerHelper
{
public:
    static void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const Proc::CropInfo& crop);
    /// Each edge keeps its value when its key is missing.
    static void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, Proc::CropInfo& crop);

    static void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const Proc::Face::Eye& eye);
    /// A missing "CONTOUR" gives an empty contour; a missing "PUPIL" keeps the
    /// eye's pupil.
    static void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, Proc::Face::Eye& eye);

    static void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer, const Proc::Face& face);
    /// Items read into empty ones: a missing "OUTLINE", or a missing item of
    /// the eyebrows, the nose or the mouth, is empty, and a missing "PUPIL" of
    /// an eye gives (-1, -1). A missing group ("EYEBROWS", "NOSE", "EYES",
    /// "MOUTH", "FRAME"), eye or frame corner keeps what the face held.
    static void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer, Proc::Face& face);

    static void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer,
                          const Proc::Face::FaceItemBase& item);
    /// A missing "CONTOUR" gives an empty contour; a point without "X" or "Y"
    /// has 0 there.
    static void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                            Proc::Face::FaceItemBase& item);

    /// Needs the meta class of the parameters' class id; without one nothing
    /// is written (and an error is logged).
    static void SerializeSettingsReflection(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer,
                                            const Proc::Settings& settings);
    /// A missing property keeps its value; without a meta class nothing is
    /// read (and an error is logged).
    static void DeserializeSettingsReflection(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer,
                                              Proc::Settings& settings);

    /// The object's stored form as JSON text, for logs.
    static std::string SerializeToString(const PhotoUtil::ISerializableBase& object);
};

} // namespace Orvane::PhotoCore::CoreUtil
