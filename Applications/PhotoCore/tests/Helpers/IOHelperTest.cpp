// The preparation of an opened image: its print resolution settled from the
// EXIF tags or the file's own header, and its compression remembered for a
// later TIFF save.
#include "Applications/PhotoCore/Helpers/IOHelper.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/tests/Helpers/TestBitmaps.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MetadataKit/ImageMetadata.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <optional>

using namespace Orvane;
using Video = Conf::IFormatCodecVideo;

namespace {

struct ResolutionRow
{
    const char* name;
    /// The EXIF tags; nothing leaves a tag out.
    std::optional<std::string> x;
    std::optional<std::string> y;
    std::optional<std::string> unit;
    /// The file's codec and, for a BMP, its pixels per metre (0: no file).
    std::string codec;
    uint32_t bmpPpm;
    double resolution;
    std::string writtenX;
    std::string writtenY;
};

class LoadPrepareResolution : public testing::TestWithParam<ResolutionRow>
{};

std::optional<std::string> Tag(const Proc::IImageMetadata& metadata, const std::string& tag)
{
    const Core::Property value = metadata.GetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, tag);
    if (!value.ChildExists(Proc::IImageMetadata::TEXT_VALUE))
        return std::nullopt;
    return value[Proc::IImageMetadata::TEXT_VALUE].GetString();
}

TEST_P(LoadPrepareResolution, SettlesTheResolutionAndWritesItBackPerInch)
{
    const ResolutionRow& row = GetParam();
    const auto metadata = Proc::ImageMetadata::Create();
    const std::pair<const std::optional<std::string>*, const std::string*> tags[] = {
        {&row.x, &Proc::IImageMetadata::TAG_XRESOLUTION},
        {&row.y, &Proc::IImageMetadata::TAG_YRESOLUTION},
        {&row.unit, &Proc::IImageMetadata::TAG_RESOLUTION_UOM}};
    for (const auto& [value, tag] : tags) {
        if (*value)
            metadata->SetValue(Proc::IImageMetadata::EXIF, Proc::IImageMetadata::BLOCK_IMAGE, *tag, **value);
    }
    QTemporaryDir folder;
    const std::string path = folder.filePath("image").toStdString();
    if (row.bmpPpm != 0)
        Testing::WriteFile(path, Testing::Bitmap(row.bmpPpm, row.bmpPpm));

    PhotoCore::SettingsCore core;
    PhotoCore::Helpers::IOHelper::LoadPrepareResolution(core, ioPath(path), row.codec, metadata);
    EXPECT_DOUBLE_EQ(core.SettingsPassThrough().GetResolution(), row.resolution);
    EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION), row.writtenX);
    EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_YRESOLUTION), row.writtenY);
    EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_RESOLUTION_UOM), "2");
}

const std::optional<std::string> NONE;

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LoadPrepareResolution,
    testing::Values(
        ResolutionRow{"Exif300PerInch", "300/1", "300/1", "2", Video::CODEC_ID_PNG, 0, 300, "300/1", "300/1"},
        ResolutionRow{"NoUnitIsPerInch", "300/1", "300/1", NONE, Video::CODEC_ID_PNG, 0, 300, "300/1", "300/1"},
        ResolutionRow{"TheLargerOfTwo", "72/1", "150/1", "2", Video::CODEC_ID_PNG, 0, 150, "72/1", "150/1"},
        ResolutionRow{"BelowTwentyFourIsDefault", "10/1", "300/1", "2", Video::CODEC_ID_PNG, 0, 300, "96/1", "300/1"},
        ResolutionRow{"NegativeIsDefault", "-300/1", "300/1", "2", Video::CODEC_ID_PNG, 0, 300, "96/1", "300/1"},
        ResolutionRow{"CentimetresToInches", "118/1", "118/1", "3", Video::CODEC_ID_PNG, 0, 118 * 2.54, "118/1",
                      "118/1"},
        ResolutionRow{"ReducedFraction", "144/2", "144/2", "2", Video::CODEC_ID_PNG, 0, 72, "72/1", "72/1"},
        ResolutionRow{"ZeroDenominatorReadAsOne", "300/0", "300/0", "2", Video::CODEC_ID_PNG, 0, 300, "300/1", "300/1"},
        ResolutionRow{"OnlyXForAFormatWithoutHeader", "72/1", NONE, "2", Video::CODEC_ID_PNG, 0, 96, "96/1", "96/1"},
        ResolutionRow{"NotWholeAsksTheBmpHeader", "1/3", "300/1", "2", Video::CODEC_ID_BMP, 11811, 300, "300/1",
                      "300/1"},
        ResolutionRow{"NoTagsAsksTheBmpHeader", NONE, NONE, NONE, Video::CODEC_ID_BMP, 2835, 72, "72/1", "72/1"},
        ResolutionRow{"NoTagsAndABmpWithoutResolution", NONE, NONE, NONE, Video::CODEC_ID_BMP, 0, 96, "96/1", "96/1"},
        ResolutionRow{"TextThatIsNoRatio", "abc", "abc", "2", Video::CODEC_ID_PNG, 0, 96, "96/1", "96/1"},
        ResolutionRow{"BeyondThirtyTwoBits", "9000000000/1", "9000000000/1", "2", Video::CODEC_ID_PNG, 0, 96, "96/1",
                      "96/1"}),
    Testing::RowName());

TEST(LoadPrepareResolution, AJpegWithoutTagsGivesItsJfifDensity)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("image.jpg").toStdString();
    // SOI and a JFIF segment at 300 dots per inch.
    Testing::WriteFile(path, {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00,
                              0x01, 0x02, 0x01, 0x01, 0x2C, 0x01, 0x2C, 0x00, 0x00, 0xFF, 0xD9});
    const auto metadata = Proc::ImageMetadata::Create();
    PhotoCore::SettingsCore core;
    PhotoCore::Helpers::IOHelper::LoadPrepareResolution(core, ioPath(path), Video::CODEC_ID_MJPEG, metadata);
    EXPECT_DOUBLE_EQ(core.SettingsPassThrough().GetResolution(), 300);
    EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION), "300/1");
}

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
