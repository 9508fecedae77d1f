#pragma once

#include "ProcFrameworkExport.h"
#include "XylPointer/IRefCountable.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <string>
#include <vector>

namespace Orvane {
class IBlob;
}

namespace Orvane::Core {
class IDataInput;
class IDataOutput;
class Property;
} // namespace Orvane::Core

namespace Orvane::Proc {

/// The metadata of an image, addressed by metadata type (EXIF, XMP ...),
/// block and tag. A tag reads as a property node with the children TAG_NAME
/// (the tag), TEXT_VALUE (the value as text) and VALUE; an absent tag reads as
/// a node without children. The whole tree (GetProperties) has one subtree per
/// metadata type, each a list of items shaped like a tag's node plus a BLOCK
/// child. One object may be shared by threads: its operations lock.
///
/// A tag's full key joins the three parts with dots, as the file formats name
/// them ("Exif.Image.Artist"). Metadata read from a file (ImageMetadata::Create)
/// keeps the EXIF, IPTC and XMP tags under their own family, group and tag
/// names; the XMP packet, the comment and the ICC profile are single values
/// under DATA / DATA of their type, the profile as its raw bytes.
/// @code
/// Core::Property orientation = metadata->GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
///                                                 Proc::IImageMetadata::TAG_ORIENTATION);
/// if (orientation.ChildExists(Proc::IImageMetadata::TEXT_VALUE))
///     text = orientation[Proc::IImageMetadata::TEXT_VALUE].GetString();
/// @endcode
class PROCFRAMEWORK_EXPORT IImageMetadata : public virtual IRefCountable
{
public:
    /// Metadata types.
    inline static const std::string EXIF{"Exif"};
    inline static const std::string XMP{"Xmp"};
    inline static const std::string XMP_PACKET{"XmpPacket"};
    inline static const std::string IPTC{"Iptc"};
    inline static const std::string ICC_PROFILE{"IccProfile"};
    inline static const std::string COMMENT{"Comment"};
    inline static const std::string BASE_INFO{"BaseInfo"};
    inline static const std::string BASE_INFO_MAIN{"BaseInfoMain"};
    inline static const std::string BASE_INFO_FILE_TIME{"BaseInfoFileTime"};
    /// Blocks.
    inline static const std::string BLOCK_IMAGE{"Image"};
    inline static const std::string BLOCK_PHOTO{"Photo"};
    inline static const std::string BLOCK_GPS{"GPSInfo"};
    /// Tags.
    inline static const std::string TAG_ORIENTATION{"Orientation"};
    inline static const std::string TAG_XRESOLUTION{"XResolution"};
    inline static const std::string TAG_YRESOLUTION{"YResolution"};
    inline static const std::string TAG_RESOLUTION_UOM{"ResolutionUnit"};
    inline static const std::string TAG_COMPRESSION{"Compression"};
    inline static const std::string TAG_DATE_TIME{"DateTime"};
    inline static const std::string TAG_LATITUDE{"GPSLatitude"};
    inline static const std::string TAG_LONGITUDE{"GPSLongitude"};
    /// Children of a tag's node.
    inline static const std::string TAG_NAME{"TagName"};
    inline static const std::string TEXT_VALUE{"TextValue"};
    inline static const std::string VALUE{"Value"};
    inline static const std::string BLOCK{"Block"};
    /// Block and tag of the single value of XMP_PACKET, COMMENT and ICC_PROFILE.
    inline static const std::string DATA{"Data"};
    /// Values.
    inline static const std::string VAL_RESOLUTION_UOM_PPI{"2"};
    inline static const std::string VAL_ORIENTATION_NORMAL{"1"};

    /// A new, empty metadata object holding the first reference.
    static boost::intrusive_ptr<IImageMetadata> Create();

    virtual Core::Property GetValue(const std::string& type, const std::string& block,
                                    const std::string& tag) const = 0;
    /// Creates or replaces the tag with a text value.
    virtual void SetValue(const std::string& type, const std::string& block, const std::string& tag,
                          const std::string& text) = 0;
    /// Removes the tag; false when it was absent.
    virtual bool RemoveValue(const std::string& type, const std::string& block, const std::string& tag) = 0;
    /// A copy of the whole tree.
    virtual Core::Property GetProperties() const = 0;

    /// An independent copy holding the first reference.
    virtual boost::intrusive_ptr<IImageMetadata> Clone() const = 0;
    /// Writes every tag, in order, as text that Load reads back to the same
    /// tags. The text holds the values byte for byte and no number in a
    /// locale's form. Throws Proc::ProcException when the output refuses bytes.
    virtual void Save(Core::IDataOutput& output) const = 0;
    /// Replaces every tag by those of a text that Save wrote. Any other input
    /// throws Proc::ProcException (TagDescription says where the text went
    /// wrong) and leaves the tags as they were.
    virtual void Load(Core::IDataInput& input) = 0;
    /// Removes the tags under type, block and tag, where an empty part stands
    /// for every value of it (an empty tag: the whole block; empty block and
    /// tag: the whole type), except the tags whose full key is listed in keep.
    /// Returns the number of tags removed.
    virtual size_t RemoveValues(const std::string& type, const std::string& block, const std::string& tag,
                                const std::vector<std::string>& keep) = 0;
    /// A copy of the encoded image `data` that carries these tags (EXIF, IPTC,
    /// XMP, comment, ICC profile) instead of its own, and `thumbnail`, JPEG
    /// bytes or null, as its EXIF thumbnail. Without a thumbnail the image
    /// keeps none, since an old one would show the image before it was
    /// edited. A tag the metadata library refuses is left out; an image of a
    /// format that holds no such metadata (BMP) comes back unchanged. Data
    /// that is no image throws Proc::ProcException.
    virtual boost::intrusive_ptr<IBlob> Write(const boost::intrusive_ptr<IBlob>& data,
                                              const boost::intrusive_ptr<IBlob>& thumbnail) const = 0;
    /// The thumbnail embedded in the file's EXIF data, as the file holds it
    /// (JPEG bytes), or null when the file has none. Metadata made in memory,
    /// and tags replaced by Load, keep what they had: the thumbnail is no tag.
    virtual boost::intrusive_ptr<const IBlob> GetThumbnail() const = 0;

protected:
    ~IImageMetadata() override;
};

} // namespace Orvane::Proc
