// The preparation of an opened image: its print resolution settled from the
// EXIF tags or the file's own header, and its compression remembered for a
// later TIFF save.
#include "Applications/PhotoCore/Helpers/IOHelper.h"
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "Applications/PhotoCore/tests/Helpers/TestBitmaps.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MediaKinds/DataVideoFF.h"
#include "MetadataKit/ImageMetadata.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "ProcBridge/IDataVideo.h"
#include "ProcBridge/IFactoryDataVideo.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Framework/TestCoreFactories.h"
#include "XylProperty/PerformanceTimer.h"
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

struct AspectRow
{
    const char* name;
    Conf::FrameInfo info;
    uint32_t width;
    uint32_t height;
    /// -1: the frame is left alone and nothing is written.
    double resolution;
};

class LoadPrepareAspect : public testing::TestWithParam<AspectRow>
{};

TEST_P(LoadPrepareAspect, MakesThePixelsSquare)
{
    const AspectRow& row = GetParam();
    Testing::TestCoreFactories factories;
    Core::PerformanceTimer timer;
    boost::intrusive_ptr<Proc::IDataVideo> frame = Proc::DataVideoFF::GetFactory()->Create(PIX_FMT_RGB24, row.info);
    const Proc::IDataVideo* before = frame.get();
    const auto metadata = Proc::ImageMetadata::Create();
    PhotoCore::SettingsCore core;

    PhotoCore::Helpers::IOHelper::LoadPrepareAspect(&factories, timer, core, frame, metadata);
    EXPECT_EQ(frame->GetFrameInfo().width, row.width);
    EXPECT_EQ(frame->GetFrameInfo().height, row.height);
    EXPECT_DOUBLE_EQ(core.SettingsPassThrough().GetResolution(), row.resolution);
    if (row.resolution < 0) {
        EXPECT_EQ(frame.get(), before);
        EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION), std::nullopt);
        return;
    }
    EXPECT_EQ(frame->GetFrameInfo().aspectX, 1u);
    EXPECT_EQ(frame->GetFrameInfo().aspectY, 1u);
    const std::string written = std::to_string(static_cast<int>(row.resolution)) + "/1";
    EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_XRESOLUTION), written);
    EXPECT_EQ(Tag(*metadata, Proc::IImageMetadata::TAG_YRESOLUTION), written);
}

Conf::FrameInfo Unreduced(uint32_t width, uint32_t height, uint32_t aspectX, uint32_t aspectY)
{
    Conf::FrameInfo info(width, height);
    info.aspectX = aspectX;
    info.aspectY = aspectY;
    return info;
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, LoadPrepareAspect,
                         testing::Values(AspectRow{"SquareIsLeftAlone", Unreduced(100, 100, 1, 1), 100, 100, -1},
                                         AspectRow{"EqualTermsAreSquare", Unreduced(100, 100, 300, 300), 100, 100, -1},
                                         AspectRow{"TallPixelsGrowTheHeight", Unreduced(100, 100, 2, 3), 100, 150, 3},
                                         AspectRow{"WidePixelsGrowTheWidth", Unreduced(100, 50, 2, 1), 200, 50, 2},
                                         AspectRow{"ZeroNumeratorIsNoShape", Unreduced(100, 100, 0, 1), 100, 100, -1},
                                         AspectRow{"ZeroDenominatorIsNoShape", Unreduced(100, 100, 1, 0), 100, 100,
                                                   -1}),
                         Testing::RowName());

struct ResizeRow
{
    const char* name;
    int32_t width;
    int32_t height;
    uint32_t resultWidth;
    uint32_t resultHeight;
};

class LoadPrepareResize : public testing::TestWithParam<ResizeRow>
{};

TEST_P(LoadPrepareResize, SetsTheGivenSidesAndKeepsTheOthers)
{
    const ResizeRow& row = GetParam();
    Testing::TestCoreFactories factories;
    Core::PerformanceTimer timer;
    boost::intrusive_ptr<Proc::IDataVideo> frame =
        Proc::DataVideoFF::GetFactory()->Create(PIX_FMT_RGB24, Conf::FrameInfo(1600, 1200));
    const Proc::IDataVideo* before = frame.get();
    PhotoCore::Helpers::IOHelper::LoadPrepareResize(&factories, timer, frame, row.width, row.height);
    EXPECT_EQ(frame->GetFrameInfo(), Conf::FrameInfo(row.resultWidth, row.resultHeight));
    if (row.resultWidth == 1600 && row.resultHeight == 1200)
        EXPECT_EQ(frame.get(), before);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, LoadPrepareResize,
    testing::Values(ResizeRow{"NothingAsked", 0, 0, 1600, 1200}, ResizeRow{"NegativeIsNothing", -1, -1, 1600, 1200},
                    ResizeRow{"ItsOwnSize", 1600, 1200, 1600, 1200}, ResizeRow{"WidthAlone", 800, 0, 800, 1200},
                    ResizeRow{"HeightAlone", -5, 300, 1600, 300}, ResizeRow{"Both", 801, 601, 801, 601}),
    Testing::RowName());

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
