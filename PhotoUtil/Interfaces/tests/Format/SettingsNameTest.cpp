#include "PhotoUtil/Interfaces/Format/Settings.h"

#include <gtest/gtest.h>

using namespace Orvane::PhotoUtil;

namespace {

TEST(SettingsName, JoinsGroupNameAndTag)
{
    struct Row
    {
        const char* name;
        const char* tag;
        const char* group;
        const char* key;
    };
    const Row rows[] = {
        {"JPEG", "quality", "FormatSaveSettings", "FormatSaveSettings/JPEGquality"},
        {"JPEG", "quality", "", "JPEGquality"},
        {"", "", "Group", "Group/"},
        {"", "", "", ""},
        {"TIFF", "compression_algo", "A/B", "A/B/TIFFcompression_algo"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(Settings::Name(row.name, row.tag, row.group), row.key);
    }
}

TEST(SettingsName, KeyConstants)
{
    EXPECT_EQ(Settings::FORMAT_SAVE_SETTINGS, "FormatSaveSettings");
    EXPECT_EQ(Settings::ConfigData::SCHEMA_VERSION_KEY, "schemaVersion");
    EXPECT_EQ(Settings::EffectInfo::KEY_GROUP, "group_name");
    EXPECT_EQ(Settings::KEY_DOWNLOAD_BACKGROUND_UPDATE, "SUAutomaticallyUpdate");
    EXPECT_TRUE(Settings::DEFAULT_DOWNLOAD_BACKGROUND_UPDATE);
    EXPECT_EQ(Settings::SaveOptions::Jpeg::VAL_QUALITY_DEFAULT, 1);
    EXPECT_EQ(Settings::SaveOptions::Tiff::VAL_COMPRESSION_ALGORITHM_DEFAULT, "packbits");
    EXPECT_EQ(Settings::SaveOptions::Tiff::TAG_COMPRESSION_ALGORITHM, "compression_algo");
}

} // namespace
