#include "Applications/PhotoCore/Helpers/IOHelper.h"

#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/Settings.h"
#include "ProcBridge/IImageMetadata.h"
#include "XylProperty/Property.h"

#include <glog/logging.h>

namespace Orvane::PhotoCore::Helpers {

namespace {

using Tiff = PhotoUtil::Settings::SaveOptions::Tiff;

/// The decimal code at the start of the text (as std::stoi reads it), or 0.
int CompressionCode(const std::string& text)
{
    try {
        return std::stoi(text);
    } catch (const std::logic_error&) {
        return 0;
    }
}

} // namespace

const std::map<int, std::string> IOHelper::s_exif2FFCompressionMapping = {
    {1, Tiff::VAL_COMPRESSION_ALGORITHM_RAW},          {2, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {5, Tiff::VAL_COMPRESSION_ALGORITHM_LZW},          {32766, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {32771, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS}, {32773, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {32809, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS}, {32896, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
    {32908, Tiff::VAL_COMPRESSION_ALGORITHM_LZW},      {32946, Tiff::VAL_COMPRESSION_ALGORITHM_DEFLATE},
    {34676, Tiff::VAL_COMPRESSION_ALGORITHM_PACKBITS},
};

void IOHelper::LoadPrepareCompression(MetadataSettings& metadataSettings)
{
    const boost::intrusive_ptr<Proc::IImageMetadata> metadata = metadataSettings.GetMetadata();
    if (!metadata)
        return;
    const Core::Property tag = metadata->GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                                  Proc::IImageMetadata::TAG_COMPRESSION);
    if (!tag.ChildExists(Proc::IImageMetadata::TEXT_VALUE))
        return;
    const auto it =
        s_exif2FFCompressionMapping.find(CompressionCode(tag[Proc::IImageMetadata::TEXT_VALUE].GetString()));
    if (it == s_exif2FFCompressionMapping.end())
        return;
    const boost::intrusive_ptr<PhotoUtil::IFormatSettings> settings =
        PhotoUtil::IFormatSettings::CreateFormatSettings(PhotoUtil::CompressionSettings::CLASS_ID);
    dynamic_cast<PhotoUtil::CompressionSettings&>(*settings).compressionAlgorithm = it->second;
    metadataSettings.SetOriginalFormatSetting(settings);
    VLOG(30) << "Compression of the opened image: " << it->second;
}

} // namespace Orvane::PhotoCore::Helpers
