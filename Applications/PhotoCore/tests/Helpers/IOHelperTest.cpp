// The compression of an opened file, remembered for a later TIFF save.
#include "Applications/PhotoCore/Helpers/IOHelper.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "MetadataKit/ImageMetadata.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "TestSupport/Basics/RowName.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

struct CompressionRow
{
    const char* name;
    std::string code;
    /// Empty: the format settings stay as they were.
    std::string algorithm;
};

class LoadPrepareCompression : public testing::TestWithParam<CompressionRow>
{};

TEST_P(LoadPrepareCompression, MapsTheExifCodeToTheTiffAlgorithm)
{
    PhotoCore::MetadataSettings settings;
    settings.SetMetadata(Proc::ImageMetadata::Create());
    settings.GetMetadata()->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                     Proc::IImageMetadata::TAG_COMPRESSION, GetParam().code);
    const auto jpeg = PhotoUtil::IFormatSettings::CreateFormatSettings(PhotoUtil::JpegFormatSettings::CLASS_ID);
    settings.SetOriginalFormatSetting(jpeg);

    PhotoCore::Helpers::IOHelper::LoadPrepareCompression(settings);
    const auto& list = settings.GetOriginalFormatSettings();
    if (GetParam().algorithm.empty()) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].get(), jpeg.get());
        return;
    }
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[1]->GetClassId(), PhotoUtil::CompressionSettings::CLASS_ID);
    EXPECT_EQ(dynamic_cast<const PhotoUtil::CompressionSettings&>(*list[1]).compressionAlgorithm, GetParam().algorithm);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LoadPrepareCompression,
    testing::Values(CompressionRow{"Code1Raw", "1", "raw"}, CompressionRow{"Code2PackBits", "2", "packbits"},
                    CompressionRow{"Code5Lzw", "5", "lzw"}, CompressionRow{"Code32766PackBits", "32766", "packbits"},
                    CompressionRow{"Code32771PackBits", "32771", "packbits"},
                    CompressionRow{"Code32773PackBits", "32773", "packbits"},
                    CompressionRow{"Code32809PackBits", "32809", "packbits"},
                    CompressionRow{"Code32896PackBits", "32896", "packbits"},
                    CompressionRow{"Code32908Lzw", "32908", "lzw"},
                    CompressionRow{"Code32946Deflate", "32946", "deflate"},
                    CompressionRow{"Code34676PackBits", "34676", "packbits"},
                    // JPEG in TIFF and Adobe deflate have no TIFF save algorithm.
                    CompressionRow{"Code7Absent", "7", ""}, CompressionRow{"Code8Absent", "8", ""},
                    CompressionRow{"NotANumber", "deflate", ""}, CompressionRow{"OutOfRange", "99999999999", ""},
                    CompressionRow{"Zero", "0", ""}),
    Testing::RowName());

TEST(LoadPrepareCompression, AStaleCompressionIsReplacedAndNoTagChangesNothing)
{
    PhotoCore::MetadataSettings settings;
    settings.SetMetadata(Proc::ImageMetadata::Create());
    PhotoCore::Helpers::IOHelper::LoadPrepareCompression(settings);
    EXPECT_TRUE(settings.GetOriginalFormatSettings().empty());

    settings.GetMetadata()->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                     Proc::IImageMetadata::TAG_COMPRESSION, "5");
    PhotoCore::Helpers::IOHelper::LoadPrepareCompression(settings);
    settings.GetMetadata()->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE,
                                     Proc::IImageMetadata::TAG_COMPRESSION, "32946");
    PhotoCore::Helpers::IOHelper::LoadPrepareCompression(settings);
    ASSERT_EQ(settings.GetOriginalFormatSettings().size(), 1u);
    EXPECT_EQ(dynamic_cast<const PhotoUtil::CompressionSettings&>(*settings.GetOriginalFormatSettings()[0])
                  .compressionAlgorithm,
              "deflate");
}

} // namespace
