// The text form of image metadata (sessions store it), removal by pattern and
// copies.
#include "MetadataKit/ImageMetadata.h"
#include "ProcBridge/ProcException.h"
#include "TestSupport/Basics/RowName.h"
#include "XylIO/DataInputString.h"
#include "XylIO/DataOutputString.h"
#include "XylProperty/Property.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>

#include <functional>

using namespace Orvane;
using Proc::IImageMetadata;

namespace {

typedef boost::intrusive_ptr<IImageMetadata> MetadataPtr;

std::string SaveText(const MetadataPtr& metadata)
{
    std::string text;
    metadata->Save(*Core::DataOutputString::Create(&text));
    return text;
}

void LoadText(const MetadataPtr& metadata, const std::string& text)
{
    metadata->Load(*Core::DataInputString::Create(&text));
}

/// Type, block and tag of every tag, with its text, in order.
std::vector<std::string> Listing(const MetadataPtr& metadata)
{
    std::vector<std::string> lines;
    const Core::Property all = metadata->GetProperties();
    for (const Core::Property& type : all)
        for (const Core::Property& item : type)
            lines.push_back(type.Name() + "|" + item[IImageMetadata::BLOCK].GetString() + "|"
                            + item[IImageMetadata::TAG_NAME].GetString() + "|"
                            + item[IImageMetadata::TEXT_VALUE].GetString());
    return lines;
}

MetadataPtr Sample()
{
    const MetadataPtr metadata = Proc::ImageMetadata::Create();
    metadata->SetValue("Exif", "Image", "XResolution", "300/1");
    metadata->SetValue("Exif", "Image", "Artist", "Ana");
    metadata->SetValue("Exif", "GPSInfo", "GPSLatitude", "52/1 31/1 0/1");
    metadata->SetValue("Exif", "Photo", "UserComment", "line one\nline two");
    metadata->SetValue("Iptc", "Application2", "Caption", "Pier");
    metadata->SetValue("Xmp", "dc", "creator", "Ana");
    metadata->SetValue("XmpPacket", "Data", "Data", "<x:xmpmeta/>");
    metadata->SetValue("Comment", "Data", "Data", "");
    metadata->SetValue("IccProfile", "Data", "Data", std::string("\0\x01\xff 12:3 \n", 10));
    return metadata;
}

struct RoundTripRow
{
    const char* name;
    std::function<MetadataPtr()> make;
};

class ImageMetadataText : public testing::TestWithParam<RoundTripRow>
{};

TEST_P(ImageMetadataText, ReadsBackTheSameTagsAndText)
{
    const MetadataPtr original = GetParam().make();
    const std::string text = SaveText(original);
    const MetadataPtr read = Proc::ImageMetadata::Create();
    read->SetValue("Exif", "Image", "Orientation", "6"); // replaced, not merged
    LoadText(read, text);
    EXPECT_EQ(Listing(read), Listing(original));
    EXPECT_EQ(SaveText(read), text);
}

INSTANTIATE_TEST_SUITE_P(
    ImageMetadata, ImageMetadataText,
    testing::Values(RoundTripRow{"NoTags", [] { return Proc::ImageMetadata::Create(); }},
                    RoundTripRow{"EveryTypeWithLineFeedsZeroBytesAndEmptyValues", [] { return Sample(); }},
                    RoundTripRow{"EmptyPartsAndSeparatorsInParts",
                                 [] {
                                     const MetadataPtr m = Proc::ImageMetadata::Create();
                                     m->SetValue("", "", "", "");
                                     m->SetValue("a b", "1:2", "\n", " ");
                                     m->SetValue("Xmp", "dc", "title", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac");
                                     return m;
                                 }},
                    RoundTripRow{"LongValue",
                                 [] {
                                     const MetadataPtr m = Proc::ImageMetadata::Create();
                                     m->SetValue("Exif", "Photo", "MakerNote", std::string(100000, '7'));
                                     return m;
                                 }}),
    Testing::RowName());

TEST(ImageMetadataTextForm, IsTheDocumentedForm)
{
    const MetadataPtr metadata = Proc::ImageMetadata::Create();
    metadata->SetValue("Exif", "Image", "XResolution", "300/1");
    EXPECT_EQ(SaveText(metadata), "ImageMetadata 1\n4:Exif 5:Image 11:XResolution 5:300/1\n");
}

struct MalformedRow
{
    const char* name;
    std::string text;
};

class ImageMetadataMalformedText : public testing::TestWithParam<MalformedRow>
{};

TEST_P(ImageMetadataMalformedText, IsRefusedAndChangesNothing)
{
    const MetadataPtr metadata = Sample();
    const std::vector<std::string> before = Listing(metadata);
    try {
        LoadText(metadata, GetParam().text);
        FAIL() << "no exception";
    } catch (const Proc::ProcException& e) {
        ASSERT_NE(boost::get_error_info<TagDescription>(e), nullptr);
        EXPECT_EQ(boost::get_error_info<TagDescription>(e)->rfind("Malformed image metadata text", 0), 0u);
    }
    EXPECT_EQ(Listing(metadata), before);
}

const std::string kHeader = "ImageMetadata 1\n";

INSTANTIATE_TEST_SUITE_P(
    ImageMetadata, ImageMetadataMalformedText,
    testing::Values(MalformedRow{"Empty", ""}, MalformedRow{"OtherVersion", "ImageMetadata 2\n"},
                    MalformedRow{"HeaderWithoutLineEnd", "ImageMetadata 1"},
                    MalformedRow{"LengthPastTheEnd", kHeader + "4:Exif 5:Image 11:XResolution 50:300/1\n"},
                    MalformedRow{"NegativeLength", kHeader + "-4:Exif 5:Image 11:XResolution 5:300/1\n"},
                    MalformedRow{"SignedLength", kHeader + "+4:Exif 5:Image 11:XResolution 5:300/1\n"},
                    MalformedRow{"LeadingZero", kHeader + "04:Exif 5:Image 11:XResolution 5:300/1\n"},
                    MalformedRow{"HugeLength", kHeader + "99999999999999999999:Exif\n"},
                    MalformedRow{"NoLength", kHeader + ":Exif 5:Image 11:XResolution 5:300/1\n"},
                    MalformedRow{"ThreeParts", kHeader + "4:Exif 5:Image 11:XResolution\n"},
                    MalformedRow{"MissingLineEnd", kHeader + "4:Exif 5:Image 11:XResolution 5:300/1"},
                    MalformedRow{"TabSeparator", kHeader + "4:Exif\t5:Image 11:XResolution 5:300/1\n"},
                    MalformedRow{"RepeatedTag", kHeader + "4:Exif 5:Image 1:A 1:1\n4:Exif 5:Image 1:A 1:2\n"}),
    Testing::RowName());

struct RemoveRow
{
    const char* name;
    std::string type;
    std::string block;
    std::string tag;
    std::vector<std::string> keep;
    size_t removed;
    std::vector<std::string> left;
};

class ImageMetadataRemoveValues : public testing::TestWithParam<RemoveRow>
{};

TEST_P(ImageMetadataRemoveValues, RemovesWhatThePatternCoversExceptTheKeptKeys)
{
    const MetadataPtr metadata = Proc::ImageMetadata::Create();
    metadata->SetValue("Exif", "Image", "XResolution", "300/1");
    metadata->SetValue("Exif", "Image", "Artist", "Ana");
    metadata->SetValue("Exif", "GPSInfo", "GPSLatitude", "52/1");
    metadata->SetValue("Iptc", "Application2", "Caption", "Pier");
    const RemoveRow& row = GetParam();
    EXPECT_EQ(metadata->RemoveValues(row.type, row.block, row.tag, row.keep), row.removed);
    std::vector<std::string> left;
    for (const std::string& line : Listing(metadata))
        left.push_back(line.substr(0, line.rfind('|')));
    EXPECT_EQ(left, row.left);
}

INSTANTIATE_TEST_SUITE_P(
    ImageMetadata, ImageMetadataRemoveValues,
    testing::Values(
        RemoveRow{"WholeTypeKeepsOtherTypes", "Exif", "", "", {}, 3, {"Iptc|Application2|Caption"}},
        RemoveRow{"WholeTypeKeepsListedFullKeys",
                  "Exif",
                  "",
                  "",
                  {"Exif.Image.Artist", "Exif.GPSInfo.GPSLatitude"},
                  1,
                  {"Exif|Image|Artist", "Exif|GPSInfo|GPSLatitude", "Iptc|Application2|Caption"}},
        RemoveRow{"WholeBlock", "Exif", "Image", "", {}, 2, {"Exif|GPSInfo|GPSLatitude", "Iptc|Application2|Caption"}},
        RemoveRow{"OneTag",
                  "Exif",
                  "Image",
                  "Artist",
                  {},
                  1,
                  {"Exif|Image|XResolution", "Exif|GPSInfo|GPSLatitude", "Iptc|Application2|Caption"}},
        RemoveRow{"KeyMustMatchWhole",
                  "Exif",
                  "",
                  "",
                  {"Exif.Image", "Image.Artist", "exif.image.artist"},
                  3,
                  {"Iptc|Application2|Caption"}},
        RemoveRow{
            "AbsentTypeRemovesNothing",
            "Xmp",
            "",
            "",
            {},
            0,
            {"Exif|Image|XResolution", "Exif|Image|Artist", "Exif|GPSInfo|GPSLatitude", "Iptc|Application2|Caption"}}),
    Testing::RowName());

TEST(ImageMetadataClone, IsAnIndependentCopy)
{
    const MetadataPtr original = Sample();
    const MetadataPtr copy = original->Clone();
    ASSERT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->GetRefCount(), 1u);
    EXPECT_EQ(Listing(copy), Listing(original));
    copy->RemoveValues(IImageMetadata::EXIF, "", "", {});
    copy->SetValue("Iptc", "Application2", "Caption", "Beach");
    EXPECT_EQ(Listing(original), Listing(Sample()));
}

} // namespace
