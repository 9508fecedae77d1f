// The hotkey table as the editor sees it: the defaults decide what exists and
// what the user may change; the user's file only replaces editable bindings.
#include "Applications/GlimmoraPlugins/GlimmoraUtil/Utils/Hotkey/Details/HotkeysHelperImpl.h"

#include "XylAppLocations/AppLocations.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Orvane;
using namespace Orvane::Glimmora;

namespace {

const char* const DEFAULTS_FILE_NAME = "Hotkeys.json";

// "keys|default|editable" for both bindings, so that a table compares whole.
QStringList DescribeBindings(const HotkeyBindings& bindings)
{
    QStringList described;
    for (const KeySequence& binding : bindings)
        described << binding.toString() + "|" + binding.Default() + "|" + (binding.Editable() ? "e" : "f");
    return described;
}

QMap<QString, QStringList> DescribeTable(const QHash<QString, HotkeyBindings>& table)
{
    QMap<QString, QStringList> described;
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        described.insert(it.key(), DescribeBindings(it.value()));
    return described;
}

QString HotkeyFileText(const QString& groups)
{
    return R"({"config":{"schemaVersion":0,"HotkeyGroups":[)" + groups + "]}}";
}

// The application folder is where the reader looks for a local copy of the
// defaults, so each test gets its own and gives the old one back.
class HotkeysHelperImplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_savedApplicationFolder = Core::AppLocations::GetLocations().GetApplicationFolder();
        Core::AppLocations::GetLocations().SetApplicationFolder(ioPath(m_folder.path().toStdString()));
        m_userPath = m_folder.filePath("UsersHotkeys.json").toStdString();
    }

    void TearDown() override { Core::AppLocations::GetLocations().SetApplicationFolder(m_savedApplicationFolder); }

    void WriteFile(const std::string& path, const QString& text)
    {
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    void WriteLocalDefaults(const QString& groups)
    {
        WriteFile(m_folder.filePath(DEFAULTS_FILE_NAME).toStdString(), HotkeyFileText(groups));
    }

    void WriteUser(const QString& groups) { WriteFile(m_userPath, HotkeyFileText(groups)); }

    void Load(HotkeysHelperImpl& table)
    {
        table.LoadFile(DEFAULTS_FILE_NAME, true);
        table.LoadFile(m_userPath, false);
    }

    QJsonArray WrittenGroups(const HotkeysHelperImpl& table)
    {
        table.Save(m_userPath);
        QFile file(QString::fromStdString(m_userPath));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The writer names the document's one member after its own form.
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_EQ(root.size(), 1);
        return root.isEmpty() ? QJsonArray() : root.begin()->toObject()["HotkeyGroups"].toArray();
    }

    QTemporaryDir m_folder;
    ioPath m_savedApplicationFolder;
    std::string m_userPath;
};

TEST_F(HotkeysHelperImplTest, WithoutAUserFileTheTableIsTheShippedDefaults)
{
    HotkeysHelperImpl table({"GlimmoraRetouch"});
    Load(table);

    std::vector<std::string> groupNames;
    for (const HotkeyGroup& group : table.Groups())
        groupNames.push_back(group.first);
    EXPECT_EQ(groupNames, (std::vector<std::string>{"File actions", "Scale", "Brush size", "Image actions"}));
    EXPECT_EQ(table.Order(0), (std::list<QString>{"open", "save", "saveAs", "print", "prevImage", "nextImage", "undo",
                                                  "redo", "help", "quit"}));
    const QMap<QString, QStringList> all = DescribeTable(table.Flattened());
    EXPECT_EQ(all["undo"], QStringList({"Ctrl+Z|Ctrl+Z|e", "Alt+Backspace|Alt+Backspace|e"}));
    EXPECT_EQ(all["compareOverlay"], QStringList({"B|B|f", "||f"}));
    EXPECT_EQ(all["brushScaleUp"], QStringList({"]|]|f", "||f"}));
    // Only the retouch tool is loaded: the copy-and-paste keys are not there.
    EXPECT_FALSE(all.contains("paste"));
    EXPECT_FALSE(all.contains("acceptPaste"));
    EXPECT_EQ(all.size(), 18);
}

TEST_F(HotkeysHelperImplTest, AGroupLeftEmptyByThePluginFilterKeepsGroupsAndOrdersAligned)
{
    HotkeysHelperImpl table({});
    Load(table);

    ASSERT_EQ(table.Groups().size(), 3u);
    EXPECT_EQ(table.Groups()[2].first, "Image actions");
    EXPECT_EQ(table.Order(2), (std::list<QString>{"compareSideBySide", "compareOverlay", "HandMode"}));
}

struct EditableMaskRow
{
    const char* name;
    QString editable;
    QStringList expected;
};

class HotkeysEditableMaskTest : public HotkeysHelperImplTest, public ::testing::WithParamInterface<EditableMaskRow>
{};

TEST_P(HotkeysEditableMaskTest, TheUserChangesOnlyEditableBindings)
{
    WriteLocalDefaults(R"({"Group":"G","Sequences":[{"name":"h","primary":"Ctrl+1","secondary":"Ctrl+2")"
                       + GetParam().editable + "}]}");
    WriteUser(R"({"Group":"G","Sequences":[{"name":"h","primary":"Ctrl+3","secondary":"Ctrl+4"}]})");
    HotkeysHelperImpl table({});
    Load(table);

    ASSERT_EQ(table.Groups().size(), 1u);
    EXPECT_EQ(DescribeBindings(table.Groups()[0].second["h"]), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, HotkeysEditableMaskTest,
    ::testing::Values(EditableMaskRow{"Missing", "", {"Ctrl+3|Ctrl+1|e", "Ctrl+4|Ctrl+2|e"}},
                      EditableMaskRow{"Six", R"(,"editable":6)", {"Ctrl+3|Ctrl+1|e", "Ctrl+4|Ctrl+2|e"}},
                      EditableMaskRow{"Zero", R"(,"editable":0)", {"Ctrl+1|Ctrl+1|f", "Ctrl+2|Ctrl+2|f"}},
                      EditableMaskRow{"PrimaryOnly", R"(,"editable":2)", {"Ctrl+3|Ctrl+1|e", "Ctrl+2|Ctrl+2|f"}},
                      EditableMaskRow{"SecondaryOnly", R"(,"editable":4)", {"Ctrl+1|Ctrl+1|f", "Ctrl+4|Ctrl+2|e"}}),
    [](const ::testing::TestParamInfo<EditableMaskRow>& info) { return std::string(info.param.name); });

struct PluginFilterRow
{
    const char* name;
    QString plugins;
    std::vector<std::string> loaded;
    bool present;
};

class HotkeysPluginFilterTest : public HotkeysHelperImplTest, public ::testing::WithParamInterface<PluginFilterRow>
{};

TEST_P(HotkeysPluginFilterTest, AHotkeyOfAnAbsentPluginIsNowhere)
{
    WriteLocalDefaults(R"({"Group":"G","Sequences":[{"name":"always","primary":"F2"},)"
                       R"({"name":"tool","primary":"F3")"
                       + GetParam().plugins + "}]}");
    HotkeysHelperImpl table(GetParam().loaded);
    Load(table);

    EXPECT_EQ(table.Flattened().contains("tool"), GetParam().present);
    const std::list<QString> order = table.Order(0);
    EXPECT_EQ(std::find(order.begin(), order.end(), "tool") != order.end(), GetParam().present);
    QStringList written;
    for (const QJsonValue& sequence : WrittenGroups(table).at(0)["Sequences"].toArray())
        written << sequence["name"].toString();
    written.sort();
    EXPECT_EQ(written, GetParam().present ? QStringList({"always", "tool"}) : QStringList({"always"}));
}

INSTANTIATE_TEST_SUITE_P(
    Filters, HotkeysPluginFilterTest,
    ::testing::Values(PluginFilterRow{"NoList", "", {}, true},
                      PluginFilterRow{"Loaded", R"(,"Plugins":[{"pluginName":"A"},{"pluginName":"B"}])", {"B"}, true},
                      PluginFilterRow{"NotLoaded", R"(,"Plugins":[{"pluginName":"A"}])", {"B"}, false},
                      PluginFilterRow{"EmptyList", R"(,"Plugins":[])", {"A"}, false}),
    [](const ::testing::TestParamInfo<PluginFilterRow>& info) { return std::string(info.param.name); });

TEST_F(HotkeysHelperImplTest, AnEmptyUserTextClearsABindingThatResetBringsBack)
{
    WriteUser(R"({"Group":"File actions","Sequences":[{"name":"open","primary":"","secondary":""}]})");
    HotkeysHelperImpl table({});
    Load(table);

    HotkeyBindings& open = table.Groups()[0].second["open"];
    EXPECT_TRUE(open[0].isEmpty());
    open[0].Reset();
    EXPECT_EQ(open[0].toString(), "Ctrl+O");
}

TEST_F(HotkeysHelperImplTest, AUserGroupNamingAnUnknownHotkeyEndsTheReadKeepingEarlierGroups)
{
    WriteUser(R"({"Group":"File actions","Sequences":[{"name":"undo","primary":"Ctrl+U","secondary":""}]},)"
              R"({"Group":"Scale","Sequences":[{"name":"zoomIn","primary":"F7"},{"name":"gone","primary":"F8"}]},)"
              R"({"Group":"Image actions","Sequences":[{"name":"compareSideBySide","primary":"F9"}]})");
    HotkeysHelperImpl table({});
    Load(table);

    const QMap<QString, QStringList> all = DescribeTable(table.Flattened());
    EXPECT_EQ(all["undo"], QStringList({"Ctrl+U|Ctrl+Z|e", "|Alt+Backspace|e"}));
    EXPECT_EQ(all["zoomIn"], QStringList({"Ctrl++|Ctrl++|e", "Ctrl+=|Ctrl+=|e"}));
    EXPECT_EQ(all["compareSideBySide"], QStringList({"Ctrl+A|Ctrl+A|e", "||e"}));
}

TEST_F(HotkeysHelperImplTest, AUserGroupWithoutSequencesKeepsTheGroupsMergedBeforeIt)
{
    WriteUser(R"({"Group":"File actions","Sequences":[{"name":"undo","primary":"Ctrl+U"}]},{"Group":"Scale"})");
    HotkeysHelperImpl table({});
    Load(table);

    EXPECT_EQ(table.Flattened()["undo"][0].toString(), "Ctrl+U");
    EXPECT_EQ(table.Groups().size(), 3u);
}

TEST_F(HotkeysHelperImplTest, TheUserFileHoldsOnlyNamesAndKeysAndReadsBackTheSameTable)
{
    HotkeysHelperImpl table({"GlimmoraCopyPaste", "GlimmoraRetouch"});
    Load(table);
    table.Groups()[0].second["save"][1] = KeySequence("F12");

    const QJsonArray groups = WrittenGroups(table);
    ASSERT_EQ(groups.size(), 4);
    for (const QJsonValue& group : groups) {
        for (const QJsonValue& sequence : group["Sequences"].toArray()) {
            QStringList keys = sequence.toObject().keys();
            keys.sort();
            EXPECT_EQ(keys, QStringList({"name", "primary", "secondary"}));
        }
    }

    HotkeysHelperImpl reread({"GlimmoraCopyPaste", "GlimmoraRetouch"});
    Load(reread);
    EXPECT_EQ(DescribeTable(reread.Flattened()), DescribeTable(table.Flattened()));
    EXPECT_EQ(reread.Flattened()["save"][1].toString(), "F12");
}

} // namespace
