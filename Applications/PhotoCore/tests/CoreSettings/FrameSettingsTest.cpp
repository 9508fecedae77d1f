// The pass-through, general frame, background and custom frame settings:
// emptiness, the size limit, the EXIF resolution and the stored forms.
#include "Applications/PhotoCore/CoreSettings/BackgroundSettings.h"
#include "Applications/PhotoCore/CoreSettings/CustomFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/GeneralFrameSettings.h"
#include "Applications/PhotoCore/CoreSettings/PassThroughSettings.h"
#include "Applications/PhotoCore/tests/SerializedNode.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerProperty.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/Basics/RowName.h"
#include "XylProperty/Property.h"

#include <gtest/gtest.h>

using namespace Orvane;
using PhotoCore::BackgroundSettings;
using PhotoCore::CustomFrameSettings;
using PhotoCore::PassThroughSettings;
using Testing::ChildNames;
using Metadata = Proc::IImageMetadata;

namespace {

std::string ExifImageText(const Metadata& metadata, const std::string& tag)
{
    const Core::Property value = metadata.GetValue(Metadata::EXIF, Metadata::BLOCK_IMAGE, tag);
    return value.ChildExists(Metadata::TEXT_VALUE) ? value[Metadata::TEXT_VALUE].GetString() : "<absent>";
}

struct ResolutionRow
{
    const char* name;
    double resolution;
    bool empty;
    const char* exifText;
};

class PassThroughResolution : public testing::TestWithParam<ResolutionRow>
{};

TEST_P(PassThroughResolution, IsEmptyOnlyWhenUnsetAndWritesOnlyPositiveValues)
{
    PassThroughSettings passThrough;
    passThrough.SetResolution(GetParam().resolution);
    EXPECT_EQ(passThrough.IsEmpty(), GetParam().empty);

    const boost::intrusive_ptr<Metadata> metadata = Metadata::Create();
    passThrough.FillMetadataSettings(metadata);
    EXPECT_EQ(ExifImageText(*metadata, Metadata::TAG_XRESOLUTION), GetParam().exifText);
    EXPECT_EQ(ExifImageText(*metadata, Metadata::TAG_YRESOLUTION), GetParam().exifText);
    EXPECT_EQ(ExifImageText(*metadata, Metadata::TAG_RESOLUTION_UOM),
              std::string(GetParam().exifText) == "<absent>" ? "<absent>" : Metadata::VAL_RESOLUTION_UOM_PPI);
}

INSTANTIATE_TEST_SUITE_P(PhotoCore, PassThroughResolution,
                         testing::Values(ResolutionRow{"Unset", -1.0, true, "<absent>"},
                                         ResolutionRow{"NearlyUnsetBelow", -1.000005, true, "<absent>"},
                                         ResolutionRow{"NearlyUnsetAbove", -0.999995, true, "<absent>"},
                                         ResolutionRow{"OutsideTheUnsetBand", -1.0001, false, "<absent>"},
                                         ResolutionRow{"Zero", 0.0, false, "<absent>"},
                                         ResolutionRow{"BelowTheThreshold", 0.000001, false, "<absent>"},
                                         ResolutionRow{"Print", 300.0, false, "300/1"},
                                         ResolutionRow{"Screen", 72.0, false, "72/1"},
                                         ResolutionRow{"Fraction", 72.5, false, "145/2"}),
                         Testing::RowName());

TEST(PassThroughSettings, RoundTripsAndCloneIsAnOwnObject)
{
    PassThroughSettings written;
    written.SetResolution(240.0);
    Core::Property node("passThrough");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), std::vector<std::string>{"keyPassThroughResolution"});

    PassThroughSettings read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_DOUBLE_EQ(read.GetResolution(), 240.0);
    Testing::ReadFrom(read, Core::Property("empty"));
    EXPECT_DOUBLE_EQ(read.GetResolution(), 240.0);

    const boost::intrusive_ptr<PassThroughSettings> clone = written.Clone();
    EXPECT_EQ(clone->GetRefCount(), 1u);
    clone->SetResolution(1.0);
    EXPECT_DOUBLE_EQ(written.GetResolution(), 240.0);
}

TEST(GeneralFrameSettings, StoresThePathAsUtf8Text)
{
    const PhotoCore::GeneralFrameSettings written("/photos/\xc3\xa9t\xc3\xa9.jpg");
    Core::Property node("general");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(node["keyFileName"].GetString(), "/photos/\xc3\xa9t\xc3\xa9.jpg");

    PhotoCore::GeneralFrameSettings read("/kept.png");
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read.GetFileName().utf8string(), "/photos/\xc3\xa9t\xc3\xa9.jpg");
    Testing::ReadFrom(read, Core::Property("empty"));
    EXPECT_EQ(read.GetFileName().utf8string(), "/photos/\xc3\xa9t\xc3\xa9.jpg");
}

TEST(BackgroundSettings, SizeLimitIsEnabledOnlyWithTwoSides)
{
    BackgroundSettings background;
    background.SetSizeLimit(0, 600);
    EXPECT_FALSE(background.GetSizeLimit().enabled);
    EXPECT_EQ(background.GetSizeLimit().width, 0u);
    EXPECT_EQ(background.GetSizeLimit().height, 600u);
    background.SetSizeLimit(800, 600);
    EXPECT_TRUE(background.GetSizeLimit().enabled);
}

TEST(BackgroundSettings, EqualityIgnoresTheSizeLimitWhichClonesKeep)
{
    BackgroundSettings a;
    EXPECT_TRUE(a.IsEmpty());
    a.SetBgFileName("sky.jpg");
    EXPECT_FALSE(a.IsEmpty());
    a.SetSizeLimit(800, 600);

    const boost::intrusive_ptr<BackgroundSettings> clone = a.Clone();
    EXPECT_TRUE(clone->GetSizeLimit().enabled);
    EXPECT_EQ(clone->GetSizeLimit().width, 800u);

    BackgroundSettings b;
    b.SetBgFileName("sky.jpg");
    EXPECT_EQ(a, b);
    b.SetBgColor(Proc::Color(1, 2, 3, 4));
    EXPECT_NE(a, b);

    BackgroundSettings coloured;
    coloured.SetBgColor(Proc::Color::White());
    EXPECT_FALSE(coloured.IsEmpty());
}

TEST(BackgroundSettings, StoresTheColourAsRgbaButNotTheSizeLimit)
{
    BackgroundSettings written;
    written.SetBgFileName("sky.jpg");
    written.SetBgColor(Proc::Color(1, 2, 3, 4));
    written.SetSizeLimit(800, 600);
    Core::Property node("background");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"keyBackgroundFileName", "keyBackgroundColor"}));
    EXPECT_EQ(Core::GetValue<int64_t>(node["keyBackgroundColor"]), 0x04030201);

    BackgroundSettings read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(read, written);
    EXPECT_FALSE(read.GetSizeLimit().enabled);

    BackgroundSettings kept;
    kept.SetBgColor(Proc::Color::White());
    Testing::ReadFrom(kept, Testing::Without(node, {"keyBackgroundColor"}));
    EXPECT_EQ(kept.GetBgColor(), Proc::Color::White());
    EXPECT_EQ(kept.GetBgFileName(), "sky.jpg");
}

TEST(CustomFrameSettings, DefaultsToFormatThreeAndOpaqueBlack)
{
    const CustomFrameSettings frame;
    EXPECT_EQ(static_cast<int>(frame.GetPixFmt()), 3);
    EXPECT_EQ(frame.GetFrameInfo(), Conf::FrameInfo());
    EXPECT_EQ(frame.GetColor(), Proc::Color(0, 0, 0, 255));
    EXPECT_TRUE(frame.GetSettingsName().empty());
    EXPECT_TRUE(frame.GetFileName().empty());
}

TEST(CustomFrameSettings, WritesWidthBeforeHeightAndReadsBackOneToOne)
{
    const CustomFrameSettings written(static_cast<PixFmt>(28), Conf::FrameInfo(640, 480, 4, 3),
                                      Proc::Color(10, 20, 30, 40), "Collage", "/frames/a.png");
    Core::Property node("custom");
    written.Serialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(ChildNames(node), (std::vector<std::string>{"keyCustomFramePixFmt", "keyCustomFrameColor",
                                                          "keyCustomFrameWidth", "keyCustomFrameHeight",
                                                          "keyCustomFrameSettingsName", "keyCustomFrameFileName"}));

    CustomFrameSettings read;
    read.Deserialize(PhotoUtil::SerializerProperty::Create(node));
    EXPECT_EQ(static_cast<int>(read.GetPixFmt()), 28);
    EXPECT_EQ(read.GetFrameInfo(), Conf::FrameInfo(640, 480, 1, 1));
    EXPECT_EQ(read.GetColor(), Proc::Color(10, 20, 30, 40));
    EXPECT_EQ(read.GetSettingsName(), "Collage");
    EXPECT_EQ(read.GetFileName().utf8string(), "/frames/a.png");

    CustomFrameSettings onlyWidth(static_cast<PixFmt>(2), Conf::FrameInfo(10, 20, 2, 1), Proc::Color::White(), "", "");
    Core::Property widthNode("custom");
    widthNode.SetChild("keyCustomFrameWidth", int64_t{99});
    onlyWidth.Deserialize(PhotoUtil::SerializerProperty::Create(widthNode));
    EXPECT_EQ(onlyWidth.GetFrameInfo(), Conf::FrameInfo(99, 20, 1, 1));
    EXPECT_EQ(static_cast<int>(onlyWidth.GetPixFmt()), 2);

    const boost::intrusive_ptr<CustomFrameSettings> clone = written.Clone();
    EXPECT_EQ(clone->GetFrameInfo(), Conf::FrameInfo(640, 480, 4, 3));
    EXPECT_EQ(clone->GetSettingsName(), "Collage");
}

} // namespace
