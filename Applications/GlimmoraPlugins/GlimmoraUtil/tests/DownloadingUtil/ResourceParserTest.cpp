#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/ResourceParser/ResourceParser.h"
#include "PhotoUtil/Config/BaseConfig.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializer.h"
#include "PhotoUtil/Interfaces/Serialization/ISerializerCollection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Orvane;

namespace {

struct ResourceListRow
{
    const char* name;
    const char* json;
    bool parsed;
    std::vector<std::pair<std::string, std::string>> items; // name, hash
};

class ResourceListTest : public ::testing::TestWithParam<ResourceListRow>
{};

// The list read as the configuration list and the validator read it: through
// the configuration reader, from an absolute path, without a built-in folder.
TEST_P(ResourceListTest, ReadsNamesAndHashesInListOrder)
{
    const ResourceListRow& row = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("list.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(row.json);
    }
    std::vector<std::pair<std::string, std::string>> items;
    bool handled = false;
    Glimmora::ResourceParser parser(
        [&](const boost::intrusive_ptr<const PhotoUtil::ISerializerCollection>& collection) {
            handled = true;
            for (uint64_t i = 0; i < collection->Count(); ++i) {
                const auto item = collection->GetItem(i);
                items.emplace_back(item->Get("name", std::string()), item->Get("hash", std::string()));
            }
        });
    EXPECT_EQ(PhotoUtil::Config::BaseConfig().Parse(parser, "", path.toStdString(), false), row.parsed);
    EXPECT_EQ(handled, row.parsed);
    EXPECT_EQ(items, row.items);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ResourceListTest,
    ::testing::Values(
        ResourceListRow{"Shipped",
                        R"({"config": {"schemaVersion": 0, "items": {
                              "0": {"name": "progress_bar_messages", "hash": "0A1B2C3D"},
                              "1": {"name": "export_config", "hash": "FFFFFFFF", "size": 12}}}})",
                        true,
                        {{"progress_bar_messages", "0A1B2C3D"}, {"export_config", "FFFFFFFF"}}},
        ResourceListRow{"RepeatedNamesAndMissingKeys",
                        R"({"config": {"schemaVersion": 0, "items": {
                              "0": {"name": "tips"}, "1": {"hash": "12345678"}, "2": {"name": "tips"}}}})",
                        true,
                        {{"tips", ""}, {"", "12345678"}, {"tips", ""}}},
        ResourceListRow{"EmptyItems", R"({"config": {"schemaVersion": 0, "items": {}}})", true, {}},
        ResourceListRow{"NoItems", R"({"config": {"schemaVersion": 0}})", false, {}},
        ResourceListRow{"ItemsNotACollection", R"({"config": {"schemaVersion": 0, "items": "tips"}})", true, {}},
        ResourceListRow{
            "SchemaVersionOne", R"({"config": {"schemaVersion": 1, "items": {"0": {"name": "tips"}}}})", false, {}},
        ResourceListRow{"NoSchemaVersion", R"({"config": {"items": {"0": {"name": "tips"}}}})", false, {}},
        ResourceListRow{"NotJson", "items", false, {}}),
    [](const ::testing::TestParamInfo<ResourceListRow>& info) { return std::string(info.param.name); });

TEST(ResourceParser, WhatTheHandlerThrowsReachesTheCaller)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("list.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"config": {"schemaVersion": 0, "items": {"0": {"name": "tips"}}}})");
    }
    int calls = 0;
    Glimmora::ResourceParser parser([&calls](const auto&) {
        ++calls;
        throw std::runtime_error("handler");
    });
    // The reader tries the built-in folder after the failure, where no list
    // lies, and so reports the loader's error.
    EXPECT_ANY_THROW(PhotoUtil::Config::BaseConfig().Parse(parser, "", path.toStdString(), true));
    EXPECT_GE(calls, 1);
}

} // namespace
