#include "Platform/Processing/src/MetadataKit/ExivReader.h"

#include "Platform/Processing/src/MetadataKit/ExivLibrary.h"

#include "DataAids/BlobFF.h"
#include "ProcBridge/ErrorInfo.h"
#include "ProcBridge/ProcException.h"

#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

// libexiv2 0.27 hands its images out through std::auto_ptr.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

namespace Orvane::Proc {

namespace {

[[noreturn]] void ThrowUnreadable(const ioPath& path, const std::string& reason)
{
    boost::throw_exception(ProcException()
                           << TagDescription("Cannot read the metadata of " + path.utf8string() + ": " + reason)
                           << TagFilename(path.utf8string()) << TagCallStack(GetCallStack()));
}

/// Collects the tags, keeping the first of a repeated key.
class EntryList
{
public:
    void Add(const std::string& type, const std::string& block, const std::string& tag, const std::string& text)
    {
        if (m_keys.emplace(type, block, tag).second)
            m_entries.push_back(MetadataStore::Entry{type, block, tag, text});
    }

    template <typename Data>
    void AddAll(const Data& data)
    {
        for (const auto& datum : data)
            Add(datum.familyName(), datum.groupName(), datum.tagName(), datum.toString());
    }

    std::vector<MetadataStore::Entry> Take() { return std::move(m_entries); }

private:
    std::set<std::tuple<std::string, std::string, std::string>> m_keys;
    std::vector<MetadataStore::Entry> m_entries;
};

boost::intrusive_ptr<const IBlob> ReadThumbnail(const Exiv2::ExifData& exif, const ioPath& path)
{
    try {
        const Exiv2::DataBuf bytes = Exiv2::ExifThumbC(exif).copy();
        if (bytes.size_ <= 0)
            return nullptr;
        return BlobFF::Create(bytes.pData_, size_t(bytes.size_));
    } catch (const std::exception& e) {
        VLOG(30) << "No usable thumbnail in " << path.utf8string() << ": " << e.what();
        return nullptr;
    }
}

} // namespace

ExivReader::Contents ExivReader::Read(const ioPath& path)
{
    std::error_code error;
    if (!std::filesystem::exists(path.native(), error))
        return {};
    if (std::filesystem::is_directory(path.native(), error))
        ThrowUnreadable(path, "it is a folder");
    if (!std::ifstream(path.native(), std::ios::binary))
        ThrowUnreadable(path, "the file cannot be opened");
    InitialiseExivLibrary();
    // The library refuses files too short for any signature it knows; like
    // files of other formats they hold no metadata it can read.
    try {
        if (Exiv2::ImageFactory::getType(path.utf8string()) == Exiv2::ImageType::none)
            return {};
    } catch (const std::exception& e) {
        VLOG(30) << "No image metadata format recognised in " << path.utf8string() << ": " << e.what();
        return {};
    }
    try {
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(path.utf8string());
        image->readMetadata();
        EntryList entries;
        entries.AddAll(image->exifData());
        entries.AddAll(image->iptcData());
        entries.AddAll(image->xmpData());
        if (!image->xmpPacket().empty())
            entries.Add(IImageMetadata::XMP_PACKET, IImageMetadata::DATA, IImageMetadata::DATA, image->xmpPacket());
        if (!image->comment().empty())
            entries.Add(IImageMetadata::COMMENT, IImageMetadata::DATA, IImageMetadata::DATA, image->comment());
        if (image->iccProfileDefined()) {
            const Exiv2::DataBuf* profile = image->iccProfile();
            entries.Add(IImageMetadata::ICC_PROFILE, IImageMetadata::DATA, IImageMetadata::DATA,
                        std::string(reinterpret_cast<const char*>(profile->pData_), size_t(profile->size_)));
        }
        return Contents{entries.Take(), ReadThumbnail(image->exifData(), path)};
    } catch (const std::exception& e) {
        ThrowUnreadable(path, e.what());
    }
}

} // namespace Orvane::Proc

#pragma GCC diagnostic pop
