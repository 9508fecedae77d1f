// The metadata of the edited image: read from the file, copied for saving,
// cleared of what the user does not keep, and stored in sessions.
#include "Applications/PhotoCore/CoreSettings/MetadataSettings.h"
#include "Applications/PhotoCore/tests/CoreSettings/FormatSettingsSamples.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "MetadataKit/ImageMetadata.h"
#include "PhotoUtil/Interfaces/Exceptions/PhotoUtilException.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using PhotoCore::MetadataSettings;
using Proc::IImageMetadata;
using Testing::CompressionSetting;
using Testing::JpegSettings;

namespace {

typedef boost::intrusive_ptr<IImageMetadata> MetadataPtr;

const std::string kFixtures = PHOTOCORE_SETTINGS_FIXTURES;

/// Every tag of a metadata object as "type.block.tag=text", in order.
std::vector<std::string> Tags(const MetadataPtr& metadata)
{
    std::vector<std::string> tags;
    const Core::Property all = metadata->GetProperties();
    for (const Core::Property& type : all)
        for (const Core::Property& item : type)
            tags.push_back(type.Name() + "." + item[IImageMetadata::BLOCK].GetString() + "."
                           + item[IImageMetadata::TAG_NAME].GetString() + "="
                           + item[IImageMetadata::TEXT_VALUE].GetString());
    return tags;
}

MetadataPtr EveryBlock()
{
    const MetadataPtr metadata = Proc::ImageMetadata::Create();
    metadata->SetValue("Exif", "Image", "XResolution", "300/1");
    metadata->SetValue("Exif", "Image", "Artist", "Ana");
    metadata->SetValue("Exif", "GPSInfo", "GPSLatitude", "52/1");
    metadata->SetValue("Comment", "Data", "Data", "Harbour");
    metadata->SetValue("Iptc", "Application2", "Caption", "Pier");
    metadata->SetValue("Xmp", "dc", "creator", "Ana");
    metadata->SetValue("XmpPacket", "Data", "Data", "<x:xmpmeta/>");
    metadata->SetValue("IccProfile", "Data", "Data", std::string("\0\x01icc", 5));
    metadata->SetValue("BaseInfoMain", "BaseInfo", "width", "40");
    return metadata;
}

TEST(MetadataSettings, MetadataReadFromAJpegHoldsItsExifResolution)
{
    MetadataSettings settings;
    EXPECT_EQ(settings.GetMetadata(), nullptr);
    settings.CreateMetadata(ioPath(kFixtures + "/print-300.jpg"), nullptr);
    ASSERT_TRUE(settings.GetMetadata());
    const Core::Property x = settings.GetMetadata()->GetValue(IImageMetadata::EXIF, IImageMetadata::BLOCK_IMAGE,
                                                              IImageMetadata::TAG_XRESOLUTION);
    ASSERT_TRUE(x.ChildExists(IImageMetadata::TEXT_VALUE));
    EXPECT_EQ(x[IImageMetadata::TEXT_VALUE].GetString(), "300/1");

    // An image that has no file yet still gets its metadata object.
    settings.CreateMetadata(ioPath(kFixtures + "/not-saved-yet.jpg"), nullptr);
    ASSERT_TRUE(settings.GetMetadata());
    EXPECT_TRUE(Tags(settings.GetMetadata()).empty());
}

TEST(MetadataSettings, ACopyOwnsItsMetadataAndSharesTheFormatSettings)
{
    MetadataSettings original;
    original.SetMetadata(EveryBlock());
    original.SetOriginalFormatSetting(JpegSettings(80));
    const MetadataSettings copy(original);
    ASSERT_TRUE(copy.GetMetadata());
    EXPECT_NE(copy.GetMetadata().get(), original.GetMetadata().get());
    EXPECT_EQ(Tags(copy.GetMetadata()), Tags(original.GetMetadata()));
    ASSERT_EQ(copy.GetOriginalFormatSettings().size(), 1u);
    EXPECT_EQ(copy.GetOriginalFormatSettings()[0].get(), original.GetOriginalFormatSettings()[0].get());

    MetadataSettings forSaving;
    forSaving = copy;
    forSaving.ClearMetadata({});
    EXPECT_EQ(Tags(copy.GetMetadata()), Tags(EveryBlock()));

    MetadataSettings empty;
    forSaving = empty;
    EXPECT_EQ(forSaving.GetMetadata(), nullptr);
}

struct ClearRow
{
    const char* name;
    std::vector<std::string> keep;
    std::vector<std::string> left;
};

class MetadataSettingsClear : public testing::TestWithParam<ClearRow>
{};

TEST_P(MetadataSettingsClear, RemovesTheSixBlocksExceptTheKeptExifKeys)
{
    MetadataSettings settings;
    settings.SetMetadata(EveryBlock());
    settings.ClearMetadata(GetParam().keep);
    EXPECT_EQ(Tags(settings.GetMetadata()), GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, MetadataSettingsClear,
                         testing::Values(ClearRow{"NothingKept", {}, {"BaseInfoMain.BaseInfo.width=40"}},
                                         ClearRow{"KeptExifKeys",
                                                  {"Exif.Image.Artist", "Exif.GPSInfo.GPSLatitude"},
                                                  {"Exif.Image.Artist=Ana", "Exif.GPSInfo.GPSLatitude=52/1",
                                                   "BaseInfoMain.BaseInfo.width=40"}},
                                         // The list keeps EXIF keys only; the other blocks go whole.
                                         ClearRow{"KeysOfOtherBlocksAreNotKept",
                                                  {"Iptc.Application2.Caption", "Comment.Data.Data"},
                                                  {"BaseInfoMain.BaseInfo.width=40"}}),
                         Testing::RowName());

TEST(MetadataSettings, MetadataWrittenToTextReadsBackEqual)
{
    MetadataSettings written;
    written.SetMetadata(EveryBlock());
    written.SetOriginalFormatSetting(CompressionSetting("lzw"));
    Core::Property node("metadata");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(node["imageMetadata"].Type(), Core::PT_STRING);

    MetadataSettings read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    ASSERT_TRUE(read.GetMetadata());
    EXPECT_EQ(Tags(read.GetMetadata()), Tags(EveryBlock()));
    ASSERT_EQ(read.GetOriginalFormatSettings().size(), 1u);
    EXPECT_TRUE(*read.GetOriginalFormatSettings()[0] == *CompressionSetting("lzw"));
}

struct ReadRow
{
    const char* name;
    /// The format settings the object holds before it reads.
    std::vector<boost::intrusive_ptr<PhotoUtil::IFormatSettings>> held;
    /// Those the node holds.
    std::vector<boost::intrusive_ptr<PhotoUtil::IFormatSettings>> stored;
    std::vector<boost::intrusive_ptr<PhotoUtil::IFormatSettings>> expected;
};

class MetadataSettingsRead : public testing::TestWithParam<ReadRow>
{};

TEST_P(MetadataSettingsRead, PutsStoredFormatSettingsAfterThoseHeld)
{
    MetadataSettings source;
    source.SetMetadata(Proc::ImageMetadata::Create());
    source.SetOriginalFormatSettings(GetParam().stored);
    Core::Property node("metadata");
    source.Serialize(PhotoUtil::SerializerProperty::Create(node));

    MetadataSettings read;
    read.SetOriginalFormatSettings(GetParam().held);
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    const auto& list = read.GetOriginalFormatSettings();
    ASSERT_EQ(list.size(), GetParam().expected.size());
    for (size_t i = 0; i < list.size(); ++i)
        EXPECT_TRUE(*list[i] == *GetParam().expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, MetadataSettingsRead,
    testing::Values(ReadRow{"DistinctClassesAppendInOrder",
                            {JpegSettings(80), PhotoUtil::IFormatSettings::CreateFormatSettings("tiffFormatSettings")},
                            {CompressionSetting("deflate")},
                            {JpegSettings(80), PhotoUtil::IFormatSettings::CreateFormatSettings("tiffFormatSettings"),
                             CompressionSetting("deflate")}},
                    // One entry per class: the stored one replaces the stale
                    // one in its place.
                    ReadRow{"AClassAlreadyHeldIsReplaced",
                            {CompressionSetting("raw"), JpegSettings(80)},
                            {CompressionSetting("lzw")},
                            {CompressionSetting("lzw"), JpegSettings(80)}},
                    ReadRow{"EmptyCollectionKeepsTheList", {JpegSettings(70)}, {}, {JpegSettings(70)}}),
    Testing::RowName());

TEST(MetadataSettings, ANodeWithoutTextGivesAnEmptyMetadataObject)
{
    for (const bool withKey : {false, true}) {
        Core::Property node("metadata");
        if (withKey)
            node.SetChild("imageMetadata", std::string());
        MetadataSettings read;
        read.SetMetadata(EveryBlock());
        read.SetOriginalFormatSetting(JpegSettings(90));
        read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
        ASSERT_TRUE(read.GetMetadata());
        EXPECT_TRUE(Tags(read.GetMetadata()).empty());
        EXPECT_EQ(read.GetOriginalFormatSettings().size(), 1u);
    }
}

TEST(MetadataSettings, MalformedTextOrAnUnknownFormatClassFailsTheRead)
{
    Core::Property malformed("metadata");
    malformed.SetChild("imageMetadata", std::string("ImageMetadata 1\n4:Exif"));
    MetadataSettings read;
    EXPECT_THROW(read.Deserialize(PhotoUtil::SerializerProperty::Create(malformed)), Proc::ProcException);

    MetadataSettings source;
    source.SetMetadata(EveryBlock());
    source.SetOriginalFormatSettings({JpegSettings(60), CompressionSetting("lzw")});
    Core::Property node("metadata");
    source.Serialize(PhotoUtil::SerializerProperty::Create(node));
    node["FormatSettingsCollection"][uint64_t(1)]["FormatSetting"].SetChild("name", std::string("noSuchSettings"));
    EXPECT_THROW(read.Deserialize(PhotoUtil::SerializerProperty::Create(node)), PhotoUtil::PhotoUtilException);
    // What was read before the failure stays.
    EXPECT_EQ(Tags(read.GetMetadata()), Tags(EveryBlock()));
    ASSERT_EQ(read.GetOriginalFormatSettings().size(), 1u);
    EXPECT_TRUE(*read.GetOriginalFormatSettings()[0] == *JpegSettings(60));
}

TEST(MetadataSettings, SetFormatSettingReplacesTheSameClassInItsPlace)
{
    MetadataSettings settings;
    settings.SetOriginalFormatSetting(JpegSettings(50));
    settings.SetOriginalFormatSetting(CompressionSetting("raw"));
    settings.SetOriginalFormatSetting(JpegSettings(95));
    ASSERT_EQ(settings.GetOriginalFormatSettings().size(), 2u);
    EXPECT_TRUE(*settings.GetOriginalFormatSettings()[0] == *JpegSettings(95));
    EXPECT_TRUE(*settings.GetOriginalFormatSettings()[1] == *CompressionSetting("raw"));
}

boost::intrusive_ptr<const Conf::IFormatCodecVideo> Codec(uint32_t width, uint32_t height,
                                                          const std::vector<std::string>& parameterNames)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> codec = Conf::IFormatCodecVideo::Create();
    codec->SetCodecID(Conf::IFormatCodecVideo::CODEC_ID_TIFF);
    codec->InitByFrameInfo(Conf::FrameInfo(width, height));
    Core::Property parameters = codec->GetParameters();
    for (const std::string& name : parameterNames)
        parameters.SetChild(name, "from " + name);
    // Only text values are copied.
    parameters.SetChild("Exif.Image.Number", int64_t(5));
    codec->SetParameters(parameters);
    return codec;
}

struct CodecRow
{
    const char* name;
    std::function<MetadataPtr()> metadata;
    std::vector<std::string> expected;
};

class MetadataSettingsCodec : public testing::TestWithParam<CodecRow>
{};

TEST_P(MetadataSettingsCodec, AddsTheDecodersDescription)
{
    MetadataSettings settings;
    settings.SetMetadata(GetParam().metadata());
    settings.SetFormatCodecParameters(
        Codec(4000, 3000, {"Exif.Image.Software", "Exif.Image", "Xmp.dc.subject.extra", "Iptc.Application2.City"}));
    EXPECT_EQ(Tags(settings.GetMetadata()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PhotoCore, MetadataSettingsCodec,
    testing::Values(CodecRow{"WithoutExifNamesOfThreePartsAreCopied",
                             [] { return Proc::ImageMetadata::Create(); },
                             {"BaseInfoMain.BaseInfo.width=4000", "BaseInfoMain.BaseInfo.height=3000",
                              "BaseInfoMain.BaseInfo.codec_id=tiff", "Exif.Image.Software=from Exif.Image.Software",
                              "Iptc.Application2.City=from Iptc.Application2.City"}},
                    // Metadata read from the file take precedence.
                    CodecRow{"WithExifOnlyTheBaseInformation",
                             [] {
                                 const MetadataPtr m = Proc::ImageMetadata::Create();
                                 m->SetValue("Exif", "Image", "Software", "camera");
                                 return m;
                             },
                             {"Exif.Image.Software=camera", "BaseInfoMain.BaseInfo.width=4000",
                              "BaseInfoMain.BaseInfo.height=3000", "BaseInfoMain.BaseInfo.codec_id=tiff"}}),
    Testing::RowName());

TEST(MetadataSettings, WithoutADescriptionOrAMetadataObjectNothingChanges)
{
    MetadataSettings settings;
    settings.SetFormatCodecParameters(Codec(1, 1, {}));
    settings.ClearMetadata({});
    EXPECT_EQ(settings.GetMetadata(), nullptr);
    settings.SetMetadata(EveryBlock());
    settings.SetFormatCodecParameters(nullptr);
    EXPECT_EQ(Tags(settings.GetMetadata()), Tags(EveryBlock()));
}

} // namespace
