#include "Platform/Processing/src/MetadataKit/ExivWriter.h"

#include "DataAids/BlobFF.h"
#include "Platform/Processing/src/MetadataKit/ExivLibrary.h"
#include "ProcBridge/IBlob.h"
#include "ProcBridge/ProcException.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

// libexiv2 0.27 hands its images out through std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <limits>
#include <vector>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowUnwritable(const std::string& reason)
{
    boost::throw_exception(ProcException()
                           << TagDescription("Cannot write image metadata: " + reason) << TagCallStack(GetCallStack()));
}

std::string FullKey(const MetadataStore::Entry& entry)
{
    return entry.type + "." + entry.block + "." + entry.tag;
}

Exiv2::TypeId TypeOf(const Exiv2::ExifKey& key)
{
    return key.defaultTypeId();
}

Exiv2::TypeId TypeOf(const Exiv2::IptcKey& key)
{
    return Exiv2::IptcDataSets::dataSetType(key.tag(), key.record());
}

Exiv2::TypeId TypeOf(const Exiv2::XmpKey& key)
{
    return Exiv2::XmpProperties::propertyType(key);
}

/// Adds one tag from its text, as the reader wrote it. The value is parsed
/// before it is added, so a key or a value the library refuses leaves the
/// tag out instead of writing it empty.
template <typename Key, typename Data>
void AddTag(Data& data, const MetadataStore::Entry& entry)
{
    try {
        const Key key(FullKey(entry));
        Exiv2::Value::AutoPtr value = Exiv2::Value::create(TypeOf(key));
        if (value->read(entry.text) != 0) {
            VLOG(30) << "Image metadata tag " << FullKey(entry) << " left out: unreadable value";
            return;
        }
        data.add(key, value.get());
    } catch (const std::exception& e) {
        VLOG(30) << "Image metadata tag " << FullKey(entry) << " left out: " << e.what();
    }
}

bool IsThumbnailTag(const MetadataStore::Entry& entry)
{
    // The thumbnail's own directory points into bytes this image no longer has.
    return entry.block == "Thumbnail";
}

} // namespace

boost::intrusive_ptr<IBlob> ExivWriter::Write(const std::vector<MetadataStore::Entry>& entries,
                                              const boost::intrusive_ptr<IBlob>& data,
                                              const boost::intrusive_ptr<IBlob>& thumbnail)
{
    if (!data || data->GetSize() == 0)
        ThrowUnwritable("no image data");
    if (data->GetSize() > static_cast<uint64_t>(std::numeric_limits<long>::max()))
        ThrowUnwritable("the image is too large");
    InitialiseExivLibrary();

    Exiv2::Image::AutoPtr image;
    try {
        image = Exiv2::ImageFactory::open(data->GetData(), static_cast<long>(data->GetSize()));
    } catch (const std::exception& e) {
        ThrowUnwritable(e.what());
    }
    if (!image.get())
        ThrowUnwritable("unknown image format");
    // Only a format whose metadata the library writes gets any.
    if (image->checkMode(Exiv2::mdExif) != Exiv2::amReadWrite)
        return data;

    try {
        image->readMetadata();
        image->clearMetadata();
        Exiv2::ExifData exif;
        Exiv2::IptcData iptc;
        Exiv2::XmpData xmp;
        std::string xmpPacket;
        for (const MetadataStore::Entry& entry : entries) {
            if (entry.type == IImageMetadata::EXIF && !IsThumbnailTag(entry))
                AddTag<Exiv2::ExifKey>(exif, entry);
            else if (entry.type == IImageMetadata::IPTC)
                AddTag<Exiv2::IptcKey>(iptc, entry);
            else if (entry.type == IImageMetadata::XMP)
                AddTag<Exiv2::XmpKey>(xmp, entry);
            else if (entry.type == IImageMetadata::XMP_PACKET)
                xmpPacket = entry.text;
            else if (entry.type == IImageMetadata::COMMENT && image->checkMode(Exiv2::mdComment) == Exiv2::amReadWrite)
                image->setComment(entry.text);
            else if (entry.type == IImageMetadata::ICC_PROFILE
                     && image->checkMode(Exiv2::mdIccProfile) == Exiv2::amReadWrite) {
                Exiv2::DataBuf profile(reinterpret_cast<const Exiv2::byte*>(entry.text.data()),
                                       static_cast<long>(entry.text.size()));
                try {
                    image->setIccProfile(profile, true);
                } catch (const std::exception& e) {
                    VLOG(30) << "Image metadata: ICC profile left out: " << e.what();
                }
            }
        }
        if (thumbnail && thumbnail->GetSize() > 0) {
            Exiv2::ExifThumb thumb(exif);
            thumb.setJpegThumbnail(thumbnail->GetData(), static_cast<long>(thumbnail->GetSize()));
        }
        image->setExifData(exif);
        if (image->checkMode(Exiv2::mdIptc) == Exiv2::amReadWrite)
            image->setIptcData(iptc);
        if (image->checkMode(Exiv2::mdXmp) == Exiv2::amReadWrite) {
            // The tags are what a caller may have changed; the packet is only
            // the fallback for metadata read without them.
            if (xmp.empty() && !xmpPacket.empty()) {
                image->setXmpPacket(xmpPacket);
                image->writeXmpFromPacket(true);
            } else {
                image->setXmpData(xmp);
            }
        }
        image->writeMetadata();

        Exiv2::BasicIo& io = image->io();
        if (io.open() != 0)
            ThrowUnwritable("the written image cannot be read back");
        const long size = io.size();
        std::vector<uint8_t> bytes(static_cast<size_t>(size));
        io.seek(0, Exiv2::BasicIo::beg);
        const long read = size > 0 ? io.read(bytes.data(), size) : 0;
        io.close();
        if (read != size)
            ThrowUnwritable("the written image cannot be read back");
        return BlobFF::Create(std::move(bytes));
    } catch (const Exiv2::AnyError& e) {
        ThrowUnwritable(e.what());
    }
}

} // namespace Orvane::Proc

#pragma GCC diagnostic pop
