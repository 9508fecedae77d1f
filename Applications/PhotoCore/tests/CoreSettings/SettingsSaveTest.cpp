// A save request: its defaults, encode mode, copies and stored form.
#include "Applications/PhotoCore/CoreSettings/SettingsSave.h"
#include "Applications/PhotoCore/tests/CoreSettings/FormatSettingsSamples.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "MetadataKit/ImageMetadata.h"
#include "ParamCore/SettingsEffectFlip.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::SettingsSave;
using Testing::CompressionSetting;
using Testing::JpegSettings;

namespace {

TEST(SettingsSave, ANewRequestSavesAndWaitsWithThumbnailAndEncodes)
{
    const SettingsSave save;
    EXPECT_EQ(save.GetFileName(), "");
    EXPECT_EQ(save.GetFileExt(), "");
    EXPECT_EQ(save.GetCodecID(), "");
    EXPECT_TRUE(save.GetSaveThumbnail());
    EXPECT_TRUE(save.GetWaitMode());
    EXPECT_FALSE(save.GetForceSuffix());
    EXPECT_TRUE(save.GetOpenNewFile());
    EXPECT_TRUE(save.GetEffectsVideoSettings().empty());
    EXPECT_TRUE(save.GetFormatSettings().empty());
    EXPECT_EQ(save.GetMetadataSettings().GetMetadata(), nullptr);
    EXPECT_TRUE(save.IsEncodeMode());
}

struct CodecRow
{
    const char* name;
    std::string codecId;
    bool encode;
};

class SettingsSaveEncodeMode : public testing::TestWithParam<CodecRow>
{};

TEST_P(SettingsSaveEncodeMode, IsOffOnlyForTheProjectArchive)
{
    SettingsSave save;
    save.SetCodecID(GetParam().codecId);
    EXPECT_EQ(save.IsEncodeMode(), GetParam().encode);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, SettingsSaveEncodeMode,
                         testing::Values(CodecRow{"Project", "PROJECT", false}, CodecRow{"LowerCase", "project", true},
                                         CodecRow{"TrailingBlank", "PROJECT ", true}, CodecRow{"Empty", "", true},
                                         CodecRow{"Jpeg", "mjpeg", true}),
                         Testing::RowName());

TEST(SettingsSave, CopiesShareFormatAndProcessingSettingsButOwnTheirMetadata)
{
    SettingsSave save;
    save.SetFormatSetting(JpegSettings(85));
    save.AddEffectVideoSetting(std::make_shared<Proc::SettingsEffectFlip>(true, false));
    PhotoCore::MetadataSettings metadata;
    metadata.SetMetadata(Proc::ImageMetadata::Create());
    metadata.GetMetadata()->SetValue("Exif", "Image", "Artist", "Ana");
    save.SetMetadataSettings(metadata);
    EXPECT_NE(save.GetMetadataSettings().GetMetadata().get(), metadata.GetMetadata().get());

    SettingsSave copy(save);
    EXPECT_EQ(copy.GetFormatSettings()[0].get(), save.GetFormatSettings()[0].get());
    EXPECT_EQ(copy.GetEffectsVideoSettings()[0].get(), save.GetEffectsVideoSettings()[0].get());
    ASSERT_TRUE(copy.GetMetadataSettings().GetMetadata());
    EXPECT_NE(copy.GetMetadataSettings().GetMetadata().get(), save.GetMetadataSettings().GetMetadata().get());

    SettingsSave& alias = copy;
    copy = alias;
    EXPECT_EQ(copy.GetFormatSettings().size(), 1u);
    ASSERT_TRUE(copy.GetMetadataSettings().GetMetadata());
}

TEST(SettingsSave, StoresOnlyTheFileTheCodecTheThumbnailAndTheFormatSettings)
{
    SettingsSave written;
    written.SetFileName("/home/ana/Bilder/Hafen \xc3\xbc.jpg");
    written.SetFileExt("jpg");
    written.SetCodecID("mjpeg");
    written.SetSaveThumbnail(false);
    written.SetWaitMode(false);
    written.SetForceSuffix(true);
    written.SetOpenNewFile(false);
    written.SetFormatSetting(JpegSettings(77));
    written.AddEffectVideoSetting(std::make_shared<Proc::SettingsEffectFlip>(true, false));
    Core::Property node("save");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));

    SettingsSave read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.GetFileName(), written.GetFileName());
    EXPECT_EQ(read.GetFileExt(), "jpg");
    EXPECT_EQ(read.GetCodecID(), "mjpeg");
    EXPECT_FALSE(read.GetSaveThumbnail());
    EXPECT_TRUE(read.GetWaitMode());
    EXPECT_FALSE(read.GetForceSuffix());
    EXPECT_TRUE(read.GetOpenNewFile());
    EXPECT_TRUE(read.GetEffectsVideoSettings().empty());
    EXPECT_EQ(read.GetMetadataSettings().GetMetadata(), nullptr);
    ASSERT_EQ(read.GetFormatSettings().size(), 1u);
    EXPECT_TRUE(*read.GetFormatSettings()[0] == *JpegSettings(77));
}

TEST(SettingsSave, AMissingKeyKeepsItsFieldAndStoredSettingsJoinThoseHeld)
{
    SettingsSave source;
    source.SetFileName("b.tif");
    source.SetFormatSettings({CompressionSetting("lzw"), JpegSettings(60)});
    Core::Property node("save");
    source.Serialize(PhotoUtil::SerializerProperty::Create(node));
    node = Testing::Without(node, {"FormatSaveCodecID"});

    SettingsSave read;
    read.SetCodecID("tiff");
    read.SetFormatSettings(
        {PhotoUtil::IFormatSettings::CreateFormatSettings("tiffFormatSettings"), CompressionSetting("raw")});
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.GetCodecID(), "tiff");
    EXPECT_EQ(read.GetFileName(), "b.tif");
    // The stale compression of the same class is replaced in its place; the
    // new class is appended.
    ASSERT_EQ(read.GetFormatSettings().size(), 3u);
    EXPECT_EQ(read.GetFormatSettings()[0]->GetClassId(), "tiffFormatSettings");
    EXPECT_TRUE(*read.GetFormatSettings()[1] == *CompressionSetting("lzw"));
    EXPECT_TRUE(*read.GetFormatSettings()[2] == *JpegSettings(60));
}

} // namespace
