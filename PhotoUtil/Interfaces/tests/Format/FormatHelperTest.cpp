#include "PhotoUtil/Interfaces/Format/FormatHelper.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "PhotoUtil/Interfaces/Format/CompressionSettings.h"
#include "PhotoUtil/Interfaces/Format/JpegFormatSettings.h"
#include "PhotoUtil/Interfaces/Format/TiffFormatSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace Orvane;
using namespace Orvane::PhotoUtil;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::StartsWith;

namespace {

typedef Conf::IFormatCodecVideo Video;

const std::vector<std::string> kRawExtensions{"3fr", "arw", "bay", "bmq", "cine", "cr2", "crw", "cs1", "dc2", "dcr",
                                              "dng", "erf", "fff", "hdr", "ia",   "k25", "kc2", "kdc", "mdc", "mef",
                                              "mos", "mrw", "nef", "nrw", "orf",  "pef", "pxn", "qtk", "raf", "raw",
                                              "rw2", "rdc", "rwl", "sr2", "srf",  "srw", "sti", "x3f"};

std::string InvalidArgumentMessage(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "<no std::invalid_argument>";
}

TEST(FormatHelper, TableHoldsTheTwentyFormatsInOrder)
{
    struct Row
    {
        std::string name;
        std::string codec;
        std::vector<std::string> extensions;
        bool transparency;
        bool metadata;
        bool readOnly;
    };
    const std::vector<Row> expected{
        {"JPEG", Video::CODEC_ID_MJPEG, {"jpg", "jpeg", "jpe"}, false, true, false},
        {"PNG", Video::CODEC_ID_PNG, {"png"}, true, true, false},
        {"BMP", Video::CODEC_ID_BMP, {"bmp"}, true, false, false},
        {"DPX", Video::CODEC_ID_DPX, {"dpx"}, true, false, false},
        {"PBM", Video::CODEC_ID_PBM, {"pbm"}, false, false, false},
        {"PGM", Video::CODEC_ID_PGM, {"pgm", "pnm"}, false, false, false},
        {"PPM", Video::CODEC_ID_PPM, {"ppm"}, false, false, false},
        {"PIX", Video::CODEC_ID_PIX, {"pix"}, false, false, true},
        {"PICTOR", Video::CODEC_ID_PICTOR, {"pic"}, false, false, true},
        {"SUNRUST", Video::CODEC_ID_SUNRAST, {"sun", "ras"}, false, false, true},
        {"TIFF", Video::CODEC_ID_TIFF, {"tiff", "tif"}, true, true, false},
        {"TGA", Video::CODEC_ID_TARGA, {"tga"}, true, false, true},
        {"PCX", Video::CODEC_ID_PCX, {"pcx"}, false, false, false},
        {"XBM", Video::CODEC_ID_XBM, {"xbm"}, false, false, true},
        {"JPEG2000", Video::CODEC_ID_JPEG2000, {"jp2", "j2p"}, false, true, true},
        {"GIF", Video::CODEC_ID_GIF, {"gif"}, false, false, true},
        {"WEBP", Video::CODEC_ID_WEBP, {"webp"}, false, true, true},
        {"RAW", Conf::IFormatCodec::CODEC_ID_NONE, kRawExtensions, false, true, true},
        {"HEIC", Video::CODEC_ID_H265, {"heic"}, false, false, true},
        {"HEIF", Conf::IFormatCodec::CODEC_ID_NONE, {"heif"}, false, false, true},
    };
    const std::vector<FormatHelper::Format>& formats = FormatHelper::Formats();
    ASSERT_EQ(formats.size(), expected.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < formats.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(formats[i].first, expected[i].name);
        EXPECT_EQ(formats[i].second.codecID, expected[i].codec);
        EXPECT_EQ(formats[i].second.extensions, expected[i].extensions);
        EXPECT_EQ(formats[i].second.supportsTransparency, expected[i].transparency);
        EXPECT_EQ(formats[i].second.supportsMetadata, expected[i].metadata);
        EXPECT_EQ(formats[i].second.readOnly, expected[i].readOnly);
        for (const std::string& extension : formats[i].second.extensions)
            EXPECT_TRUE(seen.insert(extension).second) << extension << " is listed twice";
        if (i != 0 && i != 10) {
            EXPECT_TRUE(formats[i].second.defaultSettings.empty());
        }
    }
    EXPECT_EQ(FormatHelper::FORMAT_SUNRUST, "SUNRUST");
    EXPECT_EQ(FormatHelper::FORMAT_PROJECT, "PROJECT");
    EXPECT_EQ(FormatHelper::DEFAULT_EXTENTION, "jpg");
    EXPECT_EQ(FormatHelper::SELECTION_EXTENTION, "pgm");
}

TEST(FormatHelper, JpegAndTiffRowsHoldDefaultPrototypes)
{
    const auto& jpeg = FormatHelper::GetFormatDescription(FormatHelper::FORMAT_JPEG, true).second.defaultSettings;
    ASSERT_EQ(jpeg.size(), 1u);
    EXPECT_EQ(jpeg[0].first->GetClassId(), JpegFormatSettings::CLASS_ID);
    EXPECT_EQ(dynamic_cast<const JpegFormatSettings&>(*jpeg[0].first).GetQuality(), 1);
    EXPECT_EQ(jpeg[0].second, "");

    const auto& tiff = FormatHelper::GetFormatDescription(FormatHelper::FORMAT_TIFF, true).second.defaultSettings;
    ASSERT_EQ(tiff.size(), 1u);
    EXPECT_EQ(tiff[0].first->GetClassId(), TiffFormatSettings::CLASS_ID);
    EXPECT_EQ(dynamic_cast<const TiffFormatSettings&>(*tiff[0].first).compressionAlgorithm, "packbits");
    EXPECT_EQ(tiff[0].second, CompressionSettings::CLASS_ID);
}

TEST(FormatHelper, WritableFormatsWithTransparency)
{
    std::vector<std::string> names;
    for (const FormatHelper::Format& format : FormatHelper::Formats())
        if (format.second.supportsTransparency && !format.second.readOnly)
            names.push_back(format.first);
    EXPECT_THAT(names, ElementsAre("PNG", "BMP", "DPX", "TIFF"));
}

TEST(FormatHelper, ExtensionLookup)
{
    const std::vector<std::pair<std::string, std::string>> rows{
        {"jpg", "JPEG"}, {"JPG", "JPEG"}, {"Jpg", "JPEG"},  {".jpg", "JPEG"}, {".JPG", "JPEG"},
        {"tif", "TIFF"}, {"NEF", "RAW"},  {"heif", "HEIF"}, {"pnm", "PGM"},   {"..jpg", ""},
        {"jpg ", ""},    {"", ""},        {".", ""},        {"jp", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(FormatHelper::GetFormatDescriptionForExtension(row.first, false).first, row.second);
    }
    EXPECT_EQ(&FormatHelper::GetFormatDescriptionForExtension("xyz", false), &FormatHelper::EmptyFormat());
    EXPECT_EQ(FormatHelper::GetFormatDescriptionForExtension(".JPG", true).first, "JPEG");
    EXPECT_THAT(InvalidArgumentMessage([] { FormatHelper::GetFormatDescriptionForExtension("..Jpg", true); }),
                StartsWith("Unknown extension: ..Jpg\n"));
}

TEST(FormatHelper, NameAndCodecLookup)
{
    EXPECT_EQ(FormatHelper::GetFormatDescription("TIFF", false).second.codecID, Video::CODEC_ID_TIFF);
    EXPECT_EQ(FormatHelper::GetFormatDescription("jpeg", false).first, "");
    EXPECT_THAT(InvalidArgumentMessage([] { FormatHelper::GetFormatDescription("jpeg", true); }),
                StartsWith("Unknown image format: jpeg\n"));
    EXPECT_EQ(FormatHelper::GetFormatDescriptionForCodec(Conf::IFormatCodec::CODEC_ID_NONE, true).first, "RAW");
    EXPECT_EQ(FormatHelper::GetFormatDescriptionForCodec(Video::CODEC_ID_H265, true).first, "HEIC");
    EXPECT_EQ(FormatHelper::GetFormatDescriptionForCodec("", false).first, "");
    EXPECT_THAT(InvalidArgumentMessage([] { FormatHelper::GetFormatDescriptionForCodec("nope", true); }),
                StartsWith("Unknown codec: nope\n"));

    const FormatHelper::Format& empty = FormatHelper::EmptyFormat();
    EXPECT_EQ(empty.first, "");
    EXPECT_EQ(empty.second.codecID, "");
    EXPECT_TRUE(empty.second.extensions.empty());
    EXPECT_FALSE(empty.second.supportsTransparency || empty.second.supportsMetadata || empty.second.readOnly);
    EXPECT_TRUE(empty.second.defaultSettings.empty());
}

TEST(FormatHelper, NameForExtension)
{
    const std::vector<std::pair<std::string, std::string>> rows{
        {"nef", "RAW"}, {".nef", "RAW"}, {"xyz", "XYZ"}, {".xYz", "XYZ"}, {"..xyz", ".XYZ"}, {"", ""}, {".", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(FormatHelper::GetFormatNameForExtension(row.first), row.second);
    }
}

TEST(FormatHelper, ExtensionsOfAGroup)
{
    std::vector<std::string> all{"jpg", "jpeg", "jpe",  "png", "bmp", "dpx", "pbm", "pgm", "pnm", "ppm", "pix", "pic",
                                 "sun", "ras",  "tiff", "tif", "tga", "pcx", "xbm", "jp2", "j2p", "gif", "webp"};
    all.insert(all.end(), kRawExtensions.begin(), kRawExtensions.end());
    all.push_back("heic");
    all.push_back("heif");
    ASSERT_EQ(all.size(), 63u);
    EXPECT_THAT(FormatHelper::GetSupportedFormatExtensionsForGroup(Conf::IFormatFile::GROUP_ALL_IMAGES),
                ElementsAreArray(all));
    EXPECT_THAT(FormatHelper::GetSupportedFormatExtensionsForGroup("TIFF"), ElementsAre("tiff", "tif"));
    EXPECT_THAT(InvalidArgumentMessage([] { FormatHelper::GetSupportedFormatExtensionsForGroup("PROJECT"); }),
                StartsWith("Unknown image format: PROJECT\n"));
}

} // namespace
