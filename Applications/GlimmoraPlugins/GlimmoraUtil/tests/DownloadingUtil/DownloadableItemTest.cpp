#include "Applications/GlimmoraPlugins/GlimmoraUtil/DownloadingUtil/DownloadableItem.h"
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/IValidationRequester.h"

#include <gtest/gtest.h>

#include <QDir>

#include <map>

using namespace Orvane;
using Glimmora::DownloadableItem;

namespace {

struct ItemPathRow
{
    const char* name;
    DownloadableItem item;
    QString whole;
    QString firstPart;
};

QString Native(const char* path)
{
    return QDir::toNativeSeparators(QString::fromUtf8(path));
}

class ItemPathTest : public ::testing::TestWithParam<ItemPathRow>
{};

TEST_P(ItemPathTest, NamesTheServedFileAndTheUnpackedOne)
{
    const ItemPathRow& row = GetParam();
    EXPECT_EQ(row.item.ToString(false), row.whole);
    EXPECT_EQ(row.item.ToString(true), row.firstPart);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemPathTest,
    ::testing::Values(
        ItemPathRow{"ModelArchive",
                    {"model", "dat.zip", "libraries"},
                    Native("libraries/model.dat.zip"),
                    Native("libraries/model.dat")},
        ItemPathRow{"NoDot", {"list", "json", "configs"}, Native("configs/list.json"), Native("configs/list.json")},
        ItemPathRow{
            "LeadingDot", {"model", ".zip", "libraries"}, Native("libraries/model..zip"), Native("libraries/model.")},
        ItemPathRow{
            "EmptyExtension", {"model", "", "libraries"}, Native("libraries/model."), Native("libraries/model.")},
        ItemPathRow{"ThreeParts",
                    {"sky", "a.b.c", "backgrounds"},
                    Native("backgrounds/sky.a.b.c"),
                    Native("backgrounds/sky.a")}),
    [](const ::testing::TestParamInfo<ItemPathRow>& info) { return std::string(info.param.name); });

TEST(DownloadableItem, SortsByNameThenExtensionThenFolderCaseSensitively)
{
    const DownloadableItem upper("A", "json", "configs");
    const DownloadableItem lower("a", "json", "configs");
    EXPECT_NE(upper, lower);
    EXPECT_LT(upper, lower);
    EXPECT_FALSE(lower < upper);

    // The name decides before the extension, the extension before the folder.
    EXPECT_LT(DownloadableItem("a", "zzz", "zzz"), DownloadableItem("b", "aaa", "aaa"));
    EXPECT_LT(DownloadableItem("a", "a", "zzz"), DownloadableItem("a", "b", "aaa"));
    EXPECT_LT(DownloadableItem("a", "a", "a"), DownloadableItem("a", "a", "b"));

    // Lists of items key a map lexicographically.
    std::map<std::vector<DownloadableItem>, int> pool;
    pool[{upper, lower}] = 1;
    pool[{lower, upper}] = 2;
    pool[{upper, lower}] = 3;
    EXPECT_EQ(pool.size(), 2U);
    EXPECT_EQ(pool.begin()->second, 3);
}

TEST(DownloadableItem, FromAModelIsAnArchiveInLibraries)
{
    for (const Proc::Neural::ModelFileId model :
         {Proc::Neural::ModelFileId::AutoTagger, Proc::Neural::ModelFileId::DeepAdjuster256}) {
        const DownloadableItem item(model);
        EXPECT_FALSE(item.name.isEmpty());
        EXPECT_EQ(item.extension, "dat.zip");
        EXPECT_EQ(item.folder, "libraries");
    }
    EXPECT_EQ(DownloadableItem(Proc::Neural::ModelFileId::DeepAdjuster256).name, "DeepAdjuster256");
}

class AnsweringRequester : public Glimmora::IValidationRequester
{
public:
    void Response(bool) override {}
};

TEST(ValidationRequester, ACopyIsTheSameRequesterAndTwoNewOnesDiffer)
{
    const AnsweringRequester first;
    const AnsweringRequester copy(first);
    const AnsweringRequester other;
    EXPECT_TRUE(copy == first);
    EXPECT_FALSE(other == first);
}

} // namespace
