#include "Applications/GlimmoraPlugins/GlimmoraPresetsUtil/Settings/IntensitySettingEmpty.h"
#include "Applications/PhotoCore/CoreSettings/EffectsSettings.h"
#include "PhotoUtil/Interfaces/Serialization/SerializerString.h"

#include <gtest/gtest.h>

namespace Orvane::Glimmora::GlimmoraPresets {
namespace {

TEST(IntensitySettingEmpty, StaysZeroAndTouchesNothing)
{
    IntensitySettingEmpty empty;
    empty.SetValue(5);
    EXPECT_EQ(empty.Value(), 0);
    EXPECT_EQ(empty.Min(), 0);
    EXPECT_EQ(empty.Max(), 0);
    EXPECT_EQ(empty.GetClassId(), "intensityNone");

    PhotoCore::EffectsSettings settings;
    settings.PackageSettings().SetBlendSource(17);
    empty.SaveValue(settings);
    EXPECT_EQ(settings.PackageSettings().GetBlendSource(), 17);

    const std::unique_ptr<IIntensitySetting> copy = empty.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), IntensitySettingType::Empty);
    EXPECT_NE(dynamic_cast<IntensitySettingEmpty*>(copy.get()), nullptr);
}

TEST(IntensitySettingEmpty, SerializingWritesNothing)
{
    std::string text;
    {
        const boost::intrusive_ptr<PhotoUtil::ISerializer> writer = PhotoUtil::SerializerString::Create(text);
        writer->Set("keep", 1);
        IntensitySettingEmpty().Serialize(writer);
    }
    const std::string& stored = text;
    const boost::intrusive_ptr<PhotoUtil::ISerializer> reader = PhotoUtil::SerializerString::Create(stored);
    EXPECT_TRUE(reader->HasKey("keep"));
    std::string expected;
    PhotoUtil::SerializerString::Create(expected)->Set("keep", 1);
    EXPECT_EQ(text, expected);
}

} // namespace
} // namespace Orvane::Glimmora::GlimmoraPresets
