// The file-information rows built from a metadata tree, as the editor hands
// it over for its open image.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/UI/FileInfo.h"

#include "Applications/PhotoCore/CoreSettings/SettingsCore.h"
#include "ConfBridge/IFormatCodecVideo.h"
#include "ConfBridge/IFormatFile.h"
#include "ProcBridge/IImageMetadata.h"
#include "TestSupport/Basics/RowName.h"
#include "TestSupport/Editor/FakeCoreDrawer.h"
#include "TestSupport/Plugins/MockWorkspaceController.h"
#include "XylProperty/Property.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using namespace Orvane;
using namespace Orvane::Glimmora;
using ::testing::Return;

namespace {

using TreeItems = std::vector<std::pair<std::string, std::string>>;

// The editor's current image: 640 x 480 at 150 dots per inch.
class FileInfoDrawer : public Testing::FakeCoreDrawer
{
public:
    FileInfoDrawer() : FakeCoreDrawer(640, 480) { m_settings.SettingsPassThrough().SetResolution(150.0); }
    const PhotoCore::SettingsCore& GetSettings(int) const override { return m_settings; }

private:
    PhotoCore::SettingsCore m_settings;
};

Core::Property FileInfoTree(const TreeItems& main, const TreeItems& exif, const TreeItems& times)
{
    Core::Property root;
    const std::pair<const std::string*, const TreeItems*> groups[] = {
        {&Proc::IImageMetadata::BASE_INFO_MAIN, &main},
        {&Proc::IImageMetadata::EXIF, &exif},
        {&Proc::IImageMetadata::BASE_INFO_FILE_TIME, &times}};
    for (const auto& [type, items] : groups) {
        if (items->empty())
            continue;
        Core::Property& list = root.SetChild(*type);
        for (const auto& [tag, text] : *items) {
            Core::Property item;
            item.SetChild(Proc::IImageMetadata::TAG_NAME, tag);
            item.SetChild(Proc::IImageMetadata::TEXT_VALUE, text);
            item.SetChild(Proc::IImageMetadata::VALUE, text);
            list.Add(std::move(item));
        }
    }
    return root;
}

struct TreeCase
{
    const char* name;
    TreeItems main;
    TreeItems exif;
    TreeItems times;
    std::string title;
    /// Label -> text; an empty text: no such row.
    std::map<QString, QString> rows;
    int groups;
};

class FileInfoTreeTest : public ::testing::TestWithParam<TreeCase>
{
protected:
    FileInfoTreeTest()
    {
        EXPECT_TRUE(m_english.load(GLIMMORA_ENGLISH_QM));
        QCoreApplication::installTranslator(&m_english);
    }
    ~FileInfoTreeTest() override { QCoreApplication::removeTranslator(&m_english); }

    std::unique_ptr<FileInfo> Open(const Core::Property& tree)
    {
        auto controller = std::make_shared<Testing::MockWorkspaceController>();
        EXPECT_CALL(*controller, GetGlimmoraDrawer())
            .WillRepeatedly(Return(boost::intrusive_ptr<PhotoCore::IPhotoCoreDrawer>(new FileInfoDrawer)));
        EXPECT_CALL(*controller, GetFileInfo()).WillRepeatedly(Return(tree));
        return std::make_unique<FileInfo>(controller, nullptr, Qt::Dialog);
    }

private:
    QTranslator m_english;
};

TEST_P(FileInfoTreeTest, ShowsTheRowsOfTheTree)
{
    const TreeCase& row = GetParam();
    const std::unique_ptr<FileInfo> info = Open(FileInfoTree(row.main, row.exif, row.times));
    EXPECT_EQ(info->windowTitle().toStdString(), row.title);
    std::map<QString, QString> shown;
    std::map<QString, int> times;
    int groups = 0;
    const auto* table = info->findChild<QTableWidget*>("tableWidget");
    for (int r = 0; r < table->rowCount(); ++r) {
        groups += table->columnSpan(r, 0) == 2 ? 1 : 0;
        if (table->item(r, 0) != nullptr) {
            shown[table->item(r, 0)->text()] = table->item(r, 1)->text();
            ++times[table->item(r, 0)->text()];
        }
    }
    EXPECT_EQ(groups, row.groups);
    for (const auto& [label, text] : row.rows) {
        if (text.isEmpty()) {
            EXPECT_EQ(shown.count(label), 0u) << label.toStdString();
        } else {
            EXPECT_EQ(shown[label], text) << label.toStdString();
            EXPECT_EQ(times[label], 1) << label.toStdString();
        }
    }
}

const std::string kName = Conf::IFormatFile::TAG_FILENAME;
const std::string kSize = Conf::IFormatFile::TAG_FORMAT_FILE_SIZE;
const std::string kWidth = Conf::IFormatCodecVideo::TAG_WIDTH;
const std::string kHeight = Conf::IFormatCodecVideo::TAG_HEIGHT;

INSTANTIATE_TEST_SUITE_P(
    Rows, FileInfoTreeTest,
    ::testing::Values(
        TreeCase{"DimensionsComeFromTheCoreWhereTheTreeNamesThem",
                 {{kName, "shot.png"}, {kSize, "2048"}, {kWidth, "1"}, {kHeight, "1"}},
                 {},
                 {},
                 "shot.png File Info",
                 {{"Dimensions", QString::fromUtf8("640 \u00d7 480 pixels")},
                  {"Format", "PNG"},
                  {"File size", "2 KB"},
                  {"File path", "n/a"}},
                 1},
        TreeCase{"NoDimensionTagsAndNoSize",
                 {{kName, "shot.jpg"}, {kSize, "0"}},
                 {},
                 {},
                 "shot.jpg File Info",
                 {{"Dimensions", "n/a"}, {"File size", "n/a"}, {"Format", "JPEG"}},
                 1},
        TreeCase{"NoExtensionAnywhere", {{kName, ""}}, {}, {}, " File Info", {{"Format", "Unknown format"}}, 1},
        TreeCase{"ATagInExifAndFileTimesShowsOnceInItsGroup",
                 {},
                 {{"Make", "Orvane"}, {"Make", "Other"}},
                 {{"Make", "Third"}},
                 " File Info",
                 {{"Camera manufacturer", "Orvane"}},
                 1},
        TreeCase{"AFailedConversionLetsALaterOccurrenceShow",
                 {},
                 {{"FNumber", "x"}},
                 {{"FNumber", "28/10"}},
                 " File Info",
                 {{"F-number", "2.8"}},
                 1},
        TreeCase{"ResolutionRowsShowTheCoresValue",
                 {},
                 {{"XResolution", "72/1"}, {"YResolution", "300/1"}, {"Orientation", "9"}},
                 {},
                 " File Info",
                 {{"X resolution", "150"}, {"Y resolution", "150"}, {"Orientation", ""}},
                 1}),
    Testing::RowName());

} // namespace
