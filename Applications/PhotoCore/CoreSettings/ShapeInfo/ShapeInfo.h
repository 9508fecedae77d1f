#pragma once

#include "Applications/PhotoCore/CoreSettings/ROI.h"
#include "Applications/PhotoCore/CoreSettings/ShapeInfo/ShapeInfoBase.h"
#include "ConfBridge/FrameInfo.h"
#include "GlimmoraPhotoCoreExport.h"
#include "ParamCore/SettingsEffectTranspose.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializableBase.h"

#include <boost/intrusive_ptr.hpp>

#include <string>
#include <vector>

namespace Orvane::PhotoCore {

/// The value handle through which the system holds an overlay shape. Copies of
/// a handle share one shape object, and a change made through one of them is
/// seen by all; building a handle from a shape, and the handle's geometry
/// operations, make independent copies.
///
/// Stored as an object: the writer puts the shape's class id beside the node and
/// the shape fills it; reading creates a shape of that class through the shape
/// registry and lets it read the node.
/// @code
/// PhotoCore::ShapeInfo arrow(*PhotoCore::ArrowInfo::Create(PhotoCore::IToolsId::TEXT));
/// arrow->position.x = 0.25;
/// serializer->Set("Shape", arrow);          // class id "ArrowInfo"
/// PhotoCore::ShapeInfo read;
/// serializer->Get("Shape", read);           // a new ArrowInfo
/// @endcode
/// Everything but construction, assignment, operator bool and Deserialize needs
/// a handle that holds a shape.
class GLIMMORAPHOTOCORE_EXPORT ShapeInfo : public virtual PhotoUtil::ISerializableBase
{
public:
    /// Holds no shape.
    ShapeInfo();
    /// Holds a copy of the shape.
    explicit ShapeInfo(const ShapeInfoBase& shape);
    /// Holds a copy of the shape, which must exist.
    explicit ShapeInfo(const boost::intrusive_ptr<const ShapeInfoBase>& shape);
    /// Shares the other's shape.
    ShapeInfo(const ShapeInfo& other);
    ShapeInfo(ShapeInfo&& other) noexcept;
    ShapeInfo& operator=(const ShapeInfo& other);
    ShapeInfo& operator=(ShapeInfo&& other) noexcept;
    ~ShapeInfo() override;

    /// The shapes' own equality.
    bool operator==(const ShapeInfo& other) const;
    bool operator!=(const ShapeInfo& other) const;
    explicit operator bool() const;

    /// The shared shape.
    boost::intrusive_ptr<ShapeInfoBase> operator->();
    boost::intrusive_ptr<const ShapeInfoBase> operator->() const;
    ShapeInfoBase& GetImpl();
    const ShapeInfoBase& GetImpl() const;

    /// A new handle to a cropped copy; this handle's shape is not changed.
    ShapeInfo Crop(const Conf::FrameInfo& frame, const ROI& roi) const;
    /// A new handle to a resized copy.
    ShapeInfo Resize(const Conf::FrameInfo& oldFrame, const Conf::FrameInfo& newFrame) const;
    /// A new handle to a turned copy.
    ShapeInfo Transpose(const Conf::FrameInfo& frame, const Proc::SettingsEffectTranspose& transpose) const;

    /// The held shape's class id.
    const std::string& GetClassId() const override;
    /// The held shape writes itself into the node.
    void Serialize(const boost::intrusive_ptr<PhotoUtil::ISerializer>& serializer) const override;
    /// Replaces the held shape by a new one of the class id the node carries,
    /// read from the node. An id no kind has throws PhotoCoreException and
    /// keeps the held shape; a failure while the new shape reads leaves it
    /// held, partly read.
    void Deserialize(const boost::intrusive_ptr<const PhotoUtil::ISerializer>& serializer) override;

    /// The class ids of the fifteen kinds in the registry's order, "ArrowInfo"
    /// first; the clipboard holds pasted shapes grouped by kind in this order.
    static std::vector<std::string> GetSerializableClassIdList();

private:
    /// A handle that holds this very shape, which nothing else holds yet.
    static ShapeInfo Adopt(const boost::intrusive_ptr<ShapeInfoBase>& shape);

    boost::intrusive_ptr<ShapeInfoBase> m_impl;
};

} // namespace Orvane::PhotoCore
